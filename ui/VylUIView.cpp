#include "ui/VylUIView.h"

#include <GL/gl.h>

#include <new>

#include "core/VylDeviceInfo.h"
#include "core/VylPointerInput.h"
#include "graphics3d/VylCamera.h"
#include "math/VylMatrixStack.h"
#include "math/VylValueArith.h"
#include "ui/VylUIKit.h"

namespace {

// Groups the update pass looks at when children come and go.
constexpr uint32_t AdditionMarkBits = 0x403F018;
constexpr uint32_t ChangeMarkBits = 0x3F018;

// Copies the value into the owned record, creating it when absent; null
// deletes the record.
template <typename T>
void replaceOptional(T*& record, const T* value)
{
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

GLsizei toWindowSize(float value)
{
    GLint size = vylarith::saturateToInt32(value);
    return size < 0 ? 0 : size;
}

}  // namespace

VylUIView::VylUIView(uint32_t flags) : flags_(flags | NeedsUpdate)
{
}

VylUIView::VylUIView(const VylRect2F& frame, uint32_t flags) : frame_(frame), flags_(flags | NeedsUpdate)
{
}

VylUIView::~VylUIView()
{
    while (children_ && !children_->isEmpty()) {
        detachAt(0, true, true);
    }
    delete children_;
    delete maximumSize_;
    delete margins_;
    delete padding_;
    if (parent_ && parent_->children_) {
        int32_t index = parent_->children_->indexOf(this);
        if (index >= 0) {
            parent_->children_->removeAt(static_cast<uint32_t>(index));
        }
    }
}

int32_t VylUIView::release()
{
    if (refCount() == 1 && isFocused()) {
        setFocusedView(nullptr);
    }
    return VylObject::release();
}

void VylUIView::handleMessage(VylObject*, uint16_t message, uint32_t, void* data)
{
    if (!data || message > 41) {
        return;
    }
    switch (message) {
    case 2:
    case 20:
        setPosition(*static_cast<const VylPoint2F*>(data));
        break;
    case 4:
        setOuterSize(static_cast<const VylSize2F*>(data));
        break;
    case 6:
        setOuterWidth(*static_cast<const float*>(data));
        break;
    case 7:
        setOuterHeight(*static_cast<const float*>(data));
        break;
    case 17:
        setX(*static_cast<const float*>(data));
        break;
    case 18:
        setY(*static_cast<const float*>(data));
        break;
    case 41:
        setHidden(*static_cast<const int8_t*>(data));
        break;
    default:
        break;
    }
}

void VylUIView::layoutSubviews()
{
}

bool VylUIView::canBecomeFocused()
{
    return false;
}

bool VylUIView::isFocused()
{
    return focusedView() == this;
}

void VylUIView::becomeFocused()
{
    setFocusedView(this);
}

int32_t VylUIView::onFocusGained()
{
    return 0;
}

int32_t VylUIView::onFocusLost()
{
    return 0;
}

bool VylUIView::isEnabled()
{
    return false;
}

bool VylUIView::focusesOnClick()
{
    return false;
}

void VylUIView::didAddSubview()
{
}

void VylUIView::didMoveToParent()
{
}

void VylUIView::didRemoveSubview(VylUIView*)
{
}

void VylUIView::didRemoveFromParent(VylUIView*)
{
}

bool VylUIView::sizeToFit()
{
    bool fitWidth = hasAnyFlag(SizeWidthToFit);
    bool fitHeight = hasAnyFlag(SizeHeightToFit);
    if (!fitWidth && !fitHeight) {
        return false;
    }
    float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
    if (children_ && !children_->isEmpty()) {
        bool found = false;
        for (uint32_t i = 0; i < children_->count(); ++i) {
            VylUIView* child = (*children_)[i];
            if (!child || child->isHidden()) {
                continue;
            }
            float left = child->x();
            float top = child->y();
            float right = child->outerMaxX();
            float bottom = child->outerMaxY();
            if (!found) {
                minX = left;
                minY = top;
                maxX = right;
                maxY = bottom;
                found = true;
                continue;
            }
            if (fitWidth) {
                minX = left < minX ? left : minX;
                maxX = right > maxX ? right : maxX;
            }
            if (fitHeight) {
                minY = top < minY ? top : minY;
                maxY = bottom > maxY ? bottom : maxY;
            }
        }
        if (!found) {
            return false;
        }
    }

    VylRect2F content = contentFrame();
    VylRect2F fitted = content;
    if (fitWidth) {
        fitted.setWidth(maxX - minX);
    }
    if (fitHeight) {
        fitted.setHeight(maxY - minY);
    }
    if (maximumSize_) {
        if (maximumSize_->width() > 0.0f && fitted.width() > maximumSize_->width()) {
            fitted.setWidth(maximumSize_->width());
        }
        if (maximumSize_->height() > 0.0f && fitted.height() > maximumSize_->height()) {
            fitted.setHeight(maximumSize_->height());
        }
    }
    bool changed = false;
    if (!fitted.equalsRounded(&content)) {
        setContentFrame(&fitted);
        changed = true;
    }

    float shiftX = fitWidth ? minX : 0.0f;
    float shiftY = fitHeight ? minY : 0.0f;
    if ((shiftX != 0.0f || shiftY != 0.0f) && children_) {
        for (uint32_t i = 0; i < children_->count(); ++i) {
            VylUIView* child = (*children_)[i];
            if (child && !child->isHidden()) {
                child->frame_.setX(child->frame_.x() - shiftX);
                child->frame_.setY(child->frame_.y() - shiftY);
            }
        }
    }
    return changed;
}

void VylUIView::drawBackground(uint8_t)
{
}

void VylUIView::drawContent(uint8_t)
{
}

void VylUIView::tick(double)
{
}

bool VylUIView::setNeedsUpdate(bool needsUpdate)
{
    uint32_t old = flags_;
    if (needsUpdate) {
        flags_ |= NeedsUpdate;
    } else {
        flags_ &= ~static_cast<uint32_t>(NeedsUpdate);
    }
    return old != flags_;
}

void VylUIView::setHidden(int32_t mode)
{
    bool hide = mode > 0 || (mode < 0 && !isHidden());
    if (!hide) {
        flags_ &= ~static_cast<uint32_t>(Hidden);
        return;
    }
    if (isFocused()) {
        setFocusedView(nullptr);
    }
    flags_ |= Hidden;
}

void VylUIView::setState(uint8_t)
{
}

uint8_t VylUIView::state()
{
    return StateNormal;
}

bool VylUIView::isDisabled()
{
    return true;
}

uint8_t VylUIView::kind()
{
    return 0;
}

int32_t VylUIView::mouseMoved(VylPointerInput*)
{
    return 0;
}

int32_t VylUIView::mouseDown(uint8_t button, VylPointerInput* pointer)
{
    if (!children_) {
        return 0;
    }
    if (clipsChildren()) {
        if (!pointer) {
            return 0;
        }
        VylPoint2F origin = absoluteOrigin();
        VylRect2F area(origin.x(), origin.y(), frame_.width(), frame_.height());
        if (!area.containsPoint(static_cast<float>(pointer->positionX()), static_cast<float>(pointer->positionY()))) {
            return 0;
        }
    }
    // The last child is drawn on top, so it is asked first. A handler may
    // change the list, hence the bounds-checked reads.
    for (uint32_t i = subviewCount(); i-- > 0;) {
        VylUIView* child = subviewAt(i);
        if (child && !child->isHidden() && child->isInteractionEnabled() && child->mouseDown(button, pointer) > 0) {
            return 1;
        }
    }
    return 0;
}

int32_t VylUIView::mouseUp(uint8_t button, VylPointerInput* pointer)
{
    for (uint32_t i = subviewCount(); i-- > 0;) {
        VylUIView* child = subviewAt(i);
        if (child && !child->isHidden() && child->isInteractionEnabled() && child->mouseUp(button, pointer) > 0) {
            return 1;
        }
    }
    return 0;
}

int32_t VylUIView::mouseDragged(uint8_t button, VylPointerInput* pointer)
{
    for (uint32_t i = subviewCount(); i-- > 0;) {
        VylUIView* child = subviewAt(i);
        if (child && !child->isHidden() && child->isInteractionEnabled() && child->mouseDragged(button, pointer) > 0) {
            return 1;
        }
    }
    return 0;
}

int32_t VylUIView::keyDown(VylKeyState*)
{
    return 0;
}

int32_t VylUIView::keyUp(VylKeyState*)
{
    return 0;
}

int32_t VylUIView::keyChar(VylKeyState*)
{
    return 0;
}

// Geometry

VylRect2F& VylUIView::frameForChange()
{
    setNeedsUpdate(true);
    return frame_;
}

VylRect2F VylUIView::outerFrame() const
{
    return VylRect2F(x(), y(), outerWidth(), outerHeight());
}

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
    if (frame_.width() != oldWidth || frame_.height() != oldHeight) {
        setNeedsUpdate(true);
    }
}

