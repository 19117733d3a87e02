/*
 * Helpers shared by the composite controls for their child parts. Parts are allocated without
 * throwing, tagged and added to the owner through adopt, which leaves the owner as their holder.
 * The layout helpers resize only parts whose own flags ask to stretch, so parts that fit
 * themselves or were given a fixed size by setPartSize keep their size. Other helpers reorder
 * parts, mark them for update, and theme the owner's remaining children.
 */
#include "ui/controls/VylUIControlParts.h"

#include <new>

#include "graphics3d/images/VylGraphicData.h"
#include "graphics3d/textures/VylTexture.h"
#include "graphics3d/vertexarrays/VylVertexArrayData.h"
#include "ui/VylUIView.h"
#include "ui/labels/VylUILabel.h"
#include "ui/text/VylFont.h"
#include "ui/views/VylUIBitmapImage.h"
#include "ui/views/VylUIVectorImage.h"

namespace VylUIControlParts {

namespace {

// Label alignments by the owner's direction.
constexpr uint8_t kAlignLeftTop = VylFont::AlignLeft | VylFont::AlignTop;
constexpr uint8_t kAlignCenterTop = VylFont::AlignCenter | VylFont::AlignTop;
constexpr uint8_t kAlignLeftMiddle = VylFont::AlignLeft | VylFont::AlignMiddle;
constexpr uint8_t kAlignRightMiddle = VylFont::AlignRight | VylFont::AlignMiddle;

// Adds the part to the owner, which takes over the creator's reference.
template <class T>
T* adopt(VylUIView* owner, uint32_t tag, T* part)
{
    // A failed allocation arrives as null, and nothing is added.
    if (!part) {
        return nullptr;
    }
    part->setTag(tag);
    owner->addSubview(part);
    // After addSubview the owner holds the part, so releasing the creator's reference keeps it
    // alive only as long as it stays a child.
    VylObject::releaseObject(part);
    return part;
}

}  // namespace

uint32_t partFlags(uint32_t ownerFlags)
{
    // Example: an owner with only SizeWidthToFit gives SizeWidthToFit | StretchHeight.
    const bool fitsWidth = (ownerFlags & VylUIView::SizeWidthToFit) != 0;
    const bool fitsHeight = (ownerFlags & VylUIView::SizeHeightToFit) != 0;
    return (fitsWidth ? VylUIView::SizeWidthToFit : VylUIView::StretchWidth) |
           (fitsHeight ? VylUIView::SizeHeightToFit : VylUIView::StretchHeight);
}

bool isColumn(uint32_t ownerFlags)
{
    // An owner flagged both Column and Row counts as a row; labelAlignment also tests Row first.
    return (ownerFlags & VylUIView::Column) && !(ownerFlags & VylUIView::Row);
}

uint8_t labelAlignment(uint32_t ownerFlags)
{
    if (ownerFlags & VylUIView::Row) {
        return (ownerFlags & VylUIView::Reverse) ? kAlignRightMiddle : kAlignLeftMiddle;
    }
    return (ownerFlags & VylUIView::Column) ? kAlignCenterTop : kAlignLeftTop;
}

void stretchWidth(VylUIView* part, float width)
{
    // Null parts and parts that do not stretch that way are left alone.
    if (part && part->hasAnyFlag(VylUIView::StretchWidth)) {
        part->setOuterWidth(width);
    }
}

void stretchHeight(VylUIView* part, float height)
{
    if (part && part->hasAnyFlag(VylUIView::StretchHeight)) {
        part->setOuterHeight(height);
    }
}

void stretch(VylUIView* part, float width, float height)
{
    stretchWidth(part, width);
    stretchHeight(part, height);
}

VylUILabel* addLabel(VylUIView* owner, uint32_t tag, VylFont* font, uint16_t labelFlags, uint8_t alignment)
{
    VylUILabel* label = new (std::nothrow) VylUILabel(labelFlags, partFlags(owner->flags()));
    if (label) {
        // The font may be null, as the check box and cycle button pass; labelLineHeight then falls
        // back.
        label->setClipsChildren(true);
        label->setFont(font);
        label->setAlignment(alignment);
    }
    return adopt(owner, tag, label);
}

VylUIImage* addImage(VylUIView* owner, uint32_t tag, VylGraphicData* image, uint8_t imageFlags,
                     uint32_t bitmapFlags, uint32_t vectorFlags)
{
    if (!image) {
        return nullptr;
    }
    // The graphic's kind chooses the view class and which of the two flag sets it gets.
    switch (image->graphicKind()) {
    case VylGraphicKind::Texture: {
        auto* view = new (std::nothrow) VylUIBitmapImage(imageFlags, bitmapFlags);
        if (view) {
            view->setTexture(static_cast<VylTexture*>(image));
        }
        // The explicit argument makes both branches return the base image type.
        return adopt<VylUIImage>(owner, tag, view);
    }
    case VylGraphicKind::VertexArray: {
        auto* view = new (std::nothrow) VylUIVectorImage(imageFlags, vectorFlags);
        if (view) {
            view->setVectorData(static_cast<VylVertexArrayData*>(image));
        }
        return adopt<VylUIImage>(owner, tag, view);
    }
    // Any other kind adds nothing and returns null.
    default:
        return nullptr;
    }
}

void placeBefore(VylUIView* owner, VylUIView* part, VylUIView* before)
{
    if (!part || !before) {
        return;
    }
    const int32_t partIndex = owner->indexOfSubview(part);
    const int32_t beforeIndex = owner->indexOfSubview(before);
    // Nothing moves when either view is not a child of the owner or the part is already earlier.
    if (partIndex < 0 || beforeIndex < 0 || partIndex < beforeIndex) {
        return;
    }
    // The part is held across its removal so leaving the owner does not destroy it before it is
    // reinserted.
    VylRef<VylUIView> held(part);
    part->retain();
    owner->removeSubview(part);
    // Removing a later child leaves beforeIndex valid: with `before` at 1 and the part at 3, the
    // part goes to 1 and `before` moves to 2.
    owner->insertSubview(part, static_cast<uint32_t>(beforeIndex));
}

float labelLineHeight(const VylUILabel* label, float fallback)
{
    if (!label || !label->font()) {
        return fallback;
    }
    return label->font()->lineHeight(label->textStyle(), false);
}

VylUIView* partForChange(VylUIView* owner, uint32_t tag)
{
    VylUIView* part = owner->viewWithTag(tag);
    if (part) {
        // Marking both makes the owner lay out and redraw along with the part.
        part->setNeedsUpdate(true);
        owner->setNeedsUpdate(true);
    }
    return part;
}

void setPartSize(VylUIView* owner, uint32_t tag, const VylSize2F& size)
{
    VylUIView* part = owner->viewWithTag(tag);
    if (!part) {
        return;
    }
    // Clearing the sizing bits makes later stretch calls skip the part, so layout keeps the size
    // set here; the position is kept.
    part->clearFlags(VylUIView::SizingBits);
    const VylRect2F frame(part->frame().x(), part->frame().y(), size.width(), size.height());
    part->setFrame(&frame);
    owner->setNeedsUpdate(true);
}

void themeOtherChildren(VylUIView* owner, VylUITheme* theme, std::initializer_list<const VylUIView*> parts)
{
    for (uint32_t i = 0; i < owner->subviewCount(); ++i) {
        VylUIView* child = owner->subviewAt(i);
        if (!child) {
            continue;
        }
        bool isPart = false;
        // Missing parts arrive as null in the list and never match, since null children are
        // skipped above.
        for (const VylUIView* part : parts) {
            isPart = isPart || part == child;
        }
        if (!isPart) {
            // Each remaining child is themed with its own children, whatever `recursive` the owner
            // received.
            child->applyTheme(theme, true);
        }
    }
}

}  // namespace VylUIControlParts
