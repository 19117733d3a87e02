/*
 * Exercises the VylUtils helpers through their public calls, one TEST per family: hashing, byte
 * and frequency formatting, time conversion and formatting, bit strings, GL name tables, ASCII
 * case conversion, version handling, prefix and suffix tests, stable sorts, small arithmetic
 * helpers, matrix decomposition and digit mapping. Most expectations are exact values, so they pin
 * down rounding, saturation and the return codes for null, empty or oversized input. The file-hash
 * case writes through TempRoots into the folder that the PROGDIR: prefix resolves to, and it needs
 * roots.ok() before any write.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/VylUtils.h"
#include "math/VylPoint3F.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(VylUtils, HashString)
{
    // An empty string yields the seed 5381. Each byte then multiplies the hash by 33 and adds the
    // byte, so "a" is 5381*33+97 = 177670 and "ab" is 177670*33+98 = 5863208, which the
    // std::string overload must match.
    EXPECT_EQ(VylUtils::hashString(""), 5381u);
    EXPECT_EQ(VylUtils::hashString("a"), 177670u);
    EXPECT_EQ(VylUtils::hashString("ab"), 5863208u);
    EXPECT_EQ(VylUtils::hashString(std::string("ab")), 5863208u);
    // Bytes count as unsigned: 0xE9 adds 233, not -23.
    EXPECT_EQ(VylUtils::hashString("\xE9"), 5381u * 33u + 233u);
    // Wraps in 32 bits without undefined behaviour.
    uint32_t expected = 5381;
    // Recomputes the same recurrence in uint32_t, whose arithmetic wraps modulo 2^32, so the
    // expected value is what a wrapping implementation has to produce.
    for (char c : std::string("PROGDIR:data/meshes/a_rather_long_mesh_name.vms")) {
        expected = expected * 33u + static_cast<unsigned char>(c);
    }
    EXPECT_EQ(VylUtils::hashString("PROGDIR:data/meshes/a_rather_long_mesh_name.vms"), expected);
    // A null pointer hashes to 0, which is distinct from the 5381 of an empty string.
    EXPECT_EQ(VylUtils::hashString(nullptr), 0u);
}

TEST(VylUtils, HashTextAndFileSkipLineEnds)
{
    // 96354 equals 97*31*31 + 98*31 + 99, the bytes of "abc" as a base-31 sum. Empty text, null
    // and an empty std::string all answer -1 rather than a hash.
    EXPECT_EQ(VylUtils::hashText("abc"), 96354);
    EXPECT_EQ(VylUtils::hashText(""), -1);
    EXPECT_EQ(VylUtils::hashText(nullptr), -1);
    // CR and LF are skipped, so text with either kind of line end hashes like the joined letters.
    // The std::string "ab\0c" also gives 96354, so the embedded NUL does not change the result.
    EXPECT_EQ(VylUtils::hashText("a\r\nb\nc"), VylUtils::hashText("abc"));
    EXPECT_EQ(VylUtils::hashText(std::string("ab\0c", 4)), 96354);
    EXPECT_EQ(VylUtils::hashText(std::string()), -1);
    std::string longText(1000, 'z');
    // A thousand bytes must still stay at or below 0xFFFFFF, so long input cannot push the value
    // past 24 bits.
    EXPECT_LE(VylUtils::hashText(longText), 0xFFFFFF);

    TempRoots roots;
    ASSERT_TRUE(roots.ok());
    // The file holds "a\r\nbc\n"; with line ends skipped, its content hashes as "abc".
    ASSERT_TRUE(roots.program.write("a.txt", "a\r\nbc\n"));
    EXPECT_EQ(VylUtils::hashFile("PROGDIR:a.txt"), 96354);
    EXPECT_EQ(VylUtils::hashFile(std::string("PROGDIR:a.txt")), 96354);
    // A missing file answers 0, not the -1 that empty text gives.
    EXPECT_EQ(VylUtils::hashFile("PROGDIR:missing"), 0);
}

TEST(VylUtils, ScaledFormatting)
{
    // Counts below 1024 print as whole bytes. From 1024 on, each unit is a factor of 1024 with two
    // decimals, so 1536 is 1.50 KB, and UINT64_MAX, just under 2^64 = 16 * 2^60, is 16.00 EB.
    EXPECT_EQ(VylUtils::formatBytes(0), "0 B");
    EXPECT_EQ(VylUtils::formatBytes(512), "512 B");
    EXPECT_EQ(VylUtils::formatBytes(1024), "1.00 KB");
    EXPECT_EQ(VylUtils::formatBytes(1536), "1.50 KB");
    EXPECT_EQ(VylUtils::formatBytes(3ull << 30), "3.00 GB");
    EXPECT_EQ(VylUtils::formatBytes(UINT64_MAX), "16.00 EB");
    // Frequencies step by 1000 instead: 999 stays in Hz, and 2500000 is 2.50 MHz.
    EXPECT_EQ(VylUtils::formatFrequency(999), "999 Hz");
    EXPECT_EQ(VylUtils::formatFrequency(2500000), "2.50 MHz");
}

TEST(VylUtils, MillisecondConversions)
{
    // secondsToMilliseconds truncates, so 1.9999 gives 1999. It also clamps: negatives and NaN go
    // to 0, and anything past 32 bits goes to UINT32_MAX. 3000000 s = 3e9 ms still fits below
    // 4294967295.
    EXPECT_EQ(VylUtils::secondsToMilliseconds(1.9999), 1999u);
    EXPECT_EQ(VylUtils::secondsToMilliseconds(3000000.0), 3000000000u);
    EXPECT_EQ(VylUtils::secondsToMilliseconds(-2.5), 0u);
    EXPECT_EQ(VylUtils::secondsToMilliseconds(1e12), UINT32_MAX);
    EXPECT_EQ(VylUtils::secondsToMilliseconds(std::numeric_limits<double>::quiet_NaN()), 0u);
    // The expected double is not exactly 1.0, and EXPECT_EQ compares exactly, so any change in how
    // the conversion is computed shows up here.
    EXPECT_EQ(VylUtils::millisecondsToSeconds(1000), 1.0000000474974513);
    EXPECT_EQ(VylUtils::millisecondsToSeconds(0), 0.0);
    // What the data-file writers store: the nearest whole millisecond.
    EXPECT_EQ(VylUtils::roundedMilliseconds(1001 / 1000.0), 1001u);
    EXPECT_EQ(VylUtils::roundedMilliseconds(1.9996), 2000u);
    EXPECT_EQ(VylUtils::roundedMilliseconds(-2.5), 0u);
    EXPECT_EQ(VylUtils::roundedMilliseconds(1e12), UINT32_MAX);
    EXPECT_EQ(VylUtils::roundedMilliseconds(std::numeric_limits<double>::quiet_NaN()), 0u);
}

TEST(VylUtils, SplittingTimes)
{
    // The outputs start at 9, so each expectation proves the call wrote that field. 125.25 s
    // splits into 2 min, 5 s and 250 ms.
    uint32_t minutes = 9;
    uint8_t seconds = 9;
    uint16_t milliseconds = 9;
    VylUtils::splitSeconds(125.25, &minutes, &seconds, &milliseconds);
    EXPECT_EQ(minutes, 2u);
    EXPECT_EQ(seconds, 5);
    EXPECT_EQ(milliseconds, 250);
    // The millisecond output is optional; 59.5 s gives 0 min and 59 s, with the half second
    // dropped.
    VylUtils::splitSeconds(59.5, &minutes, &seconds);
    EXPECT_EQ(minutes, 0u);
    EXPECT_EQ(seconds, 59);
    // A negative time zeros all three fields.
    VylUtils::splitSeconds(-3.7, &minutes, &seconds, &milliseconds);
    EXPECT_EQ(minutes, 0u);
    EXPECT_EQ(seconds, 0);
    EXPECT_EQ(milliseconds, 0);

    // Times beyond the largest whole second saturate; NaN counts as nothing.
    struct Case {
        double time;
        uint32_t minutes;
        uint8_t seconds;
        uint16_t milliseconds;
    } extremes[] = {
        {1e30, 71582788u, 15, 0},
        {std::numeric_limits<double>::infinity(), 71582788u, 15, 0},
        {-std::numeric_limits<double>::infinity(), 0u, 0, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0u, 0, 0},
    };
    // 71582788 min 15 s is 71582788*60+15 = 4294967295 s, which is UINT32_MAX. So 1e30 and
    // +infinity clamp to the largest whole-second count, while -infinity and NaN give zeros.
    for (const Case& c : extremes) {
        VylUtils::splitSeconds(c.time, &minutes, &seconds, &milliseconds);
        EXPECT_EQ(minutes, c.minutes) << c.time;
        EXPECT_EQ(seconds, c.seconds) << c.time;
        EXPECT_EQ(milliseconds, c.milliseconds) << c.time;
    }

    int32_t m = 0, s = 0, ms = 0;
    // 65007 ms is 1 min (60000 ms), 5 s (5000 ms) and 7 ms.
    VylUtils::splitMilliseconds(65007, &m, &s, &ms);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(s, 5);
    EXPECT_EQ(ms, 7);
}

TEST(VylUtils, FormattingTimes)
{
    struct Case {
        int32_t minutes, seconds, milliseconds;
        const char* text;
    } cases[] = {
        {1, 5, 7, "1:05.007"}, {1, 5, -1, "1:05"},   {12, 30, 45, "12:30.045"},
        {0, 9, 999, "0:09.999"}, {3, 10, 0, "3:10.000"},
    };
    // Each case runs through both the std::string and the char-buffer overloads, which must agree.
    // Minutes print unpadded, seconds with two digits and milliseconds with three; -1 milliseconds
    // leaves off the fraction.
    for (const Case& c : cases) {
        std::string text;
        VylUtils::formatTime(c.minutes, c.seconds, c.milliseconds, &text);
        EXPECT_EQ(text, c.text);
        char buffer[32];
        VylUtils::formatTime(c.minutes, c.seconds, c.milliseconds, buffer, sizeof buffer);
        EXPECT_STREQ(buffer, c.text);
    }
    char small[4];
    // A 4-byte buffer keeps three characters and the terminator, so "1:05.007" is cut to "1:0".
    VylUtils::formatTime(1, 5, 7, small, sizeof small);
    EXPECT_STREQ(small, "1:0");
    std::string text;
    // The two-number form has no fraction. The single-number form takes total milliseconds and
    // splits them, turning 65007 into 1:05.007.
    VylUtils::formatTime(1, 5, &text);
    EXPECT_EQ(text, "1:05");
    VylUtils::formatTime(65007, &text);
    EXPECT_EQ(text, "1:05.007");
}

TEST(VylUtils, FormattingMinutes)
{
    struct Case {
        int32_t seconds;
        const char* text;
    } cases[] = {{65, "01:05"}, {600, "10:00"}, {6000, "100:00"}, {599, "09:59"}, {0, "00:00"}, {6000000, "100000"}};
    // Minutes are padded to two digits and may grow, so 6000 s prints "100:00". 6000000 s is
    // 100000 minutes, and the text is then just those six digits, which with the terminator fill
    // the 7-byte buffer exactly.
    for (const Case& c : cases) {
        // Each string starts non-empty to show that the call replaces the text rather than
        // appending to it.
        std::string text = "old";
        VylUtils::formatMinutes(c.seconds, &text);
        EXPECT_EQ(text, c.text) << c.seconds;
        char buffer[7];
        VylUtils::formatMinutes(c.seconds, buffer);
        EXPECT_STREQ(buffer, c.text) << c.seconds;
    }
    std::string text = "unchanged";
    // A negative count leaves the output untouched.
    VylUtils::formatMinutes(-1, &text);
    EXPECT_EQ(text, "unchanged");
}

TEST(VylUtils, BitsLowestFirst)
{
    // Bits come out lowest first. 6 is binary 110, so bit 0 is 0, bits 1 and 2 are 1 and bit 3 is
    // 0, giving "0110".
    EXPECT_EQ(VylUtils::bitsToString(6, 4), "0110");
    EXPECT_EQ(VylUtils::bitsToString(1, 1), "1");
    // Positions past the 32 bits of the value print as '0'. A count of zero or below gives an
    // empty string.
    EXPECT_EQ(VylUtils::bitsToString(0xFFFFFFFFu, 34), std::string(32, '1') + "00");
    EXPECT_EQ(VylUtils::bitsToString(5, 0), "");
    EXPECT_EQ(VylUtils::bitsToString(5, -3), "");
}

TEST(VylUtils, GLNameTables)
{
    const char* primitives[] = {"GL_POINTS", "GL_LINES", "GL_LINE_LOOP", "GL_LINE_STRIP", "GL_TRIANGLES",
                                "GL_TRIANGLE_STRIP", "GL_TRIANGLE_FAN", "GL_QUADS", "GL_QUAD_STRIP", "GL_POLYGON"};
    // Primitive codes 0 to 9 map both ways to their OpenGL names.
    for (uint32_t code = 0; code < 10; ++code) {
        EXPECT_STREQ(VylUtils::primitiveName(code), primitives[code]);
        EXPECT_EQ(VylUtils::primitiveFromName(primitives[code]), code);
    }
    // An unknown code falls back to GL_POINTS. Name lookup is case-sensitive: lower-case or null
    // names give 0, the code of GL_POINTS.
    EXPECT_STREQ(VylUtils::primitiveName(12), "GL_POINTS");
    EXPECT_EQ(VylUtils::primitiveFromName("gl_lines"), 0u);
    EXPECT_EQ(VylUtils::primitiveFromName(nullptr), 0u);

    struct Type {
        uint32_t code;
        const char* name;
        int32_t size;
    } types[] = {
        {0x1400, "GL_BYTE", 1}, {0x1401, "GL_UNSIGNED_BYTE", 1}, {0x1402, "GL_SHORT", 2},
        {0x1403, "GL_UNSIGNED_SHORT", 2}, {0x1404, "GL_INT", 4}, {0x1405, "GL_UNSIGNED_INT", 4},
        {0x1406, "GL_FLOAT", 4}, {0x1407, "GL_2_BYTES", 2}, {0x1408, "GL_3_BYTES", 3},
        {0x1409, "GL_4_BYTES", 4}, {0x140A, "GL_DOUBLE", 8},
    };
    // Data types run from 0x1400 to 0x140A; each name maps back to its code and to a size in
    // bytes.
    for (const Type& t : types) {
        EXPECT_STREQ(VylUtils::dataTypeName(t.code), t.name);
        EXPECT_EQ(VylUtils::dataTypeFromName(t.name), t.code);
        EXPECT_EQ(VylUtils::dataTypeSize(t.code), t.size);
    }
    // Outside that range the name is empty and the size is 0. Lookup by name is case-sensitive,
    // like the primitive lookup.
    EXPECT_EQ(VylUtils::dataTypeFromName("gl_float"), 0u);
    EXPECT_STREQ(VylUtils::dataTypeName(0x13FF), "");
    EXPECT_STREQ(VylUtils::dataTypeName(0x140B), "");
    EXPECT_EQ(VylUtils::dataTypeSize(0x140B), 0);
}

TEST(VylUtils, CaseConversionIsAsciiOnly)
{
    // Only A to Z and a to z change; the non-ASCII bytes of "Ä" and 0xE9 stay as they were. The
    // pointer overloads work in place, and the call accepts a null pointer.
    EXPECT_EQ(VylUtils::toLower(std::string("-Help ÄB")), "-help Äb");
    EXPECT_EQ(VylUtils::toUpper(std::string("x1y\xE9")), "X1Y\xE9");
    std::string text = "MiXeD";
    VylUtils::toLower(&text);
    EXPECT_EQ(text, "mixed");
    VylUtils::toUpper(&text);
    EXPECT_EQ(text, "MIXED");
    char buffer[] = "AbC";
    VylUtils::toLower(buffer);
    EXPECT_STREQ(buffer, "abc");
    VylUtils::toUpper(buffer);
    EXPECT_STREQ(buffer, "ABC");
    VylUtils::toLower(static_cast<char*>(nullptr));
}

TEST(VylUtils, Versions)
{
    EXPECT_EQ(VylUtils::appVersion(true), "2.1.0");
    EXPECT_EQ(VylUtils::engineVersion(false), "4.7.0");
    // Empty and null parts are skipped when joining, and the fourth part is appended without a
    // dot, so "1", "", "3", "b" gives "1.3b".
    EXPECT_EQ(VylUtils::joinVersion("1", "", "3", "b"), "1.3b");
    EXPECT_EQ(VylUtils::joinVersion(nullptr, "2", nullptr, nullptr), "2");

    struct Compare {
        const char* a;
        const char* b;
        int32_t result;
    } compares[] = {
        {"2.1.0", "2.1.1", 1}, {"2.10", "2.9", -1}, {"2.1.0-beta", "2.1", 0}, {"3", "2.99.99", -1},
        {"", "0.0.0", 0},      {nullptr, "1", 1},
    };
    // compareVersions answers 1 when b is newer, -1 when a is newer and 0 when they are equal.
    // Parts compare as numbers, so 2.10 beats 2.9. Missing parts count as 0 and a suffix is
    // ignored, so "2.1.0-beta" equals "2.1" and "" equals "0.0.0". A null a counts as older than
    // "1".
    for (const Compare& c : compares) {
        EXPECT_EQ(VylUtils::compareVersions(c.a, c.b), c.result) << (c.a ? c.a : "null") << " vs " << c.b;
    }

    int32_t major = -1, minor = -1, patch = -1;
    std::string suffix = "old";
    // The underscore separates the patch number like a dot, and the text after the space becomes
    // the suffix. A fourth number also lands in the suffix, and text without a leading number
    // leaves major at 0 and goes wholly to the suffix.
    VylUtils::parseVersion("4.7_1 rc2", &major, &minor, &patch, &suffix);
    EXPECT_EQ(major, 4);
    EXPECT_EQ(minor, 7);
    EXPECT_EQ(patch, 1);
    EXPECT_EQ(suffix, "rc2");
    VylUtils::parseVersion("1.2.3.4", &major, &minor, &patch, &suffix);
    EXPECT_EQ(suffix, "4");
    VylUtils::parseVersion("beta", &major, &minor, &patch, &suffix);
    EXPECT_EQ(major, 0);
    EXPECT_EQ(suffix, "beta");
    // Numbers saturate; the suffix stops at 63 characters.
    VylUtils::parseVersion(("99999999999999.1-" + std::string(200, 'x')).c_str(), &major, nullptr, nullptr, &suffix);
    EXPECT_EQ(major, INT32_MAX);
    EXPECT_EQ(suffix, std::string(63, 'x'));
    // The call must accept all-null arguments.
    VylUtils::parseVersion(nullptr, nullptr, nullptr, nullptr, nullptr);
}

TEST(VylUtils, PrefixAndSuffix)
{
    // Both helpers return 1 or 0. A prefix longer than the text, or a null prefix, gives 0, while
    // an empty suffix matches.
    EXPECT_EQ(VylUtils::startsWith("-config", "-c"), 1);
    EXPECT_EQ(VylUtils::startsWith("-config", std::string("-x")), 0);
    EXPECT_EQ(VylUtils::startsWith("ab", "abc"), 0);
    EXPECT_EQ(VylUtils::startsWith("ab", static_cast<const char*>(nullptr)), 0);
    EXPECT_EQ(VylUtils::endsWith("cube.vms", ".vms"), 1);
    EXPECT_EQ(VylUtils::endsWith("cube.vms", ""), 1);
    EXPECT_EQ(VylUtils::endsWith("vms", "x.vms"), 0);
}

TEST(VylUtils, SortsAreStable)
{
    // sortPairs orders the keys from largest to smallest and moves each payload with its key.
    // Equal keys keep their input order, so the two 3s keep payloads 11 then 13, and the two 1s
    // keep 10 then 14.
    float keys[] = {1.0f, 3.0f, 2.0f, 3.0f, 1.0f};
    uint32_t payload[] = {10, 11, 12, 13, 14};
    EXPECT_EQ(VylUtils::sortPairs(keys, payload, 5), 0);
    EXPECT_EQ(std::vector<float>(keys, keys + 5), (std::vector<float>{3, 3, 2, 1, 1}));
    EXPECT_EQ(std::vector<uint32_t>(payload, payload + 5), (std::vector<uint32_t>{11, 13, 12, 10, 14}));

    int32_t ints[] = {5, -1, 5, 0};
    int32_t tags[] = {0, 1, 2, 3};
    // The pair sorts reorder both arrays. After the ascending call, ints hold {-1, 0, 5, 5}; the
    // descending call starts from there, which is why its tags come out 0, 2, 3, 1.
    EXPECT_EQ(VylUtils::sortIntPairsAscending(ints, tags, 4), 0);
    EXPECT_EQ(std::vector<int32_t>(tags, tags + 4), (std::vector<int32_t>{1, 3, 0, 2}));
    EXPECT_EQ(VylUtils::sortIntPairsDescending(ints, tags, 4), 0);
    EXPECT_EQ(std::vector<int32_t>(tags, tags + 4), (std::vector<int32_t>{0, 2, 3, 1}));
    EXPECT_EQ(VylUtils::sortIntsDescending(ints, 4), 0);
    EXPECT_EQ(std::vector<int32_t>(ints, ints + 4), (std::vector<int32_t>{5, 5, 0, -1}));
    EXPECT_EQ(VylUtils::sortIntsAscending(ints, 4), 0);
    EXPECT_EQ(std::vector<int32_t>(ints, ints + 4), (std::vector<int32_t>{-1, 0, 5, 5}));
    float floats[] = {0.5f, -2.0f, 9.0f};
    EXPECT_EQ(VylUtils::sortFloatsAscending(floats, 3), 0);
    EXPECT_EQ(std::vector<float>(floats, floats + 3), (std::vector<float>{-2.0f, 0.5f, 9.0f}));
    EXPECT_EQ(VylUtils::sortFloatsDescending(floats, 3), 0);
    EXPECT_EQ(floats[0], 9.0f);

    // The sorts answer 0 on success. These calls show -1 for a zero or negative count and for a
    // null key, payload or value array.
    EXPECT_EQ(VylUtils::sortPairs(keys, payload, 0), -1);
    EXPECT_EQ(VylUtils::sortPairs(nullptr, payload, 2), -1);
    EXPECT_EQ(VylUtils::sortPairs(keys, nullptr, 2), -1);
    EXPECT_EQ(VylUtils::sortIntsAscending(nullptr, 2), -1);
    EXPECT_EQ(VylUtils::sortIntPairsAscending(ints, tags, -4), -1);
}

TEST(VylUtils, ArithmeticHelpers)
{
    // approach moves the value toward the target by at most the step and answers 1 when it moved:
    // first from 0 to 0.75, then from 0.75 to 1 (only 0.25 was left), then 0 once the value is
    // there. A step larger than the gap lands exactly on the target, and a zero or negative step
    // does nothing.
    EXPECT_EQ(VylUtils::divide(1.0f, 4.0f), 0.25f);
    EXPECT_EQ(VylUtils::multiply(1.5f, 4.0f), 6.0f);
    float value = 0.0f;
    EXPECT_EQ(VylUtils::approach(&value, 1.0f, 0.75f), 1);
    EXPECT_EQ(value, 0.75f);
    EXPECT_EQ(VylUtils::approach(&value, 1.0f, 0.75f), 1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(VylUtils::approach(&value, 1.0f, 0.75f), 0);
    EXPECT_EQ(VylUtils::approach(&value, -1.0f, 5.0f), 1);
    EXPECT_EQ(value, -1.0f);
    EXPECT_EQ(VylUtils::approach(&value, 3.0f, 0.0f), 0);
    EXPECT_EQ(VylUtils::approach(&value, 3.0f, -1.0f), 0);
    // lerpClamped clamps the fraction to [0, 1], so -1 gives the start, 7 gives the end, and 0.5
    // gives the midpoint 3.
    EXPECT_EQ(VylUtils::lerpClamped(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(VylUtils::lerpClamped(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_EQ(VylUtils::lerpClamped(2.0f, 4.0f, 7.0f), 4.0f);
    EXPECT_NEAR(VylUtils::focalLength(static_cast<float>(M_PI / 2)), 16.0f, 1e-5f);
}

TEST(VylUtils, MatrixToEuler)
{
    // A rotation of 90 degrees about z and a translation.
    const float matrix[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1};
    // The matrix is column-major. Elements 12 to 14 hold the translation (5, 6, 7), and the first
    // column (0, 1, 0) is the x axis turned onto y, which is a 90-degree turn about z. Rotations
    // come back in degrees.
    VylPoint3F position, rotation;
    VylUtils::matrixToEuler(&position, &rotation, matrix);
    EXPECT_TRUE(position.equals(VylPoint3F(5, 6, 7)));
    EXPECT_NEAR(rotation.z(), 90.0f, 1e-4f);
    EXPECT_NEAR(rotation.y(), 0.0f, 1e-4f);
    EXPECT_NEAR(rotation.x(), 0.0f, 1e-4f);
    // A sine just past 1 from rounding is held to 90 degrees.
    const float pastOne[16] = {1, 0, 0, 0, 0, 1, 0, 0, 1.0000001f, 0, 1, 0, 0, 0, 0, 1};
    // The position output may be null when only the rotation is wanted. Element 8 carries the sine
    // that is just past 1.
    VylUtils::matrixToEuler(nullptr, &rotation, pastOne);
    EXPECT_FLOAT_EQ(rotation.y(), 90.0f);
    VylPoint3F only;
    // translationOf reads the same three elements 12 to 14.
    VylUtils::translationOf(&only, matrix);
    EXPECT_TRUE(only.equals(VylPoint3F(5, 6, 7)));
}

TEST(VylUtils, MapDigits)
{
    char output[8] = "junk";
    // Each digit is replaced by the table entry at its value, and other characters are copied
    // unchanged, so "2024" becomes c, a, c, e and "1:2" becomes "B:C".
    EXPECT_EQ(VylUtils::mapDigits("2024", output, sizeof output, "abcdefghij"), 0);
    EXPECT_STREQ(output, "cace");
    EXPECT_EQ(VylUtils::mapDigits("1:2", output, sizeof output, "ABCDEFGHIJ"), 0);
    EXPECT_STREQ(output, "B:C");
    // The error codes are -2 for a table shorter than ten entries, -3 for empty input and -4 when
    // the result and its terminator do not fit (eight digits need nine bytes). Null input or
    // output gives -1. Empty and oversized input leave the output as an empty string.
    EXPECT_EQ(VylUtils::mapDigits("1", output, sizeof output, "abc"), -2);
    EXPECT_EQ(VylUtils::mapDigits("", output, sizeof output, "abcdefghij"), -3);
    EXPECT_STREQ(output, "");
    EXPECT_EQ(VylUtils::mapDigits("12345678", output, sizeof output, "abcdefghij"), -4);
    EXPECT_STREQ(output, "");
    EXPECT_EQ(VylUtils::mapDigits(nullptr, output, sizeof output, "abcdefghij"), -1);
    EXPECT_EQ(VylUtils::mapDigits("1", nullptr, 8, "abcdefghij"), -1);
}

}  // namespace
