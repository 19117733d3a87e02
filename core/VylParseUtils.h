#pragma once

#include <cjson/cJSON.h>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Conversions that the readers and writers of the data files share. JSON
// members are looked up without regard to case (cJSON's lookup).
namespace VylParseUtils {

enum PixelFormat : int32_t {
    PixelFormatDefault = 0,
    PixelFormatRGBA = 1,
    PixelFormatRGB = 2,
    PixelFormatGrayAlpha = 3,
    PixelFormatGray = 4,
    PixelFormatAlpha = 5,
};

enum FontStyle : uint32_t {
    FontStylePlain = 1,
    FontStyleBold = 2,
    FontStyleItalic = 4,
    FontStyleUnderline = 8,
    FontStyleMonospace = 16,
    FontStyleProportional = 32,
};

// The header "vyl_info": adds "data_type" or "version" to it, making the
// header when missing. -1 for a null object, a null or empty text, or a
// "vyl_info" that is not an object; else 0. A second call adds a second member.
int32_t setDataType(cJSON* object, const char* tag);
int32_t setVersion(cJSON* object, const char* text);
// Copies the header's text into a buffer of `capacity` bytes. -1 for a null
// object or buffer or no capacity; 0 without a header (buffer untouched);
// -2 when the member is missing or no string; -4 when the text does not fit
// (buffer untouched); -3 when it is empty; else 0.
int32_t getDataType(const cJSON* object, char* buffer, size_t capacity);
int32_t getVersion(const cJSON* object, char* buffer, size_t capacity);

// "rgba" 1, "rgb" 2, "gray_alpha" 3, "gray" 4, "alpha" 5, "default" 0,
// matched exactly; anything else (or null) gives `fallback`.
int32_t pixelFormatFromName(const char* name, int32_t fallback);
int32_t pixelFormatFromJSON(const cJSON* item, int32_t fallback);
// The name of 1 to 5, "default" for any other code.
const char* pixelFormatName(int32_t format);

// Plain is set exactly when none of bold, italic and underline is; with
// both monospace and proportional, monospace is dropped.
uint32_t normalizeFontStyle(uint32_t flags);
// 0 for a null item or one that is no array, 1 for an empty array, else the
// normalised union of the flags its string elements name.
uint32_t fontStyleFromJSON(const cJSON* item);
// A new array of the names of the normalised flags, in flag order.
cJSON* fontStyleToJSON(uint32_t flags);

// Remove white space (space, \t, \n, \v, \f, \r) in place; answer the buffer.
char* trimLeft(char* text);
char* trimRight(char* text);
char* trim(char* text);

// Splits "width 12.5 pt" into the prefix "width", the number 12.5 and the
// suffix "pt": the number is the first run of the characters
// "1234567890.-", read for its leading numeric part. Each out may be null.
// A null text clears the prefix and suffix, sets 0 and answers 1; else 0.
int32_t splitNumber(const char* text, std::string* prefix, float* number, std::string* suffix);

// A number appends its value; an array appends its elements while they are
// numbers. Other items and a null list do nothing.
void readFloats(const cJSON* item, std::vector<float>* values);

// Unsigned 32-bit members are read through the double value (cJSON's
// integer value stops at 2^31 - 1), truncated and held to 0 .. 4294967295.
// -1 when the item is null or no number (the out value untouched), else 0.
int32_t readUint32(const cJSON* item, uint32_t* value);

}  // namespace VylParseUtils
