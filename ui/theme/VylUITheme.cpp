/*
 * Reads and writes a UI theme as a JSON document. Three key tables map each style, image and font
 * slot to its file key, and some slots share one key as its "unchecked" or "checked" entry. Styles
 * come from a named style file or an inline object, images come from a vector or bitmap file, and
 * fonts come from requirements matched against a loaded font set. load reads and parses the file,
 * clears the theme and fills it through fromJSON; toJSON walks the same tables to build the
 * document. One module-level pointer names the current theme.
 */
#include "ui/theme/VylUITheme.h"

#include <new>

#include "core/VylDataFile.h"
#include "core/VylFileUtils.h"
#include "core/VylHeld.h"
#include "core/VylParseUtils.h"
#include "graphics3d/images/VylGraphicData.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "graphics3d/textures/VylTexture.h"
#include "graphics3d/vertexarrays/VylVertexArrayData.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylFont.h"
#include "ui/text/VylFontInfoSet.h"
#include "ui/text/VylFontRequirements.h"

namespace {

// Changed only through setCurrent, which uses VylHeld::replace, and through releaseCurrent, which
// releases the theme it held.
VylUITheme* currentTheme = nullptr;

constexpr const char* DataType = "VYLTHM";
constexpr const char* Version = "1.0";
constexpr const char* UncheckedKey = "unchecked";
constexpr const char* CheckedKey = "checked";
constexpr const char* VectorImageKey = "vector_image";
constexpr const char* BitmapImageKey = "bitmap_image";
constexpr const char* VectorExtension = "vva";
constexpr const char* BitmapExtension = "tga";
constexpr const char* FontSetExtension = "vfs";

// How each style slot sits in the file: under its own key, or under the
// "unchecked" or "checked" entry of a shared key.
struct StyleKey {
    const char* key;
    const char* entry;
    bool text;
};

// Indexed by StyleSlot, so this order must match that enum. The checkbox text and image slots come
// in pairs that share one key and differ by entry; for example CheckBoxTextChecked reads
// style_checkbox_text.checked.
constexpr StyleKey StyleKeys[VylUITheme::StyleSlotCount] = {
    {"style_main_background", nullptr, false},
    {"style_label_background", nullptr, false},
    {"style_label_text", nullptr, true},
    {"style_image_background", nullptr, false},
    {"style_image", nullptr, false},
    {"style_button_background", nullptr, false},
    {"style_button_text", nullptr, true},
    {"style_slider_background", nullptr, false},
    {"style_slider_handler", nullptr, false},
    {"style_scrollview_background", nullptr, false},
    {"style_edittext_background", nullptr, false},
    {"style_edittext_text", nullptr, true},
    {"style_dialog_background", nullptr, false},
    {"style_dialog_message_text", nullptr, true},
    {"style_dialog_button_background", nullptr, false},
    {"style_dialog_button_text", nullptr, true},
    {"style_inputdialog_edittext_background", nullptr, false},
    {"style_inputdialog_edittext_text", nullptr, true},
    {"style_checkbox_text", UncheckedKey, true},
    {"style_checkbox_text", CheckedKey, true},
    {"style_checkbox_image", UncheckedKey, false},
    {"style_checkbox_image", CheckedKey, false},
    {"style_cycle_button_background", nullptr, false},
    {"style_cycle_button_text", nullptr, true},
    {"style_cycle_button_image", nullptr, false},
    {"style_commandline_background", nullptr, false},
    {"style_commandline_input_field_background", nullptr, false},
    {"style_commandline_input_field_text", nullptr, true},
    {"style_commandline_text", nullptr, true},
    {"style_commandline_command_text", nullptr, true},
    {"style_commandline_slider", nullptr, false},
};

struct ImageKey {
    const char* key;
    const char* entry;
};

// Indexed by ImageSlot; the two checkbox pictures share checkbox_image under its unchecked and
// checked entries.
constexpr ImageKey ImageKeys[VylUITheme::ImageSlotCount] = {
    {"checkbox_image", UncheckedKey},
    {"checkbox_image", CheckedKey},
    {"cycle_button_image", nullptr},
};

// Indexed by FontSlot; these are the member names inside the theme_fonts object.
constexpr const char* FontKeys[VylUITheme::FontSlotCount] = {
    "proportional_small", "proportional_medium", "proportional_big",
    "monospace_small",    "monospace_medium",    "monospace_big",
};

// Null for a missing item or one that is not a string, so callers test presence and type in one
// step.
const char* stringOf(const cJSON* item)
{
    return cJSON_IsString(item) ? item->valuestring : nullptr;
}

// The item a slot reads: its key, or the entry of its shared key's object.
// An entry must itself be an object (a file name is not taken there).
const cJSON* slotItem(const cJSON* json, const char* key, const char* entry)
{
    const cJSON* item = cJSON_GetObjectItem(json, key);
    if (!entry) {
        return item;
    }
    return cJSON_IsObject(item) ? cJSON_GetObjectItem(item, entry) : nullptr;
}

// The reader appends the extension, so a name is written without it.
std::string nameWithoutExtension(const char* name, const char* extension)
{
    std::string text(name);
    std::string suffix = std::string(".") + extension;
    // Only a strictly longer name loses the suffix, so "a.tga" becomes "a" while ".tga" stays as
    // it is.
    if (text.size() > suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0) {
        text.resize(text.size() - suffix.size());
    }
    return text;
}

// The object a slot writes into: the top object, or its shared key's object.
cJSON* slotTarget(cJSON* json, const char* key, const char* entry)
{
    if (!entry) {
        return json;
    }
    cJSON* object = cJSON_GetObjectItem(json, key);
    // The first slot of a shared key creates the key's object and the second finds it, so both
    // entries land under one key.
    if (!object) {
        object = cJSON_AddObjectToObject(json, key);
    }
    return object;
}

template <class Style>
VylDrawStyle* readStyle(const cJSON* item)
{
    // Any other JSON type gives no style, and the slot is left empty.
    if (!cJSON_IsString(item) && !cJSON_IsObject(item)) {
        return nullptr;
    }
    Style* style = new (std::nothrow) Style();
    if (!style) {
        return nullptr;
    }
    int32_t result = 0;
    // A string names a style file under data/styles/, which makePath combines with "vds"; an
    // object carries the state styles inline.
    if (cJSON_IsString(item)) {
        std::string path =
            VylFileUtils::makePath("vds", VylFileUtils::dataDirectory(), "data/styles/", item->valuestring);
        result = style->load(path.c_str());
    } else {
        result = style->stateStylesFromJSON(item);
    }
    // A style that fails to load is released here, so the caller gets null and keeps no reference
    // to it.
    if (result < 0) {
        VylObject::releaseObject(style);
        return nullptr;
    }
    return style;
}

}  // namespace

