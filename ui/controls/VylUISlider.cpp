/*
 * Shows a value as a handle moved along a track. A tagged handle child is built at construction
 * and rebuilt whenever the orientation changes or the handle goes missing. Layout turns the value
 * and proportion into the handle's place and length, and a drag does the reverse, turning the
 * handle's place back into a value. Listeners are kept as held weak references and are told of
 * each change through the orientation's value message. The same message received through
 * handleMessage sets the value, so sliders can be linked to each other.
 */
#include "ui/controls/VylUISlider.h"

#include <cmath>
#include <new>

#include "ui/VylUIKit.h"
#include "ui/controls/VylUIControl.h"
#include "ui/theme/VylUITheme.h"

namespace {

constexpr float SliderPadding = 2.0f;

}  // namespace

// Delegates with an empty frame.
VylUISlider::VylUISlider(uint32_t flags) : VylUISlider(VylRect2F(), flags)
{
}

VylUISlider::VylUISlider(const VylRect2F& frame, uint32_t flags) : VylUIView(frame, flags)
{
    // The padding of 2 on every side is kept out of the content size that the track length is read
    // from.
    setPadding(VylMargins4F(SliderPadding, SliderPadding, SliderPadding, SliderPadding));
    // The handle exists before the first layout, so layoutSubviews normally finds it.
    buildHandle();
}

VylUISlider::~VylUISlider()
{
    // Drops every held weak reference, so no listener entry outlives the slider.
    removeAllListeners();
}

void VylUISlider::handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data)
{
    // Only the value message of the current orientation is handled, and only with non-null data,
    // which is read as a float. A vertical slider therefore ignores message 46.
    VylUIView::handleMessage(sender, message, param, data);
    if (data && message == valueMessage()) {
        setValue(*static_cast<const float*>(data));
    }
}

int32_t VylUISlider::setValue(float value)
{
    // Marks the tree for an update, unlike handleDrag, which moves the handle itself.
    return setValueMarking(true, value);
}

int32_t VylUISlider::setValueMarking(bool mark, float value)
{
    // The equality test ends echo loops. When slider A tells a linked slider B, B's own
    // notification comes back to A with A's current value, so A returns 0 here and tells no one.
    if (value == value_) {
        return 0;
    }
    value_ = value;
    // With mark false the value changes without a relayout, but listeners are still told.
    if (mark) {
        setNeedsUpdateTree(true);
    }
    tellListeners();
    return 1;
}

int32_t VylUISlider::setProportion(float proportion)
{
    if (proportion == proportion_) {
        return 0;
    }
    proportion_ = proportion;
    // The proportion sets the handle's length, so the layout has to run again.
    setNeedsUpdateTree(true);
    return 1;
}

void VylUISlider::setHorizontal(bool horizontal)
{
    if (horizontal == isHorizontal()) {
        return;
    }
    // flags_ is a uint8_t, so the result of the bit operation is narrowed back.
    flags_ = static_cast<uint8_t>(horizontal ? flags_ | Horizontal : flags_ & ~Horizontal);
    // Rebuilding swaps the handle's alignment and sizing flags to suit the new axis.
    buildHandle();
}

void VylUISlider::setDraggable(bool draggable)
{
    // The draggable flag is only read in handleDrag.
    flags_ = static_cast<uint8_t>(draggable ? flags_ | Draggable : flags_ & ~Draggable);
}

VylUIControl* VylUISlider::handle() const
{
    // Null when no view has the tag or that view is not a control.
    return dynamic_cast<VylUIControl*>(viewWithTag(HandleTag));
}

void VylUISlider::buildHandle()
{
    uint32_t handleFlags = isHorizontal() ? HorizontalHandleFlags : VerticalHandleFlags;
    // The old alignment and sizing bits are cleared first, so no flag of the previous orientation
    // stays on the handle.
    if (VylUIView* existing = viewWithTag(HandleTag)) {
        existing->clearFlags(SelfAlignmentBits | SizingBits);
        existing->setFlags(handleFlags);
    } else if (VylUIControl* made = new (std::nothrow) VylUIControl(handleFlags)) {
        made->setTag(HandleTag);
        addSubview(made);
        // The creation reference is dropped right after the handle is added.
        VylObject::releaseObject(made);
    }
    setNeedsUpdate(true);
}

void VylUISlider::layoutSubviews()
{
    VylUIView::layoutSubviews();
    // A missing handle is rebuilt, and this pass ends there. The rebuild marks the slider, so the
    // next pass places the new handle.
    VylUIView* knob = viewWithTag(HandleTag);
    if (!knob) {
        buildHandle();
        return;
    }
    float track = isHorizontal() ? contentWidth() : contentHeight();
    float length = track;
    float position = 0.0f;
    // A proportion of 1 or more makes the handle fill the track at 0. Otherwise, with a track of
    // 100, a proportion of 0.25 and a value of 0.5, the length is 25 and the position is (100 -
    // 25) * 0.5 = 37.5. A proportion of 0, the default, gives a zero length.
    if (proportion_ < 1.0f) {
        length = proportion_ * track;
        position = (track - length) * value_;
    }
    if (isHorizontal()) {
        knob->setX(position);
        knob->setOuterWidth(length);
    } else {
        knob->setY(position);
        knob->setOuterHeight(length);
    }
}

