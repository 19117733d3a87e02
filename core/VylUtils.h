#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class VylImage;
class VylPoint3F;

// Small self-contained jobs for the engine and the show: hashes, readable
// formatting of counts and times, millisecond conversions of the data
// files, GL enumeration names, case, versions, text tests, stable sorts and
// a few arithmetic helpers.
namespace VylUtils {

// djb2: 5381, then hash * 33 + byte for every byte (unsigned), 32-bit
// arithmetic. The key of every shared container; null gives 0.
uint32_t hashString(const char* text);
uint32_t hashString(const std::string& text);
// (hash * 31 + byte) & 0xFFFFFF over the file's bytes, line ends skipped;
// 0 when the file cannot be read.
int32_t hashFile(const char* path);
int32_t hashFile(const std::string& path);
// The same hash over a text, skipping 0, 10 and 13; -1 for an empty text.
int32_t hashText(const char* text);
int32_t hashText(const std::string& text);

// "512 B", "1.50 KB" (base 1024) and "2.50 MHz" (base 1000).
std::string formatBytes(uint64_t value);
std::string formatFrequency(uint64_t value);

// Seconds * 1000 truncated; negative or NaN gives 0, beyond 32 bits the
// largest value.
uint32_t secondsToMilliseconds(double seconds);
// The same rounded to the nearest millisecond, as the data-file writers store
// times: a time read from whole milliseconds is written back unchanged.
uint32_t roundedMilliseconds(double seconds);
// The count times the single-precision 0.001 (widened): 1000 gives
// 1.0000000474974513. The data-file readers do not use it: they divide by
// 1000, so that whole milliseconds give the seconds they stand for.
double millisecondsToSeconds(uint32_t milliseconds);

// Whole minutes, seconds below 60 and milliseconds of a time; each out may
// be null. Negative or NaN times give 0.
void splitSeconds(double time, uint32_t* minutes, uint8_t* seconds, uint16_t* milliseconds = nullptr);
void splitMilliseconds(int32_t time, int32_t* minutes, int32_t* seconds, int32_t* milliseconds = nullptr);

// "1:05.007"; without the milliseconds part when they are below 0 (or in
// the two-number form). The buffer form writes at most capacity - 1 bytes.
void formatTime(int32_t minutes, int32_t seconds, int32_t milliseconds, char* buffer, size_t capacity);
void formatTime(int32_t minutes, int32_t seconds, int32_t milliseconds, std::string* text);
void formatTime(int32_t minutes, int32_t seconds, std::string* text);
// From a millisecond count, split first.
void formatTime(int32_t milliseconds, std::string* text);
// "01:05", "10:00", "100:00": at most six characters; nothing for a negative
// count. The buffer form takes a buffer of seven bytes.
void formatMinutes(int32_t seconds, std::string* text);
void formatMinutes(int32_t seconds, char buffer[7]);
// `count` characters "1"/"0" for bits 0, 1, ... of the value.
std::string bitsToString(uint32_t value, int32_t count);

// GL primitive names by code 0 to 9 (above 9: "GL_POINTS"), and back (0 for
// any other name).
const char* primitiveName(uint32_t code);
uint32_t primitiveFromName(const char* name);
// GL data-type names and sizes by code 0x1400 to 0x140A; "" and 0 outside.
const char* dataTypeName(uint32_t code);
uint32_t dataTypeFromName(const char* name);
int32_t dataTypeSize(uint32_t code);

// ASCII case: a copy, in place on a text, or in place on a buffer (null
// does nothing).
std::string toLower(const std::string& text);
std::string toUpper(const std::string& text);
void toLower(std::string* text);
void toUpper(std::string* text);
void toLower(char* text);
void toUpper(char* text);

// "2.1.0" and "4.7.0"; the release suffix is empty.
std::string appVersion(bool withSuffix);
std::string engineVersion(bool withSuffix);
// The non-empty parts among the first three joined with ".", then the suffix.
std::string joinVersion(const char* major, const char* minor, const char* patch, const char* suffix);
// Up to three numbers from pieces split at " .,-_"; the first other piece (or
// a fourth number) is the suffix, at most 63 characters. Each out may be null.
void parseVersion(const char* text, int32_t* major, int32_t* minor, int32_t* patch, std::string* suffix);
// 1 when a is older than b, -1 when newer, 0 when equal; suffixes ignored.
int32_t compareVersions(const char* a, const char* b);

int32_t startsWith(const std::string& text, const char* prefix);
int32_t startsWith(const std::string& text, const std::string& prefix);
int32_t endsWith(const std::string& text, const std::string& suffix);

// Stable sorts: -1 for a count below 1 or a null array, else 0.
int32_t sortPairs(float* keys, uint32_t* values, int32_t count);  // descending
int32_t sortFloatsAscending(float* keys, int32_t count);
int32_t sortFloatsDescending(float* keys, int32_t count);
int32_t sortIntsAscending(int32_t* keys, int32_t count);
int32_t sortIntsDescending(int32_t* keys, int32_t count);
int32_t sortIntPairsAscending(int32_t* keys, int32_t* values, int32_t count);
int32_t sortIntPairsDescending(int32_t* keys, int32_t* values, int32_t count);

float divide(float a, float b);
float multiply(float a, float b);
// Moves the value by `step` toward the target, stopping there: 1 when it
// moved, 0 for a step of 0 or less or a value already at the target.
int32_t approach(float* value, float target, float step);
float lerpClamped(float a, float b, float t);
// Position and rotation (degrees) of a GL-order matrix; each out may be null.
void matrixToEuler(VylPoint3F* position, VylPoint3F* rotation, const float* matrix);
void translationOf(VylPoint3F* position, const float* matrix);
// 16 / tan(angle / 2).
float focalLength(float radians);
// Replaces each digit of the input by the table's character for it (other
// characters are copied). -1 for a null argument, -2 unless the table has
// ten characters, -3 for an empty input (output empty), -4 when the output
// of `capacity` bytes is too small (output empty); else 0.
int32_t mapDigits(const char* input, char* output, size_t capacity, const char* table);

// A new image of width x height pixels read from the frame buffer: three
// bytes per pixel in blue, green, red order, rows from the bottom up. Null
// for a size below 1 or without memory.
VylImage* grab(int32_t x, int32_t y, int32_t width, int32_t height);
// The whole screen of VylDeviceInfo, from (0, 0).
VylImage* grabScreen();

// The system's file requester. `path` first becomes the initial drawer joined
// with the initial file (null ones count as empty); a confirmed choice of one
// file replaces it with the chosen drawer and file. With `ownWindow` the
// requester belongs to the program's window. Answers 1 when a file was
// chosen, 0 when the request was cancelled or could not be shown.
int32_t requestFile(std::string* path, const char* title, const char* drawer, const char* file, const char* pattern,
                    bool saveMode, bool ownWindow);

}  // namespace VylUtils