VylUITheme::VylUITheme()
{
    // A theme made while another is current does not replace it; makeCurrent is needed for that.
    if (!currentTheme) {
        setCurrent(this);
    }
}

VylUITheme::~VylUITheme()
{
    clear();
}

void VylUITheme::makeCurrent()
{
    setCurrent(this);
}

VylUITheme* VylUITheme::current()
{
    return currentTheme;
}

void VylUITheme::setCurrent(VylUITheme* theme)
{
    VylHeld::replace(currentTheme, theme);
}

void VylUITheme::releaseCurrent()
{
    // The pointer is cleared before the release, so it never names a theme the release may have
    // destroyed.
    VylUITheme* old = currentTheme;
    currentTheme = nullptr;
    VylObject::releaseObject(old);
}

int32_t VylUITheme::loadCurrent(const char* path)
{
    // When no theme is current, this new theme makes itself current in its constructor. A failed
    // load below can therefore leave that empty theme current. Running out of memory also answers
    // BadArguments.
    VylUITheme* theme = new (std::nothrow) VylUITheme();
    if (!theme) {
        return BadArguments;
    }
    if (theme->load(path) < 0) {
        VylObject::releaseObject(theme);
        return BadArguments;
    }
    // makeCurrent takes its own reference, so releasing the creation reference leaves the current
    // pointer holding the theme.
    theme->makeCurrent();
    VylObject::releaseObject(theme);
    return Ok;
}

int32_t VylUITheme::load(const char* path)
{
    if (!path) {
        return BadArguments;
    }
    char* text = nullptr;
    uint32_t length = 0;
    if (VylFileUtils::readTextFile(path, &text, &length) < 0) {
        return NotRead;
    }
    // An empty theme file is told apart from one that does not parse.
    if (!text || length == 0) {
        delete[] text;
        return NoText;
    }
    cJSON* document = cJSON_Parse(text);
    delete[] text;
    if (!document) {
        return NotParsed;
    }
    // The theme is cleared only after the text has parsed, so a missing, empty or broken file
    // keeps the old content.
    clear();
    // With a parsed document fromJSON answers 0, so a file with missing or failing slots still
    // loads as Ok.
    int32_t result = static_cast<int8_t>(fromJSON(document));
    cJSON_Delete(document);
    return result;
}

