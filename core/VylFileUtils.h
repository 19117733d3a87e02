#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>

class VylStringU16;

// Finding, joining and reading the engine's files. Paths keep the target
// system's form: a root ends in ":" ("PROGDIR:", "ENVARC:"), folders are
// separated by "/", and no "/" is ever put right after a ":". Every file is
// opened through the host's path resolver, which knows what the roots are.
namespace VylFileUtils {

// Byte orders of the UTF-16 reader and the array functions: how the values
// lie in the file. Values are always delivered in the host's order.
enum : int32_t { BigEndian = 1, LittleEndian = 2 };

// The three base folders, empty until set; stored ending in "/" or ":".
void setDataDirectory(const char* text);
void setSecondDirectory(const char* text);
void setPreferencesDirectory(const char* text);
const std::string& dataDirectory();
const std::string& secondDirectory();
const std::string& preferencesDirectory();

// Appends "/" unless the text is empty or ends in "/" or ":".
void ensureTrailingSlash(std::string& text);
// The same in a character buffer of `capacity` bytes: -1 when the buffer is
// null or has no room for the "/", else 0.
int32_t ensureTrailingSlash(char* buffer, size_t capacity);

// The list forms of the joiners below: components up to the first null,
// empty ones skipped.
std::string makePathList(const char* extension, std::initializer_list<const char*> components);
std::string joinDirectoryList(std::initializer_list<const char*> components);

inline const char* componentText(const char* text) { return text; }
inline const char* componentText(const std::string& text) { return text.c_str(); }
inline const char* componentText(std::nullptr_t) { return nullptr; }

// Joins the components with "/" where one is needed, then "." and the
// extension when there is one: makePath("vms", "PROGDIR:", "data/meshes/",
// "cube", nullptr) is "PROGDIR:data/meshes/cube.vms". The components end at
// the first null (the trailing null may be left out). A null first
// component gives empty text.
template <class... Components>
std::string makePath(const char* extension, const Components&... components)
{
    return makePathList(extension, {componentText(components)...});
}

// makePath without an extension.
template <class... Components>
std::string joinPath(const Components&... components)
{
    return makePathList(nullptr, {componentText(components)...});
}

// Every component followed by a "/" where needed: the result names a folder.
template <class... Components>
std::string joinDirectory(const Components&... components)
{
    return joinDirectoryList({componentText(components)...});
}

// The part after the last "/" (else after the last ":"); empty without either.
std::string fileName(const char* path);
// The part up to and including the last "/" (else the last ":"); empty without either.
std::string directory(const char* path);
// 1 when the file can be opened for reading (a regular file), else 0.
int32_t exists(const char* path);

// The largest file the whole-file readers take, far above any data file of
// the program (the largest is under a megabyte): a larger file is refused
// before any memory is taken for it.
constexpr uint32_t MaxWholeFileSize = 64u << 20;

// Reads the whole of a regular file. On 0 `*text` holds the bytes and a
// zero after them (the caller releases it with delete[]) and `*length` the
// size. -1 for a null argument or an already set `*text`, -2 when the file
// cannot be opened or sized, -3 when it is larger than MaxWholeFileSize or
// could not all be read (or no memory).
int32_t readTextFile(const char* path, char** text, uint32_t* length);

// Reads the whole of a regular file as bytes, with a zero after them. On 0
// `*data` holds them (released with delete[]) and `*size` their count. -1
// for a null argument or an already set `*data`, -2 when the file cannot be
// opened or sized, -3 when it is larger than MaxWholeFileSize or could not
// all be read (or no memory).
int32_t readFile(const char* path, uint8_t** data, uint32_t* size);

// Reads a file of 16-bit units, honouring a byte-order mark (FE FF big,
// FF FE little) and else `order` (1 big-endian, any other little-endian).
// 0 with the units in host order (released with delete[], not terminated);
// 1 when fewer than two bytes or only the mark: nothing delivered; -1, -2, -3
// as readTextFile.
int32_t readUtf16File(const char* path, uint16_t** units, uint32_t* count, int32_t order);

// The units of readUtf16File as a new string (an empty or mark-only file
// gives an empty one): 0; -1 when `string` is null or `*string` already
// set; -2 when the file is not read; -3 when the string cannot be made
// (`*string` stays null).
int32_t loadStringU16(const char* path, VylStringU16** string, int32_t order);

// Skips up to and including the first `start` character, then copies up to
// the `end` character (not stored); the buffer is always terminated. 0 when
// `end` was met; -2 at the end of the stream or once `capacity` - 1
// characters were copied (no byte past them is taken from the stream); -1
// for a null stream or buffer or a capacity below 1.
int32_t readDelimited(FILE* stream, int start, int end, char* buffer, int32_t capacity);

// Arrays in a byte order: the number of elements read or written; -1 for a
// count below 1, a null stream or array, or an order other than 1 or 2; the
// writers answer -2 when their temporary array cannot be allocated. After a
// short read the count read is answered and nothing is reordered.
int32_t readInt16Array(FILE* stream, int16_t* values, int32_t count, int32_t order);
int32_t readUint16Array(FILE* stream, uint16_t* values, int32_t count, int32_t order);
int32_t readInt32Array(FILE* stream, int32_t* values, int32_t count, int32_t order);
int32_t readUint32Array(FILE* stream, uint32_t* values, int32_t count, int32_t order);
int32_t readFloatArray(FILE* stream, float* values, int32_t count, int32_t order);
int32_t writeInt16Array(FILE* stream, const int16_t* values, int32_t count, int32_t order);
int32_t writeUint16Array(FILE* stream, const uint16_t* values, int32_t count, int32_t order);
int32_t writeInt32Array(FILE* stream, const int32_t* values, int32_t count, int32_t order);
int32_t writeUint32Array(FILE* stream, const uint32_t* values, int32_t count, int32_t order);
int32_t writeFloatArray(FILE* stream, const float* values, int32_t count, int32_t order);

// The value with its four bytes in reverse order.
float swapFloat(float value);

}  // namespace VylFileUtils
