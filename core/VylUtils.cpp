/*
 * Implements the VylUtils helpers as independent free functions with no shared state. The only
 * shared data is a set of constant lookup tables for scale prefixes and GL names. Private helpers
 * carry the common logic: one scaling routine for byte and frequency text, one masked 24-bit hash
 * for text, and one insertion sort that every public sort overload instantiates with its own
 * comparator. The time, version and case functions layer on each other: each convenience overload
 * converts its input and forwards to a fuller form.
 */
#include "core/VylUtils.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "math/VylMathUtils.h"
#include "math/VylPoint3F.h"
#include "platform/host/Paths.h"

namespace VylUtils {

namespace {

// Indexed by how many times `scaled` divided by the base; index 0 means no division happened and
// no prefix is shown.
const char* const kScalePrefixes[] = {"", "K", "M", "G", "T", "P", "E", "Z"};

const char* const kPrimitiveNames[] = {
    "GL_POINTS", "GL_LINES",        "GL_LINE_LOOP", "GL_LINE_STRIP", "GL_TRIANGLES",
    "GL_TRIANGLE_STRIP", "GL_TRIANGLE_FAN", "GL_QUADS", "GL_QUAD_STRIP", "GL_POLYGON",
};

// The code of the first entry of kDataTypes; an entry's code is this plus its index, so the table
// must stay in consecutive code order.
constexpr uint32_t kFirstDataType = 0x1400;
struct DataType {
    const char* name;
    int32_t size;
};
const DataType kDataTypes[] = {
    {"GL_BYTE", 1}, {"GL_UNSIGNED_BYTE", 1}, {"GL_SHORT", 2},   {"GL_UNSIGNED_SHORT", 2},
    {"GL_INT", 4},  {"GL_UNSIGNED_INT", 4},  {"GL_FLOAT", 4},   {"GL_2_BYTES", 2},
    {"GL_3_BYTES", 3}, {"GL_4_BYTES", 4},    {"GL_DOUBLE", 8},
};
constexpr uint32_t kDataTypeCount = sizeof kDataTypes / sizeof kDataTypes[0];

// 180 / π, turning the radians from atan2 and asin into degrees.
constexpr double kDegreesPerRadian = 57.29577951308232;
// Longest suffix parseVersion keeps, in characters.
constexpr size_t kMaxSuffix = 63;

// Divides by the base until the value drops below it or the last prefix is reached. Example: 1536
// with base 1024 divides once, giving "1.50 KB", while 512 never divides and prints unscaled as
// "512 B" with no decimals.
std::string scaled(uint64_t count, double base, const char* unit)
{
    double value = static_cast<double>(count);
    int index = 0;
    while (base <= value && index < 7) {
        value /= base;
        ++index;
    }
    char text[64];
    snprintf(text, sizeof text, index == 0 ? "%.0f %s%s" : "%.2f %s%s", value, kScalePrefixes[index], unit);
    return text;
}

// Keeping only 24 bits holds the result non-negative when it is returned as an int32_t. Bytes 0,
// 10 and 13 are skipped, so a text hashes the same with or without line ends.
int32_t hash24(const char* bytes, size_t length)
{
    uint32_t hash = 0;
    for (size_t i = 0; i < length; ++i) {
        unsigned char byte = static_cast<unsigned char>(bytes[i]);
        // Skipped bytes leave the hash untouched rather than adding 0, so "a\nb" and "ab" give the
        // same value.
        if (byte != 0 && byte != 10 && byte != 13) {
            hash = (hash * 31 + byte) & 0xFFFFFFu;
        }
    }
    return static_cast<int32_t>(hash);
}

template <class Convert>
void convertCase(char* text, Convert convert)
{
    if (!text) {
        return;
    }
    for (; *text; ++text) {
        *text = convert(*text);
    }
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Stable: neighbours are exchanged only when strictly out of order, so equal
// keys keep their order. Nearly sorted input (depth orders from one frame to
// the next) costs little.
template <class Key, class Value, class Before>
int32_t stableSort(Key* keys, Value* values, int32_t count, Before before)
{
    // No values array is needed: null values sorts the keys alone.
    if (!keys || count < 1) {
        return -1;
    }
    for (int32_t i = 1; i < count; ++i) {
        // Insertion sort: each new key sinks left past every key it strictly precedes. A
        // comparator that is true for equal keys would swap them and break the stability.
        for (int32_t j = i; j > 0 && before(keys[j], keys[j - 1]); --j) {
            Key key = keys[j];
            keys[j] = keys[j - 1];
            keys[j - 1] = key;
            // Values move in step with their keys, so each pair stays together.
            if (values) {
                Value value = values[j];
                values[j] = values[j - 1];
                values[j - 1] = value;
            }
        }
    }
    return 0;
}

// A decimal piece read as an int, held to the 32-bit range.
int32_t pieceNumber(const char* piece)
{
    // The value is clamped below rather than through errno; strtol itself saturates to the long
    // range on overflow.
    errno = 0;
    long value = strtol(piece, nullptr, 10);
    // On platforms where long is wider than 32 bits, a piece such as "9999999999" is held at
    // INT32_MAX here instead of wrapping in the cast.
    if (value > INT32_MAX) {
        return INT32_MAX;
    }
    if (value < INT32_MIN) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(value);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

uint32_t hashString(const char* text)
{
    if (!text) {
        return 0;
    }
    // The same text always gives the same key, and an empty text gives 5381.
    uint32_t hash = 5381;
    for (const unsigned char* byte = reinterpret_cast<const unsigned char*>(text); *byte; ++byte) {
        hash = hash * 33u + *byte;
    }
    return hash;
}

uint32_t hashString(const std::string& text)
{
    return hashString(text.c_str());
}

int32_t hashFile(const char* path)
{
    FILE* file = host::openFile(path, "rb");
    if (!file) {
        return 0;
    }
    // Unlike hashText, a 0 byte in the file is hashed; only 10 and 13 are skipped.
    uint32_t hash = 0;
    char buffer[4096];
    size_t read;
    // Reads in 4096-byte blocks until fread returns 0 at the end of the file or on a read error;
    // either way the hash covers what was read.
    while ((read = fread(buffer, 1, sizeof buffer, file)) > 0) {
        for (size_t i = 0; i < read; ++i) {
            unsigned char byte = static_cast<unsigned char>(buffer[i]);
            if (byte != 10 && byte != 13) {
                hash = (hash * 31 + byte) & 0xFFFFFFu;
            }
        }
    }
    fclose(file);
    return static_cast<int32_t>(hash);
}

int32_t hashFile(const std::string& path)
{
    return hashFile(path.c_str());
}

int32_t hashText(const char* text)
{
    // Null and empty are both reported as -1, which is distinct from any 24-bit hash.
    if (!text || !text[0]) {
        return -1;
    }
    return hash24(text, strlen(text));
}

int32_t hashText(const std::string& text)
{
    return text.empty() ? -1 : hash24(text.data(), text.size());
}

std::string formatBytes(uint64_t value)
{
    return scaled(value, 1024.0, "B");
}

std::string formatFrequency(uint64_t value)
{
    return scaled(value, 1000.0, "Hz");
}

uint32_t secondsToMilliseconds(double seconds)
{
    double milliseconds = seconds * 1000.0;
    // The negated test also catches NaN, which compares false to everything.
    if (!(milliseconds > 0.0)) {
        return 0;
    }
    // Converting a double at or beyond 2^32 to uint32_t is undefined, hence the clamp. Example:
    // 1.5 s gives 1500, and 0.0009 s truncates to 0.
    if (milliseconds >= 4294967295.0) {
        return UINT32_MAX;
    }
    return static_cast<uint32_t>(milliseconds);
}

uint32_t roundedMilliseconds(double seconds)
{
    // Rounding instead of truncating: 0.9996 s gives 1000 here but 999 from secondsToMilliseconds.
    const double milliseconds = std::round(seconds * 1000.0);
    if (!(milliseconds > 0.0)) {
        return 0;
    }
    if (milliseconds >= 4294967295.0) {
        return UINT32_MAX;
    }
    return static_cast<uint32_t>(milliseconds);
}

double millisecondsToSeconds(uint32_t milliseconds)
{
    return static_cast<double>(milliseconds) * static_cast<double>(0.001f);
}

void splitSeconds(double time, uint32_t* minutes, uint8_t* seconds, uint16_t* milliseconds)
{
    double whole = 0.0;
    double fraction = 0.0;
    // A negative or NaN time fails this test and leaves both parts at 0.
    if (time > 0.0) {
        whole = std::trunc(time);
        // Infinity less itself is NaN; a saturated time has no fraction left.
        fraction = std::isfinite(time) ? time - whole : 0.0;
        // Clamped before the uint32_t cast, which would otherwise be undefined for huge or
        // infinite times.
        if (whole > 4294967295.0) {
            whole = 4294967295.0;
        }
    }
    uint32_t wholeSeconds = static_cast<uint32_t>(whole);
    if (milliseconds) {
        *milliseconds = static_cast<uint16_t>(fraction * 1000.0);
    }
    if (minutes) {
        *minutes = wholeSeconds > 59 ? wholeSeconds / 60 : 0;
    }
    if (seconds) {
        *seconds = static_cast<uint8_t>(wholeSeconds > 59 ? wholeSeconds % 60 : wholeSeconds);
    }
}

void splitMilliseconds(int32_t time, int32_t* minutes, int32_t* seconds, int32_t* milliseconds)
{
    // Integer division truncates toward zero, so a negative time gives negative parts. Example:
    // -1500 gives -500 ms, -1 second and 0 minutes.
    int32_t whole = time / 1000;
    if (milliseconds) {
        *milliseconds = time % 1000;
    }
    if (minutes) {
        *minutes = whole / 60;
    }
    if (seconds) {
        *seconds = whole % 60;
    }
}

void formatTime(int32_t minutes, int32_t seconds, int32_t milliseconds, char* buffer, size_t capacity)
{
    if (!buffer || capacity == 0) {
        return;
    }
    // Seconds of 9 or less get a leading zero: (1, 5, 7) gives "1:05.007".
    const char* separator = seconds > 9 ? ":" : ":0";
    if (milliseconds < 0) {
        snprintf(buffer, capacity, "%d%s%d", minutes, separator, seconds);
        return;
    }
    // Pads the milliseconds to three digits: 7 becomes ".007" and 42 becomes ".042".
    const char* padding = milliseconds <= 9 ? ".00" : milliseconds <= 99 ? ".0" : ".";
    snprintf(buffer, capacity, "%d%s%d%s%d", minutes, separator, seconds, padding, milliseconds);
}

void formatTime(int32_t minutes, int32_t seconds, int32_t milliseconds, std::string* text)
{
    if (!text) {
        return;
    }
    char buffer[64];
    // A 64-byte buffer is ample for the longest text three int32_t values can produce.
    formatTime(minutes, seconds, milliseconds, buffer, sizeof buffer);
    *text = buffer;
}

void formatTime(int32_t minutes, int32_t seconds, std::string* text)
{
    // -1 milliseconds selects the short form, for example "1:05".
    formatTime(minutes, seconds, -1, text);
}

void formatTime(int32_t milliseconds, std::string* text)
{
    int32_t minutes = 0, seconds = 0, rest = 0;
    splitMilliseconds(milliseconds, &minutes, &seconds, &rest);
    formatTime(minutes, seconds, rest, text);
}

void formatMinutes(int32_t seconds, char buffer[7])
{
    if (!buffer || seconds < 0) {
        return;
    }
    int32_t minutes = seconds / 60;
    int32_t rest = seconds % 60;
    // Below 600 seconds the minutes get a leading zero: 65 gives "01:05", while 600 gives "10:00".
    const char* format = seconds > 599 ? (rest > 9 ? "%d:%d" : "%d:0%d") : (rest > 9 ? "0%d:%d" : "0%d:0%d");
    // snprintf with 7 stops at six characters plus the terminator, so counts of 100 minutes or
    // more beyond "100:00" are cut short.
    snprintf(buffer, 7, format, minutes, rest);
}

void formatMinutes(int32_t seconds, std::string* text)
{
    if (!text || seconds < 0) {
        return;
    }
    char buffer[7];
    formatMinutes(seconds, buffer);
    *text = buffer;
}

std::string bitsToString(uint32_t value, int32_t count)
{
    std::string text;
    for (int32_t bit = 0; bit < count; ++bit) {
        // The least significant bit comes first: 6 with count 4 gives "0110". Shifting by 32 or
        // more is undefined, so those positions are written as '0'.
        text += bit < 32 && (value >> bit) & 1u ? '1' : '0';
    }
    return text;
}

const char* primitiveName(uint32_t code)
{
    // Any code above 9 falls back to the name of code 0.
    return code <= 9 ? kPrimitiveNames[code] : kPrimitiveNames[0];
}

uint32_t primitiveFromName(const char* name)
{
    if (name) {
        for (uint32_t code = 0; code <= 9; ++code) {
            if (strcmp(name, kPrimitiveNames[code]) == 0) {
                return code;
            }
        }
    }
    return 0;
}

const char* dataTypeName(uint32_t code)
{
    // The subtraction is unsigned, so it happens only after the lower-bound test. Example: 0x1406
    // gives index 6, "GL_FLOAT" of size 4.
    return code >= kFirstDataType && code - kFirstDataType < kDataTypeCount ? kDataTypes[code - kFirstDataType].name
                                                                            : "";
}

uint32_t dataTypeFromName(const char* name)
{
    if (name) {
        for (uint32_t i = 0; i < kDataTypeCount; ++i) {
            if (strcmp(name, kDataTypes[i].name) == 0) {
                // An unknown or null name returns 0, which lies outside the 0x1400 to 0x140A range
                // of real codes.
                return kFirstDataType + i;
            }
        }
    }
    return 0;
}

int32_t dataTypeSize(uint32_t code)
{
    return code >= kFirstDataType && code - kFirstDataType < kDataTypeCount ? kDataTypes[code - kFirstDataType].size
                                                                            : 0;
}

std::string toLower(const std::string& text)
{
    std::string copy = text;
    toLower(&copy);
    return copy;
}

std::string toUpper(const std::string& text)
{
    std::string copy = text;
    toUpper(&copy);
    return copy;
}

void toLower(std::string* text)
{
    if (text) {
        for (char& c : *text) {
            c = lower(c);
        }
    }
}

void toUpper(std::string* text)
{
    if (text) {
        for (char& c : *text) {
            c = upper(c);
        }
    }
}

void toLower(char* text)
{
    convertCase(text, lower);
}

void toUpper(char* text)
{
    convertCase(text, upper);
}

std::string appVersion(bool)
{
    return joinVersion("2", "1", "0", "");
}

std::string engineVersion(bool)
{
    return joinVersion("4", "7", "0", "");
}

std::string joinVersion(const char* major, const char* minor, const char* patch, const char* suffix)
{
    std::string text;
    // Empty or null parts are skipped without leaving a dot: ("2", "", "0", "-rc") gives "2.0-rc".
    for (const char* part : {major, minor, patch}) {
        if (part && part[0]) {
            if (!text.empty()) {
                text += '.';
            }
            text += part;
        }
    }
    // The suffix is appended directly, so any separator must be part of it.
    if (suffix) {
        text += suffix;
    }
    return text;
}

void parseVersion(const char* text, int32_t* major, int32_t* minor, int32_t* patch, std::string* suffix)
{
    int32_t numbers[3] = {0, 0, 0};
    int taken = 0;
    std::string found;
    const char* separators = " .,-_";
    const char* cursor = text ? text : "";
    // Separators are skipped first, so a length of 0 can only mean the text ended after trailing
    // separators.
    while (*cursor) {
        cursor += strspn(cursor, separators);
        size_t length = strcspn(cursor, separators);
        if (length == 0) {
            break;
        }
        std::string piece(cursor, length);
        cursor += length;
        if (isDigit(piece[0]) && taken < 3) {
            numbers[taken++] = pieceNumber(piece.c_str());
        } else {
            found = piece.substr(0, kMaxSuffix);
            break;
        }
    }
    if (major) {
        *major = numbers[0];
    }
    if (minor) {
        *minor = numbers[1];
    }
    if (patch) {
        *patch = numbers[2];
    }
    if (suffix) {
        *suffix = found;
    }
}

int32_t compareVersions(const char* a, const char* b)
{
    int32_t first[3], second[3];
    parseVersion(a, &first[0], &first[1], &first[2], nullptr);
    parseVersion(b, &second[0], &second[1], &second[2], nullptr);
    // Numbers are compared as numbers, major first: "1.10" against "1.9" gives -1 because 10 > 9.
    // Missing parts count as 0, so "1.2" equals "1.2.0".
    for (int i = 0; i < 3; ++i) {
        if (first[i] < second[i]) {
            return 1;
        }
        if (first[i] > second[i]) {
            return -1;
        }
    }
    return 0;
}

int32_t startsWith(const std::string& text, const char* prefix)
{
    // compare takes at most the rest of the text, so a text shorter than the prefix never matches;
    // a null prefix gives 0.
    return prefix && text.compare(0, strlen(prefix), prefix) == 0 ? 1 : 0;
}

int32_t startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0 ? 1 : 0;
}

int32_t endsWith(const std::string& text, const std::string& suffix)
{
    // Without this test, the start position would wrap around as an unsigned value and compare
    // would throw.
    if (suffix.size() > text.size()) {
        return 0;
    }
    return text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0 ? 1 : 0;
}

// Descending by key with the values carried along; unlike the single-array sorts, a null values
// array is refused here.
int32_t sortPairs(float* keys, uint32_t* values, int32_t count)
{
    if (!values) {
        return -1;
    }
    return stableSort(keys, values, count, [](float a, float b) { return a > b; });
}

int32_t sortFloatsAscending(float* keys, int32_t count)
{
    // The null array, cast to a concrete type, lets the template deduce Value and skip moving
    // values.
    return stableSort(keys, static_cast<int32_t*>(nullptr), count, [](float a, float b) { return a < b; });
}

int32_t sortFloatsDescending(float* keys, int32_t count)
{
    return stableSort(keys, static_cast<int32_t*>(nullptr), count, [](float a, float b) { return a > b; });
}

int32_t sortIntsAscending(int32_t* keys, int32_t count)
{
    return stableSort(keys, static_cast<int32_t*>(nullptr), count, [](int32_t a, int32_t b) { return a < b; });
}

int32_t sortIntsDescending(int32_t* keys, int32_t count)
{
    return stableSort(keys, static_cast<int32_t*>(nullptr), count, [](int32_t a, int32_t b) { return a > b; });
}

int32_t sortIntPairsAscending(int32_t* keys, int32_t* values, int32_t count)
{
    if (!values) {
        return -1;
    }
    return stableSort(keys, values, count, [](int32_t a, int32_t b) { return a < b; });
}

int32_t sortIntPairsDescending(int32_t* keys, int32_t* values, int32_t count)
{
    if (!values) {
        return -1;
    }
    return stableSort(keys, values, count, [](int32_t a, int32_t b) { return a > b; });
}

float divide(float a, float b)
{
    return a / b;
}

float multiply(float a, float b)
{
    return a * b;
}

int32_t approach(float* value, float target, float step)
{
    // The negated test also refuses a NaN step.
    if (!value || !(step > 0.0f) || *value == target) {
        return 0;
    }
    if (*value < target) {
        *value = *value + step >= target ? target : *value + step;
    } else {
        *value = *value - step <= target ? target : *value - step;
    }
    return 1;
}

float lerpClamped(float a, float b, float t)
{
    // At either end the endpoint is returned exactly, with no rounding from the formula.
    if (t <= 0.0f) {
        return a;
    }
    if (t >= 1.0f) {
        return b;
    }
    return a + (b - a) * t;
}

void matrixToEuler(VylPoint3F* position, VylPoint3F* rotation, const float* matrix)
{
    if (!matrix) {
        return;
    }
    if (rotation) {
        // Clamped because rounding can push the entry slightly beyond ±1, where asin would give
        // NaN.
        float sine = matrix[8] < -1.0f ? -1.0f : matrix[8] > 1.0f ? 1.0f : matrix[8];
        float z = static_cast<float>(VylMathUtils::fastAtan2(-matrix[4], matrix[0]) * kDegreesPerRadian);
        float y = static_cast<float>(std::asin(static_cast<double>(sine)) * kDegreesPerRadian);
        float x = static_cast<float>(VylMathUtils::fastAtan2(-matrix[9], matrix[10]) * kDegreesPerRadian);
        rotation->set(x, y, z);
    }
    // Called even without a rotation, so a null rotation still fills the position.
    translationOf(position, matrix);
}

void translationOf(VylPoint3F* position, const float* matrix)
{
    if (position && matrix) {
        // Entries 12 to 14 hold the translation in a GL column-major matrix.
        position->set(matrix[12], matrix[13], matrix[14]);
    }
}

float focalLength(float radians)
{
    // An angle of 0 divides by tan(0) = 0 and gives infinity.
    return 16.0f / std::tan(radians / 2.0f);
}

int32_t mapDigits(const char* input, char* output, size_t capacity, const char* table)
{
    if (!input || !output || !table || capacity == 0) {
        return -1;
    }
    // The table must hold exactly ten characters, one for each digit value 0 to 9.
    if (strlen(table) != 10) {
        output[0] = '\0';
        return -2;
    }
    size_t length = strlen(input);
    if (length == 0) {
        output[0] = '\0';
        return -3;
    }
    // One byte must remain for the terminator: an input of "12" needs a capacity of at least 3.
    if (length >= capacity) {
        output[0] = '\0';
        return -4;
    }
    for (size_t i = 0; i < length; ++i) {
        // A digit's character value minus '0' is its index into the table.
        output[i] = isDigit(input[i]) ? table[input[i] - '0'] : input[i];
    }
    output[length] = '\0';
    return 0;
}

}  // namespace VylUtils