int32_t VylUITheme::save(const char* path, bool formatted) const
{
    return VylDataFile::saveFile(
        path, formatted, [this] { return toJSON(true); }, SaveBadArguments, {NotOpened, WriteFailed});
}

void VylUITheme::clear()
{
    for (VylDrawStyle*& style : styles_) {
        VylHeld::clear(style);
    }
    for (VylGraphicData*& image : images_) {
        VylHeld::clear(image);
    }
    // Fonts and requirements are released directly, and each pointer is nulled, so a later clear
    // or resolveFonts sees empty slots.
    for (uint32_t i = 0; i < FontSlotCount; ++i) {
        VylObject::releaseObject(fonts_[i]);
        fonts_[i] = nullptr;
        VylObject::releaseObject(requirements_[i]);
        requirements_[i] = nullptr;
    }
    VylHeld::clear(fontSet_);
    // hasName_ tells "no name" apart from an empty name; clear brings back "no name", so name()
    // answers null.
    hasName_ = false;
    name_.clear();
}

void VylUITheme::setName(const char* name)
{
    // A null argument gives no name, while "" gives an empty name that toJSON does not write.
    hasName_ = name != nullptr;
    name_ = name ? name : "";
}

VylDrawTextStyle* VylUITheme::textStyle(StyleSlot slot) const
{
    // The cast relies on setStyle taking only KindText styles into text slots.
    return isTextSlot(slot) ? static_cast<VylDrawTextStyle*>(styles_[slot]) : nullptr;
}

bool VylUITheme::isTextSlot(StyleSlot slot)
{
    return slot < StyleSlotCount && StyleKeys[slot].text;
}

void VylUITheme::setStyle(StyleSlot slot, VylDrawStyle* style)
{
    if (slot >= StyleSlotCount || styles_[slot] == style) {
        return;
    }
    // A text slot only ever holds a text style.
    if (style && isTextSlot(slot) && style->kind() != VylDrawStyle::KindText) {
        return;
    }
    VylHeld::replace(styles_[slot], style);
}

void VylUITheme::setImage(ImageSlot slot, VylGraphicData* image)
{
    if (slot < ImageSlotCount) {
        VylHeld::replace(images_[slot], image);
    }
}

void VylUITheme::setFontSet(VylFontInfoSet* set)
{
    VylHeld::replace(fontSet_, set);
}

VylFontRequirements* VylUITheme::fontRequirements(uint32_t slot, bool create)
{
    if (slot >= FontSlotCount) {
        return nullptr;
    }
    // Records are made on demand: readFonts asks with create set, and callers that only look get
    // null for a slot never filled.
    if (!requirements_[slot] && create) {
        requirements_[slot] = new (std::nothrow) VylFontRequirements();
    }
    return requirements_[slot];
}

int32_t VylUITheme::resolveFonts(bool force)
{
    if (!fontSet_) {
        return -1;
    }
    for (uint32_t i = 0; i < FontSlotCount; ++i) {
        // Without force, a slot that holds a font keeps it. With force, the font is released and
        // looked up again, and a slot without requirements then stays empty.
        if (fonts_[i]) {
            if (!force) {
                continue;
            }
            VylObject::releaseObject(fonts_[i]);
            fonts_[i] = nullptr;
        }
        if (!requirements_[i]) {
            continue;
        }
        const VylFontInfo* info = fontSet_->findFont(requirements_[i]);
        VylFont* font = nullptr;
        // When no font info matches or creation fails, the slot stays null and any font the
        // factory handed back is released.
        if (info && VylFont::createFromFontInfo(info, &font) >= 0) {
            fonts_[i] = font;
        } else {
            VylObject::releaseObject(font);
        }
    }
    return 0;
}

VylDrawStyle* VylUITheme::styleFromJson(const cJSON* item)
{
    return readStyle<VylDrawStyle>(item);
}

VylDrawStyle* VylUITheme::textStyleFromJson(const cJSON* item)
{
    return readStyle<VylDrawTextStyle>(item);
}

