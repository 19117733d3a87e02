/*
 * Implements a view tree in which each view holds a lazily created list of reference-counted
 * children and a raw pointer to its parent. Every way of removing a child goes through detachAt.
 * detachAt clears the focus if it lies in the removed subtree, runs the removal callbacks, drops
 * the list's reference and may mark the view for update. attach is the single path for adding: it
 * also moves a child already in this list or under another parent, so the child keeps one parent
 * and one list entry. The flags word holds the hidden, clipping and update-mark bits.
 */
#include "ui/VylUIView.h"

#include <cstdio>
#include <new>

#include "graphics3d/styles/VylDrawStyle.h"
#include "ui/VylUIKit.h"

// New views always start with NeedsUpdate set.
VylUIView::VylUIView(uint32_t flags) : flags_(flags | NeedsUpdate)
{
}

VylUIView::VylUIView(const VylRect2F& frame, uint32_t flags) : frame_(frame), flags_(flags | NeedsUpdate)
{
}

VylUIView::~VylUIView()
{
    // Children are detached one by one with freeEmptyList set, so the last detach deletes the
    // list. The later delete then sees null.
    while (children_ && !children_->isEmpty()) {
        detachAt(0, true);
    }
    delete children_;
    VylObject::releaseObject(drawStyle_);
    delete maximumSize_;
    delete margins_;
    delete padding_;
    // This view's entry is taken out of its parent's list directly, without detachAt, so no second
    // release or callbacks run on a view that is being destroyed.
    if (parent_ && parent_->children_) {
        int32_t index = parent_->children_->indexOf(this);
        if (index >= 0) {
            parent_->children_->removeAt(static_cast<uint32_t>(index));
        }
    }
}

int32_t VylUIView::release()
{
    // The focus is cleared while the view is still alive, just before its last reference goes.
    if (refCount() == 1 && isFocused()) {
        setFocusedView(nullptr);
    }
    return VylObject::release();
}

