/*
 * Tests the path and file helpers: the three stored base directories, building and splitting
 * paths, and reading whole files or typed arrays. The file tests use a fixture whose temporary
 * program root is reached through PROGDIR: paths, so names written with put are read back as
 * PROGDIR:name. Most whole-file readers answer -1 for a null argument or an output already set, -2
 * for a missing path or a folder, and -3 past MaxWholeFileSize. The failure cases check that
 * outputs keep their starting values. Returned buffers are freed by the caller with delete[].
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "tests/support/TempFolder.h"
#include "core/VylFileUtils.h"
#include "ui/text/VylStringU16.h"

namespace {

TEST(VylFileUtils, BaseDirectoriesEndInASlashOrColon)
{
    struct Case {
        const char* text;
        const char* stored;
    } cases[] = {
        {"Work/Demo", "Work/Demo/"},
        {"Work/Demo/", "Work/Demo/"},
        {"PROGDIR:", "PROGDIR:"},
        {"", ""},
        {nullptr, ""},
    };
    // Each setter adds a '/' unless the text already ends in '/' or ':', and it stores null as an
    // empty string. The directories are process-wide, and the last case leaves all three empty.
    for (const Case& c : cases) {
        VylFileUtils::setDataDirectory(c.text);
        VylFileUtils::setSecondDirectory(c.text);
        VylFileUtils::setPreferencesDirectory(c.text);
        EXPECT_EQ(VylFileUtils::dataDirectory(), c.stored);
        EXPECT_EQ(VylFileUtils::secondDirectory(), c.stored);
        EXPECT_EQ(VylFileUtils::preferencesDirectory(), c.stored);
    }
}

TEST(VylFileUtils, MakePathJoinsWithoutDoubleSlashes)
{
    std::string dir = "Work/Demo/";
    // makePath takes the extension first and then the parts. A part ending in '/' or ':' gets no
    // extra slash, and a dot with the extension goes after the last part.
    EXPECT_EQ(VylFileUtils::makePath("vms", "PROGDIR:", "data/meshes/", "cube", nullptr), "PROGDIR:data/meshes/cube.vms");
    EXPECT_EQ(VylFileUtils::makePath("vms", dir, "data/meshes/", "cube", nullptr), "Work/Demo/data/meshes/cube.vms");
    EXPECT_EQ(VylFileUtils::makePath("vms", "Work/Demo", "data/meshes", "cube"), "Work/Demo/data/meshes/cube.vms");
    // A null or empty extension adds no dot.
    EXPECT_EQ(VylFileUtils::makePath(nullptr, "PROGDIR:", "data/", "x"), "PROGDIR:data/x");
    EXPECT_EQ(VylFileUtils::makePath("", "PROGDIR:", "data/", "x"), "PROGDIR:data/x");
    // Empty parts are skipped without adding a separator.
    EXPECT_EQ(VylFileUtils::makePath("vpf", "", "a", "", "b", nullptr), "a/b.vpf");
    // A null part ends the list, so later parts are dropped. A null first part yields an empty
    // path.
    EXPECT_EQ(VylFileUtils::makePath("x", "a", nullptr, "ignored"), "a.x");
    EXPECT_EQ(VylFileUtils::makePath("x", nullptr, "a"), "");
    EXPECT_EQ(VylFileUtils::makePath("vpf", "ENVARC:", "prefs"), "ENVARC:prefs.vpf");
    // joinPath joins the same way without an extension. joinDirectory also ends the result with
    // '/', except when the result is empty.
    EXPECT_EQ(VylFileUtils::joinPath("a", "b"), "a/b");
    EXPECT_EQ(VylFileUtils::joinPath("RAM:", "", "x.tga", nullptr), "RAM:x.tga");
    EXPECT_EQ(VylFileUtils::joinDirectory("a", "b"), "a/b/");
    EXPECT_EQ(VylFileUtils::joinDirectory("PROGDIR:", "data/", "", "fonts", nullptr), "PROGDIR:data/fonts/");
    EXPECT_EQ(VylFileUtils::joinDirectory(""), "");
}

TEST(VylFileUtils, EnsureTrailingSlashRespectsTheBufferCapacity)
{
    std::string text = "a";
    // The string form follows the same colon rule as the base directories.
    VylFileUtils::ensureTrailingSlash(text);
    EXPECT_EQ(text, "a/");
    text = "RAM:";
    VylFileUtils::ensureTrailingSlash(text);
    EXPECT_EQ(text, "RAM:");

    char roomy[8] = "abc";
    // The buffer form needs room for both the slash and the zero. "abc/" takes 5 of 8 bytes, but 4
    // bytes fit only "abc", so that call fails and leaves the text alone.
    EXPECT_EQ(VylFileUtils::ensureTrailingSlash(roomy, sizeof roomy), 0);
    EXPECT_STREQ(roomy, "abc/");
    char tight[4] = "abc";
    EXPECT_EQ(VylFileUtils::ensureTrailingSlash(tight, sizeof tight), -1);
    EXPECT_STREQ(tight, "abc");
    char empty[1] = "";
    // An empty text gets no slash and the call still succeeds.
    EXPECT_EQ(VylFileUtils::ensureTrailingSlash(empty, sizeof empty), 0);
    EXPECT_STREQ(empty, "");
    EXPECT_EQ(VylFileUtils::ensureTrailingSlash(nullptr, 4), -1);
}

TEST(VylFileUtils, SplittingPaths)
{
    struct Case {
        const char* path;
        const char* name;
        const char* folder;
    } cases[] = {
        {"PROGDIR:data/x.tga", "x.tga", "PROGDIR:data/"},
        {"RAM:x.tga", "x.tga", "RAM:"},
        {"x.tga", "", ""},
        {"a/b/", "", "a/b/"},
        {"", "", ""},
        {nullptr, "", ""},
    };
    for (const Case& c : cases) {
        // fileName is the part after the last '/' or ':', and directory is the part up to and
        // including it. A path ending in '/' has an empty name.
        EXPECT_EQ(VylFileUtils::fileName(c.path), c.name) << (c.path ? c.path : "null");
        EXPECT_EQ(VylFileUtils::directory(c.path), c.folder) << (c.path ? c.path : "null");
    }
}

class VylFileUtilsFiles : public ::testing::Test {
protected:
    // Stops the test before any file is written if the temporary roots could not be made.
    void SetUp() override { ASSERT_TRUE(roots.ok()); }

    // Bytes of a test file under "PROGDIR:".
    void put(const std::string& name, const std::string& bytes) { ASSERT_TRUE(roots.program.write(name, bytes)); }

    TempRoots roots;
};

TEST_F(VylFileUtilsFiles, ReadTextFileDeliversTheBytesAndAZero)
{
    // The text holds a zero byte, so the length comes from the file size and not from strlen.
    put("text.txt", std::string("ab\0c", 4));
    char* text = nullptr;
    uint32_t length = 99;
    ASSERT_EQ(VylFileUtils::readTextFile("PROGDIR:text.txt", &text, &length), 0);
    EXPECT_EQ(length, 4u);
    // A zero is appended after the 4 bytes, so the buffer holds 5.
    EXPECT_EQ(memcmp(text, "ab\0c\0", 5), 0);
    delete[] text;

    // An empty file still gives a one-byte buffer holding the zero, not null.
    put("empty.txt", "");
    text = nullptr;
    ASSERT_EQ(VylFileUtils::readTextFile("PROGDIR:empty.txt", &text, &length), 0);
    EXPECT_EQ(length, 0u);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text[0], '\0');
    delete[] text;
}

TEST_F(VylFileUtilsFiles, ReadTextFileFailures)
{
    put("text.txt", "x");
    ASSERT_EQ(mkdir(roots.program.file("folder").c_str(), 0700), 0);
    char* text = nullptr;
    uint32_t length = 7;
    // A folder counts as missing, like an absent file: both give -2.
    EXPECT_EQ(VylFileUtils::readTextFile("PROGDIR:missing.txt", &text, &length), -2);
    EXPECT_EQ(VylFileUtils::readTextFile("PROGDIR:folder", &text, &length), -2);
    // Null arguments give -1 and leave text and length as they were.
    EXPECT_EQ(VylFileUtils::readTextFile(nullptr, &text, &length), -1);
    EXPECT_EQ(VylFileUtils::readTextFile("PROGDIR:text.txt", nullptr, &length), -1);
    EXPECT_EQ(VylFileUtils::readTextFile("PROGDIR:text.txt", &text, nullptr), -1);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(length, 7u);
    // An output pointer that is already set is refused and left pointing at the same buffer.
    char preset[] = "set";
    text = preset;
    EXPECT_EQ(VylFileUtils::readTextFile("PROGDIR:text.txt", &text, &length), -1);
    EXPECT_EQ(text, preset);
}

TEST_F(VylFileUtilsFiles, ReadFileDeliversBinaryBytes)
{
    const std::string bytes("\x00\xFF\x80\x0A\x0D\x1A", 6);
    put("data.bin", bytes);
    ASSERT_EQ(mkdir(roots.program.file("folder").c_str(), 0700), 0);
    uint8_t* data = nullptr;
    uint32_t size = 0;
    // readFile returns the bytes exactly and, like readTextFile, appends a zero after them, here
    // at index 6.
    ASSERT_EQ(VylFileUtils::readFile("PROGDIR:data.bin", &data, &size), 0);
    ASSERT_EQ(size, 6u);
    EXPECT_EQ(memcmp(data, bytes.data(), 6), 0);
    EXPECT_EQ(data[6], 0);
    EXPECT_EQ(VylFileUtils::readFile("PROGDIR:data.bin", &data, &size), -1) << "an output already set is kept";
    delete[] data;
    data = nullptr;
    // A folder and a missing file both give -2 without touching data.
    EXPECT_EQ(VylFileUtils::readFile("PROGDIR:folder", &data, &size), -2);
    EXPECT_EQ(VylFileUtils::readFile("PROGDIR:missing.bin", &data, &size), -2);
    EXPECT_EQ(data, nullptr);
}

TEST_F(VylFileUtilsFiles, FilesLargerThanTheLimitAreRefusedUnread)
{
    // Sparse: as large as it says, with nothing on the disk.
    const std::string path = roots.program.file("huge.bin");
    ASSERT_TRUE(roots.program.write("huge.bin", "{"));
    ASSERT_EQ(truncate(path.c_str(), off_t(VylFileUtils::MaxWholeFileSize) + 1), 0);
    char* text = nullptr;
    uint8_t* data = nullptr;
    uint16_t* units = nullptr;
    uint32_t size = 7;
    // Each reader answers -3 for the oversized file and leaves its outputs, size included, at
    // their starting values.
    EXPECT_EQ(VylFileUtils::readTextFile("PROGDIR:huge.bin", &text, &size), -3);
    EXPECT_EQ(VylFileUtils::readFile("PROGDIR:huge.bin", &data, &size), -3);
    EXPECT_EQ(VylFileUtils::readUtf16File("PROGDIR:huge.bin", &units, &size, VylFileUtils::LittleEndian), -3);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(units, nullptr);
    EXPECT_EQ(size, 7u);
}

TEST_F(VylFileUtilsFiles, ExistsOnlyForReadableRegularFiles)
{
    put("here.txt", "");
    ASSERT_EQ(mkdir(roots.program.file("folder").c_str(), 0700), 0);
    // exists answers 1 only for a regular file. Folders, missing names, empty paths and null paths
    // give 0.
    EXPECT_EQ(VylFileUtils::exists("PROGDIR:here.txt"), 1);
    EXPECT_EQ(VylFileUtils::exists("PROGDIR:folder"), 0);
    EXPECT_EQ(VylFileUtils::exists("PROGDIR:gone.txt"), 0);
    EXPECT_EQ(VylFileUtils::exists(""), 0);
    EXPECT_EQ(VylFileUtils::exists(nullptr), 0);
}

TEST_F(VylFileUtilsFiles, ReadUtf16HonoursTheMarkAndTheGivenOrder)
{
    // Each case gives the file bytes, the order used when there is no mark, the result and the
    // expected units. A leading FE FF reads the high byte first and FF FE the low byte first,
    // whatever order is given. Without a mark, order 1 reads high first, and orders 2 and 7 read
    // low first. Files under two bytes and files that hold only a mark give 1 and no buffer. A
    // trailing odd byte is dropped, so a mark plus one byte gives 0 with no units.
    struct Case {
        std::string bytes;
        int32_t order;
        int32_t result;
        std::vector<uint16_t> units;
    } cases[] = {
        {std::string("\xFF\xFE", 2), 1, 1, {}},
        {std::string("\xFE\xFF", 2), 2, 1, {}},
        {"A", 2, 1, {}},
        {"", 2, 1, {}},
        {std::string("\x41\x00\x42", 3), 2, 0, {0x0041}},
        {std::string("\x00\x41\x00\x42", 4), 1, 0, {0x0041, 0x0042}},
        {std::string("\x12\x34", 2), 7, 0, {0x3412}},
        {std::string("\xFE\xFF\x00\x41", 4), 2, 0, {0x0041}},
        {std::string("\xFF\xFE\x41\x00", 4), 1, 0, {0x0041}},
        {std::string("\xFF\xFE\x41", 3), 1, 0, {}},
    };
    int index = 0;
    for (const Case& c : cases) {
        std::string name = std::string("u").append(std::to_string(index++));
        put(name, c.bytes);
        uint16_t* units = nullptr;
        uint32_t count = 99;
        EXPECT_EQ(VylFileUtils::readUtf16File(("PROGDIR:" + name).c_str(), &units, &count, c.order), c.result) << name;
        if (c.result == 0) {
            EXPECT_EQ(std::vector<uint16_t>(units, units + count), c.units) << name;
        } else {
            // On a nonzero result no buffer is handed out.
            EXPECT_EQ(units, nullptr) << name;
        }
        // delete[] on a null pointer does nothing, so every case can free units.
        delete[] units;
    }
    uint16_t* units = nullptr;
    uint32_t count = 0;
    // A missing file gives -2 and a null path gives -1.
    EXPECT_EQ(VylFileUtils::readUtf16File("PROGDIR:none", &units, &count, 1), -2);
    EXPECT_EQ(VylFileUtils::readUtf16File(nullptr, &units, &count, 1), -1);
}

TEST_F(VylFileUtilsFiles, LoadStringU16MakesAStringOfTheUnits)
{
    put("marked", std::string("\xFF\xFE\x41\x00\xE9\x00", 6));
    put("mark-only", std::string("\xFE\xFF", 2));
    put("plain", std::string("\x00\x41", 2));
    struct Case {
        const char* path;
        int32_t order;
        std::vector<uint16_t> units;
    } cases[] = {
        {"PROGDIR:marked", VylFileUtils::BigEndian, {0x41, 0xE9}},
        {"PROGDIR:mark-only", VylFileUtils::LittleEndian, {}},
        {"PROGDIR:plain", VylFileUtils::BigEndian, {0x41}},
    };
    // Unlike readUtf16File, a file that holds only a mark loads as an empty string with 0. The
    // mark again overrides the given order.
    for (const Case& c : cases) {
        VylStringU16* string = nullptr;
        ASSERT_EQ(VylFileUtils::loadStringU16(c.path, &string, c.order), 0) << c.path;
        ASSERT_NE(string, nullptr) << c.path;
        VylRef<VylStringU16> held(string);
        std::vector<uint16_t> units;
        if (!string->isEmpty()) {
            units.assign(string->units(), string->units() + string->unitCount());
        }
        EXPECT_EQ(units, c.units) << c.path;
    }

    VylStringU16* string = nullptr;
    EXPECT_EQ(VylFileUtils::loadStringU16("PROGDIR:missing", &string, 1), -2);
    // A null path answers -2 here, not the -1 of the other readers. A null output gives -1.
    EXPECT_EQ(VylFileUtils::loadStringU16(nullptr, &string, 1), -2);
    EXPECT_EQ(string, nullptr);
    EXPECT_EQ(VylFileUtils::loadStringU16("PROGDIR:plain", nullptr, 1), -1);
    // A string already in the output is refused with -1 and stays in place.
    VylRef<VylStringU16> preset(new VylStringU16());
    string = preset.get();
    EXPECT_EQ(VylFileUtils::loadStringU16("PROGDIR:plain", &string, 1), -1);
    EXPECT_EQ(string, preset.get());
}

TEST_F(VylFileUtilsFiles, ArraysAreDeliveredInHostOrder)
{
    put("bytes", std::string("\x12\x34\x56\x78", 4));
    FILE* file = fopen(roots.program.file("bytes").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    uint16_t u16[2];
    int16_t s16[1];
    uint32_t u32[1];
    int32_t s32[1];
    // Order 1 reads the file high byte first and gives the values in host order. Order 2 reads low
    // byte first and gives 0x3412.
    EXPECT_EQ(VylFileUtils::readUint16Array(file, u16, 2, 1), 2);
    EXPECT_EQ(u16[0], 0x1234);
    EXPECT_EQ(u16[1], 0x5678);
    rewind(file);
    EXPECT_EQ(VylFileUtils::readUint16Array(file, u16, 1, 2), 1);
    EXPECT_EQ(u16[0], 0x3412);
    rewind(file);
    EXPECT_EQ(VylFileUtils::readInt16Array(file, s16, 1, 1), 1);
    EXPECT_EQ(s16[0], 0x1234);
    rewind(file);
    EXPECT_EQ(VylFileUtils::readUint32Array(file, u32, 1, 1), 1);
    EXPECT_EQ(u32[0], 0x12345678u);
    rewind(file);
    // Order 2 on the four bytes gives 0x78563412.
    EXPECT_EQ(VylFileUtils::readInt32Array(file, s32, 1, 2), 1);
    EXPECT_EQ(s32[0], 0x78563412);
    rewind(file);
    // A short read answers the count read and leaves the bytes as they came.
    uint32_t two[2] = {0, 0};
    EXPECT_EQ(VylFileUtils::readUint32Array(file, two, 2, 1), 1);
    // The short read is not converted, so 0x78563412 is what a little-endian host sees in the raw
    // bytes.
    EXPECT_EQ(two[0], 0x78563412u);
    rewind(file);
    // Orders other than 1 and 2, a zero count, and a null buffer or file all give -1.
    EXPECT_EQ(VylFileUtils::readUint16Array(file, u16, 1, 0), -1);
    EXPECT_EQ(VylFileUtils::readUint16Array(file, u16, 1, 3), -1);
    EXPECT_EQ(VylFileUtils::readUint16Array(file, u16, 0, 1), -1);
    EXPECT_EQ(VylFileUtils::readUint16Array(file, nullptr, 1, 1), -1);
    EXPECT_EQ(VylFileUtils::readUint16Array(nullptr, u16, 1, 1), -1);
    fclose(file);
}

TEST_F(VylFileUtilsFiles, WrittenArraysReadBackInEitherOrder)
{
    // The file gets 2 floats high byte first, 2 shorts low byte first and one word high byte
    // first: 8 + 4 + 4 = 16 bytes.
    const float floats[2] = {1.5f, -2.25f};
    const int16_t shorts[2] = {-2, 0x1234};
    const uint32_t words[1] = {0xA1B2C3D4u};
    std::string path = roots.program.file("arrays");
    FILE* file = fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(VylFileUtils::writeFloatArray(file, floats, 2, 1), 2);
    EXPECT_EQ(VylFileUtils::writeInt16Array(file, shorts, 2, 2), 2);
    EXPECT_EQ(VylFileUtils::writeUint32Array(file, words, 1, 1), 1);
    // An unknown order writes nothing, which the 16-byte size confirms.
    EXPECT_EQ(VylFileUtils::writeUint32Array(file, words, 1, 9), -1);
    fclose(file);

    std::string bytes = roots.program.read("arrays");
    ASSERT_EQ(bytes.size(), 16u);
    // 1.5f is 0x3FC00000: big-endian bytes first.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x3F\xC0\x00\x00", 4));
    // -2 as a low-byte-first short is FE FF, followed by 0x1234 as 34 12.
    EXPECT_EQ(bytes.substr(8, 4), std::string("\xFE\xFF\x34\x12", 4));
    EXPECT_EQ(bytes.substr(12, 4), std::string("\xA1\xB2\xC3\xD4", 4));

    file = fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    float floatsBack[2];
    int16_t shortsBack[2];
    uint32_t wordsBack[1];
    // Reading with the same orders gives every value back, the signed and float ones included.
    EXPECT_EQ(VylFileUtils::readFloatArray(file, floatsBack, 2, 1), 2);
    EXPECT_EQ(VylFileUtils::readInt16Array(file, shortsBack, 2, 2), 2);
    EXPECT_EQ(VylFileUtils::readUint32Array(file, wordsBack, 1, 1), 1);
    fclose(file);
    EXPECT_EQ(floatsBack[0], 1.5f);
    EXPECT_EQ(floatsBack[1], -2.25f);
    EXPECT_EQ(shortsBack[0], -2);
    EXPECT_EQ(shortsBack[1], 0x1234);
    EXPECT_EQ(wordsBack[0], 0xA1B2C3D4u);
    // Swapping a float twice restores it.
    EXPECT_EQ(VylFileUtils::swapFloat(VylFileUtils::swapFloat(-2.25f)), -2.25f);
}

TEST_F(VylFileUtilsFiles, ReadDelimited)
{
    // readDelimited skips to the start character, copies until the end character, consumes that
    // end character, and always writes a zero. A missing start, a missing end or a full buffer
    // gives -2 with the text copied so far. For example, "<abcdef>" with capacity 4 keeps "abc"
    // and leaves 'd' as the next byte.
    struct Case {
        std::string bytes;
        int32_t capacity;
        int32_t result;
        const char* text;
        int next;  // the byte the stream gives after the call
    } cases[] = {
        {"xx<abc>yy", 16, 0, "abc", 'y'},
        {"<>", 16, 0, "", EOF},
        {"no start", 16, -2, "", EOF},
        {"<unterminated", 16, -2, "unterminated", EOF},
        {"<abcdef>", 4, -2, "abc", 'd'},
        // A full buffer stops before the end character, which stays unread.
        {"<abc>", 4, -2, "abc", '>'},
        {"<ab>c", 4, 0, "ab", 'c'},
        {std::string("<a\xFF" "b>", 5), 16, 0, "a\xFF" "b", EOF},
    };
    int index = 0;
    for (const Case& c : cases) {
        std::string name = std::string("d").append(std::to_string(index++));
        put(name, c.bytes);
        FILE* file = fopen(roots.program.file(name).c_str(), "rb");
        ASSERT_NE(file, nullptr);
        char buffer[16];
        // Filling with 'Z' shows that the zero is written on every result, failures included.
        memset(buffer, 'Z', sizeof buffer);
        EXPECT_EQ(VylFileUtils::readDelimited(file, '<', '>', buffer, c.capacity), c.result) << name;
        EXPECT_STREQ(buffer, c.text) << name;
        EXPECT_EQ(fgetc(file), c.next) << name;
        // A null buffer or a zero capacity gives -1.
        EXPECT_EQ(VylFileUtils::readDelimited(file, '<', '>', nullptr, 4), -1);
        EXPECT_EQ(VylFileUtils::readDelimited(file, '<', '>', buffer, 0), -1);
        fclose(file);
    }
    char buffer[4];
    EXPECT_EQ(VylFileUtils::readDelimited(nullptr, '<', '>', buffer, 4), -1);
}

}  // namespace
