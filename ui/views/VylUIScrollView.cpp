/*
 * Shows part of a single content view, held as a subview. The scroll position is stored as the
 * content's negative x and y, and the range on each axis is the content's outer size minus the
 * visible content size. Slider bars are made for each enabled axis while bars are wanted. Their
 * value messages arrive in handleMessage and scroll as fractions, and every scroll writes the new
 * fraction back to the bar. Layout clamps the position again and sizes the bars. A press inside
 * the visible content sets PressedInContent; if drag scrolling is allowed, dragging then moves the
 * content, and the release that ends a drag scroll is consumed.
 */
#include "ui/views/VylUIScrollView.h"

#include <cmath>
#include <new>

#include "core/VylHeld.h"
#include "core/VylPointerInput.h"
#include "ui/VylUIKit.h"
#include "ui/controls/VylUISlider.h"
#include "ui/theme/VylUITheme.h"

namespace {

constexpr int AxisX = 0;
constexpr int AxisY = 1;

// The value held to [low, high]; NaN counts as the low end.
float clampTo(float value, float low, float high)
{
    // The negated test also catches NaN, since NaN is not greater than anything.
    if (!(value > low)) {
        return low;
    }
    return value > high ? high : value;
}

}  // namespace

VylUIScrollView::VylUIScrollView(uint32_t flags) : VylUIView(flags)
{
}

VylUIScrollView::VylUIScrollView(const VylRect2F& frame, uint32_t flags) : VylUIView(frame, flags)
{
}

VylUIScrollView::~VylUIScrollView()
{
    removeBar(AxisX);
    removeBar(AxisY);
    VylObject::releaseObject(content_);
}

void VylUIScrollView::handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data)
{
    // The base view handles every message first; scrolling is only added on top.
    VylUIView::handleMessage(sender, message, param, data);
    // Only the two scroll messages carry a float; the others carry less.
    if (!data) {
        return;
    }
    if (message == VylUISlider::MessageHorizontalValue && isHorizontalScrollingEnabled()) {
        // The slider's value is used as a fraction of the range, so 0.5 scrolls to the middle.
        scrollHorizontally(true, *static_cast<const float*>(data));
    } else if (message == VylUISlider::MessageVerticalValue && isVerticalScrollingEnabled()) {
        scrollVertically(true, *static_cast<const float*>(data));
    }
}

void VylUIScrollView::setContentView(VylUIView* content)
{
    if (content) {
        // The new content is retained before the old one is cleared, so passing the current
        // content again does not release it.
        content->retain();
    }
    if (content_) {
        removeSubview(content_);
        VylHeld::clear(content_);
    }
    // The bars belong to the old content: they go, and new ones follow the new one.
    removeBar(AxisX);
    removeBar(AxisY);
    content_ = content;
    if (content) {
        // The new content starts at its origin, scrolled to the start on both axes.
        VylRect2F& frame = content->frameForChange();
        frame.setX(0.0f);
        frame.setY(0.0f);
        addSubview(content);
        // createBars(false) only adds bars for enabled axes that lack one.
        if (barsWanted()) {
            createBars(false);
        }
    }
    setNeedsUpdateTree(true);
}

VylUIView* VylUIScrollView::setContentNeedsUpdate()
{
    if (content_) {
        content_->setNeedsUpdate(true);
    }
    setNeedsUpdate(true);
    // The content is returned so the caller can go on editing it; it may be null.
    return content_;
}

void VylUIScrollView::setHorizontalScrolling(bool on)
{
    if (!on) {
        // Turning an axis off also takes its bar away. Turning it back on makes a bar only while
        // bars are wanted.
        scrollFlags_ |= HorizontalOff;
        removeBar(AxisX);
        return;
    }
    scrollFlags_ &= static_cast<uint8_t>(~HorizontalOff);
    if (barsWanted()) {
        createBars(false);
    }
}

void VylUIScrollView::setVerticalScrolling(bool on)
{
    if (!on) {
        scrollFlags_ |= VerticalOff;
        removeBar(AxisY);
        return;
    }
    scrollFlags_ &= static_cast<uint8_t>(~VerticalOff);
    if (barsWanted()) {
        createBars(false);
    }
}

void VylUIScrollView::setBarsWanted(bool wanted)
{
    if (!wanted) {
        scrollFlags_ &= static_cast<uint8_t>(~BarsWanted);
        removeBar(AxisX);
        removeBar(AxisY);
        return;
    }
    scrollFlags_ |= BarsWanted;
    // Only the missing bars are made; bars that already exist are kept.
    createBars(false);
    setNeedsUpdate(true);
}