void VylUIView::setOuterWidth(float width)
{
    float old = frame_.width();
    float inner = width - marginLeft() - marginRight();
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
    if (!frame) {
        delete margins_;
        margins_ = nullptr;
        frame_ = VylRect2F();
    } else if (!margins_) {
        frame_ = *frame;
    } else {
        float width = frame->width() - margins_->left() - margins_->right();
        float height = frame->height() - margins_->top() - margins_->bottom();
        frame_ = VylRect2F(frame->x() + margins_->left(), frame->y() + margins_->top(), width < 0.0f ? 0.0f : width,
                           height < 0.0f ? 0.0f : height);
    }
    markIfSizeChanged(oldWidth, oldHeight);
}

void VylUIView::setFrame(const VylRect2F* frame)
{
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
        float width = frame->width() + padding_->left() + padding_->right();
        float height = frame->height() + padding_->top() + padding_->bottom();
        frame_ = VylRect2F(frame->x() - padding_->left(), frame->y() - padding_->top(), width < 0.0f ? 0.0f : width,
                           height < 0.0f ? 0.0f : height);
    }
    markIfSizeChanged(oldWidth, oldHeight);
}

// Margins and padding

void VylUIView::setMargins(const VylMargins4F& margins)
{
    setOptionalMargins(&margins);
}

