/*
 * Reads a font from a JSON document and writes one back. load parses the file and refuses it whole
 * when documentUsable or charactersFitAtlas fails. Otherwise it loads the atlas image the document
 * names and hands both to readDocument. readDocument clears the font, reads its metrics and
 * characters, measures each character's ink on the atlas and then turns its pixel rectangle into
 * atlas fractions. toJSON runs the other way, multiplying the fractions back into rounded pixels,
 * and save writes that document to a path.
 */
#include <cmath>
#include <string>

#include "core/VylDataFile.h"
#include "core/VylFileUtils.h"
#include "core/VylParseUtils.h"
#include "core/VylUtils.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylValueArith.h"
#include "ui/text/VylFont.h"
#include "ui/text/VylFontInk.h"

namespace {

// Pixel values of a font file: sizes, positions on the atlas and advances.
constexpr double kLargestPixel = 65535.0;

// A number held to 0 .. 65535 (a font's metrics are 16-bit).
uint16_t readPixels(const cJSON* item, uint16_t fallback)
{
    if (!cJSON_IsNumber(item)) {
        return fallback;
    }
    const double value = item->valuedouble;
    // NaN fails value > 0 and reads as 0, along with negatives. Fractions truncate, so 12.7 gives
    // 12 and 70000 gives 65535.
    if (!(value > 0.0)) {
        return 0;
    }
    return static_cast<uint16_t>(value >= kLargestPixel ? kLargestPixel : value);
}

// The low 16 bits of a number's integer value; huge values saturate first.
uint16_t lowBits(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    // ±9.2e18 lies inside the int64 range, so the cast is defined. Through uint64 the value wraps
    // two's-complement, and the 16-bit cast keeps the low bits: 65601 gives 65, -1 gives 65535 and
    // 3.9 gives 3.
    const double bounded = std::fmax(std::fmin(value, 9.2e18), -9.2e18);
    return static_cast<uint16_t>(static_cast<uint64_t>(static_cast<int64_t>(bounded)));
}

// A rectangle on the atlas in whole pixels: left, top, right, bottom, the
// right and bottom edges exclusive.
bool readRectangle(const cJSON* item, int32_t rect[4])
{
    if (!cJSON_IsArray(item) || cJSON_GetArraySize(item) != 4) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        const cJSON* value = cJSON_GetArrayItem(item, i);
        // NaN fails both comparisons and is refused; accepted values truncate toward zero.
        if (!cJSON_IsNumber(value) || !(value->valuedouble >= 0.0 && value->valuedouble <= kLargestPixel)) {
            return false;
        }
        rect[i] = static_cast<int32_t>(value->valuedouble);
    }
    // An empty rectangle, with left equal to right, passes.
    return rect[0] <= rect[2] && rect[1] <= rect[3];
}

// The checks that refuse a whole file before anything of the font changes:
// a cell at least one pixel tall, and no more characters than the 16-bit
// table indexes.
bool documentUsable(const cJSON* document)
{
    const cJSON* height = cJSON_GetObjectItem(document, "height");
    if (!cJSON_IsNumber(height) || !(height->valuedouble >= 1.0 && height->valuedouble <= kLargestPixel)) {
        return false;
    }
    const cJSON* characters = cJSON_GetObjectItem(document, "characters");
    // A missing or non-array characters entry passes here, and no characters are read then.
    return !cJSON_IsArray(characters) || cJSON_GetArraySize(characters) <= VylFont::kNoChar;
}

// True when every character rectangle the reader takes lies on an atlas of
// that size; one that reaches past it would draw from outside the image.
bool charactersFitAtlas(const cJSON* document, uint32_t width, uint32_t height)
{
    const cJSON* list = cJSON_GetObjectItem(document, "characters");
    if (!cJSON_IsArray(list)) {
        return true;
    }
    // The walk stops at the first element that is no object, just as readCharacters keeps none
    // after it. Rectangles readRectangle refuses are skipped here and become BadCharacter there.
    for (const cJSON* element = list->child; element && cJSON_IsObject(element); element = element->next) {
        int32_t rect[4];
        if (readRectangle(cJSON_GetObjectItem(element, "tex_coords"), rect) &&
            (static_cast<uint32_t>(rect[2]) > width || static_cast<uint32_t>(rect[3]) > height)) {
            return false;
        }
    }
    return true;
}

const char* textOf(const cJSON* document, const char* key)
{
    const cJSON* item = cJSON_GetObjectItem(document, key);
    return cJSON_IsString(item) ? item->valuestring : nullptr;
}

}  // namespace

