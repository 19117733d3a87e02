#pragma once

#include <cjson/cJSON.h>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class VylColor4F;
class VylPoint2F;
class VylPoint3F;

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
// A new document object, carrying the header with both texts when `header`;
// null when memory is exhausted.
cJSON* newDocument(const char* dataType, const char* version, bool header = true);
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

// Points from arrays of numbers: -1 when an argument is null or the item no
// array; otherwise the coordinates are set in turn (0 for an element that is
// no number), stopping at the first missing element: 0.
int32_t readPoint3F(const cJSON* item, VylPoint3F* point);
int32_t readPoint2F(const cJSON* item, VylPoint2F* point);
// Appends x, y and z: 0; -1 unless an array and a point are given.
int32_t writePoint3F(cJSON* array, const VylPoint3F* point);
// An array sets red, green, blue in turn (stopping at a missing one, alpha
// then untouched) and alpha from the fourth element or 1; a string is a hex
// colour; any other item answers -2; null arguments -1.
int32_t readColor(const cJSON* item, VylColor4F* color);
// Appends red, green, blue and alpha: 0; -1 unless an array and a colour are given.
int32_t writeColor(cJSON* array, const VylColor4F* color);

// Remove white space (space, \t, \n, \v, \f, \r) in place; answer the buffer.
char* trimLeft(char* text);
char* trimRight(char* text);
char* trim(char* text);

// Splits "width 12.5 pt" into the prefix "width", the number 12.5 and the
// suffix "pt": the number is the first run of the characters
// "1234567890.-", read for its leading numeric part. Each out may be null.
// A null text clears the prefix and suffix, sets 0 and answers 1; else 0.
int32_t splitNumber(const char* text, std::string* prefix, float* number, std::string* suffix);

// A length in pixels: a "pt" suffix converts points with the device's
// pixel scale, any other is pixels already. 0 for null. `prefix` (may be
// null) receives the text before the number.
float lengthToPixels(const char* text, std::string* prefix = nullptr);
// A length in points: a "pt" suffix is points already, any other converts
// pixels with the device's pixel scale.
float lengthToPoints(const char* text, std::string* prefix = nullptr);
// A number stores its value, a string its length; other items leave the
// value untouched. -1 when an argument is null, else 0.
int32_t readLengthPixels(const cJSON* item, float* value);
int32_t readLengthPoints(const cJSON* item, float* value);

// A number appends its value; an array appends its elements while they are
// numbers. Other items and a null list do nothing.
void readFloats(const cJSON* item, std::vector<float>* values);

// Unsigned 32-bit members are read through the double value (cJSON's
// integer value stops at 2^31 - 1), truncated and held to 0 .. 4294967295.
// -1 when the item is null or no number (the out value untouched), else 0.
int32_t readUint32(const cJSON* item, uint32_t* value);

}  // namespace VylParseUtils