void VylUIScrollView::setDragScrolling(bool allowed)
{
    scrollFlags_ = static_cast<uint8_t>(allowed ? scrollFlags_ | DragAllowed : scrollFlags_ & ~DragAllowed);
}

void VylUIScrollView::removeBar(int axis)
{
    // The slot is emptied and the listener removed before the release, so the released bar can
    // neither be reached through bars_ nor send messages here.
    VylUISlider* bar = bars_[axis];
    if (bar) {
        bars_[axis] = nullptr;
        bar->removeListener(this);
        removeSubview(bar);
        VylObject::releaseObject(bar);
    }
    // HasScrollBars is cleared only when neither axis still has a bar.
    if (!bars_[AxisX] && !bars_[AxisY]) {
        clearFlags(HasScrollBars);
    }
}

void VylUIScrollView::createBars(bool replace)
{
    if (replace) {
        removeBar(AxisX);
        removeBar(AxisY);
    }
    for (int axis = AxisX; axis <= AxisY; ++axis) {
        // Disabled axes are skipped, and so are axes that already have a bar, so calling this
        // twice never makes duplicates.
        if (!axisEnabled(axis) || bars_[axis]) {
            continue;
        }
        bool horizontal = axis == AxisX;
        // A view that fits its size across the bar, scrolling only along it,
        // keeps the bar at its content's edge instead of its own.
        uint32_t across = horizontal ? SizeHeightToFit : SizeWidthToFit;
        // Example: a view with SizeHeightToFit that scrolls only horizontally gets a bar anchored
        // with SelfLeft alone, without SelfBottom, so layoutBar can put it at the content's lower
        // edge.
        bool fitsAcross = hasAnyFlag(across) && !axisEnabled(horizontal ? AxisY : AxisX);
        uint32_t flags = horizontal ? SelfLeft | (fitsAcross ? 0u : static_cast<uint32_t>(SelfBottom))
                                    : SelfTop | (fitsAcross ? 0u : static_cast<uint32_t>(SelfRight));
        // The bar starts with zero length; layoutBar later gives it its length.
        VylRect2F frame = horizontal ? VylRect2F(0.0f, 0.0f, 0.0f, BarThickness)
                                     : VylRect2F(0.0f, 0.0f, BarThickness, 0.0f);
        VylUISlider* bar = new (std::nothrow) VylUISlider(frame, flags);
        // If allocation fails, that axis simply has no bar.
        if (!bar) {
            continue;
        }
        bar->setHorizontal(horizontal);
        bar->applyCurrentTheme(true);
        if (content_) {
            float outer = horizontal ? content_->outerWidth() : content_->outerHeight();
            float visible = horizontal ? contentWidth() : contentHeight();
            // The proportion is the visible share of the content: 100 visible of 400 gives 0.25.
            // Content with zero size counts as fully visible.
            bar->setProportion(outer != 0.0f ? visible / outer : 1.0f);
            bar->setValue(scrollOf(axis, true));
        }
        bar->addListener(this);
        addSubview(bar);
        bars_[axis] = bar;
        setFlags(HasScrollBars);
    }
}

float VylUIScrollView::rangeOf(int axis) const
{
    if (!content_) {
        return 0.0f;
    }
    // The range is negative when the content is smaller than the visible area; callers treat that
    // as nothing to scroll.
    return axis == AxisX ? content_->outerWidth() - contentWidth() : content_->outerHeight() - contentHeight();
}

void VylUIScrollView::scrollAxis(int axis, bool fraction, float value)
{
    if (!axisEnabled(axis) || !content_) {
        return;
    }
    float range = rangeOf(axis);
    float offset = 0.0f;
    float barValue = 0.0f;
    if (range > 0.0f) {
        // Example: with a range of 300, fraction 0.5 gives offset 150, so the content moves to x
        // -150 and the bar to 0.5. With no positive range, the content goes back to 0.
        offset = fraction ? range * clampTo(value, 0.0f, 1.0f) : clampTo(value, 0.0f, range);
        barValue = offset / range;
    }
    if (axis == AxisX) {
        content_->setX(-offset);
    } else {
        content_->setY(-offset);
    }
    if (bars_[axis]) {
        bars_[axis]->setValue(barValue);
    }
}