int32_t VylFont::load(const char* path)
{
    cJSON* document = nullptr;
    const int32_t read = VylDataFile::readDocument(path, &document);
    if (read == -1 || read == -2) {
        return NotRead;
    }
    if (read < 0) {
        return NotParsed;
    }
    // A refused document keeps NotParsed and never reaches readDocument, so the font is not
    // cleared and keeps what it had.
    int32_t result = NotParsed;
    if (documentUsable(document)) {
        VylTexture* atlas = nullptr;
        const int32_t atlasResult = loadAtlas(path, document, &atlas);
        VylRef<VylTexture> held(atlas);
        // A missing atlas skips the fit check, and loadAtlas's error still reaches readDocument
        // through atlasResult.
        if (!atlas || charactersFitAtlas(document, atlas->width(), atlas->height())) {
            result = readDocument(document, path, atlas, atlasResult);
        }
    }
    // The document is freed on every path once it has been read.
    cJSON_Delete(document);
    return result;
}

int32_t VylFont::readDocument(const cJSON* document, const char* path, VylTexture* atlas, int32_t atlasResult)
{
    // What follows replaces the font's previous state. A width or baseline absent from the
    // document takes whatever clear() left.
    clear();
    fileName_ = path;
    if (const char* text = textOf(document, "name")) {
        setName(text);
    }
    if (const char* text = textOf(document, "family_name")) {
        setFamilyName(text);
    }
    attributes_ = static_cast<uint8_t>(VylParseUtils::fontStyleFromJSON(cJSON_GetObjectItem(document, "attributes")));
    width_ = readPixels(cJSON_GetObjectItem(document, "width"), width_);
    // documentUsable has already required a height of at least 1, so the fallback 0 is not reached
    // through load.
    setHeight(readPixels(cJSON_GetObjectItem(document, "height"), 0));
    baseline_ = readPixels(cJSON_GetObjectItem(document, "baseline"), baseline_);

    int32_t result = Loaded;
    const cJSON* list = cJSON_GetObjectItem(document, "characters");
    if (cJSON_IsArray(list)) {
        result = readCharacters(list);
    }
    // An atlas error replaces the character result, and buildLookup's NoMemory below replaces
    // both.
    if (atlasResult < 0) {
        result = atlasResult;
    }
    // setTexture receives the atlas even when it is null.
    setTexture(atlas);
    if (atlas_) {
        const VylFontInk ink(atlas_);
        for (uint32_t i = 0; i < count_; ++i) {
            if (characters_[i]) {
                // Ink is measured while the rectangle is still in pixels, and only then divided:
                // left 64 on a 256-wide atlas becomes 0.25. Without an atlas the rectangles stay
                // in pixels.
                ink.measure(characters_[i]);
                characters_[i]->scaleToAtlas(static_cast<float>(atlas_->width()),
                                             static_cast<float>(atlas_->height()));
            }
        }
    }
    if (!buildLookup()) {
        result = NoMemory;
    }
    return result;
}

int32_t VylFont::readCharacters(const cJSON* list)
{
    // There is one slot per array element, and slots of refused elements get no record.
    if (!allocateCharacters(static_cast<uint32_t>(cJSON_GetArraySize(list)))) {
        return NoMemory;
    }
    int32_t result = Loaded;
    uint32_t index = 0;
    // index counts every element, refused ones included, so each record keeps its element's
    // position.
    for (const cJSON* element = list->child; element && index < count_; element = element->next, ++index) {
        // After an element that is no object, the rest of the list is not trusted.
        if (result == BadCharacterList || !cJSON_IsObject(element)) {
            result = BadCharacterList;
            continue;
        }
        const cJSON* code = cJSON_GetObjectItem(element, "char_code");
        int32_t rect[4];
        if (!cJSON_IsNumber(code) || !readRectangle(cJSON_GetObjectItem(element, "tex_coords"), rect) ||
            lowBits(code->valuedouble) == kNoChar) {
            result = BadCharacter;
            continue;
        }
        // The advance is the rectangle's pixel width: tex_coords [10, 0, 18, 16] gives 8.
        characters_[index] = new (std::nothrow)
            VylFontChar(lowBits(code->valuedouble), static_cast<float>(rect[0]), static_cast<float>(rect[1]),
                        static_cast<float>(rect[2]), static_cast<float>(rect[3]),
                        static_cast<uint16_t>(rect[2] - rect[0]));
        if (!characters_[index]) {
            // Returns at once, and records already made stay in their slots.
            return NoMemory;
        }
    }
    return result;
}

