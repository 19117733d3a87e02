/*
 * Keeps a view's geometry in one stored frame, with margins, padding and a maximum size held as
 * optional heap records that read as zeros, or -1 for the maximum size, when absent. Outer values
 * add the margins around the frame and content values take the padding off inside it, so each
 * outer and content setter converts back to the frame. Size changes, padding changes and
 * maximum-size changes set the update mark; pure moves and margin changes do not.
 */
#include "ui/VylUIView.h"

#include <new>

namespace {

// Copies the value into the owned record, creating it when absent; null
// deletes the record.
template <typename T>
void replaceOptional(T*& record, const T* value)
{
    // A failed allocation leaves the record null, so the value is then read as absent.
    if (!value) {
        delete record;
        record = nullptr;
    } else if (record) {
        *record = *value;
    } else {
        record = new (std::nothrow) T(*value);
    }
}

float sideOf(const VylMargins4F* record, float (VylMargins4F::*getter)() const)
{
    return record ? (record->*getter)() : 0.0f;
}

}  // namespace

// Marked up front because the caller edits the frame through the reference, where no later change
// can be seen.
VylRect2F& VylUIView::frameForChange()
{
    setNeedsUpdate(true);
    return frame_;
}

VylRect2F VylUIView::outerFrame() const
{
    return VylRect2F(x(), y(), outerWidth(), outerHeight());
}

// Example: frame x 10 with a left margin of 4 gives outer x 6.
float VylUIView::x() const
{
    return frame_.x() - marginLeft();
}

float VylUIView::y() const
{
    return frame_.y() - marginTop();
}

VylPoint2F VylUIView::outerOrigin() const
{
    return VylPoint2F(x(), y());
}

VylSize2F VylUIView::outerSize() const
{
    return VylSize2F(outerWidth(), outerHeight());
}

float VylUIView::outerWidth() const
{
    return frame_.width() + marginLeft() + marginRight();
}

float VylUIView::outerHeight() const
{
    return frame_.height() + marginTop() + marginBottom();
}

float VylUIView::outerMaxX() const
{
    return frame_.x() + frame_.width() + marginRight();
}

float VylUIView::outerMaxY() const
{
    return frame_.y() + frame_.height() + marginBottom();
}

// Inverse of x(): outer x 6 with a left margin of 4 stores frame x 10. A move alone does not mark
// the view.
void VylUIView::setX(float x)
{
    frame_.setX(x + marginLeft());
}

void VylUIView::setY(float y)
{
    frame_.setY(y + marginTop());
}

void VylUIView::setPosition(float x, float y)
{
    setX(x);
    setY(y);
}

void VylUIView::markIfSizeChanged(float oldWidth, float oldHeight)
{
    // Exact float comparison: any change in width or height marks the view, an equal size does
    // not.
    if (frame_.width() != oldWidth || frame_.height() != oldHeight) {
        setNeedsUpdate(true);
    }
}

void VylUIView::setOuterWidth(float width)
{
    float old = frame_.width();
    float inner = width - marginLeft() - marginRight();
    // The zero floor applies only when a margins record exists; without one the width is stored as
    // given, negative included. Example: outer width 10 with margins 4 and 8 gives 0, not -2.
    if (margins_ && inner < 0.0f) {
        inner = 0.0f;
    }
    frame_.setWidth(margins_ ? inner : width);
    markIfSizeChanged(old, frame_.height());
}

void VylUIView::setOuterHeight(float height)
{
    float old = frame_.height();
    float inner = height - marginTop() - marginBottom();
    if (margins_ && inner < 0.0f) {
        inner = 0.0f;
    }
    frame_.setHeight(margins_ ? inner : height);
    markIfSizeChanged(frame_.width(), old);
}

void VylUIView::setOuterSize(float width, float height)
{
    float oldWidth = frame_.width();
    float oldHeight = frame_.height();
    // Each setter marks on its own change; the last check compares against the size from before
    // both.
    setOuterWidth(width);
    setOuterHeight(height);
    markIfSizeChanged(oldWidth, oldHeight);
}

void VylUIView::setOuterSize(const VylSize2F* size)
{
    if (size) {
        setOuterSize(size->width(), size->height());
    }
}