float VylUIScrollView::scrollOf(int axis, bool fraction) const
{
    float range = rangeOf(axis);
    // A disabled axis, missing content or a range that is not positive all read as position 0.
    if (!axisEnabled(axis) || !content_ || !(range > 0.0f)) {
        return 0.0f;
    }
    // The content sits at minus the offset, so negating its position gives the offset back.
    float offset = axis == AxisX ? -content_->x() : -content_->y();
    return fraction ? offset / range : offset;
}

void VylUIScrollView::scrollHorizontally(bool fraction, float value)
{
    scrollAxis(AxisX, fraction, value);
}

void VylUIScrollView::scrollVertically(bool fraction, float value)
{
    scrollAxis(AxisY, fraction, value);
}

float VylUIScrollView::horizontalScroll(bool fraction) const
{
    return scrollOf(AxisX, fraction);
}

float VylUIScrollView::verticalScroll(bool fraction) const
{
    return scrollOf(AxisY, fraction);
}

void VylUIScrollView::layoutBar(int axis, bool alone)
{
    VylUISlider* bar = bars_[axis];
    bool horizontal = axis == AxisX;
    float visible = horizontal ? contentWidth() : contentHeight();
    // Two bars share the corner: each stops short of the other.
    float length = alone ? visible : visible - BarThickness;
    if (horizontal) {
        bar->setOuterWidth(length);
        bar->setOuterHeight(BarThickness);
    } else {
        bar->setOuterHeight(length);
        bar->setOuterWidth(BarThickness);
    }
    if (!content_) {
        return;
    }
    if (alone) {
        // When only the horizontal bar exists, the content is pinned to the top. A height-fitting
        // view puts the bar below the content's outer bottom; otherwise the content gets bottom
        // padding of the bar's height, so its end stays reachable.
        if (horizontal) {
            content_->setY(0.0f);
            if (hasAnyFlag(SizeHeightToFit)) {
                bar->setY(content_->outerMaxY());
            } else {
                content_->setPaddingBottom(bar->outerHeight());
            }
        } else {
            // This mirrors the horizontal case: the bar goes right of the content for a
            // width-fitting view, or the content gets right padding.
            content_->setX(0.0f);
            if (hasAnyFlag(SizeWidthToFit)) {
                bar->setX(content_->outerMaxX());
            } else {
                content_->setPaddingRight(bar->outerWidth());
            }
        }
    }
    float outer = horizontal ? content_->outerWidth() : content_->outerHeight();
    // Here only a positive outer size is divided by; zero or negative size gives a proportion of
    // 1.
    bar->setProportion(outer > 0.0f ? visible / outer : 1.0f);
    bar->setValueMarking(false, scrollOf(axis, true));
}

void VylUIScrollView::layoutSubviews()
{
    VylUIView::layoutSubviews();
    // Scrolling to the current offsets clamps them into the range after the base layout changed
    // sizes. For example, an offset of 250 becomes 100 when the range shrinks to 100.
    scrollHorizontally(false, horizontalScroll(false));
    scrollVertically(false, verticalScroll(false));
    // While bars are wanted, layout only places the bars, and each bar counts as alone unless both
    // exist. The stretching of content below is skipped.
    if (barsWanted()) {
        bool both = bars_[AxisX] && bars_[AxisY];
        for (int axis = AxisX; axis <= AxisY; ++axis) {
            if (bars_[axis]) {
                layoutBar(axis, !both);
            }
        }
        return;
    }
    if (!content_) {
        return;
    }
    bool horizontalOn = isHorizontalScrollingEnabled();
    bool verticalOn = isVerticalScrollingEnabled();
    // When the view scrolls along one axis only and does not fit its own size across it, the
    // content is stretched to the visible size across that axis.
    if (verticalOn && !horizontalOn && !hasAnyFlag(SizeWidthToFit)) {
        content_->setX(0.0f);
        content_->setOuterWidth(contentWidth());
    } else if (horizontalOn && !verticalOn && !hasAnyFlag(SizeHeightToFit)) {
        content_->setY(0.0f);
        content_->setOuterHeight(contentHeight());
    }
}

void VylUIScrollView::applyTheme(VylUITheme* theme, bool recursive)
{
    if (!theme) {
        return;
    }
    VylDrawStyle* style = theme->style(VylUITheme::ScrollViewBackground);
    // The main background is used when the theme has no scroll-view background.
    setDrawStyle(style ? style : theme->style(VylUITheme::MainBackground));
    if (recursive) {
        applyThemeToSubviews(theme);
    }
    setNeedsUpdate(true);
}

