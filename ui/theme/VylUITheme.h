#pragma once

#include <cjson/cJSON.h>
#include <cstdint>
#include <string>

#include "core/VylObject.h"

class VylDrawStyle;
class VylDrawTextStyle;
class VylFont;
class VylFontInfoSet;
class VylFontRequirements;
class VylGraphicData;

// The look of the UI kit in one object: draw and text styles for every kind
// of view, the images of check boxes and cycle buttons, and six fonts chosen
// from a font set. One theme is current at a time; views take what they need
// from it when they are made or themed. Theme files: "VYLTHM" 1.0, ".vth",
// in "data/themes/".
class VylUITheme : public VylObject {
public:
    // The styles, in the order the file is read. The text ones hold a
    // VylDrawTextStyle.
    enum StyleSlot : uint8_t {
        MainBackground,
        LabelBackground,
        LabelText,
        ImageBackground,
        Image,
        ButtonBackground,
        ButtonText,
        SliderBackground,
        SliderHandle,
        ScrollViewBackground,
        EditTextBackground,
        EditTextText,
        DialogBackground,
        DialogMessageText,
        DialogButtonBackground,
        DialogButtonText,
        InputDialogEditTextBackground,
        InputDialogEditTextText,
        CheckBoxTextUnchecked,
        CheckBoxTextChecked,
        CheckBoxImageUnchecked,
        CheckBoxImageChecked,
        CycleButtonBackground,
        CycleButtonText,
        CycleButtonImage,
        CommandLineBackground,
        CommandLineInputFieldBackground,
        CommandLineInputFieldText,
        CommandLineText,
        CommandLineCommandText,
        CommandLineSlider,
        StyleSlotCount,
    };
    // The pictures: a VylTexture or a VylVertexArrayData each.
    enum ImageSlot : uint8_t {
        CheckBoxUncheckedImage,
        CheckBoxCheckedImage,
        CycleButtonPicture,
        ImageSlotCount,
    };
    enum FontSlot : uint8_t {
        ProportionalSmall,
        ProportionalMedium,
        ProportionalBig,
        MonospaceSmall,
        MonospaceMedium,
        MonospaceBig,
        FontSlotCount,
    };
    // Results of load, save and loadCurrent.
    enum Result : int32_t {
        Ok = 0,
        BadArguments = -1,
        NotRead = -2,
        NoText = -3,
        NotParsed = -4,
    };
    enum SaveResult : int32_t {
        Saved = 0,
        SaveBadArguments = -1,
        NotOpened = -2,
        WriteFailed = -3,
    };

    // Every field empty; the first theme made while none is current makes
    // itself current.
    VylUITheme();
    ~VylUITheme() override;

    virtual void makeCurrent();
    // A new object the caller deletes; null when memory is exhausted.
    virtual cJSON* toJSON(bool withHeader) const;
    // 0, or -1 for a null document. Expects a cleared theme.
    virtual int32_t fromJSON(const cJSON* json);

    // The current theme (no reference added), or null.
    static VylUITheme* current();
    static void setCurrent(VylUITheme* theme);
    static void releaseCurrent();
    // 0, or -1 when the file does not load (an empty theme may then be current).
    static int32_t loadCurrent(const char* path);

    int32_t load(const char* path);
    int32_t save(const char* path, bool formatted) const;
    void clear();
    // -1 without a font set, else 0. Without force, slots holding a font stay.
    int32_t resolveFonts(bool force);
    // Null for a slot past the last, or a missing record without create.
    VylFontRequirements* fontRequirements(uint32_t slot, bool create);

    const char* name() const { return hasName_ ? name_.c_str() : nullptr; }
    void setName(const char* name);
    VylDrawStyle* style(StyleSlot slot) const { return slot < StyleSlotCount ? styles_[slot] : nullptr; }
    // The style of a text slot as a text style; null for the others.
    VylDrawTextStyle* textStyle(StyleSlot slot) const;
    // Retains the new style and releases the old one.
    void setStyle(StyleSlot slot, VylDrawStyle* style);
    static bool isTextSlot(StyleSlot slot);
    VylGraphicData* image(ImageSlot slot) const { return slot < ImageSlotCount ? images_[slot] : nullptr; }
    void setImage(ImageSlot slot, VylGraphicData* image);
    VylFont* font(uint32_t slot) const { return slot < FontSlotCount ? fonts_[slot] : nullptr; }
    VylFontInfoSet* fontSet() const { return fontSet_; }
    void setFontSet(VylFontInfoSet* set);

    // Each answers a new object holding one reference, or null.
    static VylDrawStyle* styleFromJson(const cJSON* item);
    static VylDrawStyle* textStyleFromJson(const cJSON* item);
    static VylGraphicData* imageFromJson(const cJSON* item);

private:
    static void writeImage(cJSON* object, const char* key, const VylGraphicData* image);
    void readFonts(const cJSON* fonts);
    void writeFonts(cJSON* object) const;

    bool hasName_ = false;
    std::string name_;
    VylDrawStyle* styles_[StyleSlotCount] = {};
    VylGraphicData* images_[ImageSlotCount] = {};
    VylFont* fonts_[FontSlotCount] = {};
    VylFontRequirements* requirements_[FontSlotCount] = {};
    VylFontInfoSet* fontSet_ = nullptr;
};
