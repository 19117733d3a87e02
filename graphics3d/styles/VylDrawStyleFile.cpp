/*
 * Reads and writes draw styles in the "VYLDST" JSON form. "fill_mode" names the fill, and an
 * object under that same name holds its colours. "outline" and "shadow" are switches. load and
 * save go through VylDataFile. The theme's state form has one entry per state key; an entry is
 * either an inline style object or a file name. Reading starts with "state_normal", so sub-styles
 * created afterwards copy the style just read.
 */
#include <cstring>
#include <iterator>
#include <string>

#include "core/VylDataFile.h"
#include "core/VylFileUtils.h"
#include "core/VylParseUtils.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylColor4F.h"

namespace {

// The fill modes a file names, each with the key of its colour object.
struct FillName {
    uint8_t mode;
    const char* name;
};

// Each name serves both as the "fill_mode" value and as the key of that fill's colour object.
constexpr FillName kFillNames[] = {
    {VylDrawStyle::FillFlat, "flat_color"},
    {VylDrawStyle::FillHorizontalGradient, "horizontal_gradient"},
    {VylDrawStyle::FillVerticalGradient, "vertical_gradient"},
    {VylDrawStyle::FillTexture, "texture"},
};

// FillNone and combined bit values have no name, so they write neither "fill_mode" nor a colour
// object.
const char* fillName(uint8_t mode)
{
    for (const FillName& fill : kFillNames) {
        if (fill.mode == mode) {
            return fill.name;
        }
    }
    return nullptr;
}

// The entries of the theme's state-style form, in reading order; the first is the style itself.
constexpr const char* kStateKeys[] = {"state_normal", "state_disabled", "state_pressed", "state_marked"};
// Parallel to kStateKeys, entry for entry.
constexpr uint8_t kStateOfKey[] = {VylDrawStyle::StateNormal, VylDrawStyle::StateDisabled,
                                   VylDrawStyle::StatePressed, VylDrawStyle::StateMarked};

constexpr const char* kColor1 = "color_1";
constexpr const char* kColor2 = "color_2";

void writeColor(cJSON* object, const char* key, const VylColor4F* color)
{
    cJSON* array = cJSON_AddArrayToObject(object, key);
    VylParseUtils::writeColor(array, color);
}

// A switch key: true sets the bits, any other value clears them, missing leaves them.
void readSwitch(VylDrawStyle* style, const cJSON* document, const char* key, uint8_t bits)
{
    const cJSON* item = cJSON_GetObjectItem(document, key);
    if (!item) {
        return;
    }
    // False, numbers and strings all clear the bits.
    if (cJSON_IsTrue(item)) {
        style->addFlags(bits);
    } else {
        style->clearFlags(bits);
    }
}

}  // namespace

void VylDrawStyle::readColorFromFile(const cJSON* item, uint8_t index)
{
    // A missing or unusable colour reads as opaque white.
    VylColor4F color;
    VylParseUtils::readColor(item, &color);
    setColor(index, color);
}

int32_t VylDrawStyle::fromJSON(const cJSON* document)
{
    if (!document) {
        return -1;
    }
    const cJSON* fill = cJSON_GetObjectItem(document, "fill_mode");
    if (cJSON_IsString(fill)) {
        // There is no break, and an unknown name keeps the current fill mode.
        for (const FillName& known : kFillNames) {
            if (strcmp(fill->valuestring, known.name) == 0) {
                fillMode_ = known.mode;
            }
        }
    }
    // The key comes from the resulting mode, so a file without "fill_mode" is read for the style's
    // current fill.
    const char* fillKey = fillName(fillMode_);
    const cJSON* fillObject = fillKey ? cJSON_GetObjectItem(document, fillKey) : nullptr;
    if (cJSON_IsObject(fillObject)) {
        switch (fillMode_) {
        case FillFlat:
            // A flat fill without "color_1" keeps the existing colour.
            if (const cJSON* color = cJSON_GetObjectItem(fillObject, kColor1)) {
                readColorFromFile(color, ColorMain);
            }
            break;
        case FillHorizontalGradient:
        case FillVerticalGradient:
            // Both gradient colours are always set, with white for missing keys. Setting
            // ColorSecond makes the record per-index.
            readColorFromFile(cJSON_GetObjectItem(fillObject, kColor1), ColorMain);
            readColorFromFile(cJSON_GetObjectItem(fillObject, kColor2), ColorSecond);
            break;
        case FillTexture:
            // Styles get their textures from code and messages; a file only
            // names one, which is not loaded here.
            setTexture(nullptr);
            break;
        default:
            break;
        }
    }
    readSwitch(this, document, "outline", FlagOutline);
    readSwitch(this, document, "shadow", FlagShadow);
    // Any non-null document answers 0; keys that are missing leave the style as it was.
    return 0;
}

