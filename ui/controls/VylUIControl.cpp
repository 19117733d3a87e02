/*
 * The interactive base view: a state byte, pointer handling and an action sent to a weakly held
 * target. A press inside the frame calls onPress and enters the pressed state; drags are reported
 * only while pressed; a release always leaves the pressed state and, when inside, calls onRelease,
 * may take focus, and sends the click. Each mouse event goes first to VylUIView, and the control
 * acts only when that reports nothing handled. The action runs only while the target is alive and
 * only for events set in the mask.
 */
#include "ui/controls/VylUIControl.h"

#include "core/VylPointerInput.h"

VylUIControl::VylUIControl(uint32_t flags) : VylUIView(flags)
{
}

VylUIControl::VylUIControl(const VylRect2F& frame, uint32_t flags) : VylUIView(frame, flags)
{
}

VylUIControl::~VylUIControl()
{
    // Drops this control's hold on the weak reference block of its target.
    clearTarget();
}

int32_t VylUIControl::onFocusGained()
{
    // A disabled control does not enter the focused state through focus gain.
    if (state_ != StateFocused && isEnabled()) {
        setState(StateFocused);
    }
    return 0;
}

int32_t VylUIControl::onFocusLost()
{
    // The focus has already gone; only the state follows it.
    if (state_ == StateFocused) {
        // Set directly rather than through setState, which would call setFocusedView(nullptr)
        // although the focus has already moved.
        state_ = StateNormal;
    }
    return 0;
}

bool VylUIControl::isEnabled()
{
    return state_ != StateDisabled;
}

void VylUIControl::setState(uint8_t state)
{
    // Re-setting the current state returns early and leaves the focus untouched.
    if (state == state_) {
        return;
    }
    state_ = state;
    // Entering any state but focused gives up the focus if held, so pressing a focused control
    // drops its focus.
    if (state == StateFocused) {
        if (canBecomeFocused() && !isFocused()) {
            setFocusedView(this);
        }
    } else if (isFocused()) {
        setFocusedView(nullptr);
    }
}

void VylUIControl::enable()
{
    if (state_ == StateDisabled) {
        setState(StateNormal);
    }
}

void VylUIControl::onPress()
{
}

void VylUIControl::onDrag()
{
}

void VylUIControl::onRelease()
{
}

void VylUIControl::setTarget(VylObject* target, Action action, uint16_t eventMask)
{
    // The new block is held before the old one is dropped, so setting the same target again keeps
    // it held throughout.
    VylWeakRef* block = target ? VylWeakRef::hold(target->weakRef()) : nullptr;
    VylWeakRef::drop(target_);
    target_ = block;
    action_ = std::move(action);
    eventMask_ = eventMask;
}

void VylUIControl::clearTarget()
{
    VylWeakRef::drop(target_);
    target_ = nullptr;
    // The event mask is kept; a later setTarget replaces it.
    action_ = nullptr;
}

int32_t VylUIControl::sendAction(uint16_t event, void* data)
{
    VylObject* object = VylWeakRef::target(target_);
    if (!object || !action_) {
        return 0;
    }
    return action_(object, this, event, data);
}

bool VylUIControl::hits(float x, float y) const
{
    // The rectangle is the frame's size at the view's absolute origin, matching the display
    // coordinates of the pointer.
    VylPoint2F origin = absoluteOrigin();
    VylRect2F area(origin.x(), origin.y(), frame().width(), frame().height());
    return area.containsPoint(x, y);
}

int32_t VylUIControl::handlePress(float x, float y)
{
    // A second press while already pressed is ignored.
    if (state_ == StateDisabled || state_ == StatePressed) {
        return 0;
    }
    if (!hits(x, y)) {
        return 0;
    }
    // onPress runs before the state changes, so the hook still sees the previous state.
    onPress();
    setState(StatePressed);
    return (eventMask_ & EventPress) ? sendAction(EventPress, nullptr) : 0;
}

int32_t VylUIControl::handleDrag(float, float)
{
    if (state_ != StatePressed) {
        return 0;
    }
    onDrag();
    return (eventMask_ & EventDrag) ? sendAction(EventDrag, nullptr) : 0;
}

int32_t VylUIControl::handleRelease(float x, float y)
{
    if (state_ != StatePressed) {
        return 0;
    }
    // The state returns to normal before the hit test, so a release outside cancels the press with
    // no onRelease and no click.
    setState(StateNormal);
    if (!hits(x, y)) {
        return 0;
    }
    onRelease();
    int32_t answer = 0;
    // Taking focus answers 1 even without an action; with EventClick in the mask the action's
    // answer replaces it, e.g. 0 from the action makes the result 0.
    if (focusesOnClick()) {
        setState(StateFocused);
        answer = 1;
    }
    if (eventMask_ & EventClick) {
        answer = sendAction(EventClick, nullptr);
    }
    return answer;
}

int32_t VylUIControl::mouseDown(uint8_t button, VylPointerInput* pointer)
{
    // A base view that reports the event handled (above 0) stops the press; a null pointer gives
    // 0.
    if (VylUIView::mouseDown(button, pointer) > 0) {
        return 1;
    }
    return pointer ? handlePress(static_cast<float>(pointer->positionX()), static_cast<float>(pointer->positionY())) : 0;
}

int32_t VylUIControl::mouseUp(uint8_t button, VylPointerInput* pointer)
{
    if (VylUIView::mouseUp(button, pointer) > 0) {
        return 1;
    }
    return pointer ? handleRelease(static_cast<float>(pointer->positionX()), static_cast<float>(pointer->positionY()))
                   : 0;
}

int32_t VylUIControl::mouseDragged(uint8_t button, VylPointerInput* pointer)
{
    if (VylUIView::mouseDragged(button, pointer) > 0) {
        return 1;
    }
    return pointer ? handleDrag(static_cast<float>(pointer->positionX()), static_cast<float>(pointer->positionY())) : 0;
}

int32_t VylUIControl::keyDown(VylKeyState* key)
{
    // The base view's answer is ignored; only the action's answer, or 0, is returned.
    VylUIView::keyDown(key);
    return (eventMask_ & EventKeyDown) ? sendAction(EventKeyDown, key) : 0;
}

int32_t VylUIControl::keyUp(VylKeyState* key)
{
    VylUIView::keyUp(key);
    return (eventMask_ & EventKeyUp) ? sendAction(EventKeyUp, key) : 0;
}
