/*
 * Builds two ready-made composites. createButton makes a button at the origin with the given size,
 * hooks the action to click events, sets its background, and then sets up the label and the image
 * only when the parts ask for them. createScrollList takes its scroll direction from the Column
 * flag alone, picks row or column flags for a fresh content view, and adds the caller's alignment
 * to them. Each function returns the new object, or null when it cannot be allocated.
 */
#include "ui/controls/VylUIKitFactory.h"

#include <new>

#include "ui/VylUIKit.h"
#include "ui/controls/VylUIButton.h"
#include "ui/labels/VylUILabel.h"
#include "ui/views/VylUIImage.h"
#include "ui/views/VylUIScrollView.h"

namespace VylUIKit {

namespace {

// Content of a vertical list: a column as wide as the scroll view, as high
// as its children; of a horizontal one: a row as high, as wide as they.
constexpr uint32_t kColumnContent =
    VylUIView::Column | VylUIView::FillParentWidth | VylUIView::SizeHeightToFit | VylUIView::NeedsUpdate;
// The row mirror of kColumnContent: it fills the scroll view's height and fits its width to the
// children.
constexpr uint32_t kRowContent =
    VylUIView::Row | VylUIView::FillParentHeight | VylUIView::SizeWidthToFit | VylUIView::NeedsUpdate;
// The scroll view itself only clips and asks for an update; createScrollList adds a fit-to-size
// flag when fitCrossSize is set.
constexpr uint32_t kListFlags = VylUIView::ClipsChildren | VylUIView::NeedsUpdate;

}  // namespace

VylUIButton* createButton(const char* text, uint32_t entityFlags, VylTexture* texture, const VylSize2F& size,
                          uint16_t parts, uint32_t viewFlags, VylObject* target, VylUIControl::Action action,
                          VylDrawStyle* drawStyle, VylDrawTextStyle* textStyle, VylFont* font)
{
    // The frame starts at (0, 0); only the size comes from the caller.
    auto* button =
        new (std::nothrow) VylUIButton(VylRect2F(0.0f, 0.0f, size.width(), size.height()), parts, viewFlags);
    if (!button) {
        return nullptr;
    }
    // The action runs for click events only.
    button->setTarget(target, std::move(action), VylUIControl::EventClick);
    button->setDrawStyle(drawStyle);
    // labelForChange may return null, so the text, style, font and clipping are set only when a
    // label exists.
    if (parts & VylUIButton::PartLabel) {
        if (VylUILabel* label = button->labelForChange()) {
            label->setText(text, entityFlags);
            label->setTextStyle(textStyle);
            label->setFont(font);
            label->setClipsChildren(true);
        }
    }
    // The texture is set first, so that image() can then return the view whose sizing is set to
    // stretch both ways.
    if (parts & VylUIButton::PartImage) {
        button->setImageTexture(texture);
        if (VylUIImage* image = button->image()) {
            image->setSizingFlags(VylUIView::StretchBits);
        }
    }
    return button;
}

VylUIScrollView* createScrollList(const VylRect2F& frame, uint32_t viewFlags, bool fitCrossSize)
{
    // Any flags without Column give a horizontal list.
    const bool vertical = (viewFlags & VylUIView::Column) != 0;
    uint32_t contentFlags = 0;
    uint32_t listFlags = kListFlags;
    if (vertical) {
        // The content's row alignment comes from the caller's flags through pickRowAlignment, with
        // ChildrenLeft as its fallback argument.
        contentFlags = kColumnContent | pickRowAlignment(viewFlags, VylUIView::ChildrenLeft);
        // For a vertical list the cross direction is the width, so fitCrossSize lets the scroll
        // view fit its width to the content.
        if (fitCrossSize) {
            listFlags |= VylUIView::SizeWidthToFit;
        }
    } else {
        contentFlags = kRowContent | pickColumnAlignment(viewFlags, VylUIView::ChildrenTop);
        if (fitCrossSize) {
            listFlags |= VylUIView::SizeHeightToFit;
        }
    }
    auto* list = new (std::nothrow) VylUIScrollView(frame, listFlags);
    if (!list) {
        return nullptr;
    }
    // Exactly one direction scrolls: vertically for a column, horizontally for a row.
    list->setVerticalScrolling(vertical);
    list->setHorizontalScrolling(!vertical);
    // The content starts at the list's size. Its flags then make it fill the cross direction and
    // fit the scrolling one, and it is held by this local reference while it is handed to
    // setContentView.
    VylRef<VylUIView> content(new (std::nothrow) VylUIView(VylRect2F(0.0f, 0.0f, frame.width(), frame.height()),
                                                           contentFlags));
    list->setContentView(content.get());
    return list;
}

}  // namespace VylUIKit