void VylUIView::setOuterFrame(const VylRect2F* frame)
{
    float oldWidth = frame_.width();
    float oldHeight = frame_.height();
    // Null also drops the margins, leaving an empty frame at the origin.
    if (!frame) {
        delete margins_;
        margins_ = nullptr;
        frame_ = VylRect2F();
    } else if (!margins_) {
        frame_ = *frame;
    } else {
        // Example: outer (0, 0, 100, 50) with margins left 5, right 5, top 2, bottom 3 gives frame
        // (5, 2, 90, 45).
        float width = frame->width() - margins_->left() - margins_->right();
        float height = frame->height() - margins_->top() - margins_->bottom();
        frame_ = VylRect2F(frame->x() + margins_->left(), frame->y() + margins_->top(), width < 0.0f ? 0.0f : width,
                           height < 0.0f ? 0.0f : height);
    }
    markIfSizeChanged(oldWidth, oldHeight);
}

void VylUIView::setFrame(const VylRect2F* frame)
{
    // Unlike setOuterFrame, null leaves both the frame and the margins untouched.
    if (!frame) {
        return;
    }
    float oldWidth = frame_.width();
    float oldHeight = frame_.height();
    frame_ = *frame;
    markIfSizeChanged(oldWidth, oldHeight);
}

VylRect2F VylUIView::contentFrame() const
{
    return VylRect2F(contentX(), contentY(), contentWidth(), contentHeight());
}

VylPoint2F VylUIView::contentOrigin() const
{
    return VylPoint2F(contentX(), contentY());
}

float VylUIView::contentX() const
{
    // Example: frame x 10 with a left padding of 3 gives content x 13.
    return frame_.x() + paddingLeft();
}

float VylUIView::contentY() const
{
    return frame_.y() + paddingTop();
}

VylSize2F VylUIView::contentSize() const
{
    return VylSize2F(contentWidth(), contentHeight());
}

float VylUIView::contentWidth() const
{
    return frame_.width() - paddingLeft() - paddingRight();
}

float VylUIView::contentHeight() const
{
    return frame_.height() - paddingTop() - paddingBottom();
}

float VylUIView::contentMaxX() const
{
    return frame_.x() + frame_.width() - paddingRight();
}

float VylUIView::contentMaxY() const
{
    return frame_.y() + frame_.height() - paddingBottom();
}

void VylUIView::setContentX(float x)
{
    frame_.setX(x - paddingLeft());
}

void VylUIView::setContentY(float y)
{
    frame_.setY(y - paddingTop());
}

void VylUIView::setContentPosition(float x, float y)
{
    setContentX(x);
    setContentY(y);
}

void VylUIView::setContentWidth(float width)
{
    float old = frame_.width();
    float outer = paddingLeft() + width + paddingRight();
    // As with the outer setters, the zero floor applies only when a padding record exists.
    if (padding_ && outer < 0.0f) {
        outer = 0.0f;
    }
    frame_.setWidth(padding_ ? outer : width);
    markIfSizeChanged(old, frame_.height());
}

void VylUIView::setContentHeight(float height)
{
    float old = frame_.height();
    float outer = paddingTop() + height + paddingBottom();
    if (padding_ && outer < 0.0f) {
        outer = 0.0f;
    }
    frame_.setHeight(padding_ ? outer : height);
    markIfSizeChanged(frame_.width(), old);
}

void VylUIView::setContentFrame(const VylRect2F* frame)
{
    float oldWidth = frame_.width();
    float oldHeight = frame_.height();
    if (!frame) {
        delete padding_;
        padding_ = nullptr;
        frame_ = VylRect2F();
    } else if (!padding_) {
        frame_ = *frame;
    } else {
        // Grows the frame outward by the padding: content (10, 10, 80, 30) with padding 5 left and
        // right and 2 top and bottom gives frame (5, 8, 90, 34).
        float width = frame->width() + padding_->left() + padding_->right();
        float height = frame->height() + padding_->top() + padding_->bottom();
        frame_ = VylRect2F(frame->x() - padding_->left(), frame->y() - padding_->top(), width < 0.0f ? 0.0f : width,
                           height < 0.0f ? 0.0f : height);
    }
    markIfSizeChanged(oldWidth, oldHeight);
}

void VylUIView::setMargins(const VylMargins4F& margins)
{
    setOptionalMargins(&margins);
}

void VylUIView::setOptionalMargins(const VylMargins4F* margins)
{
    // Margins change only the outer geometry around an unchanged frame, and unlike padding this
    // does not mark the view.
    replaceOptional(margins_, margins);
}