int32_t VylFont::loadAtlas(const char* path, const cJSON* document, VylTexture** out)
{
    *out = nullptr;
    const char* name = textOf(document, "texture_file_name");
    if (!name) {
        // A document that names no atlas is no error, and the font loads without one.
        return Loaded;
    }
    // The name is taken as a stem in the font file's directory, with the tga extension added.
    const std::string atlasPath = VylFileUtils::makePath("tga", VylFileUtils::directory(path), name);
    const uint8_t format = static_cast<uint8_t>(VylParseUtils::pixelFormatFromJSON(
        cJSON_GetObjectItem(document, "texture_pixel_format"), VylParseUtils::PixelFormatAlpha));
    VylTexture* atlas = nullptr;
    if (VylTexture::getOrCreate(VylUtils::hashString(atlasPath), &atlas, VylTexture::defaultShareMode(),
                                VylTexture::defaultFlags(), format) < 0) {
        return AtlasNotLoaded;
    }
    VylRef<VylTexture> held(atlas);
    const int32_t loaded = atlas->loadFile(atlasPath);
    // Only a plain Loaded result flips the image; other non-negative results leave it as it is.
    if (loaded == VylTexture::Loaded) {
        // Character rectangles count from the image's top row.
        atlas->flipVertical();
    }
    // Without the image's size the rectangles cannot become texture coordinates.
    if (loaded < 0 || atlas->width() == 0 || atlas->height() == 0) {
        return AtlasNotLoaded;
    }
    *out = held.take();
    return Loaded;
}

cJSON* VylFont::toJSON() const
{
    cJSON* document = VylParseUtils::newDocument("VYLFNT", "3.0");
    if (!document) {
        return nullptr;
    }
    // Divisors of 1 write the rectangles unchanged when there is no atlas or it has no size.
    float atlasWidth = 1.0f;
    float atlasHeight = 1.0f;
    if (atlas_) {
        if (atlas_->name() && atlas_->name()[0]) {
            // The reader adds the extension back.
            std::string stem = atlas_->name();
            const size_t dot = stem.rfind('.');
            // "font.tga" is written as "font", while a name whose only dot is its first character
            // is kept whole.
            if (dot != std::string::npos && dot > 0) {
                stem.erase(dot);
            }
            cJSON_AddStringToObject(document, "texture_file_name", stem.c_str());
        }
        cJSON_AddStringToObject(document, "texture_pixel_format", VylParseUtils::pixelFormatName(atlas_->pixelFormat()));
        if (atlas_->width() > 0 && atlas_->height() > 0) {
            atlasWidth = static_cast<float>(atlas_->width());
            atlasHeight = static_cast<float>(atlas_->height());
        }
    }
    // Only monospace fonts write a width; geometry takes other fonts' advances from their
    // rectangles.
    if (hasAttributes(AttributeMonospace)) {
        cJSON_AddNumberToObject(document, "width", width_);
    }
    cJSON_AddNumberToObject(document, "height", height_);
    cJSON_AddNumberToObject(document, "baseline", baseline_);
    if (hasName_ && !name_.empty()) {
        cJSON_AddStringToObject(document, "name", name_.c_str());
    }
    if (hasFamilyName_ && !familyName_.empty()) {
        cJSON_AddStringToObject(document, "family_name", familyName_.c_str());
    }
    cJSON_AddItemToObject(document, "attributes", VylParseUtils::fontStyleToJSON(attributes_));
    // A font without characters writes no characters array.
    if (count_ == 0) {
        return document;
    }
    cJSON* list = cJSON_AddArrayToObject(document, "characters");
    for (uint32_t i = 0; i < count_; ++i) {
        const VylFontChar* record = characters_[i];
        // Empty slots are skipped. Ink is not written either, because load measures it again from
        // the atlas.
        if (!record) {
            continue;
        }
        cJSON* entry = cJSON_CreateObject();
        cJSON_AddNumberToObject(entry, "char_code", record->code());
        // Rounded, not truncated: a fraction times the atlas size can fall a
        // hair below the whole pixel it came from.
        const int32_t rect[4] = {
            vylarith::saturateToInt32(std::round(record->left() * atlasWidth)),
            vylarith::saturateToInt32(std::round(record->top() * atlasHeight)),
            vylarith::saturateToInt32(std::round(record->right() * atlasWidth)),
            vylarith::saturateToInt32(std::round(record->bottom() * atlasHeight)),
        };
        cJSON_AddItemToObject(entry, "tex_coords", cJSON_CreateIntArray(rect, 4));
        cJSON_AddItemToArray(list, entry);
    }
    return document;
}

int32_t VylFont::save(const char* path, bool formatted) const
{
    if (!path) {
        return SaveBadArguments;
    }
    cJSON* document = toJSON();
    if (!document) {
        return SaveWriteFailed;
    }
    // writeDocument is given the two codes to return for a file it cannot open and for a failed
    // write.
    const int32_t result = VylDataFile::writeDocument(path, document, formatted, {SaveNotOpened, SaveWriteFailed});
    cJSON_Delete(document);
    return result;
}
