/*
 * A check box whose whole state is one byte: the part bits given to setup plus the Checked bit.
 * Setup builds the two state images from the current theme and a label, all child views found
 * later by tag through the VylUIControlParts helpers. A release toggles the bit through
 * setChecked, which calls updateImages so only the matching image shows and marks the box for
 * update. Layout sizes the visible image and the label, and applyTheme picks their styles by the
 * checked state, each falling back to the other state's style and then a generic one.
 */
#include "ui/controls/VylUICheckBox.h"

#include "ui/controls/VylUIControlParts.h"
#include "ui/labels/VylUILabel.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/theme/VylUITheme.h"
#include "ui/views/VylUIImage.h"

namespace parts = VylUIControlParts;

namespace {

// A vector picture fills the box's height and stretches across.
constexpr uint32_t kVectorImageFlags = VylUIView::FillParentHeight | VylUIView::StretchWidth;

// The first of two styles that exists, else the fallback.
template <class T>
T* firstOf(T* preferred, T* second, T* fallback)
{
    return preferred ? preferred : (second ? second : fallback);
}

}  // namespace

// This constructor builds no parts; setup must be called for a label or images to exist.
VylUICheckBox::VylUICheckBox(const VylRect2F& frame) : VylUIControl(frame)
{
}

VylUICheckBox::VylUICheckBox(uint8_t parts, uint32_t flags) : VylUIControl(flags)
{
    setup(parts);
}

VylUICheckBox::~VylUICheckBox() = default;

void VylUICheckBox::setup(uint8_t parts)
{
    // The whole byte is replaced, so afterwards the box is checked only if `parts` carries the
    // Checked bit.
    bits_ = parts;
    VylUITheme* theme = VylUITheme::current();
    // Without a current theme no images are made; an image the theme lacks comes back null, and
    // addImage then returns -1 and adds nothing for it.
    if ((parts & HasImages) && theme) {
        addImage(theme->image(VylUITheme::CheckBoxCheckedImage), TagCheckedImage, VylUIImage::KeepAspect);
        addImage(theme->image(VylUITheme::CheckBoxUncheckedImage), TagUncheckedImage, VylUIImage::KeepAspect);
        // Hides the image of the other state right after both are added.
        updateImages();
    }
    if (parts & HasLabel) {
        addLabel(nullptr, VylUILabel::CachesGeometry);
    }
}

int32_t VylUICheckBox::setChecked(int32_t value)
{
    // Example: setChecked(1) on an unchecked box sets bit 4 and returns BecameChecked (2); a
    // second setChecked(1) returns Unchanged (0), as does any value other than 0 or 1.
    if (value == 1 && !isChecked()) {
        bits_ = static_cast<uint8_t>(bits_ | Checked);
    } else if (value == 0 && isChecked()) {
        bits_ = static_cast<uint8_t>(bits_ & ~Checked);
    } else {
        return Unchanged;
    }
    updateImages();
    setNeedsUpdate(true);
    return isChecked() ? BecameChecked : BecameUnchecked;
}

void VylUICheckBox::onRelease()
{
    // The answer is dropped. handlePress and handleRelease run this before the click action, so
    // the action already sees the new state.
    setChecked(isChecked() ? 0 : 1);
}

void VylUICheckBox::updateImages()
{
    // Either image may be missing; each is shown only while its state holds.
    if (VylUIView* checked = viewWithTag(TagCheckedImage)) {
        checked->setHidden(isChecked() ? 0 : 1);
    }
    if (VylUIView* unchecked = viewWithTag(TagUncheckedImage)) {
        unchecked->setHidden(isChecked() ? 1 : 0);
    }
}

int32_t VylUICheckBox::addImage(VylGraphicData* image, uint32_t tag, uint8_t imageFlags)
{
    if (!image || (tag != TagCheckedImage && tag != TagUncheckedImage)) {
        return -1;
    }
    // A tag that already has a part is left as it is and not replaced.
    if (viewWithTag(tag)) {
        return 1;
    }
    // A texture image takes flags that follow the box's sizing, while a vertex-array image always
    // fills the height and stretches across.
    parts::addImage(this, tag, image, imageFlags, parts::partFlags(flags()), kVectorImageFlags);
    // Reordering after each add keeps both images ahead of the label, whichever was added first.
    orderParts();
    setNeedsUpdate(true);
    return 0;
}

int32_t VylUICheckBox::addLabel(VylFont* font, uint16_t labelFlags)
{
    if (label()) {
        return 1;
    }
    parts::addLabel(this, TagLabel, font, labelFlags, parts::labelAlignment(flags()));
    orderParts();
    setNeedsUpdate(true);
    return 0;
}