void VylUISlider::applyTheme(VylUITheme* theme, bool)
{
    if (!theme) {
        return;
    }
    // The recursive flag is not used. When the theme has no SliderHandle style, the handle falls
    // back to the button background.
    setDrawStyle(theme->style(VylUITheme::SliderBackground));
    if (VylUIView* knob = viewWithTag(HandleTag)) {
        VylDrawStyle* style = theme->style(VylUITheme::SliderHandle);
        knob->setDrawStyle(style ? style : theme->style(VylUITheme::ButtonBackground));
    }
    setNeedsUpdate(true);
}

int32_t VylUISlider::mouseDragged(uint8_t button, VylPointerInput* pointer)
{
    VylPoint2F delta, total;
    // handleDrag runs only when dragMovement reports a movement and fills delta and total; the
    // base class gets the event either way.
    if (VylUIKit::dragMovement(pointer, button, &delta, &total)) {
        handleDrag(delta, total);
    }
    return VylUIView::mouseDragged(button, pointer);
}

void VylUISlider::handleDrag(const VylPoint2F& delta, const VylPoint2F& total)
{
    VylUIControl* knob = handle();
    // The handle moves only while the slider is draggable, the handle exists and the handle is
    // pressed.
    if (!isDraggable() || !knob || knob->state() != VylUIControl::StatePressed) {
        return;
    }
    bool horizontal = isHorizontal();
    // A drag shorter than one UI unit along the axis, counted from the press, moves nothing, so a
    // plain click does not change the value.
    if (std::fabs(horizontal ? total.x() : total.y()) < VylUIKit::unit()) {
        return;
    }
    float track = horizontal ? contentWidth() : contentHeight();
    float size = horizontal ? knob->frame().width() : knob->frame().height();
    // The new position is the handle's frame origin plus this step's delta, clamped to the range
    // from 0 to the track minus the handle size.
    float position = (horizontal ? knob->frame().x() : knob->frame().y()) + (horizontal ? delta.x() : delta.y());
    if (position < 0.0f) {
        position = 0.0f;
    }
    if (position + size > track) {
        position = track - size;
    }
    if (horizontal) {
        knob->setX(position - knob->marginLeft());
    } else {
        knob->setY(position - knob->marginTop());
    }
    float free = track - size;
    // With a track of 100 and a handle of 20, the free room is 80, so a position of 40 gives a
    // value of 0.5. When the handle fills the track, the free room is 0 and the value is 0.
    float value = free != 0.0f ? position / free : 0.0f;
    // Listeners are told here without marking the tree, since the handle has already been placed.
    if (value != value_) {
        value_ = value;
        tellListeners();
    }
}

void VylUISlider::addListener(VylObject* listener)
{
    // Null and already listed objects are ignored, so each listener is told once.
    if (!listener || indexOfListener(listener) >= 0) {
        return;
    }
    // A listener that dies leaves an entry whose target is null. tellListeners prunes such
    // entries.
    listeners_.push_back(VylWeakRef::hold(listener->weakRef()));
}

int32_t VylUISlider::removeListener(VylObject* listener)
{
    if (!listener) {
        return -1;
    }
    int32_t index = indexOfListener(listener);
    if (index < 0) {
        return 0;
    }
    // The hold is dropped before the entry leaves the list.
    VylWeakRef::drop(listeners_[static_cast<size_t>(index)]);
    listeners_.erase(listeners_.begin() + index);
    return 1;
}

int32_t VylUISlider::indexOfListener(VylObject* listener) const
{
    for (size_t i = 0; i < listeners_.size(); ++i) {
        // Entries whose target has died never match.
        if (listener && VylWeakRef::target(listeners_[i]) == listener) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

int32_t VylUISlider::removeAllListeners()
{
    if (listeners_.empty()) {
        return 0;
    }
    for (VylWeakRef* ref : listeners_) {
        VylWeakRef::drop(ref);
    }
    listeners_.clear();
    return 1;
}

void VylUISlider::tellListeners()
{
    // Dead entries go first; a listener may change the list while it is told,
    // so it is told from a held copy.
    for (size_t i = 0; i < listeners_.size();) {
        if (!VylWeakRef::target(listeners_[i])) {
            VylWeakRef::drop(listeners_[i]);
            listeners_.erase(listeners_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // Each entry is held again for the duration of the notification. A listener that removes
    // entries while it is being told cannot free a reference that is still to be visited here.
    std::vector<VylWeakRef*> told;
    told.reserve(listeners_.size());
    for (VylWeakRef* ref : listeners_) {
        told.push_back(VylWeakRef::hold(ref));
    }
    // Listeners receive a pointer to this copy, so a listener that changes value_ does not change
    // what later listeners see.
    float value = value_;
    for (VylWeakRef* ref : told) {
        if (VylObject* listener = VylWeakRef::target(ref)) {
            listener->handleMessage(this, valueMessage(), 0, &value);
        }
        VylWeakRef::drop(ref);
    }
}