void VylDrawStyle::writeStyleKeys(cJSON* object) const
{
    const char* fillKey = fillName(fillMode_);
    if (fillKey) {
        cJSON_AddStringToObject(object, "fill_mode", fillKey);
    }
    const VylColor4F* first = colorAt(ColorMain);
    const VylColor4F* second = colorAt(ColorSecond);
    switch (fillMode_) {
    case FillFlat:
        if (first) {
            // Nothing is written for a flat fill without a colour, so reading the file back keeps
            // the reader's colour.
            writeColor(cJSON_AddObjectToObject(object, fillKey), kColor1, first);
        }
        break;
    case FillHorizontalGradient:
    case FillVerticalGradient:
        if (first || second) {
            cJSON* gradient = cJSON_AddObjectToObject(object, fillKey);
            if (first) {
                writeColor(gradient, kColor1, first);
            }
            if (second) {
                writeColor(gradient, kColor2, second);
            }
        }
        break;
    case FillTexture:
        // The name is written only when non-empty; fromJSON does not read it back.
        if (texture_ && texture_->name() && texture_->name()[0]) {
            cJSON* texture = cJSON_AddObjectToObject(object, fillKey);
            cJSON_AddStringToObject(texture, "texture_file_name", texture_->name());
        }
        break;
    default:
        break;
    }
    if (hasFlags(FlagOutline)) {
        cJSON_AddTrueToObject(object, "outline");
    }
    if (hasFlags(FlagShadow)) {
        cJSON_AddTrueToObject(object, "shadow");
    }
}

cJSON* VylDrawStyle::toJSON(bool withHeader) const
{
    // Theme entries pass false; standalone files carry the header.
    cJSON* object = VylParseUtils::newDocument("VYLDST", "1.0", withHeader);
    if (!object) {
        return nullptr;
    }
    writeStyleKeys(object);
    return object;
}

int32_t VylDrawStyle::load(const char* path)
{
    const int32_t result = VylDataFile::loadFile(path, [this](const cJSON* document) { return fromJSON(document); });
    // A text that does not parse is this loader's bad-argument code.
    return result == -4 ? -1 : result;
}

int32_t VylDrawStyle::save(const char* path, bool formatted) const
{
    if (!path) {
        return -1;
    }
    cJSON* document = toJSON(true);
    if (!document) {
        return -1;
    }
    // -2 and -3 are this loader's codes for a file that was not opened and a write that failed.
    // The document is deleted whatever the result.
    const int32_t result = VylDataFile::writeDocument(path, document, formatted, {-2, -3});
    cJSON_Delete(document);
    return result;
}

cJSON* VylDrawStyle::stateStylesToJSON() const
{
    cJSON* object = cJSON_CreateObject();
    if (!object) {
        return nullptr;
    }
    for (size_t i = 0; i < std::size(kStateKeys); ++i) {
        // "state_normal" writes this style itself; other keys are written only for sub-styles that
        // exist.
        const VylDrawStyle* style =
            kStateOfKey[i] == StateNormal ? this : (stateStyles_ ? stateStyles_[kStateOfKey[i]] : nullptr);
        if (style) {
            cJSON_AddItemToObject(object, kStateKeys[i], style->toJSON(false));
        }
    }
    return object;
}

int32_t VylDrawStyle::stateStylesFromJSON(const cJSON* object)
{
    if (!object) {
        return -1;
    }
    bool read = false;
    for (size_t i = 0; i < std::size(kStateKeys); ++i) {
        const cJSON* item = cJSON_GetObjectItem(object, kStateKeys[i]);
        // Other JSON kinds are skipped without creating a sub-style.
        if (!cJSON_IsString(item) && !cJSON_IsObject(item)) {
            continue;
        }
        // For "state_normal" this answers the style itself. For the other keys it creates the
        // entry when it is missing.
        VylDrawStyle* target = stateStyleCreate(kStateOfKey[i]);
        if (!target) {
            continue;
        }
        int32_t result = 0;
        if (cJSON_IsString(item)) {
            const std::string path =
                VylFileUtils::makePath("vds", VylFileUtils::dataDirectory(), "data/styles/", item->valuestring);
            result = target->load(path.c_str());
        } else {
            result = target->fromJSON(item);
        }
        // One successful entry is enough for 1. A sub-style whose load failed stays in the table.
        read = read || result >= 0;
    }
    return read ? 1 : -2;
}
