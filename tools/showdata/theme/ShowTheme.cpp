/*
 * Builds and saves the launcher's UI theme and its font set through the engine's own writers.
 * setStyles gives each style slot a flat, gradient or empty draw style with per-state colours.
 * setImages names the theme's pictures without loading them. setFonts points each font slot at one
 * show font file. makeTheme links the theme to the font set by FontSetName, the same name
 * makeFontSet saves under, so the set file must be written from the same font list.
 */
#include "tools/showdata/theme/ShowTheme.h"

#include <new>

#include "core/VylFileUtils.h"
#include "core/VylObject.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylColor4F.h"
#include "tools/showdata/fonts/ShowFonts.h"
#include "tools/showdata/pictures/ShowPictures.h"
#include "tools/showdata/pictures/ThemeColors.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylFont.h"
#include "ui/text/VylFontInfoSet.h"
#include "ui/text/VylFontRequirements.h"
#include "ui/theme/VylUITheme.h"

namespace showdata {

namespace {

using Slot = VylUITheme::StyleSlot;

VylColor4F colorOf(const Rgba& color)
{
    return VylColor4F(color.r, color.g, color.b, color.a);
}

// The states a control's style may give their own look.
struct StateLook {
    // One of VylDrawStyle's State values; flatStyle creates one sub-style for it.
    uint8_t state;
    Rgba color;
};

// A plain (or text) style of one flat colour, with sub-styles for the
// states listed; the caller gets its one reference.
template <class Style>
VylDrawStyle* flatStyle(const Rgba& color, uint8_t flags, std::initializer_list<StateLook> states)
{
    // If allocation fails, the result is null and the state loop below creates no sub-styles.
    VylDrawStyle* style = new (std::nothrow) Style();
    if (style) {
        style->setFillMode(VylDrawStyle::FillFlat);
        style->setColor(VylDrawStyle::ColorMain, colorOf(color));
        style->addFlags(flags);
    }
    for (const StateLook& look : states) {
        // Each state gets its own flat sub-style whose main colour replaces the base colour while
        // that state holds.
        VylDrawStyle* sub = style ? style->stateStyleCreate(look.state) : nullptr;
        if (sub) {
            sub->setFillMode(VylDrawStyle::FillFlat);
            sub->setColor(VylDrawStyle::ColorMain, colorOf(look.color));
        }
    }
    return style;
}

VylDrawStyle* fill(const Rgba& color, std::initializer_list<StateLook> states = {})
{
    return flatStyle<VylDrawStyle>(color, 0, states);
}

VylDrawStyle* text(const Rgba& color, std::initializer_list<StateLook> states = {})
{
    // A soft shadow keeps light text readable over the pictures too.
    return flatStyle<VylDrawTextStyle>(color, VylDrawStyle::FlagShadow, states);
}

// An empty style for slots that draw nothing, such as the label and image backgrounds.
VylDrawStyle* nothing()
{
    return new (std::nothrow) VylDrawStyle();
}

// Buttons: a gentle top-to-bottom shading, amber-brown while pressed.
VylDrawStyle* buttonFace()
{
    // flatStyle sets the base fill to flat, and the lines below switch it to a vertical gradient
    // from ControlLight to Control. The marked state keeps the normal light colour.
    VylDrawStyle* style = flatStyle<VylDrawStyle>(theme::ControlLight, 0,
                                                  {{VylDrawStyle::StatePressed, theme::Pressed},
                                                   {VylDrawStyle::StateMarked, theme::ControlLight},
                                                   {VylDrawStyle::StateDisabled, theme::Disabled}});
    if (style) {
        style->setFillMode(VylDrawStyle::FillVerticalGradient);
        style->setColor(VylDrawStyle::ColorSecond, colorOf(theme::Control));
    }
    return style;
}

VylDrawStyle* buttonText()
{
    return text(theme::Text, {{VylDrawStyle::StateDisabled, theme::TextDim}, {VylDrawStyle::StatePressed, theme::Accent}});
}

constexpr Rgba White{1.0f, 1.0f, 1.0f, 1.0f};

// The table's style builders all run before the loop, and the loop goes in table order. A null
// style from a failed allocation is passed on as is.
void setStyles(VylUITheme* theme)
{
    struct SlotStyle {
        Slot slot;
        VylDrawStyle* style;
    };
    const SlotStyle styles[] = {
        {VylUITheme::MainBackground, fill(theme::Background)},
        {VylUITheme::LabelBackground, nothing()},
        {VylUITheme::LabelText, text(theme::Text)},
        {VylUITheme::ImageBackground, nothing()},
        {VylUITheme::Image, fill(White)},
        {VylUITheme::ButtonBackground, buttonFace()},
        {VylUITheme::ButtonText, buttonText()},
        {VylUITheme::SliderBackground, fill(theme::Well)},
        {VylUITheme::SliderHandle, fill(theme::Accent, {{VylDrawStyle::StatePressed, theme::Text}})},
        {VylUITheme::ScrollViewBackground, fill(theme::Panel)},
        {VylUITheme::EditTextBackground, fill(theme::Well)},
        {VylUITheme::EditTextText, text(theme::Text)},
        {VylUITheme::DialogBackground, fill(theme::Panel)},
        {VylUITheme::DialogMessageText, text(theme::Text)},
        {VylUITheme::DialogButtonBackground, buttonFace()},
        {VylUITheme::DialogButtonText, buttonText()},
        {VylUITheme::InputDialogEditTextBackground, fill(theme::Well)},
        {VylUITheme::InputDialogEditTextText, text(theme::Text)},
        {VylUITheme::CheckBoxTextUnchecked, text(theme::Text, {{VylDrawStyle::StateDisabled, theme::TextDim}})},
        {VylUITheme::CheckBoxTextChecked, text(White, {{VylDrawStyle::StateDisabled, theme::TextDim}})},
        {VylUITheme::CheckBoxImageUnchecked, fill(White, {{VylDrawStyle::StatePressed, theme::Accent}})},
        {VylUITheme::CheckBoxImageChecked, fill(White, {{VylDrawStyle::StatePressed, theme::Accent}})},
        {VylUITheme::CycleButtonBackground, buttonFace()},
        {VylUITheme::CycleButtonText, buttonText()},
        {VylUITheme::CycleButtonImage, fill(White, {{VylDrawStyle::StatePressed, theme::Text}})},
        {VylUITheme::CommandLineBackground, fill(Rgba{0.0f, 0.0f, 0.0f, 0.8f})},
        {VylUITheme::CommandLineInputFieldBackground, fill(theme::Well)},
        {VylUITheme::CommandLineInputFieldText, text(theme::Text)},
        {VylUITheme::CommandLineText, text(theme::Text)},
        {VylUITheme::CommandLineCommandText, text(theme::Accent)},
        {VylUITheme::CommandLineSlider, fill(theme::Accent)},
    };
    // The theme is handed each style, and then the one reference flatStyle gave this function is
    // released.
    for (const SlotStyle& entry : styles) {
        theme->setStyle(entry.slot, entry.style);
        VylObject::releaseObject(entry.style);
    }
}

// The pictures are named only: the theme file refers to them by name.
bool setImages(VylUITheme* theme)
{
    struct SlotImage {
        VylUITheme::ImageSlot slot;
        const char* name;
    };
    const SlotImage images[] = {
        {VylUITheme::CheckBoxUncheckedImage, picture::CheckBoxOff},
        {VylUITheme::CheckBoxCheckedImage, picture::CheckBoxOn},
        {VylUITheme::CycleButtonPicture, picture::CycleArrows},
    };
    // Each texture holds only a name. On an allocation failure the function returns false, and
    // slots set earlier stay set.
    for (const SlotImage& image : images) {
        VylRef<VylTexture> texture(new (std::nothrow) VylTexture());
        if (!texture) {
            return false;
        }
        texture->setName(image.name);
        theme->setImage(image.slot, texture.get());
    }
    return true;
}

// Each of the six font slots asks for one of the show's fonts by file.
bool setFonts(VylUITheme* theme)
{
    // The array is indexed by font slot. ThemeMonoFont serves two consecutive slots, so its order
    // must match VylUITheme's slot numbering.
    const ShowFont* fonts[VylUITheme::FontSlotCount] = {
        &LauncherVersionFont, &LauncherListFont, &LauncherControlsFont, &ThemeMonoFont, &ThemeMonoFont, &CounterFont,
    };
    for (uint32_t slot = 0; slot < VylUITheme::FontSlotCount; ++slot) {
        VylFontRequirements* requirements = theme->fontRequirements(slot, true);
        if (!requirements) {
            return false;
        }
        // For example, a base name "mono" asks for "mono.vft".
        requirements->setFileName((std::string(fonts[slot]->baseName) + ".vft").c_str());
    }
    return true;
}

}  // namespace

// Each font's file path is built from the folder that holds `path` and the font's base name. The
// first file the set rejects with a negative result stops the function with false.
bool makeFontSet(const std::string& path)
{
    VylRef<VylFontInfoSet> set(new (std::nothrow) VylFontInfoSet());
    if (!set) {
        return false;
    }
    set->setName(FontSetName);
    const std::string folder = VylFileUtils::directory(path.c_str());
    for (const ShowFont& font : showFonts()) {
        if (set->addFontFile(VylFileUtils::makePath("vft", folder, font.baseName).c_str()) < 0) {
            return false;
        }
    }
    return set->save(path.c_str(), true) == VylFontInfoSet::Done;
}

// Only the success of save is reported; a partly built theme is never written.
bool makeTheme(const std::string& path)
{
    // The theme must not become the process's current one while it is made.
    VylUITheme* previous = VylUITheme::current();
    VylRef<VylUITheme> theme(new (std::nothrow) VylUITheme());
    VylRef<VylFontInfoSet> set(new (std::nothrow) VylFontInfoSet());
    if (!theme || !set) {
        return false;
    }
    if (!previous) {
        VylUITheme::releaseCurrent();
    }
    theme->setName("default");
    set->setName(FontSetName);
    theme->setFontSet(set.get());
    setStyles(theme.get());
    // The && short-circuits: a failure in setImages skips setFonts, and save runs only when both
    // succeed. setStyles reports nothing, so a style that failed to allocate is saved as a null
    // entry.
    return setImages(theme.get()) && setFonts(theme.get()) && theme->save(path.c_str(), true) == VylUITheme::Saved;
}

}  // namespace showdata