void VylUIView::handleMessage(VylObject*, uint16_t message, uint32_t, void* data)
{
    // Unknown message ids and a null payload are ignored. Each case reads its payload as the type
    // of the setter it calls; 2 and 20 both set the position.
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

void VylUIView::setHidden(int32_t mode)
{
    // A positive mode hides, zero shows, and a negative mode toggles. For example, -1 on a visible
    // view hides it.
    bool hide = mode > 0 || (mode < 0 && !isHidden());
    if (!hide) {
        flags_ &= ~static_cast<uint32_t>(Hidden);
        return;
    }
    // A hidden view gives up the keyboard focus before the flag is set.
    if (isFocused()) {
        setFocusedView(nullptr);
    }
    flags_ |= Hidden;
}

uint8_t VylUIView::kind()
{
    // The base view reports kind 0, which ancestorOfKind compares against.
    return 0;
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

bool VylUIView::createChildList()
{
    if (!children_) {
        // The list exists only while needed; it is created on demand here and may be deleted by
        // detachAt.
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
    // With no list yet, the child is appended whatever `index` is.
    if (!children_) {
        addSubview(child);
    } else if (child) {
        attach(child, index, false);
    }
}

void VylUIView::attach(VylUIView* child, uint32_t index, bool addition)
{
    // Out-of-range indices append: with 3 children, index 10 becomes 3.
    if (index > children_->count()) {
        index = children_->count();
    }
    VylUIView* oldParent = child->parent_;
    // A child already in this list leaves its old entry, wherever the new one lands.
    int32_t oldIndex = oldParent == this ? children_->indexOf(child) : -1;
    // The new entry goes in before the old one is removed, so the child never has zero references
    // from this list during a move.
    if (!children_->insert(index, child)) {
        return;
    }
    child->retain();
    if (oldIndex >= 0) {
        // Inserting at or before the old entry shifts it by one. Moving C in [A,B,C] to index 0
        // gives [C,A,B,C], so the old entry is detached at 2 + 1 = 3. Moving A to the end gives
        // [A,B,C,A], where index 0 is detached.
        detachAt(static_cast<uint32_t>(oldIndex) + (static_cast<uint32_t>(oldIndex) >= index ? 1 : 0), true);
    } else if (oldParent) {
        // The old parent's detach releases its own reference, which was matched by the retain
        // above.
        oldParent->removeSubview(child);
    }
    // Set after detaching the old entry, because detachAt clears parent_.
    child->parent_ = this;
    // An append marks the view if the parent carries addition marks or the child has own-alignment
    // bits. An insertion marks it only for change marks.
    if (addition ? hasAnyFlag(AdditionMarkBits) || child->hasAnyFlag(SelfAlignmentBits) : hasAnyFlag(ChangeMarkBits)) {
        setNeedsUpdate(true);
    }
    didAddSubview();
    child->didMoveToParent();
}

void VylUIView::detachAt(uint32_t index, bool freeEmptyList)
{
    VylUIView* child = children_ ? children_->at(index) : nullptr;
    if (!child) {
        return;
    }
    // A detached subtree must not keep the keyboard focus, whatever the removal path.
    VylUIView* focused = focusedView();
    if (focused && focused->hasAncestor(child)) {
        setFocusedView(nullptr);
    }
    // The child is released only after both callbacks run, so it is still alive while they use it.
    children_->removeAt(index);
    child->parent_ = nullptr;
    child->didRemoveFromParent(this);
    didRemoveSubview(child);
    VylObject::releaseObject(child);
    if (hasAnyFlag(ChangeMarkBits)) {
        setNeedsUpdate(true);
    }
    // removeSubviewAt and removeHiddenSubviews pass false, which keeps an empty list alive.
    if (freeEmptyList && children_ && children_->isEmpty()) {
        delete children_;
        children_ = nullptr;
    }
}

void VylUIView::removeSubview(VylUIView* child)
{
    int32_t index = children_ ? children_->indexOf(child) : -1;
    if (index >= 0) {
        detachAt(static_cast<uint32_t>(index), true);
    }
}

void VylUIView::removeSubviewAt(uint32_t index)
{
    detachAt(index, false);
}

void VylUIView::removeSubviewWithTag(uint32_t tag)
{
    for (uint32_t i = 0; i < subviewCount(); ++i) {
        VylUIView* child = subviewAt(i);
        // Only the first child with the tag is removed.
        if (child && child->tag_ == tag) {
            detachAt(i, true);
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
            // The index does not advance after a removal, because the next child shifts into slot
            // i.
            detachAt(i, false);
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
    // The result is -1 for a null child or no list, and -2 when the list exists but lacks the
    // child.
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

bool VylUIView::hasAncestor(const VylUIView* view) const
{
    // The walk starts at this view, so a view counts as its own ancestor.
    for (const VylUIView* node = this; node; node = node->parent_) {
        if (node == view) {
            return true;
        }
    }
    return false;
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

std::string VylUIView::describeTree(const VylUIView* view, const std::string& text, int32_t depth)
{
    std::string result = text;
    if (!view) {
        return result;
    }
    // Two spaces per level; a negative depth is treated as 0.
    std::string indent(static_cast<size_t>(depth > 0 ? depth : 0) * 2, ' ');
    char line[256];
    // A line longer than the 256-byte buffer is cut short by snprintf.
    std::snprintf(line, sizeof(line), "%sptr=%p, tag=%d, ref=%d\n", indent.c_str(), static_cast<const void*>(view),
                  static_cast<int>(view->tag_), static_cast<int>(view->refCount()));
    result += line;
    for (uint32_t i = 0; i < view->subviewCount(); ++i) {
        // The accumulated text is passed down and returned, so children appear depth-first under
        // their parent.
        result = describeTree(view->subviewAt(i), result, depth + 1);
    }
    return result;
}
