/*
 * A button that steps through a list of UTF-16 strings, showing the selected one in its label.
 * Items are held in items_ and released when the button goes; select clamps any index into the
 * list and updates the label only when the selection changes. Each release selects the next item,
 * wrapping to the first. The theme's picture sits beside the label, sized from the label's line
 * height during layout.
 */
#include "ui/controls/VylUICycleButton.h"

#include <new>

#include "ui/controls/VylUIControlParts.h"
#include "ui/labels/VylUILabel.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylFont.h"
#include "ui/text/VylStringU16.h"
#include "ui/theme/VylUITheme.h"
#include "ui/views/VylUIImage.h"

namespace parts = VylUIControlParts;

namespace {

constexpr uint8_t kLabelAlignment = VylFont::AlignLeft | VylFont::AlignMiddle;

}  // namespace

VylUICycleButton::VylUICycleButton(uint32_t flags) : VylUIControl(flags)
{
    setup();
}

VylUICycleButton::~VylUICycleButton()
{
    releaseItems();
}

void VylUICycleButton::setup()
{
    setFlags(kOwnFlags);
    // -1 means no item is selected, the state until the first item is added.
    selected_ = -1;
    VylUITheme* theme = VylUITheme::current();
    // Without a theme, or with no picture in it, setImage returns -1 and no image part exists.
    setImage(theme ? theme->image(VylUITheme::CycleButtonPicture) : nullptr, VylUIImage::KeepAspect);
    addLabel(nullptr, VylUILabel::CachesGeometry);
}

void VylUICycleButton::releaseItems()
{
    for (VylStringU16* item : items_) {
        // Releases the reference each item was created with.
        VylObject::releaseObject(item);
    }
    items_.clear();
}

int32_t VylUICycleButton::setImage(VylGraphicData* picture, uint8_t imageFlags)
{
    if (!picture) {
        return -1;
    }
    // An existing picture is kept, not replaced.
    if (image()) {
        return 1;
    }
    // Bitmap and vector pictures get the same view flags.
    parts::addImage(this, TagImage, picture, imageFlags, kImageFlags, kImageFlags);
    setNeedsUpdate(true);
    return 0;
}

void VylUICycleButton::addLabel(VylFont* font, uint16_t labelFlags)
{
    parts::addLabel(this, TagLabel, font, labelFlags, kLabelAlignment);
    setNeedsUpdate(true);
}

int32_t VylUICycleButton::addItem(const char* text, uint32_t entityFlags)
{
    // A failed allocation adds nothing, but the selection is still re-applied.
    auto* item = new (std::nothrow) VylStringU16(text, entityFlags);
    if (item) {
        items_.push_back(item);
    }
    // Example: the first item added while selected_ is -1 clamps to 0 and shows it; later items
    // leave the selection unchanged.
    return select(selected_);
}

int32_t VylUICycleButton::select(int32_t index)
{
    const int32_t count = static_cast<int32_t>(items_.size());
    // Example with 3 items: 5 becomes 2 and -3 becomes 0; an empty list turns any index into -1.
    if (index >= count) {
        index = count - 1;
    }
    if (index < 0) {
        index = count > 0 ? 0 : -1;
    }
    if (index == selected_) {
        return index;
    }
    selected_ = static_cast<int16_t>(index);
    // With nothing selected the label keeps whatever text it had.
    if (index >= 0) {
        if (VylUILabel* text = label()) {
            text->setString(items_[static_cast<size_t>(index)]);
        }
    }
    setNeedsUpdate(true);
    return index;
}

void VylUICycleButton::onRelease()
{
    // Example: 3 items with 2 selected gives 3, which wraps to 0. An empty list selects 0, which
    // clamps to -1, equal to selected_, so nothing changes.
    const int32_t next = selected_ + 1;
    select(next < static_cast<int32_t>(items_.size()) ? next : 0);
}

VylUILabel* VylUICycleButton::label() const
{
    return static_cast<VylUILabel*>(viewWithTag(TagLabel));
}

VylUIImage* VylUICycleButton::image() const
{
    return static_cast<VylUIImage*>(viewWithTag(TagImage));
}

VylUILabel* VylUICycleButton::labelForChange()
{
    return static_cast<VylUILabel*>(parts::partForChange(this, TagLabel));
}

VylUIImage* VylUICycleButton::imageForChange()
{
    return static_cast<VylUIImage*>(parts::partForChange(this, TagImage));
}

void VylUICycleButton::layoutSubviews()
{
    const VylRect2F content = contentFrame();
    VylUILabel* text = label();
    VylUIImage* picture = image();
    // The 0 fallback marks a label without a font, handled below.
    const float line = parts::labelLineHeight(text, 0.0f);
    if (!picture) {
        parts::stretch(text, content.width(), content.height());
        return;
    }
    parts::stretch(text, content.width() - picture->outerWidth(), content.height());
    // Side is the line height, else the label's content height, else the content height, scaled by
    // kImageScale; a 20-point line gives 20 × kImageScale.
    const float side = (line > 0.0f ? line : (text ? text->contentHeight() : content.height())) * kImageScale;
    // Half the side goes into the picture's second margin slot as spacing.
    picture->setMargins(VylMargins4F(0.0f, side * 0.5f, 0.0f, 0.0f));
    picture->setContentHeight(side);
    picture->setContentWidth(side);
}

void VylUICycleButton::applyTheme(VylUITheme* theme, bool recursive)
{
    if (!theme) {
        return;
    }
    // Unlike the check box, the button itself is drawn with a themed background style.
    setDrawStyle(theme->style(VylUITheme::CycleButtonBackground));
    VylUILabel* text = label();
    VylUIImage* picture = image();
    if (text) {
        VylDrawTextStyle* style = theme->textStyle(VylUITheme::CycleButtonText);
        text->setTextStyle(style ? style : theme->textStyle(VylUITheme::LabelText));
    }
    if (picture) {
        VylDrawStyle* style = theme->style(VylUITheme::CycleButtonImage);
        picture->setImageStyle(style ? style : theme->style(VylUITheme::Image));
    }
    if (recursive) {
        // The label and picture styled above are skipped so their styles are not overwritten.
        parts::themeOtherChildren(this, theme, {text, picture});
    }
    setNeedsUpdate(true);
}