void VylUICheckBox::orderParts()
{
    // placeBefore does nothing when either view is missing or the image is already earlier.
    parts::placeBefore(this, viewWithTag(TagUncheckedImage), label());
    parts::placeBefore(this, viewWithTag(TagCheckedImage), label());
}

VylUILabel* VylUICheckBox::label() const
{
    return static_cast<VylUILabel*>(viewWithTag(TagLabel));
}

VylUILabel* VylUICheckBox::labelForChange()
{
    return static_cast<VylUILabel*>(partForChange(TagLabel));
}

VylUIView* VylUICheckBox::partForChange(uint32_t tag)
{
    return parts::partForChange(this, tag);
}

void VylUICheckBox::setImageSize(uint32_t tag, const VylSize2F& size)
{
    parts::setPartSize(this, tag, size);
}

void VylUICheckBox::setImagesSize(const VylSize2F& size)
{
    setImageSize(TagCheckedImage, size);
    setImageSize(TagUncheckedImage, size);
}

void VylUICheckBox::layoutSubviews()
{
    const VylRect2F content = contentFrame();
    VylUILabel* text = label();
    // Only the image of the current state takes part in layout; the hidden one keeps its last
    // size.
    VylUIView* picture = viewWithTag(isChecked() ? TagCheckedImage : TagUncheckedImage);
    if (!text || !picture) {
        // A lone part fills the content; with neither part, stretch receives null and does
        // nothing.
        parts::stretch(text ? static_cast<VylUIView*>(text) : picture, content.width(), content.height());
        return;
    }
    // Half the label's line height, or kDefaultGap without a font: labelLineHeight falls back to
    // 8, giving 4. A 20-point line gives a gap of 10.
    const float gap = parts::labelLineHeight(text, kDefaultGap * 2.0f) * 0.5f;
    if (hasAnyFlag(Row)) {
        // A reverse row puts the gap in the first margin slot, any other row in the second; a
        // column gets no margin here.
        const VylMargins4F margins = hasAnyFlag(Reverse) ? VylMargins4F(gap, 0, 0, 0) : VylMargins4F(0, gap, 0, 0);
        picture->setMargins(margins);
    }
    // Width is the content height plus the gap, e.g. height 24 and gap 4 give 28, applied only if
    // the image stretches that way.
    parts::stretch(picture, gap + content.height(), content.height());
    // The label takes the width left after the image's outer width, which includes its margins.
    parts::stretch(text, content.width() - picture->outerWidth(), content.height());
}

void VylUICheckBox::applyTheme(VylUITheme* theme, bool recursive)
{
    if (!theme) {
        return;
    }
    setDrawStyle(nullptr);
    VylUILabel* text = label();
    if (text) {
        text->setFont(theme->font(VylUITheme::ProportionalMedium));
        text->setDrawStyle(nullptr);
        VylDrawTextStyle* checked = theme->textStyle(VylUITheme::CheckBoxTextChecked);
        VylDrawTextStyle* unchecked = theme->textStyle(VylUITheme::CheckBoxTextUnchecked);
        VylDrawTextStyle* fallback = theme->textStyle(VylUITheme::LabelText);
        // The style follows the checked state at the moment applyTheme runs.
        text->setTextStyle(isChecked() ? firstOf(checked, unchecked, fallback) : firstOf(unchecked, checked, fallback));
    }
    VylDrawStyle* checkedStyle = theme->style(VylUITheme::CheckBoxImageChecked);
    VylDrawStyle* uncheckedStyle = theme->style(VylUITheme::CheckBoxImageUnchecked);
    VylDrawStyle* imageStyle = theme->style(VylUITheme::Image);
    auto* checkedImage = static_cast<VylUIImage*>(viewWithTag(TagCheckedImage));
    auto* uncheckedImage = static_cast<VylUIImage*>(viewWithTag(TagUncheckedImage));
    if (checkedImage) {
        // Each image prefers its own state's style, then the other state's, then the generic image
        // style.
        checkedImage->setImageStyle(firstOf(checkedStyle, uncheckedStyle, imageStyle));
    }
    if (uncheckedImage) {
        uncheckedImage->setImageStyle(firstOf(uncheckedStyle, checkedStyle, imageStyle));
    }
    if (recursive) {
        // The parts styled above are skipped so their chosen styles are not overwritten by their
        // own theming.
        parts::themeOtherChildren(this, theme, {text, checkedImage, uncheckedImage});
    }
    setNeedsUpdate(true);
}