void VylUIView::setOptionalMargins(const VylMargins4F* margins)
{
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
    setNeedsUpdate(true);
}

void VylUIView::setPaddingSide(float (VylMargins4F::*getter)() const, void (VylMargins4F::*setter)(float), float value)
{
    if (!padding_) {
        if (value == 0.0f) {
            return;
        }
        padding_ = new (std::nothrow) VylMargins4F();
        if (!padding_) {
            return;
        }
    }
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
        if (width <= 0.0f && maximumSize_->height() <= 0.0f) {
            delete maximumSize_;
            maximumSize_ = nullptr;
        } else {
            maximumSize_->setWidth(width);
        }
    } else {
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

// Flags

void VylUIView::setNeedsUpdateTree(bool needsUpdate)
{
    setNeedsUpdate(needsUpdate);
    setNeedsUpdateChildren(needsUpdate);
}

void VylUIView::setNeedsUpdateChildren(bool needsUpdate)
{
    for (uint32_t i = 0; i < subviewCount(); ++i) {
        if (VylUIView* child = subviewAt(i)) {
            child->setNeedsUpdateTree(needsUpdate);
        }
    }
}

void VylUIView::setFlags(uint32_t mask)
{
    flags_ |= mask;
    setNeedsUpdate(true);
}

void VylUIView::clearFlags(uint32_t mask)
{
    flags_ &= ~mask;
    setNeedsUpdate(true);
}

void VylUIView::setSizingFlags(uint32_t bits)
{
    flags_ = (flags_ & ~static_cast<uint32_t>(SizingBits)) | (bits & SizingBits);
    setNeedsUpdate(true);
}

void VylUIView::setChildAlignment(uint32_t bits)
{
    flags_ = (flags_ & ~static_cast<uint32_t>(ChildAlignmentBits)) | (bits & ChildAlignmentBits);
    setNeedsUpdate(true);
}

void VylUIView::setSelfAlignment(uint32_t bits)
{
    flags_ = (flags_ & ~static_cast<uint32_t>(SelfAlignmentBits)) | (bits & SelfAlignmentBits);
    setNeedsUpdate(true);
}

void VylUIView::setClipsChildren(bool clips)
{
    if (clips) {
        flags_ |= ClipsChildren;
    } else {
        flags_ &= ~static_cast<uint32_t>(ClipsChildren);
    }
}

void VylUIView::setSubviewsHidden(int32_t mode)
{
    for (uint32_t i = 0; i < subviewCount(); ++i) {
        if (VylUIView* child = subviewAt(i)) {
            child->setHidden(mode);
        }
    }
}

void VylUIView::enableChildrenInteraction()
{
    for (uint32_t i = 0; i < subviewCount(); ++i) {
        if (VylUIView* child = subviewAt(i)) {
            child->enableInteraction();
        }
    }
}

void VylUIView::disableChildrenInteraction()
{
    for (uint32_t i = 0; i < subviewCount(); ++i) {
        if (VylUIView* child = subviewAt(i)) {
            child->disableInteraction();
        }
    }
}

// Children

bool VylUIView::createChildList()
{
    if (!children_) {
        children_ = new (std::nothrow) VylPointerArray<VylUIView>();
    }
    return children_ != nullptr;
}

void VylUIView::addSubview(VylUIView* child)
{
    if (child && createChildList()) {
        attach(child, children_->count(), true);
    }
}

void VylUIView::insertSubview(VylUIView* child, uint32_t index)
{
    if (!children_) {
        addSubview(child);
    } else if (child) {
        attach(child, index, false);
    }
}

void VylUIView::attach(VylUIView* child, uint32_t index, bool addition)
{
    if (index > children_->count()) {
        index = children_->count();
    }
    VylUIView* oldParent = child->parent_;
    // A child already in this list leaves its old entry, wherever the new one lands.
    int32_t oldIndex = oldParent == this ? children_->indexOf(child) : -1;
    if (!children_->insert(index, child)) {
        return;
    }
    child->retain();
    if (oldIndex >= 0) {
        detachAt(static_cast<uint32_t>(oldIndex) + (static_cast<uint32_t>(oldIndex) >= index ? 1 : 0), true, true);
    } else if (oldParent) {
        oldParent->removeSubview(child);
    }
    child->parent_ = this;
    if (addition ? hasAnyFlag(AdditionMarkBits) || child->hasAnyFlag(SelfAlignmentBits) : hasAnyFlag(ChangeMarkBits)) {
        setNeedsUpdate(true);
    }
    didAddSubview();
    child->didMoveToParent();
}

void VylUIView::detachAt(uint32_t index, bool clearFocus, bool freeEmptyList)
{
    VylUIView* child = children_ ? children_->at(index) : nullptr;
    if (!child) {
        return;
    }
    if (clearFocus && child->isFocused()) {
        setFocusedView(nullptr);
    }
    children_->removeAt(index);
    child->parent_ = nullptr;
    child->didRemoveFromParent(this);
    didRemoveSubview(child);
    VylObject::releaseObject(child);
    if (hasAnyFlag(ChangeMarkBits)) {
        setNeedsUpdate(true);
    }
    if (freeEmptyList && children_ && children_->isEmpty()) {
        delete children_;
        children_ = nullptr;
    }
}

void VylUIView::removeSubview(VylUIView* child)
{
    int32_t index = children_ ? children_->indexOf(child) : -1;
    if (index >= 0) {
        detachAt(static_cast<uint32_t>(index), true, true);
    }
}

void VylUIView::removeSubviewAt(uint32_t index)
{
    detachAt(index, false, false);
}

void VylUIView::removeSubviewWithTag(uint32_t tag)
{
    for (uint32_t i = 0; i < subviewCount(); ++i) {
        VylUIView* child = subviewAt(i);
        if (child && child->tag_ == tag) {
            detachAt(i, false, true);
            return;
        }
    }
}

void VylUIView::removeHiddenSubviews()
{
    uint32_t i = 0;
    while (i < subviewCount()) {
        VylUIView* child = subviewAt(i);
        if (child && child->isHidden()) {
            detachAt(i, false, false);
        } else {
            ++i;
        }
    }
}

void VylUIView::removeFromParent()
{
    if (parent_) {
        parent_->removeSubview(this);
    }
}

void VylUIView::removeAllSubviews()
{
    while (children_) {
        if (children_->isEmpty()) {
            delete children_;
            children_ = nullptr;
            break;
        }
        removeSubview((*children_)[0]);
    }
}

uint32_t VylUIView::subviewCount() const
{
    return children_ ? children_->count() : 0;
}

VylUIView* VylUIView::subviewAt(uint32_t index) const
{
    return children_ ? children_->at(index) : nullptr;
}

VylUIView* VylUIView::lastSubview() const
{
    uint32_t count = subviewCount();
    return count ? subviewAt(count - 1) : nullptr;
}

int32_t VylUIView::indexOfSubview(const VylUIView* child) const
{
    if (!child || !children_) {
        return -1;
    }
    int32_t index = children_->indexOf(child);
    return index >= 0 ? index : -2;
}

VylUIView* VylUIView::viewWithTag(uint32_t tag) const
{
    for (uint32_t i = 0; i < subviewCount(); ++i) {
        VylUIView* child = subviewAt(i);
        if (child && child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

VylUIView* VylUIView::rootView()
{
    VylUIView* view = this;
    while (view->parent_) {
        view = view->parent_;
    }
    return view;
}

VylUIView* VylUIView::ancestorOfKind(uint8_t kind)
{
    for (VylUIView* view = this; view; view = view->parent_) {
        if (view->kind() == kind) {
            return view;
        }
    }
    return nullptr;
}

// Update pass

bool VylUIView::updateTree()
{
    if (isHidden()) {
        return false;
    }
    bool marked = needsUpdate();
    if (marked) {
        layoutSubviews();
    }
    bool childChanged = false;
    for (uint32_t i = 0; i < subviewCount(); ++i) {
        VylUIView* child = subviewAt(i);
        if (!child || child->isHidden()) {
            continue;
        }
        if (child->needsUpdate()) {
            child->fillParent();
        }
        if (child->updateTree()) {
            childChanged = true;
        }
    }
    if (!marked && !childChanged) {
        setNeedsUpdate(false);
        return false;
    }
    alignSubviews();
    if (sizeToFit() || (childChanged && hasAnyFlag(HasScrollBars))) {
        layoutSubviews();
        setNeedsUpdate(false);
        return true;
    }
    setNeedsUpdate(false);
    return marked;
}

bool VylUIView::fillParent()
{
    bool fillWidth = hasAnyFlag(FillParentWidth);
    bool fillHeight = hasAnyFlag(FillParentHeight);
    if (!fillWidth && !fillHeight) {
        return false;
    }
    VylSize2F reference;
    if (parent_) {
        reference = parent_->contentSize();
    } else if (VylCamera* camera = VylCamera::current()) {
        VylDeviceInfo* info = VylDeviceInfo::instance();
        reference = info ? info->sizeFromPixels(camera->size()) : camera->size();
    } else if (VylDeviceInfo* info = VylDeviceInfo::instance()) {
        reference = info->logicalSize();
    }
    VylRect2F outer = outerFrame();
    VylRect2F filled = outer;
    if (fillWidth) {
        filled.setX(0.0f);
        filled.setWidth(reference.width());
    }
    if (fillHeight) {
        filled.setY(0.0f);
        filled.setHeight(reference.height());
    }
    if (filled.equalsRounded(&outer)) {
        return false;
    }
    setOuterFrame(&filled);
    return true;
}

bool VylUIView::alignSubviews()
{
    if (!children_) {
        return false;
    }
    uint32_t commonX = VylUIKit::pickRowAlignment(flags_, 0);
    uint32_t commonY = VylUIKit::pickColumnAlignment(flags_, 0);
    bool toDisplay = hasAnyFlag(AlignToDisplay);
    VylDeviceInfo* info = toDisplay ? VylDeviceInfo::instance() : nullptr;
    float width = toDisplay ? (info ? info->logicalWidth() : 0.0f) : contentWidth();
    float height = toDisplay ? (info ? info->logicalHeight() : 0.0f) : contentHeight();
    bool row = hasAnyFlag(Row);
    bool column = !row && hasAnyFlag(Column);
    bool placed = false;

    for (uint32_t i = 0; i < subviewCount(); ++i) {
        VylUIView* child = subviewAt(i);
        if (!child || child->isHidden()) {
            continue;
        }
        if (!row) {
            uint32_t align = commonX ? VylUIKit::rowAlignmentAsSelf(commonX, 0)
                                     : VylUIKit::pickSelfHorizontalAlignment(child->flags_, 0);
            if (align == SelfLeft) {
                child->setX(0.0f);
            } else if (align == SelfCenterX) {
                child->setX(width * 0.5f - child->outerWidth() * 0.5f);
            } else if (align == SelfRight) {
                child->setX(width - child->outerWidth());
            }
            placed = placed || align != 0;
        }
        if (!column) {
            uint32_t align = commonY ? VylUIKit::columnAlignmentAsSelf(commonY, 0)
                                     : VylUIKit::pickSelfVerticalAlignment(child->flags_, 0);
            if (align == SelfTop) {
                child->setY(0.0f);
            } else if (align == SelfCenterY) {
                child->setY(height * 0.5f - child->outerHeight() * 0.5f);
            } else if (align == SelfBottom) {
                child->setY(height - child->outerHeight());
            }
            placed = placed || align != 0;
        }
    }
    if (!row && !column) {
        return placed;
    }

    bool reverse = hasAnyFlag(Reverse);
    // Along the line, "start" is the left of a row and the top of a column.
    uint32_t block = row ? VylUIKit::pickRowAlignment(flags_, ChildrenLeft)
                         : VylUIKit::pickColumnAlignment(flags_, ChildrenTop);
    bool atStart = block == ChildrenLeft || block == ChildrenTop;
    bool atCentre = block == ChildrenCenterX || block == ChildrenCenterY;
    float length = row ? contentWidth() : contentHeight();
    float pos = reverse ? length : 0.0f;
    for (uint32_t i = 0; i < subviewCount(); ++i) {
        VylUIView* child = subviewAt(i);
        if (!child || child->isHidden()) {
            continue;
        }
        if (row && !reverse) {
            pos += child->marginLeft();
            child->frame_.setX(pos);
            pos = child->frame_.x() + child->frame_.width() + child->marginRight();
        } else if (row) {
            pos -= child->outerWidth();
            child->frame_.setX(pos + child->marginLeft());
        } else if (!reverse) {
            pos += child->marginTop();
            child->frame_.setY(pos);
            pos = child->frame_.y() + child->frame_.height() + child->marginBottom();
        } else {
            pos -= child->outerHeight();
            child->frame_.setY(pos + child->marginTop());
        }
    }
    float shift = 0.0f;
    if (!reverse) {
        shift = atCentre ? (length - pos) * 0.5f : (atStart ? 0.0f : length - pos);
    } else {
        shift = atCentre ? -pos * 0.5f : (atStart ? -pos : 0.0f);
    }
    if (shift != 0.0f) {
        for (uint32_t i = 0; i < subviewCount(); ++i) {
            VylUIView* child = subviewAt(i);
            if (!child || child->isHidden()) {
                continue;
            }
            if (row) {
                child->frame_.setX(child->frame_.x() + shift);
            } else {
                child->frame_.setY(child->frame_.y() + shift);
            }
        }
    }
    return true;
}

void VylUIView::tickTree(double dt)
{
    if (isHidden()) {
        return;
    }
    tick(dt);
    for (uint32_t i = 0; i < subviewCount(); ++i) {
        VylUIView* child = subviewAt(i);
        if (child && !child->isHidden()) {
            child->tickTree(dt);
        }
    }
}

// Drawing

void VylUIView::setScissor(const VylRect2F& clip)
{
    VylDeviceInfo* info = VylDeviceInfo::instance();
    VylCamera* camera = VylCamera::current();
    float viewportX = camera ? camera->x() : 0.0f;
    float viewportY = camera ? camera->y() : 0.0f;
    float screenHeight = info ? info->screenHeight() : 0.0f;
    auto pixels = [info](float value) { return info ? info->toPixels(value) : value; };
    glScissor(vylarith::saturateToInt32(pixels(clip.x()) + viewportX),
              vylarith::saturateToInt32(screenHeight - (pixels(clip.y() + clip.height()) + viewportY)),
              toWindowSize(pixels(clip.width())), toWindowSize(pixels(clip.height())));
}

void VylUIView::drawTree(const VylPoint2F* parentOrigin, const VylRect2F* clip, uint8_t drawState)
{
    if (isHidden()) {
        return;
    }
    if (drawState == StateNormal) {
        drawState = state();
    }
    VylRect2F content = contentFrame();
    VylPoint2F origin(content.x(), content.y());
    if (parentOrigin) {
        origin = VylPoint2F(parentOrigin->x() + content.x(), parentOrigin->y() + content.y());
    }
    VylRect2F absoluteContent(origin.x(), origin.y(), content.width(), content.height());

    VylRect2F childClip;
    bool hasChildClip = false;
    if (!VylCamera::currentIs2D()) {
        drawBackground(drawState);
        drawContent(drawState);
    } else {
        if (clip) {
            glEnable(GL_SCISSOR_TEST);
            setScissor(*clip);
        }
        VylRect2F area(origin.x(), origin.y(), frame_.width(), frame_.height());
        if (clip && !area.intersects(clip)) {
            hasChildClip = true;
            if (clipsChildren()) {
                childClip.setIntersection(clip, &absoluteContent);
                setScissor(childClip);
            } else {
                childClip = *clip;
            }
        } else {
            drawBackground(drawState);
            if (clipsChildren()) {
                hasChildClip = true;
                if (clip) {
                    childClip.setIntersection(clip, &absoluteContent);
                } else {
                    childClip = absoluteContent;
                }
                glEnable(GL_SCISSOR_TEST);
                setScissor(childClip);
            } else if (clip) {
                hasChildClip = true;
                childClip = *clip;
            }
            drawContent(drawState);
        }
    }

    glDisable(GL_SCISSOR_TEST);
    if (!children_) {
        return;
    }
    VylMatrixStack::pushCurrent();
    glTranslatef(content.x(), -content.y(), 0.0f);
    for (uint32_t i = 0; i < subviewCount(); ++i) {
        VylUIView* child = subviewAt(i);
        if (child && !child->isHidden()) {
            child->drawTree(&origin, hasChildClip ? &childClip : nullptr, drawState);
        }
    }
    VylMatrixStack::popCurrent();
}

VylPoint2F VylUIView::absoluteOrigin() const
{
    if (parent_) {
        VylPoint2F base = parent_->absoluteOrigin();
        return VylPoint2F(base.x() + parent_->paddingLeft() + frame_.x(), base.y() + parent_->paddingTop() + frame_.y());
    }
    VylPoint2F origin(frame_.x(), frame_.y());
    if (VylCamera* camera = VylCamera::current()) {
        VylDeviceInfo* info = VylDeviceInfo::instance();
        VylPoint2F viewport(camera->x(), camera->y());
        if (info) {
            viewport = info->pointFromPixels(viewport);
        }
        origin = VylPoint2F(origin.x() + viewport.x(), origin.y() + viewport.y());
    }
    return origin;
}

// Focus

VylUIView* VylUIView::focusedView()
{
    return static_cast<VylUIView*>(VylWeakRef::target(VylUIKit::focusHolder()));
}

void VylUIView::setFocusedView(VylUIView* view)
{
    if (VylUIKit::focusHolder()) {
        VylUIView* focused = focusedView();
        if (focused == view && focused) {
            return;
        }
        if (focused) {
            focused->onFocusLost();
        }
        // A holder whose view is gone is let go too.
        VylUIKit::releaseFocusHolder();
    }
    if (!view || !view->canBecomeFocused()) {
        return;
    }
    VylUIKit::setFocusHolder(VylWeakRef::hold(view->weakRef()));
    view->onFocusGained();
}

void VylUIView::releasePressedSubviews()
{
    for (uint32_t i = 0; i < subviewCount(); ++i) {
        VylUIView* child = subviewAt(i);
        if (child && child->state() == 1) {
            child->setState(StateNormal);
        }
    }
}

void VylUIView::setSubviewsState(uint8_t state)
{
    for (uint32_t i = 0; i < subviewCount(); ++i) {
        if (VylUIView* child = subviewAt(i)) {
            child->setState(state);
        }
    }
}
