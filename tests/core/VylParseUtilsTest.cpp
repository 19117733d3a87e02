/*
 * Tests the static JSON helpers of VylParseUtils on cJSON trees built and printed through the
 * jsontext helpers. In most readers a wrongly shaped item yields a negative code and leaves the
 * output untouched, while a well-shaped item overwrites only the parts it supplies. Tables of
 * inputs pin down each code and result for headers, pixel formats, font styles, points, colours,
 * lengths, number splitting and integers. The lengths test changes the shared device pixel scale
 * and restores it at the end.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/VylDeviceInfo.h"
#include "core/VylParseUtils.h"
#include "math/VylColor4F.h"
#include "math/VylPoint2F.h"
#include "math/VylPoint3F.h"
#include "support/JsonText.h"

namespace {

using jsontext::parse;
using jsontext::print;

TEST(VylParseUtils, HeaderIsWrittenFirstAndReadBack)
{
    cJSON* document = cJSON_CreateObject();
    EXPECT_EQ(VylParseUtils::setDataType(document, "VYLMSH"), 0);
    EXPECT_EQ(VylParseUtils::setVersion(document, "2.0"), 0);
    EXPECT_EQ(VylParseUtils::setDataType(document, ""), -1);
    EXPECT_EQ(VylParseUtils::setVersion(document, nullptr), -1);
    EXPECT_EQ(VylParseUtils::setDataType(nullptr, "X"), -1);
    // Both keys sit in one "vyl_info" object in the order written. The failed calls above added
    // nothing.
    EXPECT_EQ(print(document), "{\"vyl_info\":{\"data_type\":\"VYLMSH\",\"version\":\"2.0\"}}");

    char buffer[8] = "unset";
    EXPECT_EQ(VylParseUtils::getDataType(document, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "VYLMSH");
    EXPECT_EQ(VylParseUtils::getVersion(document, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "2.0");
    // Never past the caller's buffer: "VYLMSH" needs seven bytes.
    char small[6] = "keep";
    EXPECT_EQ(VylParseUtils::getDataType(document, small, sizeof small), -4);
    EXPECT_STREQ(small, "keep");
    EXPECT_EQ(VylParseUtils::getDataType(document, nullptr, 8), -1);
    EXPECT_EQ(VylParseUtils::getDataType(nullptr, buffer, sizeof buffer), -1);
    cJSON_Delete(document);
}

TEST(VylParseUtils, HeaderReadingCodes)
{
    struct Case {
        const char* json;
        int32_t result;
        const char* buffer;
    } cases[] = {
        {"{}", 0, "unset"},
        {"{\"VYL_INFO\":{\"DATA_TYPE\":\"VYLSCN\"}}", 0, "VYLSCN"},
        {"{\"vyl_info\":{}}", -2, "unset"},
        {"{\"vyl_info\":{\"data_type\":3}}", -2, "unset"},
        {"{\"vyl_info\":{\"data_type\":\"\"}}", -3, ""},
        {"{\"vyl_info\":7}", -2, "unset"},
    };
    // A document without vyl_info answers 0 and leaves the buffer alone, and keys match in any
    // case. A header lacking a string data_type, or a vyl_info that is not an object, answers -2.
    // An empty data_type answers -3 yet still writes the empty text.
    for (const Case& c : cases) {
        cJSON* document = parse(c.json);
        char buffer[16] = "unset";
        EXPECT_EQ(VylParseUtils::getDataType(document, buffer, sizeof buffer), c.result) << c.json;
        EXPECT_STREQ(buffer, c.buffer) << c.json;
        cJSON_Delete(document);
    }
    // The caller's capacity bounds the copy: a text that does not fit with
    // its zero leaves the buffer as it was.
    cJSON* header = parse("{\"vyl_info\":{\"data_type\":\"VYLSCN\",\"version\":\"2.0\"}}");
    char small[8] = "unset";
    // VYLSCN has six characters, so the copy needs seven bytes with its zero: capacity 6 gives -4
    // and capacity 7 fits.
    EXPECT_EQ(VylParseUtils::getDataType(header, small, 6), -4);
    EXPECT_STREQ(small, "unset");
    EXPECT_EQ(VylParseUtils::getDataType(header, small, 7), 0);
    EXPECT_STREQ(small, "VYLSCN");
    // Likewise "2.0" needs 4 bytes. After the -4 the buffer still holds VYLSCN from the previous
    // read.
    EXPECT_EQ(VylParseUtils::getVersion(header, small, 3), -4);
    EXPECT_STREQ(small, "VYLSCN");
    EXPECT_EQ(VylParseUtils::getVersion(header, small, 4), 0);
    EXPECT_STREQ(small, "2.0");
    EXPECT_EQ(VylParseUtils::getVersion(header, small, 0), -1);
    EXPECT_EQ(VylParseUtils::getVersion(header, nullptr, 4), -1);
    EXPECT_EQ(VylParseUtils::getVersion(nullptr, small, 4), -1);
    cJSON_Delete(header);

    cJSON* bad = parse("{\"vyl_info\":\"text\"}");
    EXPECT_EQ(VylParseUtils::setDataType(bad, "X"), -1);
    cJSON_Delete(bad);
}

TEST(VylParseUtils, PixelFormats)
{
    struct Case {
        const char* name;
        int32_t code;
    } cases[] = {{"default", 0}, {"rgba", 1}, {"rgb", 2}, {"gray_alpha", 3}, {"gray", 4}, {"alpha", 5},
                 {"RGBA", 9}, {"", 9}, {nullptr, 9}};
    // Names match exactly. "RGBA" in capitals, an empty name and a null name all give the fallback
    // passed as the second argument.
    for (const Case& c : cases) {
        EXPECT_EQ(VylParseUtils::pixelFormatFromName(c.name, 9), c.code) << (c.name ? c.name : "null");
    }
    // Each code from 1 to 5 has a name that reads back to the same code.
    for (int32_t code = 1; code <= 5; ++code) {
        EXPECT_EQ(VylParseUtils::pixelFormatFromName(VylParseUtils::pixelFormatName(code), -1), code);
    }
    EXPECT_STREQ(VylParseUtils::pixelFormatName(0), "default");
    // Codes outside the known range, above or below, are named "default", the same as 0.
    EXPECT_STREQ(VylParseUtils::pixelFormatName(6), "default");
    EXPECT_STREQ(VylParseUtils::pixelFormatName(-1), "default");
    cJSON* name = cJSON_CreateString("gray");
    cJSON* number = cJSON_CreateNumber(2);
    EXPECT_EQ(VylParseUtils::pixelFormatFromJSON(name, 7), 4);
    // pixelFormatFromJSON accepts only a string. A number, even a valid code, and a null item both
    // give the fallback.
    EXPECT_EQ(VylParseUtils::pixelFormatFromJSON(number, 7), 7);
    EXPECT_EQ(VylParseUtils::pixelFormatFromJSON(nullptr, 7), 7);
    cJSON_Delete(name);
    cJSON_Delete(number);
}

TEST(VylParseUtils, FontStyles)
{
    struct Case {
        const char* json;
        uint32_t flags;
    } cases[] = {
        {"[]", 1},
        {"[\"bold\", \"plain\"]", 2},
        {"[\"monospace\", \"proportional\"]", 33},
        {"[\"italic\", 4, \"underline\", \"Bold\"]", 12},
        {"3", 0},
        {"{}", 0},
    };
    // The expected flags are compared as whole numbers. Non-array items, such as a number or an
    // object, give 0, the same as a null item.
    for (const Case& c : cases) {
        cJSON* item = parse(c.json);
        EXPECT_EQ(VylParseUtils::fontStyleFromJSON(item), c.flags) << c.json;
        cJSON_Delete(item);
    }
    EXPECT_EQ(VylParseUtils::fontStyleFromJSON(nullptr), 0u);

    cJSON* array = VylParseUtils::fontStyleToJSON(1 | 2 | 16 | 32);
    EXPECT_EQ(print(array), "[\"bold\",\"proportional\"]");
    cJSON_Delete(array);
    array = VylParseUtils::fontStyleToJSON(0);
    EXPECT_EQ(print(array), "[\"plain\"]");
    cJSON_Delete(array);
}

TEST(VylParseUtils, Points)
{
    struct Case {
        const char* json;
        int32_t result;
        float x, y, z;
    } cases[] = {
        {"[1, 2, 3, 4]", 0, 1, 2, 3},
        {"[1.5, \"a\", -3]", 0, 1.5f, 0, -3},
        {"[7]", 0, 7, 9, 9},
        {"[]", 0, 9, 9, 9},
        {"{\"x\": 1}", -1, 9, 9, 9},
        {"5", -1, 9, 9, 9},
    };
    // Array elements fill x, y and z in order. A fourth element is ignored, a non-number becomes 0
    // (the "a" gives y 0), and missing elements leave the starting 9. A non-array answers -1 and
    // changes nothing. The same table checks readPoint2F on x and y.
    for (const Case& c : cases) {
        cJSON* item = parse(c.json);
        VylPoint3F point(9, 9, 9);
        EXPECT_EQ(VylParseUtils::readPoint3F(item, &point), c.result) << c.json;
        EXPECT_TRUE(point.equals(VylPoint3F(c.x, c.y, c.z))) << c.json;
        VylPoint2F flat(9, 9);
        EXPECT_EQ(VylParseUtils::readPoint2F(item, &flat), c.result) << c.json;
        EXPECT_TRUE(flat.equals(c.x, c.y)) << c.json;
        cJSON_Delete(item);
    }
    EXPECT_EQ(VylParseUtils::readPoint3F(nullptr, nullptr), -1);

    cJSON* array = cJSON_CreateArray();
    VylPoint3F point(1, -2.5f, 3);
    // writePoint3F appends the three coordinates to an existing array. A null point or an object
    // as target answers -1.
    EXPECT_EQ(VylParseUtils::writePoint3F(array, &point), 0);
    EXPECT_EQ(print(array), "[1,-2.5,3]");
    EXPECT_EQ(VylParseUtils::writePoint3F(array, nullptr), -1);
    cJSON* object = cJSON_CreateObject();
    EXPECT_EQ(VylParseUtils::writePoint3F(object, &point), -1);
    cJSON_Delete(object);
    cJSON_Delete(array);
}

TEST(VylParseUtils, Colours)
{
    struct Case {
        const char* json;
        int32_t result;
        VylColor4F color;
    } cases[] = {
        {"[1, 0, 0]", 0, VylColor4F(1, 0, 0, 1)},
        {"[1, 0]", 0, VylColor4F(1, 0, 0.5f, 0.5f)},
        {"[0.25, 0.5, 0.75, 0]", 0, VylColor4F(0.25f, 0.5f, 0.75f, 0)},
        {"\"#FF0000\"", 0, VylColor4F(1, 0, 0, 1)},
        {"3", -2, VylColor4F(0.5f, 0.5f, 0.5f, 0.5f)},
    };
    // Three components set alpha to 1, while two leave both blue and alpha at their starting 0.5.
    // A hex string such as "#FF0000" reads as opaque red. A plain number answers -2 and leaves the
    // colour untouched.
    for (const Case& c : cases) {
        cJSON* item = parse(c.json);
        VylColor4F color(0.5f, 0.5f, 0.5f, 0.5f);
        EXPECT_EQ(VylParseUtils::readColor(item, &color), c.result) << c.json;
        EXPECT_TRUE(color.equals(&c.color)) << c.json << ": " << color.hexString("#");
        cJSON_Delete(item);
    }
    VylColor4F color;
    EXPECT_EQ(VylParseUtils::readColor(nullptr, &color), -1);

    cJSON* array = cJSON_CreateArray();
    VylColor4F half(0.5f, 0.25f, 1, 0);
    EXPECT_EQ(VylParseUtils::writeColor(array, &half), 0);
    EXPECT_EQ(print(array), "[0.5,0.25,1,0]");
    EXPECT_EQ(VylParseUtils::writeColor(array, nullptr), -1);
    cJSON_Delete(array);
}

TEST(VylParseUtils, LengthsFollowThePixelScale)
{
    // The device info is a shared instance, so the test saves its pixel scale first and puts it
    // back at the end.
    VylDeviceInfo* device = VylDeviceInfo::instance();
    ASSERT_NE(device, nullptr);
    float scale = device->pixelScale();
    device->setPixelScale(2.0f);
    // At scale 2, "12pt" is 24 pixels, while a bare "12" is taken as pixels already. Going the
    // other way, a bare "24" is 12 points and "12pt" stays 12.
    EXPECT_EQ(VylParseUtils::lengthToPixels("12pt"), 24.0f);
    EXPECT_EQ(VylParseUtils::lengthToPixels("12"), 12.0f);
    EXPECT_EQ(VylParseUtils::lengthToPoints("24"), 12.0f);
    EXPECT_EQ(VylParseUtils::lengthToPoints("12pt"), 12.0f);
    std::string prefix;
    // Text before the number comes back as the prefix, and spaces around the unit are allowed, so
    // "size 3 pt" is 3 points, which is 6 pixels.
    EXPECT_EQ(VylParseUtils::lengthToPixels("size 3 pt", &prefix), 6.0f);
    EXPECT_EQ(prefix, "size");
    EXPECT_EQ(VylParseUtils::lengthToPixels(nullptr), 0.0f);
    EXPECT_EQ(VylParseUtils::lengthToPoints(nullptr), 0.0f);

    struct Case {
        const char* json;
        float pixels, points;
    } cases[] = {{"5", 5, 5}, {"\"5pt\"", 10, 5}, {"\"8px\"", 8, 4}, {"true", -1, -1}};
    // A JSON number is taken as is in either unit, unlike a bare number string, which counts as
    // pixels. A string with a unit converts. A boolean answers 0 but leaves both outputs at -1.
    for (const Case& c : cases) {
        cJSON* item = parse(c.json);
        float pixels = -1, points = -1;
        EXPECT_EQ(VylParseUtils::readLengthPixels(item, &pixels), 0);
        EXPECT_EQ(VylParseUtils::readLengthPoints(item, &points), 0);
        EXPECT_EQ(pixels, c.pixels) << c.json;
        EXPECT_EQ(points, c.points) << c.json;
        EXPECT_EQ(VylParseUtils::readLengthPixels(item, nullptr), -1);
        cJSON_Delete(item);
    }
    device->setPixelScale(scale);
}

TEST(VylParseUtils, TrimInPlace)
{
    char both[] = " \t\r\n\v\fword  x \n";
    // Trimming works in place and returns the start of the same buffer. The whitespace set covers
    // space, tab, CR, LF, VT and FF, and inner spaces stay.
    EXPECT_EQ(VylParseUtils::trim(both), both);
    EXPECT_STREQ(both, "word  x");
    char left[] = "  a ";
    EXPECT_STREQ(VylParseUtils::trimLeft(left), "a ");
    char right[] = "  a ";
    EXPECT_STREQ(VylParseUtils::trimRight(right), "  a");
    char blank[] = "   ";
    EXPECT_STREQ(VylParseUtils::trim(blank), "");
    EXPECT_EQ(VylParseUtils::trim(nullptr), nullptr);
}

TEST(VylParseUtils, SplitNumber)
{
    struct Case {
        const char* text;
        const char* prefix;
        float number;
        const char* suffix;
    } cases[] = {
        {" width 12.5 pt ", "width", 12.5f, "pt"},
        {"10-20px", "", 10.0f, "px"},
        {"12pt", "", 12.0f, "pt"},
        {"-3.5", "", -3.5f, ""},
        {"size", "size", 0.0f, ""},
        {"", "", 0.0f, ""},
        {"a . b", "a", 0.0f, "b"},
        {"x.5y", "x", 0.5f, "y"},
    };
    // Spaces around prefix and suffix are dropped. In "10-20px" the number is the first one, 10,
    // and the suffix is "px". A lone dot is no number, so "a . b" gives 0, while ".5" in "x.5y"
    // reads as 0.5. Each case answers 0 and overwrites all three outputs, leaving a part empty
    // where it is absent.
    for (const Case& c : cases) {
        std::string prefix = "old", suffix = "old";
        float number = 99.0f;
        EXPECT_EQ(VylParseUtils::splitNumber(c.text, &prefix, &number, &suffix), 0);
        EXPECT_EQ(prefix, c.prefix) << c.text;
        EXPECT_EQ(number, c.number) << c.text;
        EXPECT_EQ(suffix, c.suffix) << c.text;
    }
    std::string prefix = "old", suffix = "old";
    float number = 99.0f;
    // Null text answers 1 but still clears the outputs to empty strings and 0. Every output
    // pointer may be null, as the last call shows.
    EXPECT_EQ(VylParseUtils::splitNumber(nullptr, &prefix, &number, &suffix), 1);
    EXPECT_EQ(prefix, "");
    EXPECT_EQ(suffix, "");
    EXPECT_EQ(number, 0.0f);
    EXPECT_EQ(VylParseUtils::splitNumber("1pt", nullptr, nullptr, nullptr), 0);
}

TEST(VylParseUtils, ReadFloatsStopsAtTheFirstNonNumber)
{
    struct Case {
        const char* json;
        std::vector<float> values;
    } cases[] = {
        {"2.5", {2.5f}},
        {"[1, 2, \"x\", 3]", {1.0f, 2.0f}},
        {"[]", {}},
        {"\"4\"", {}},
    };
    // A single number gives one value. An array is read up to its first non-number, so "x" hides
    // the 3. A numeric string counts as no number. A null output vector is tolerated.
    for (const Case& c : cases) {
        cJSON* item = parse(c.json);
        std::vector<float> values;
        VylParseUtils::readFloats(item, &values);
        EXPECT_EQ(values, c.values) << c.json;
        VylParseUtils::readFloats(item, nullptr);
        cJSON_Delete(item);
    }
}

TEST(VylParseUtils, Uint32ThroughTheDoubleValue)
{
    struct Case {
        const char* json;
        uint32_t value;
    } cases[] = {
        {"4294967295", 4294967295u}, {"3000000000", 3000000000u}, {"12.9", 12u},
        {"-5", 0u},                  {"1e20", 4294967295u},       {"0", 0u},
    };
    // The value goes through the double: 12.9 truncates to 12, negatives clamp to 0, and values
    // past the top, such as 1e20, clamp to 4294967295.
    for (const Case& c : cases) {
        cJSON* item = parse(c.json);
        uint32_t value = 77;
        EXPECT_EQ(VylParseUtils::readUint32(item, &value), 0);
        EXPECT_EQ(value, c.value) << c.json;
        cJSON_Delete(item);
    }
    cJSON* text = cJSON_CreateString("1");
    uint32_t value = 77;
    // Only JSON numbers are read. A numeric string answers -1 and leaves the value at 77.
    EXPECT_EQ(VylParseUtils::readUint32(text, &value), -1);
    EXPECT_EQ(value, 77u);
    cJSON_Delete(text);
}

}  // namespace