int32_t VylUIScrollView::hitTestContent(float x, float y)
{
    if (!content_) {
        return 0;
    }
    VylPoint2F origin = content_->absoluteOrigin();
    // The content's area is built in absolute coordinates, the same space the pointer position is
    // given in.
    VylRect2F area(origin.x(), origin.y(), content_->frame().width(), content_->frame().height());
    // When this view clips its children, only the part of the content inside this view's frame
    // accepts a press.
    if (clipsChildren()) {
        VylPoint2F own = absoluteOrigin();
        VylRect2F visible(own.x(), own.y(), frame().width(), frame().height());
        VylRect2F overlap;
        overlap.setIntersection(&area, &visible);
        area = overlap;
    }
    if (!area.containsPoint(x, y)) {
        return 0;
    }
    // The press is remembered for dragScroll and is cleared again in mouseUp.
    scrollFlags_ |= PressedInContent;
    return 1;
}

int32_t VylUIScrollView::mouseDown(uint8_t button, VylPointerInput* pointer)
{
    // A press the base view claims, such as one on a subview, does not start drag scrolling.
    if (VylUIView::mouseDown(button, pointer) > 0) {
        return 1;
    }
    if (!pointer) {
        return 0;
    }
    return hitTestContent(static_cast<float>(pointer->positionX()), static_cast<float>(pointer->positionY()));
}

int32_t VylUIScrollView::mouseDragged(uint8_t button, VylPointerInput* pointer)
{
    VylPoint2F delta, total;
    // dragScroll is only tried when dragMovement reports movement for this button. A drag it does
    // not take goes to the base view.
    if (VylUIKit::dragMovement(pointer, button, &delta, &total) && dragScroll(delta, total) > 0) {
        return 1;
    }
    return VylUIView::mouseDragged(button, pointer);
}

int32_t VylUIScrollView::dragScroll(const VylPoint2F& delta, const VylPoint2F& total)
{
    // Both the press inside the content and the permission to drag are needed.
    if ((scrollFlags_ & (PressedInContent | DragAllowed)) != (PressedInContent | DragAllowed) || !content_) {
        return 0;
    }
    float unit = VylUIKit::unit();
    // The total movement must reach one unit on an enabled axis, so small jitter during a click
    // does not scroll.
    bool counts = (isHorizontalScrollingEnabled() && std::fabs(total.x()) >= unit) ||
                  (isVerticalScrollingEnabled() && std::fabs(total.y()) >= unit);
    if (!counts) {
        return 0;
    }
    // The first drag that scrolls releases the content's pressed subviews; later moves skip this
    // step.
    if (!(scrollFlags_ & DragScrolling)) {
        scrollFlags_ |= DragScrolling;
        // A drag that scrolls must not end as a click on what it started on.
        content_->releasePressedSubviews();
    }
    for (int axis = AxisX; axis <= AxisY; ++axis) {
        bool horizontal = axis == AxisX;
        float size = horizontal ? content_->frame().width() : content_->frame().height();
        float visible = horizontal ? contentWidth() : contentHeight();
        // An axis is skipped if it is disabled or if the content is no larger than the visible
        // area.
        if (!axisEnabled(axis) || !(size > visible)) {
            continue;
        }
        float position = (horizontal ? content_->frame().x() : content_->frame().y()) + (horizontal ? delta.x() : delta.y());
        // Example: with content 400 wide and 100 visible, a position of 20 becomes 0 and a
        // position of -350 becomes -300, so no empty space is shown at either end.
        if (position > 0.0f) {
            position = 0.0f;
        }
        if (position + size < visible) {
            position = visible - size;
        }
        if (horizontal) {
            content_->setX(position - content_->marginLeft());
        } else {
            content_->setY(position - content_->marginTop());
        }
        if (bars_[axis]) {
            // The bar follows the drag as a fraction of the range.
            bars_[axis]->setValue(scrollOf(axis, true));
        }
    }
    return 1;
}

int32_t VylUIScrollView::mouseUp(uint8_t button, VylPointerInput* pointer)
{
    // A release that ends a drag scroll is consumed here and not passed to the base view, so it
    // does not act as a click.
    scrollFlags_ &= static_cast<uint8_t>(~PressedInContent);
    if (content_ && (scrollFlags_ & DragScrolling)) {
        scrollFlags_ &= static_cast<uint8_t>(~DragScrolling);
        return 1;
    }
    return VylUIView::mouseUp(button, pointer);
}