VylGraphicData* VylUITheme::imageFromJson(const cJSON* item)
{
    // Only an object is read; when it names both a vector and a bitmap image, the vector image
    // wins.
    if (!cJSON_IsObject(item)) {
        return nullptr;
    }
    if (const char* name = stringOf(cJSON_GetObjectItem(item, VectorImageKey))) {
        VylVertexArrayData* data = new (std::nothrow) VylVertexArrayData();
        if (!data) {
            return nullptr;
        }
        std::string path =
            VylFileUtils::makePath(VectorExtension, VylFileUtils::dataDirectory(), "data/vectors/", name);
        if (data->loadFromFile(path.c_str()) < 0) {
            VylObject::releaseObject(data);
            return nullptr;
        }
        return data;
    }
    if (const char* name = stringOf(cJSON_GetObjectItem(item, BitmapImageKey))) {
        std::string path =
            VylFileUtils::makePath(BitmapExtension, VylFileUtils::dataDirectory(), "data/textures/", name);
        VylTexture* texture = nullptr;
        // On failure the texture pointer is released as the factory left it, and null is answered.
        if (VylTexture::createFromFileDefault(path, &texture) < 0) {
            VylObject::releaseObject(texture);
            return nullptr;
        }
        return texture;
    }
    return nullptr;
}

int32_t VylUITheme::fromJSON(const cJSON* json)
{
    if (!json) {
        return -1;
    }
    // Each part is optional: a missing or mistyped key leaves that part as clear() left it.
    if (const char* name = stringOf(cJSON_GetObjectItem(json, "theme_name"))) {
        setName(name);
    }
    if (const char* setName = stringOf(cJSON_GetObjectItem(json, "font_set"))) {
        // setFontSet takes its own reference, so the creation reference is released whether or not
        // the load worked; a set that fails to load is never installed.
        VylFontInfoSet* set = new (std::nothrow) VylFontInfoSet();
        if (set) {
            std::string path =
                VylFileUtils::makePath(FontSetExtension, VylFileUtils::dataDirectory(), "data/fonts/", setName);
            if (set->load(path.c_str()) >= 0) {
                setFontSet(set);
            }
            VylObject::releaseObject(set);
        }
    }
    for (uint32_t i = 0; i < StyleSlotCount; ++i) {
        const StyleKey& key = StyleKeys[i];
        const cJSON* item = slotItem(json, key.key, key.entry);
        // An entry of "unchecked" or "checked" is read only as an object.
        if (key.entry && !cJSON_IsObject(item)) {
            continue;
        }
        // A missing key makes readStyle answer null, and setStyle then empties the slot. The
        // creation reference is released after setStyle has taken its own.
        VylDrawStyle* style = key.text ? textStyleFromJson(item) : styleFromJson(item);
        setStyle(static_cast<StyleSlot>(i), style);
        VylObject::releaseObject(style);
    }
    for (uint32_t i = 0; i < ImageSlotCount; ++i) {
        // Images follow the same pattern: a slot without a readable image is emptied, and the
        // local reference is dropped after setImage.
        VylGraphicData* image = imageFromJson(slotItem(json, ImageKeys[i].key, ImageKeys[i].entry));
        setImage(static_cast<ImageSlot>(i), image);
        VylObject::releaseObject(image);
    }
    // Requirements must be read before resolveFonts matches them against the font set; force
    // rebuilds every slot from them.
    readFonts(cJSON_GetObjectItem(json, "theme_fonts"));
    resolveFonts(true);
    return 0;
}

void VylUITheme::readFonts(const cJSON* fonts)
{
    if (!cJSON_IsObject(fonts)) {
        return;
    }
    for (uint32_t i = 0; i < FontSlotCount; ++i) {
        const cJSON* slot = cJSON_GetObjectItem(fonts, FontKeys[i]);
        if (!cJSON_IsObject(slot)) {
            continue;
        }
        const char* file = stringOf(cJSON_GetObjectItem(slot, "font_file_name"));
        const char* family = stringOf(cJSON_GetObjectItem(slot, "font_family"));
        // The height is kept as the text written in the file and passed to setSize unchanged.
        const char* size = stringOf(cJSON_GetObjectItem(slot, "font_height"));
        const cJSON* attributes = cJSON_GetObjectItem(slot, "font_attributes");
        if (!cJSON_IsArray(attributes)) {
            attributes = nullptr;
        }
        // A slot with none of the four keys creates no requirements record, which matches what
        // writeFonts skips.
        if (!file && !family && !size && !attributes) {
            continue;
        }
        VylFontRequirements* requirements = fontRequirements(i, true);
        if (!requirements) {
            continue;
        }
        if (file) {
            requirements->setFileName(file);
        }
        if (family) {
            requirements->setFamilyName(family);
        }
        if (size) {
            requirements->setSize(size);
        }
        if (attributes) {
            requirements->setAttributes(static_cast<uint8_t>(VylParseUtils::fontStyleFromJSON(attributes)));
        }
    }
}

