/*
 * Keeps the three base folders, builds and splits paths in the target's ':' and '/' form, and
 * reads and writes whole files and byte-ordered arrays. All opens go through host::openFile.
 * openSized is the common first step of the whole-file readers and refuses anything over
 * MaxWholeFileSize before memory is taken. The array functions reorder values with swapValue only
 * when the requested file order differs from the host's, which std::endian settles at compile
 * time.
 */
#include "core/VylFileUtils.h"

#include <bit>
#include <cstring>
#include <new>

#include "platform/host/Paths.h"

namespace VylFileUtils {

namespace {

// setFolder stores these ending in '/' or ':', or empty, so a file name can be appended directly.
std::string dataFolder;
std::string secondFolder;
std::string preferencesFolder;

void setFolder(std::string& folder, const char* text)
{
    // A null text empties the folder, and an empty folder gets no slash.
    folder = text ? text : "";
    ensureTrailingSlash(folder);
}

bool needsSlash(char last)
{
    // A ':' ends a root such as "PROGDIR:", which takes no '/' after it.
    return last != '/' && last != ':';
}

// The order of the values in the file differs from the host's.
bool needsSwap(int32_t order)
{
    // On a little-endian host BigEndian needs a swap and LittleEndian does not.
    constexpr bool hostIsBig = std::endian::native == std::endian::big;
    return (order == BigEndian) != hostIsBig;
}

uint16_t swap16(uint16_t value)
{
    return static_cast<uint16_t>((value >> 8) | (value << 8));
}

uint32_t swap32(uint32_t value)
{
    // 0x11223344 becomes 0x44332211.
    return (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
}

template <class T>
T swapValue(T value)
{
    // bit_cast moves the float's bits unchanged; a numeric conversion would alter the value
    // instead of reordering its bytes.
    static_assert(sizeof(T) == 2 || sizeof(T) == 4);
    if constexpr (sizeof(T) == 2) {
        return std::bit_cast<T>(swap16(std::bit_cast<uint16_t>(value)));
    } else {
        return std::bit_cast<T>(swap32(std::bit_cast<uint32_t>(value)));
    }
}

bool validArrayCall(const void* stream, const void* values, int32_t count, int32_t order)
{
    // Orders other than 1 and 2 are refused, so the arrays never guess a byte order.
    return stream && values && count >= 1 && (order == BigEndian || order == LittleEndian);
}

template <class T>
int32_t readArray(FILE* stream, T* values, int32_t count, int32_t order)
{
    if (!validArrayCall(stream, values, count, order)) {
        return -1;
    }
    size_t read = fread(values, sizeof(T), static_cast<size_t>(count), stream);
    if (read == static_cast<size_t>(count) && needsSwap(order)) {
        for (int32_t i = 0; i < count; ++i) {
            values[i] = swapValue(values[i]);
        }
    }
    return static_cast<int32_t>(read);
}

template <class T>
int32_t writeArray(FILE* stream, const T* values, int32_t count, int32_t order)
{
    if (!validArrayCall(stream, values, count, order)) {
        return -1;
    }
    // Swaps go into a copy because the caller's array is const and must stay in host order.
    T* ordered = new (std::nothrow) T[static_cast<size_t>(count)];
    if (!ordered) {
        return -2;
    }
    bool swap = needsSwap(order);
    for (int32_t i = 0; i < count; ++i) {
        ordered[i] = swap ? swapValue(values[i]) : values[i];
    }
    size_t written = fwrite(ordered, sizeof(T), static_cast<size_t>(count), stream);
    delete[] ordered;
    // The copy is freed before the return whether or not fwrite wrote everything.
    return static_cast<int32_t>(written);
}

// Opens a regular file for reading and learns its size: 0; -2 when it cannot
// be opened or sized; -3, closed again, when it is larger than a file that is
// read whole may be, before any memory is taken for it.
int32_t openSized(const char* path, FILE** file, long* size)
{
    *file = host::openFile(path, "rb");
    if (!*file) {
        return -2;
    }
    int32_t result = 0;
    // A negative ftell means the size is unknown; the final seek rewinds so the readers start at
    // the first byte.
    if (fseek(*file, 0, SEEK_END) != 0 || (*size = ftell(*file)) < 0 || fseek(*file, 0, SEEK_SET) != 0) {
        result = -2;
    } else if (static_cast<unsigned long>(*size) > MaxWholeFileSize) {
        result = -3;
    }
    if (result != 0) {
        fclose(*file);
        *file = nullptr;
    }
    return result;
}

}  // namespace

void setDataDirectory(const char* text)
{
    setFolder(dataFolder, text);
}

void setSecondDirectory(const char* text)
{
    setFolder(secondFolder, text);
}

void setPreferencesDirectory(const char* text)
{
    setFolder(preferencesFolder, text);
}

const std::string& dataDirectory()
{
    return dataFolder;
}

const std::string& secondDirectory()
{
    return secondFolder;
}

const std::string& preferencesDirectory()
{
    return preferencesFolder;
}

void ensureTrailingSlash(std::string& text)
{
    if (!text.empty() && needsSlash(text.back())) {
        text += '/';
    }
}

int32_t ensureTrailingSlash(char* buffer, size_t capacity)
{
    if (!buffer) {
        return -1;
    }
    // A length equal to capacity means no terminator lies within the buffer.
    size_t length = strnlen(buffer, capacity);
    if (length == capacity) {
        return -1;
    }
    if (length == 0 || !needsSlash(buffer[length - 1])) {
        return 0;
    }
    // Room is needed for the '/' and a new terminator, so "dir" (length 3) needs capacity 5.
    if (length + 2 > capacity) {
        return -1;
    }
    buffer[length] = '/';
    buffer[length + 1] = '\0';
    return 0;
}

std::string makePathList(const char* extension, std::initializer_list<const char*> components)
{
    std::string path;
    if (components.size() == 0 || !*components.begin()) {
        return path;
    }
    // Components "PROGDIR:", "data" and "cube" give "PROGDIR:data/cube": the first is taken as is,
    // no '/' follows the ':', and one '/' goes between the others.
    for (const char* component : components) {
        if (!component) {
            break;
        }
        if (component[0]) {
            ensureTrailingSlash(path);
            path += component;
        }
    }
    if (extension && extension[0]) {
        path += '.';
        path += extension;
    }
    return path;
}

std::string joinDirectoryList(std::initializer_list<const char*> components)
{
    std::string path;
    for (const char* component : components) {
        if (!component) {
            break;
        }
        if (component[0]) {
            // Here the slash follows each component, so the result ends in '/' or ':' unless
            // nothing was added.
            path += component;
            ensureTrailingSlash(path);
        }
    }
    return path;
}

std::string fileName(const char* path)
{
    if (!path) {
        return std::string();
    }
    // '/' wins over ':': "PROGDIR:data/cube.vms" gives "cube.vms", while "PROGDIR:cube" gives
    // "cube".
    const char* separator = strrchr(path, '/');
    if (!separator) {
        separator = strrchr(path, ':');
    }
    return separator ? std::string(separator + 1) : std::string();
}

std::string directory(const char* path)
{
    if (!path) {
        return std::string();
    }
    const char* separator = strrchr(path, '/');
    if (!separator) {
        separator = strrchr(path, ':');
    }
    // The separator is kept: "PROGDIR:data/cube" gives "PROGDIR:data/".
    return separator ? std::string(path, static_cast<size_t>(separator - path) + 1) : std::string();
}

int32_t exists(const char* path)
{
    // A null or empty path answers 0 without trying to open anything.
    if (!path || !path[0]) {
        return 0;
    }
    FILE* file = host::openFile(path, "rb");
    if (!file) {
        return 0;
    }
    fclose(file);
    return 1;
}

namespace {

// The whole file in a new block of `Byte`s with a zero after them.
template <class Byte>
int32_t readWhole(const char* path, Byte** data, uint32_t* length)
{
    // A set *data is refused, so an existing block is never overwritten and lost.
    if (!path || !data || !length || *data) {
        return -1;
    }
    FILE* file = nullptr;
    long size = 0;
    const int32_t opened = openSized(path, &file, &size);
    if (opened != 0) {
        return opened;
    }
    size_t bytes = static_cast<size_t>(size);
    // One extra element holds the terminating zero; the size cap keeps bytes + 1 from overflowing.
    Byte* buffer = new (std::nothrow) Byte[bytes + 1];
    if (!buffer) {
        fclose(file);
        return -3;
    }
    // An empty file skips fread and yields a one-element block holding only the zero.
    size_t read = bytes > 0 ? fread(buffer, 1, bytes, file) : 0;
    fclose(file);
    if (read != bytes) {
        delete[] buffer;
        return -3;
    }
    buffer[bytes] = 0;
    *data = buffer;
    *length = static_cast<uint32_t>(bytes);
    return 0;
}

}  // namespace

int32_t readTextFile(const char* path, char** text, uint32_t* length)
{
    return readWhole(path, text, length);
}

int32_t readFile(const char* path, uint8_t** data, uint32_t* size)
{
    return readWhole(path, data, size);
}

int32_t readUtf16File(const char* path, uint16_t** units, uint32_t* count, int32_t order)
{
    if (!path || !units || !count || *units) {
        return -1;
    }
    FILE* file = nullptr;
    long size = 0;
    const int32_t opened = openSized(path, &file, &size);
    if (opened != 0) {
        return opened;
    }
    unsigned char mark[2];
    // A file under two bytes answers 1 with nothing delivered; a failed read of the mark answers
    // -3.
    if (size < 2 || fread(mark, 1, 2, file) != 2) {
        fclose(file);
        return size < 2 ? 1 : -3;
    }
    if (mark[0] == 0xFE && mark[1] == 0xFF) {
        order = BigEndian;
        // The mark is not part of the units, so its two bytes leave the size.
        size -= 2;
    } else if (mark[0] == 0xFF && mark[1] == 0xFE) {
        order = LittleEndian;
        size -= 2;
    } else if (fseek(file, 0, SEEK_SET) != 0) {
        fclose(file);
        return -2;
    }
    if (size == 0) {
        fclose(file);
        return 1;
    }
    // An odd byte count drops the last byte: 5 data bytes give 2 units.
    size_t wanted = static_cast<size_t>(size) / 2;
    uint16_t* buffer = new (std::nothrow) uint16_t[wanted];
    if (!buffer) {
        fclose(file);
        return -3;
    }
    size_t read = fread(buffer, 2, wanted, file);
    fclose(file);
    if (read != wanted) {
        delete[] buffer;
        return -3;
    }
    // Any order other than BigEndian is read as little-endian.
    if (needsSwap(order == BigEndian ? BigEndian : LittleEndian)) {
        for (size_t i = 0; i < wanted; ++i) {
            buffer[i] = swap16(buffer[i]);
        }
    }
    *units = buffer;
    *count = static_cast<uint32_t>(wanted);
    return 0;
}

int32_t readDelimited(FILE* stream, int start, int end, char* buffer, int32_t capacity)
{
    if (!stream || !buffer || capacity < 1) {
        return -1;
    }
    buffer[0] = '\0';
    int c;
    // Both delimiters are compared as unsigned char, the form fgetc answers, so characters above
    // 127 still match.
    while ((c = fgetc(stream)) != EOF && c != static_cast<unsigned char>(start)) {
    }
    if (c == EOF) {
        return -2;
    }
    // A full buffer ends the copy before another byte is taken from the
    // stream, so the caller can go on reading where the copy stopped.
    int32_t length = 0;
    // -2 stands unless the end character is met, which covers both the stream's end and a full
    // buffer.
    int32_t result = -2;
    while (length < capacity - 1 && (c = fgetc(stream)) != EOF) {
        if (c == static_cast<unsigned char>(end)) {
            result = 0;
            break;
        }
        buffer[length++] = static_cast<char>(c);
    }
    buffer[length] = '\0';
    return result;
}

int32_t readInt16Array(FILE* stream, int16_t* values, int32_t count, int32_t order)
{
    return readArray(stream, values, count, order);
}

int32_t readUint16Array(FILE* stream, uint16_t* values, int32_t count, int32_t order)
{
    return readArray(stream, values, count, order);
}

int32_t readInt32Array(FILE* stream, int32_t* values, int32_t count, int32_t order)
{
    return readArray(stream, values, count, order);
}

int32_t readUint32Array(FILE* stream, uint32_t* values, int32_t count, int32_t order)
{
    return readArray(stream, values, count, order);
}

int32_t readFloatArray(FILE* stream, float* values, int32_t count, int32_t order)
{
    return readArray(stream, values, count, order);
}

int32_t writeInt16Array(FILE* stream, const int16_t* values, int32_t count, int32_t order)
{
    return writeArray(stream, values, count, order);
}

int32_t writeUint16Array(FILE* stream, const uint16_t* values, int32_t count, int32_t order)
{
    return writeArray(stream, values, count, order);
}

int32_t writeInt32Array(FILE* stream, const int32_t* values, int32_t count, int32_t order)
{
    return writeArray(stream, values, count, order);
}

int32_t writeUint32Array(FILE* stream, const uint32_t* values, int32_t count, int32_t order)
{
    return writeArray(stream, values, count, order);
}

int32_t writeFloatArray(FILE* stream, const float* values, int32_t count, int32_t order)
{
    return writeArray(stream, values, count, order);
}

float swapFloat(float value)
{
    return swapValue(value);
}

}  // namespace VylFileUtils
