/*
 * Lays out a view tree in one pass driven by updateTree. A marked view first runs its own layout,
 * each marked child is stretched to its parent or the display by fillParent and then updated depth
 * first, and afterwards alignSubviews positions the children and sizeToFit grows or shrinks this
 * view around them. The NeedsUpdate bit in flags_ is the shared state: flag setters raise it,
 * setNeedsUpdateTree spreads it down, and updateTree clears it on every visible view it visits.
 * Hidden views and their subtrees are skipped by both updateTree and tickTree.
 */
#include "ui/VylUIView.h"

#include "core/VylDeviceInfo.h"
#include "graphics3d/VylCamera.h"
#include "ui/VylUIKit.h"

// Does nothing here. updateTree calls it on a marked view and again after a refit, so overrides
// place their parts here.
void VylUIView::layoutSubviews()
{
}

// Fits the content frame to the bounding box of the visible children on each axis flagged to fit,
// then moves the children so the box starts at the content origin. Returns true only when the
// rounded frame changed.
bool VylUIView::sizeToFit()
{
    bool fitWidth = hasAnyFlag(SizeWidthToFit);
    bool fitHeight = hasAnyFlag(SizeHeightToFit);
    if (!fitWidth && !fitHeight) {
        return false;
    }
    // With a null or empty child list the box stays at zero, so each fitted axis gets size zero.
    // When every child is hidden, nothing changes and false is returned.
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
            // The first visible child seeds the box on both axes, so an axis that isn't fitted
            // keeps that child's values; they are only read below for fitted axes.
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
    // Example: children spanning x 10 to 60 and 40 to 90 give width 80, and below a shift of 10
    // moves them to 0 and 30.
    if (fitWidth) {
        fitted.setWidth(maxX - minX);
    }
    if (fitHeight) {
        fitted.setHeight(maxY - minY);
    }
    // A maximum of zero or less on an axis leaves that axis uncapped.
    if (maximumSize_) {
        if (maximumSize_->width() > 0.0f && fitted.width() > maximumSize_->width()) {
            fitted.setWidth(maximumSize_->width());
        }
        if (maximumSize_->height() > 0.0f && fitted.height() > maximumSize_->height()) {
            fitted.setHeight(maximumSize_->height());
        }
    }
    bool changed = false;
    // Compared after rounding, so sub-unit differences don't count as a change and don't set a new
    // frame.
    if (!fitted.equalsRounded(&content)) {
        setContentFrame(&fitted);
        changed = true;
    }

    // The shift runs even when the frame didn't change, so children left of or above the origin
    // are still moved in. A box already at the origin gives zero and is skipped.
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

void VylUIView::tick(double)
{
}

// Sets or clears only the NeedsUpdate bit and reports whether flags_ actually changed, so a caller
// can tell a first mark from a repeat.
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

// Marks or clears this view and, through setNeedsUpdateChildren, every descendant, hidden ones
// included.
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

// Each flag setter here raises NeedsUpdate afterwards, even when the bits were already as asked.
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

// Replaces only the bits inside SizingBits. Argument bits outside that mask are dropped, and the
// other flags are kept.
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

// Returns true when this view was marked or refit its size, which the parent must react to. A
// hidden view returns false and keeps its mark, so it is laid out when shown again.
bool VylUIView::updateTree()
{
    if (isHidden()) {
        return false;
    }
    bool marked = needsUpdate();
    // Running layout before visiting the children lets them fill and refit against the sizes set
    // here.
    if (marked) {
        layoutSubviews();
    }
    bool childChanged = false;
    for (uint32_t i = 0; i < subviewCount(); ++i) {
        VylUIView* child = subviewAt(i);
        if (!child || child->isHidden()) {
            continue;
        }
        // A marked child is first stretched to this view, since fillParent reads parent_'s content
        // size, and then updated itself.
        if (child->needsUpdate()) {
            child->fillParent();
        }
        if (child->updateTree()) {
            childChanged = true;
        }
    }
    // When nothing here or below was marked, only the flag is cleared, and alignment and fitting
    // are skipped.
    if (!marked && !childChanged) {
        setNeedsUpdate(false);
        return false;
    }
    alignSubviews();
    // A refit, or any changed child in a view with scroll bars, runs layout again so the parts
    // follow the new size. True is then returned even if this view was not marked.
    if (sizeToFit() || (childChanged && hasAnyFlag(HasScrollBars))) {
        layoutSubviews();
        setNeedsUpdate(false);
        return true;
    }
    setNeedsUpdate(false);
    // Otherwise only a marked view reports a change; a changed child alone is absorbed here.
    return marked;
}

// Sets the outer frame's x and width, y and height, or both, to the origin and size of a
// reference. The reference is the parent's content size, else the current camera's size converted
// from pixels when device info exists, else the device's logical size. Returns true only when the
// rounded frame changed.
bool VylUIView::fillParent()
{
    bool fillWidth = hasAnyFlag(FillParentWidth);
    bool fillHeight = hasAnyFlag(FillParentHeight);
    if (!fillWidth && !fillHeight) {
        return false;
    }
    // With no parent, camera or device info, the reference keeps its default-constructed value.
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

// Positions the visible children in two passes. First each child is aligned on the cross axis of a
// row or column, or on both axes when neither flag is set. Then, in a row or column, the children
// are packed along the main axis with their margins, and the packed run is shifted to its start,
// centre or end.
bool VylUIView::alignSubviews()
{
    if (!children_) {
        return false;
    }
    // A nonzero common alignment from this view's flags overrides each child's own self alignment;
    // zero defers to the child.
    uint32_t commonX = VylUIKit::pickRowAlignment(flags_, 0);
    uint32_t commonY = VylUIKit::pickColumnAlignment(flags_, 0);
    // AlignToDisplay aligns across the device's logical size instead of this view's content size,
    // or across zero when there is no device info. The main-axis packing below still uses the
    // content size.
    bool toDisplay = hasAnyFlag(AlignToDisplay);
    VylDeviceInfo* info = toDisplay ? VylDeviceInfo::instance() : nullptr;
    float width = toDisplay ? (info ? info->logicalWidth() : 0.0f) : contentWidth();
    float height = toDisplay ? (info ? info->logicalHeight() : 0.0f) : contentHeight();
    bool row = hasAnyFlag(Row);
    // Row wins when both Row and Column are set.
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
            // An alignment of zero leaves the child where it is. placed records that some child
            // had a nonzero alignment on some axis.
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
    // Forward packing runs pos up from 0, and reverse packing runs it down from the far end, so in
    // reverse the first child ends up last along the line.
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
    // Example: a row 100 wide with children 20 and 30 wide and no margins ends forward with pos
    // 50, so centre shifts by 25 (x 25 and 45) and end by 50. Reversed, pos ends at 50 with x 80
    // and 50; start shifts by -50 (x 30 and 0), and end needs no shift.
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
    // A row or column reports true even if nothing moved.
    return true;
}

// Ticks this view before its children, depth first, and skips any hidden view together with its
// subtree.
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
