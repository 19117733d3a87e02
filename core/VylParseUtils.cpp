/*
 * Reads and writes engine values in cJSON documents: a "vyl_info" header object with data type and
 * version text, pixel-format and font-style names, points, colours and lengths, plus in-place
 * trimming and splitting of text around a number. A "pt" suffix marks points; conversion to and
 * from pixels goes through the device-info singleton and is skipped without one. Readers answer 0
 * on success and negative codes for missing or wrongly typed input.
 */
#include "core/VylParseUtils.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "core/VylDeviceInfo.h"
#include "math/VylColor4F.h"
#include "math/VylPoint2F.h"
#include "math/VylPoint3F.h"

namespace VylParseUtils {

namespace {

constexpr const char* kHeader = "vyl_info";
// Characters that can form the number run: digits, the point and the minus sign; "+" and exponent
// letters are not among them.
constexpr const char* kNumberCharacters = "1234567890.-";

const char* const kPixelFormatNames[] = {"default", "rgba", "rgb", "gray_alpha", "gray", "alpha"};

struct StyleName {
    uint32_t flag;
    const char* name;
};
const StyleName kStyleNames[] = {
    {FontStylePlain, "plain"},         {FontStyleBold, "bold"},           {FontStyleItalic, "italic"},
    {FontStyleUnderline, "underline"}, {FontStyleMonospace, "monospace"}, {FontStyleProportional, "proportional"},
};

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// An all-space range gives an empty string.
std::string trimmed(const char* begin, const char* end)
{
    while (begin < end && isSpace(*begin)) {
        ++begin;
    }
    while (end > begin && isSpace(end[-1])) {
        --end;
    }
    return std::string(begin, end);
}

// A non-number element counts as 0, so it still takes its place in the sequence.
float numberAt(const cJSON* element)
{
    return cJSON_IsNumber(element) ? static_cast<float>(element->valuedouble) : 0.0f;
}

// Hands the numbers of an array to `set` in turn until one is missing.
template <class Set>
void readNumbers(const cJSON* array, int32_t count, Set set)
{
    // Stops at count or at the array's end, whichever comes first, so missing trailing positions
    // keep their earlier values.
    const cJSON* element = array->child;
    for (int32_t i = 0; i < count && element; ++i, element = element->next) {
        set(i, numberAt(element));
    }
}

float devicePixels(float value, bool toPixels)
{
    const VylDeviceInfo* device = VylDeviceInfo::instance();
    if (!device) {
        return value;
    }
    return toPixels ? device->toPixels(value) : device->fromPixels(value);
}

float length(const char* text, std::string* prefix, bool wantPixels)
{
    if (!text) {
        return 0.0f;
    }
    std::string suffix;
    float number = 0.0f;
    splitNumber(text, prefix, &number, &suffix);
    // Only an exact "pt" suffix counts as points; any other suffix is taken as pixels. Conversion
    // runs only when the unit differs from the one wanted: "12pt" asked in pixels goes through
    // toPixels, "12px" comes back as 12, "12" asked in points goes through fromPixels.
    bool points = suffix == "pt";
    if (points == wantPixels) {
        return devicePixels(number, wantPixels);
    }
    return number;
}

int32_t readLength(const cJSON* item, float* value, bool wantPixels)
{
    if (!item || !value) {
        return -1;
    }
    // A number is taken as already in the wanted unit; an item of another type leaves value
    // unchanged and still answers 0.
    if (cJSON_IsNumber(item)) {
        *value = static_cast<float>(item->valuedouble);
    } else if (cJSON_IsString(item)) {
        *value = length(item->valuestring, nullptr, wantPixels);
    }
    return 0;
}

int32_t addHeaderText(cJSON* object, const char* key, const char* text)
{
    if (!object || !text || !text[0]) {
        return -1;
    }
    // An existing "vyl_info" member that is not an object makes this answer -1 rather than be
    // replaced.
    cJSON* header = cJSON_GetObjectItem(object, kHeader);
    if (header && !cJSON_IsObject(header)) {
        return -1;
    }
    if (!header) {
        header = cJSON_AddObjectToObject(object, kHeader);
        if (!header) {
            return -1;
        }
    }
    return cJSON_AddStringToObject(header, key, text) ? 0 : -1;
}

int32_t headerText(const cJSON* object, const char* key, char* buffer, size_t capacity)
{
    if (!object || !buffer || capacity == 0) {
        return -1;
    }
    const cJSON* header = cJSON_GetObjectItem(object, kHeader);
    // With no header the buffer is left untouched and 0 is answered, as on success.
    if (!header) {
        return 0;
    }
    const cJSON* member = cJSON_GetObjectItem(header, key);
    if (!cJSON_IsString(member) || !member->valuestring) {
        return -2;
    }
    size_t length = strlen(member->valuestring);
    // The copy needs length plus one bytes for its terminator: "1.0" needs a capacity of at least
    // 4.
    if (length >= capacity) {
        return -4;
    }
    memcpy(buffer, member->valuestring, length + 1);
    // An empty string is copied but answered as -3.
    return length == 0 ? -3 : 0;
}

}  // namespace

int32_t setDataType(cJSON* object, const char* tag)
{
    return addHeaderText(object, "data_type", tag);
}

int32_t setVersion(cJSON* object, const char* text)
{
    return addHeaderText(object, "version", text);
}

cJSON* newDocument(const char* dataType, const char* version, bool header)
{
    cJSON* document = cJSON_CreateObject();
    // Header failures are not reported; a null or empty dataType or version is simply left out.
    if (document && header) {
        setDataType(document, dataType);
        setVersion(document, version);
    }
    return document;
}

int32_t getDataType(const cJSON* object, char* buffer, size_t capacity)
{
    return headerText(object, "data_type", buffer, capacity);
}

int32_t getVersion(const cJSON* object, char* buffer, size_t capacity)
{
    return headerText(object, "version", buffer, capacity);
}

int32_t pixelFormatFromName(const char* name, int32_t fallback)
{
    if (!name) {
        return fallback;
    }
    // Codes 0 through PixelFormatAlpha index kPixelFormatNames, so "default" answers 0 and an
    // unknown name answers fallback.
    for (int32_t code = 0; code <= PixelFormatAlpha; ++code) {
        if (strcmp(name, kPixelFormatNames[code]) == 0) {
            return code;
        }
    }
    return fallback;
}

int32_t pixelFormatFromJSON(const cJSON* item, int32_t fallback)
{
    return cJSON_IsString(item) ? pixelFormatFromName(item->valuestring, fallback) : fallback;
}

const char* pixelFormatName(int32_t format)
{
    return format >= PixelFormatRGBA && format <= PixelFormatAlpha ? kPixelFormatNames[format] : "default";
}

uint32_t normalizeFontStyle(uint32_t flags)
{
    // Any of bold, italic or underline clears plain; none of them sets it. Monospace with
    // proportional keeps proportional only. For example bold|plain gives bold, and 0 gives plain.
    if (flags & (FontStyleBold | FontStyleItalic | FontStyleUnderline)) {
        flags &= ~static_cast<uint32_t>(FontStylePlain);
    } else {
        flags |= FontStylePlain;
    }
    if ((flags & FontStyleMonospace) && (flags & FontStyleProportional)) {
        flags &= ~static_cast<uint32_t>(FontStyleMonospace);
    }
    return flags;
}

uint32_t fontStyleFromJSON(const cJSON* item)
{
    if (!cJSON_IsArray(item)) {
        // A non-array answers 0 without normalizing, while an array with no known names answers
        // plain.
        return 0;
    }
    uint32_t flags = 0;
    const cJSON* element = nullptr;
    cJSON_ArrayForEach(element, item)
    {
        if (!cJSON_IsString(element) || !element->valuestring) {
            continue;
        }
        for (const StyleName& style : kStyleNames) {
            if (strcmp(element->valuestring, style.name) == 0) {
                flags |= style.flag;
            }
        }
    }
    return normalizeFontStyle(flags);
}

cJSON* fontStyleToJSON(uint32_t flags)
{
    cJSON* array = cJSON_CreateArray();
    if (!array) {
        return nullptr;
    }
    flags = normalizeFontStyle(flags);
    for (const StyleName& style : kStyleNames) {
        if (flags & style.flag) {
            cJSON_AddItemToArray(array, cJSON_CreateString(style.name));
        }
    }
    return array;
}

int32_t readPoint3F(const cJSON* item, VylPoint3F* point)
{
    if (!point || !cJSON_IsArray(item)) {
        return -1;
    }
    // Extra elements are ignored; missing ones leave their coordinates as they were.
    readNumbers(item, 3, [point](int32_t i, float v) { i == 0 ? point->setX(v) : i == 1 ? point->setY(v) : point->setZ(v); });
    return 0;
}

int32_t readPoint2F(const cJSON* item, VylPoint2F* point)
{
    if (!point || !cJSON_IsArray(item)) {
        return -1;
    }
    readNumbers(item, 2, [point](int32_t i, float v) { i == 0 ? point->setX(v) : point->setY(v); });
    return 0;
}

int32_t writePoint3F(cJSON* array, const VylPoint3F* point)
{
    if (!point || !cJSON_IsArray(array)) {
        return -1;
    }
    for (float v : {point->x(), point->y(), point->z()}) {
        cJSON_AddItemToArray(array, cJSON_CreateNumber(v));
    }
    return 0;
}

int32_t readColor(const cJSON* item, VylColor4F* color)
{
    if (!item || !color) {
        return -1;
    }
    if (cJSON_IsString(item)) {
        color->setHexString(item->valuestring);
        return 0;
    }
    if (!cJSON_IsArray(item)) {
        return -2;
    }
    int32_t size = cJSON_GetArraySize(item);
    readNumbers(item, 4, [color](int32_t i, float v) {
        switch (i) {
        case 0:
            color->setRed(v);
            break;
        case 1:
            color->setGreen(v);
            break;
        case 2:
            color->setBlue(v);
            break;
        default:
            color->setAlpha(v);
            break;
        }
    });
    // Exactly three elements mean an opaque colour; with two or fewer, alpha keeps its earlier
    // value like the missing channels.
    if (size == 3) {
        color->setAlpha(1.0f);
    }
    return 0;
}

int32_t writeColor(cJSON* array, const VylColor4F* color)
{
    if (!color || !cJSON_IsArray(array)) {
        return -1;
    }
    for (float v : {color->red(), color->green(), color->blue(), color->alpha()}) {
        cJSON_AddItemToArray(array, cJSON_CreateNumber(v));
    }
    return 0;
}

float lengthToPixels(const char* text, std::string* prefix)
{
    return length(text, prefix, true);
}

float lengthToPoints(const char* text, std::string* prefix)
{
    return length(text, prefix, false);
}

int32_t readLengthPixels(const cJSON* item, float* value)
{
    return readLength(item, value, true);
}

int32_t readLengthPoints(const cJSON* item, float* value)
{
    return readLength(item, value, false);
}

char* trimLeft(char* text)
{
    if (!text) {
        return text;
    }
    size_t skip = 0;
    // The text is shifted down in place, terminator included, so the pointer answered is the one
    // given.
    while (isSpace(text[skip])) {
        ++skip;
    }
    if (skip > 0) {
        memmove(text, text + skip, strlen(text + skip) + 1);
    }
    return text;
}

char* trimRight(char* text)
{
    if (!text) {
        return text;
    }
    size_t length = strlen(text);
    while (length > 0 && isSpace(text[length - 1])) {
        text[--length] = '\0';
    }
    return text;
}

char* trim(char* text)
{
    return trimLeft(trimRight(text));
}

int32_t splitNumber(const char* text, std::string* prefix, float* number, std::string* suffix)
{
    // Null text empties the outputs and answers 1; any other text answers 0, even one without a
    // number.
    if (!text) {
        if (prefix) {
            prefix->clear();
        }
        if (suffix) {
            suffix->clear();
        }
        if (number) {
            *number = 0.0f;
        }
        return 1;
    }
    const char* end = text + strlen(text);
    // The first run of number characters splits the text: for "  width 12.5pt " the prefix is
    // "width", the number 12.5 and the suffix "pt". Later digits stay in the suffix.
    const char* runStart = text + strcspn(text, kNumberCharacters);
    const char* runEnd = runStart + strspn(runStart, kNumberCharacters);
    if (prefix) {
        *prefix = trimmed(text, runStart);
    }
    if (suffix) {
        *suffix = trimmed(runEnd, end);
    }
    if (number) {
        // from_chars reads the leading numeric part the same in every locale.
        double value = 0.0;
        // from_chars may stop inside the run, as for "1-2", which reads 1; a run it cannot read,
        // or an empty one, gives 0.
        if (std::from_chars(runStart, runEnd, value).ec != std::errc()) {
            value = 0.0;
        }
        *number = static_cast<float>(value);
    }
    return 0;
}

void readFloats(const cJSON* item, std::vector<float>* values)
{
    if (!item || !values) {
        return;
    }
    if (cJSON_IsNumber(item)) {
        values->push_back(static_cast<float>(item->valuedouble));
        return;
    }
    if (!cJSON_IsArray(item)) {
        return;
    }
    const cJSON* element = nullptr;
    cJSON_ArrayForEach(element, item)
    {
        if (!cJSON_IsNumber(element)) {
            // Reading stops at the first non-number, keeping those before it; values are appended
            // to what the vector holds.
            break;
        }
        values->push_back(static_cast<float>(element->valuedouble));
    }
}

int32_t readUint32(const cJSON* item, uint32_t* value)
{
    if (!cJSON_IsNumber(item) || !value) {
        return -1;
    }
    double number = item->valuedouble;
    // Written as a negated comparison so NaN lands here with negatives and zero. Fractions are cut
    // toward zero (3.9 gives 3), and 4294967295 or more gives UINT32_MAX.
    if (!(number > 0.0)) {
        *value = 0;
    } else if (number >= 4294967295.0) {
        *value = UINT32_MAX;
    } else {
        *value = static_cast<uint32_t>(number);
    }
    return 0;
}

}  // namespace VylParseUtils