void VylUITheme::writeImage(cJSON* object, const char* key, const VylGraphicData* image)
{
    cJSON* entry = cJSON_AddObjectToObject(object, key);
    // The entry object is added even for an image without a name, which is then written as an
    // empty object.
    if (!entry || !image || !image->name()) {
        return;
    }
    if (image->graphicKind() == VylGraphicKind::VertexArray) {
        // Names are written without their extension, for example "box.vva" as "box", because the
        // reader adds it back.
        cJSON_AddStringToObject(entry, VectorImageKey, nameWithoutExtension(image->name(), VectorExtension).c_str());
    } else if (image->graphicKind() == VylGraphicKind::Texture) {
        cJSON_AddStringToObject(entry, BitmapImageKey, nameWithoutExtension(image->name(), BitmapExtension).c_str());
    }
}

void VylUITheme::writeFonts(cJSON* object) const
{
    bool any = false;
    for (const VylFontRequirements* requirements : requirements_) {
        // theme_fonts is written only when at least one slot has a requirements record.
        any = any || requirements;
    }
    if (!any) {
        return;
    }
    cJSON* fonts = cJSON_AddObjectToObject(object, "theme_fonts");
    if (!fonts) {
        return;
    }
    for (uint32_t i = 0; i < FontSlotCount; ++i) {
        const VylFontRequirements* requirements = requirements_[i];
        // A record with nothing set is skipped, so saving and loading do not create empty font
        // slots.
        if (!requirements || (!requirements->fileName() && !requirements->familyName() && !requirements->size() &&
                              requirements->attributes() == 0)) {
            continue;
        }
        cJSON* slot = cJSON_AddObjectToObject(fonts, FontKeys[i]);
        if (!slot) {
            continue;
        }
        if (requirements->fileName()) {
            cJSON_AddStringToObject(slot, "font_file_name", requirements->fileName());
        }
        if (requirements->familyName()) {
            cJSON_AddStringToObject(slot, "font_family", requirements->familyName());
        }
        if (requirements->size()) {
            cJSON_AddStringToObject(slot, "font_height", requirements->size());
        }
        if (requirements->attributes() != 0) {
            cJSON_AddItemToObject(slot, "font_attributes", VylParseUtils::fontStyleToJSON(requirements->attributes()));
        }
    }
}

cJSON* VylUITheme::toJSON(bool withHeader) const
{
    cJSON* json = VylParseUtils::newDocument(DataType, Version, withHeader);
    if (!json) {
        return nullptr;
    }
    // An empty name is not written, so it loads back as no name.
    if (hasName_ && !name_.empty()) {
        cJSON_AddStringToObject(json, "theme_name", name_.c_str());
    }
    if (fontSet_) {
        // A font set without a name is given "unnamed" here. This changes the set itself, even
        // though toJSON is const, so that the file always names one.
        if (!fontSet_->name()) {
            fontSet_->setName("unnamed");
        }
        cJSON_AddStringToObject(json, "font_set", nameWithoutExtension(fontSet_->name(), FontSetExtension).c_str());
    }
    for (uint32_t i = 0; i < StyleSlotCount; ++i) {
        if (!styles_[i]) {
            continue;
        }
        // A shared-key slot writes into its key's object under its entry; a plain slot writes
        // straight into the top object under its key.
        cJSON* target = slotTarget(json, StyleKeys[i].key, StyleKeys[i].entry);
        cJSON* style = styles_[i]->stateStylesToJSON();
        if (target && style) {
            cJSON_AddItemToObject(target, StyleKeys[i].entry ? StyleKeys[i].entry : StyleKeys[i].key, style);
        } else {
            // A style that could not be placed is deleted here, because only styles added to the
            // document are freed with it.
            cJSON_Delete(style);
        }
    }
    for (uint32_t i = 0; i < ImageSlotCount; ++i) {
        if (!images_[i]) {
            continue;
        }
        cJSON* target = slotTarget(json, ImageKeys[i].key, ImageKeys[i].entry);
        if (target) {
            writeImage(target, ImageKeys[i].entry ? ImageKeys[i].entry : ImageKeys[i].key, images_[i]);
        }
    }
    writeFonts(json);
    return json;
}
