/*
 * Builds a button from up to two optional parts, an image and a label, which are found again
 * through their tags rather than through stored pointers. The parts_ bits record which parts
 * exist, and orderParts keeps the image before the label among the subviews. layoutSubviews sizes
 * the parts from the content frame and the Row or Column flag, and applyTheme styles each part
 * separately from the other children.
 */
#include "ui/controls/VylUIButton.h"

#include <new>

#include "ui/controls/VylUIControlParts.h"
#include "ui/labels/VylUILabel.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/theme/VylUITheme.h"
#include "ui/views/VylUIBitmapImage.h"

namespace parts = VylUIControlParts;

VylUIButton::VylUIButton() = default;

VylUIButton::VylUIButton(const VylRect2F& frame) : VylUIControl(frame)
{
}

VylUIButton::VylUIButton(uint16_t parts, uint32_t flags) : VylUIControl(flags)
{
    addParts(parts);
}

VylUIButton::VylUIButton(const VylRect2F& frame, uint16_t parts, uint32_t flags) : VylUIControl(frame, flags)
{
    addParts(parts);
}

VylUIButton::~VylUIButton() = default;

// Each requested part is added empty: an image with no texture, or a label with no font.
void VylUIButton::addParts(uint16_t parts)
{
    if (parts & PartImage) {
        addImage(nullptr, VylUIImage::KeepAspect);
    }
    if (parts & PartLabel) {
        addLabel(nullptr, VylUILabel::CachesGeometry);
    }
}

VylUILabel* VylUIButton::label() const
{
    return static_cast<VylUILabel*>(viewWithTag(TagLabel));
}

VylUIImage* VylUIButton::image() const
{
    return static_cast<VylUIImage*>(viewWithTag(TagImage));
}

VylUILabel* VylUIButton::labelForChange()
{
    return static_cast<VylUILabel*>(parts::partForChange(this, TagLabel));
}

VylUIImage* VylUIButton::imageForChange()
{
    return static_cast<VylUIImage*>(parts::partForChange(this, TagImage));
}

// Returns 1 when an image already exists and 0 otherwise, even when the allocation failed and
// nothing was added.
int32_t VylUIButton::addImage(VylTexture* texture, uint8_t imageFlags)
{
    if (image()) {
        return 1;
    }
    auto* part = new (std::nothrow) VylUIBitmapImage(imageFlags, parts::partFlags(flags()));
    if (part) {
        part->setTag(TagImage);
        part->setTexture(texture);
        addSubview(part);
        // The local reference is released once the part is a subview.
        VylObject::releaseObject(part);
        parts_ = static_cast<uint16_t>(parts_ | PartImage);
    }
    orderParts();
    setNeedsUpdate(true);
    return 0;
}

int32_t VylUIButton::addLabel(VylFont* font, uint16_t labelFlags)
{
    if (label()) {
        return 1;
    }
    if (parts::addLabel(this, TagLabel, font, labelFlags, parts::labelAlignment(flags()))) {
        parts_ = static_cast<uint16_t>(parts_ | PartLabel);
    }
    orderParts();
    setNeedsUpdate(true);
    return 0;
}

// Called after each add, so the image stays ahead of the label whichever part was added first.
void VylUIButton::orderParts()
{
    parts::placeBefore(this, image(), label());
}

// An image that isn't a bitmap image is removed and replaced by a new bitmap image that keeps its
// aspect.
void VylUIButton::setImageTexture(VylTexture* texture)
{
    VylUIImage* part = image();
    if (part && part->kind() == VylUIBitmapImage::KindBitmapImage) {
        part->setTexture(texture);
    } else {
        if (part) {
            removeSubview(part);
            parts_ = static_cast<uint16_t>(parts_ & ~PartImage);
        }
        addImage(texture, VylUIImage::KeepAspect);
    }
    setNeedsUpdate(true);
}

void VylUIButton::setImageSize(const VylSize2F& size)
{
    parts::setPartSize(this, TagImage, size);
}

// With a single part, that part fills the content; with both parts and neither flag, nothing is
// placed. Example: content 200 by 40 in a row gives the image 40 by 40 and the label the width
// left after the image's outer width, 160 with no margins.
void VylUIButton::layoutSubviews()
{
    const VylRect2F content = contentFrame();
    VylUILabel* text = label();
    VylUIImage* picture = image();
    if (!text || !picture) {
        parts::stretch(text ? static_cast<VylUIView*>(text) : picture, content.width(), content.height());
        return;
    }
    if (hasAnyFlag(Row)) {
        parts::stretch(picture, content.height(), content.height());
        parts::stretch(text, content.width() - picture->outerWidth(), content.height());
    } else if (hasAnyFlag(Column)) {
        parts::stretchWidth(text, content.width());
        // In a column, a stretching label is one line high, and the image takes the height below
        // it.
        if (text->hasAnyFlag(StretchHeight)) {
            text->frameForChange().setHeight(parts::labelLineHeight(text, 0.0f));
        }
        parts::stretch(picture, content.width(), content.height() - text->outerHeight());
    }
}

void VylUIButton::applyTheme(VylUITheme* theme, bool recursive)
{
    if (!theme) {
        return;
    }
    setDrawStyle(theme->style(VylUITheme::ButtonBackground));
    VylUILabel* text = label();
    VylUIImage* picture = image();
    if (text) {
        // A label in a column with an image gets the small font; any other label gets the medium
        // one.
        const bool small = parts::isColumn(flags()) && picture;
        text->setFont(theme->font(small ? VylUITheme::ProportionalSmall : VylUITheme::ProportionalMedium));
        text->setDrawStyle(theme->style(VylUITheme::LabelBackground));
        VylDrawTextStyle* style = theme->textStyle(VylUITheme::ButtonText);
        text->setTextStyle(style ? style : theme->textStyle(VylUITheme::LabelText));
    }
    if (picture) {
        picture->VylUIImage::applyTheme(theme, recursive);
    }
    if (recursive) {
        // The other children are themed recursively, skipping the two parts already styled here.
        parts::themeOtherChildren(this, theme, {text, picture});
    }
    setNeedsUpdate(true);
}