VylPoint2F VylUIView::marginsOrigin() const
{
    return VylPoint2F(marginLeft(), marginTop());
}

float VylUIView::marginLeft() const
{
    return sideOf(margins_, &VylMargins4F::left);
}

float VylUIView::marginRight() const
{
    return sideOf(margins_, &VylMargins4F::right);
}

float VylUIView::marginTop() const
{
    return sideOf(margins_, &VylMargins4F::top);
}

float VylUIView::marginBottom() const
{
    return sideOf(margins_, &VylMargins4F::bottom);
}

void VylUIView::setPadding(const VylMargins4F& padding)
{
    setOptionalPadding(&padding);
}

void VylUIView::setOptionalPadding(const VylMargins4F* padding)
{
    replaceOptional(padding_, padding);
    // Marks unconditionally, even when the new padding equals the old one.
    setNeedsUpdate(true);
}

void VylUIView::setPaddingSide(float (VylMargins4F::*getter)() const, void (VylMargins4F::*setter)(float), float value)
{
    // With no record, a zero side changes nothing because a missing record already reads as zero,
    // so none is made; a failed allocation drops the change without a mark.
    if (!padding_) {
        if (value == 0.0f) {
            return;
        }
        padding_ = new (std::nothrow) VylMargins4F();
        if (!padding_) {
            return;
        }
    }
    // An equal value leaves the record and the mark alone.
    if ((padding_->*getter)() == value) {
        return;
    }
    (padding_->*setter)(value);
    setNeedsUpdate(true);
}

void VylUIView::setPaddingLeft(float value)
{
    setPaddingSide(&VylMargins4F::left, &VylMargins4F::setLeft, value);
}

void VylUIView::setPaddingRight(float value)
{
    setPaddingSide(&VylMargins4F::right, &VylMargins4F::setRight, value);
}

void VylUIView::setPaddingTop(float value)
{
    setPaddingSide(&VylMargins4F::top, &VylMargins4F::setTop, value);
}

void VylUIView::setPaddingBottom(float value)
{
    setPaddingSide(&VylMargins4F::bottom, &VylMargins4F::setBottom, value);
}

VylPoint2F VylUIView::paddingOrigin() const
{
    return VylPoint2F(paddingLeft(), paddingTop());
}

float VylUIView::paddingLeft() const
{
    return sideOf(padding_, &VylMargins4F::left);
}

float VylUIView::paddingRight() const
{
    return sideOf(padding_, &VylMargins4F::right);
}

float VylUIView::paddingTop() const
{
    return sideOf(padding_, &VylMargins4F::top);
}

float VylUIView::paddingBottom() const
{
    return sideOf(padding_, &VylMargins4F::bottom);
}

void VylUIView::setMaximumSize(const VylSize2F* size)
{
    replaceOptional(maximumSize_, size);
    setNeedsUpdate(true);
}

void VylUIView::setMaximumWidth(float width)
{
    if (maximumSize_) {
        // Once neither side is above 0 neither limits, so the record is freed and maximumWidth
        // reads -1 again. Example: setMaximumWidth(200) with no record makes (200, -1); a later
        // setMaximumWidth(0) frees it.
        if (width <= 0.0f && maximumSize_->height() <= 0.0f) {
            delete maximumSize_;
            maximumSize_ = nullptr;
        } else {
            maximumSize_->setWidth(width);
        }
    } else {
        // The negated test also turns away NaN; a new record sets the height to -1, which does not
        // limit.
        if (!(width > 0.0f)) {
            return;
        }
        maximumSize_ = new (std::nothrow) VylSize2F(width, -1.0f);
    }
    setNeedsUpdate(true);
}

void VylUIView::setMaximumHeight(float height)
{
    if (maximumSize_) {
        // Same rule as setMaximumWidth, for the height side.
        if (height <= 0.0f && maximumSize_->width() <= 0.0f) {
            delete maximumSize_;
            maximumSize_ = nullptr;
        } else {
            maximumSize_->setHeight(height);
        }
    } else {
        if (!(height > 0.0f)) {
            return;
        }
        maximumSize_ = new (std::nothrow) VylSize2F(-1.0f, height);
    }
    setNeedsUpdate(true);
}

float VylUIView::maximumWidth() const
{
    return maximumSize_ ? maximumSize_->width() : -1.0f;
}

float VylUIView::maximumHeight() const
{
    return maximumSize_ ? maximumSize_->height() : -1.0f;
}
