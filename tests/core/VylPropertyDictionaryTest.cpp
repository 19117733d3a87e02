/*
 * These tests cover VylPropertyValue and VylPropertyDictionary, a keyed store of bool, int, float
 * and string values that can be read from and written to cJSON objects. The value tests fix the
 * type codes (-1 none, 0 bool, 1 int, 2 float, 3 string) and how each type converts to bool, int,
 * float and text, including saturating float-to-int conversion. The dictionary tests run through
 * static functions that take the dictionary pointer and cover JSON import filtering, sorted JSON
 * export, setters that replace a key whatever its old type, and copy, which replaces what the out
 * handle held. Each parsed cJSON tree is deleted by the test once it has been read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/VylPropertyDictionary.h"
#include "support/JsonText.h"

namespace {

using jsontext::parse;
using jsontext::print;

TEST(VylPropertyValue, ViewsOfEachType)
{
    VylPropertyValue none;
    VylPropertyValueBool yes(true);
    VylPropertyValueInt seven(-7);
    VylPropertyValueFloat half(2.5f);
    VylPropertyValueString hello("hello");
    // A null string is treated as empty: type string, false, 0 and "" text.
    VylPropertyValueString empty(nullptr);
    struct Case {
        const VylPropertyValue& value;
        int32_t type;
        bool asBool;
        int32_t asInt;
        float asFloat;
        const char* text;
    } cases[] = {
        {none, -1, false, 0, 0.0f, ""},          {yes, 0, true, 1, 1.0f, "1"},
        {seven, 1, true, -7, -7.0f, "-7"},       {half, 2, true, 2, 2.5f, "2.500000"},
        {hello, 3, true, 5, 5.0f, "hello"},      {empty, 3, false, 0, 0.0f, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.type(), c.type);
        EXPECT_EQ(c.value.boolValue(), c.asBool) << c.type;
        EXPECT_EQ(c.value.intValue(), c.asInt) << c.type;
        EXPECT_EQ(c.value.floatValue(), c.asFloat) << c.type;
        EXPECT_EQ(c.value.toString(), c.text) << c.type;
    }
}

// Float to integer truncates toward zero and saturates, with no undefined
// behaviour (this runs under UBSan).
TEST(VylPropertyValue, FloatToIntegerSaturates)
{
    struct Case {
        float value;
        int32_t expected;
    } cases[] = {
        {-2.9f, -2},
        {2.9f, 2},
        {3e9f, INT32_MAX},
        {-3e9f, INT32_MIN},
        {2147483648.0f, INT32_MAX},
        {-2147483648.0f, INT32_MIN},
        {2147483520.0f, 2147483520},
        {std::numeric_limits<float>::infinity(), INT32_MAX},
        {-std::numeric_limits<float>::infinity(), INT32_MIN},
        {std::numeric_limits<float>::quiet_NaN(), INT32_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VylPropertyValueFloat(c.value).intValue(), c.expected) << c.value;
    }
    EXPECT_FALSE(VylPropertyValueFloat(0.0f).boolValue());
    // Large floats print their exact binary value in fixed notation with six decimals, not in
    // exponent form.
    EXPECT_EQ(VylPropertyValueFloat(1e38f).toString(), "99999996802856924650656260769173209088.000000");
}

TEST(VylPropertyDictionary, FromJSONTypes)
{
    cJSON* object = parse("{\"a\": 3, \"b\": 3.5, \"c\": \"x\", \"d\": true, \"e\": null, \"f\": 3.0, "
                          "\"g\": 1e10, \"h\": false, \"i\": [1], \"j\": {}, \"k\": -0.0, \"\": 4}");
    VylPropertyDictionary dictionary;
    EXPECT_EQ(VylPropertyDictionary::fromJSON(&dictionary, object), 0);
    cJSON_Delete(object);
    // Of the 12 keys, 8 are stored: null, the array, the nested object and the empty key are all
    // skipped.
    EXPECT_EQ(VylPropertyDictionary::count(&dictionary), 8);
    EXPECT_EQ(VylPropertyDictionary::equalsInt(&dictionary, "a", 3), 1);
    EXPECT_EQ(VylPropertyDictionary::equalsFloat(&dictionary, "b", 3.5f), 1);
    EXPECT_EQ(VylPropertyDictionary::equalsString(&dictionary, "c", "x"), 1);
    EXPECT_EQ(VylPropertyDictionary::equalsBool(&dictionary, "d", true), 1);
    EXPECT_EQ(VylPropertyDictionary::find(&dictionary, "e"), nullptr);
    // 3.0 and -0.0 have integral values, so they are stored as ints and compare equal to 3 and 0.
    EXPECT_EQ(VylPropertyDictionary::equalsInt(&dictionary, "f", 3), 1);
    // 1e10's integer value saturates and differs, so it is a float.
    EXPECT_EQ(VylPropertyDictionary::equalsFloat(&dictionary, "g", 1e10f), 1);
    EXPECT_EQ(VylPropertyDictionary::equalsBool(&dictionary, "h", false), 1);
    EXPECT_EQ(VylPropertyDictionary::find(&dictionary, "i"), nullptr);
    EXPECT_EQ(VylPropertyDictionary::find(&dictionary, "j"), nullptr);
    EXPECT_EQ(VylPropertyDictionary::equalsInt(&dictionary, "k", 0), 1);
    EXPECT_EQ(VylPropertyDictionary::find(&dictionary, ""), nullptr);
    EXPECT_EQ(VylPropertyDictionary::find(&dictionary, nullptr), nullptr);
    // Wrong type or value.
    EXPECT_EQ(VylPropertyDictionary::equalsInt(&dictionary, "b", 3), 0);
    EXPECT_EQ(VylPropertyDictionary::equalsString(&dictionary, "c", "X"), 0);
    EXPECT_EQ(VylPropertyDictionary::equalsString(&dictionary, "c", nullptr), 0);
    EXPECT_EQ(VylPropertyDictionary::equalsBool(&dictionary, "zz", false), 0);

    cJSON* array = parse("[1]");
    // Only a JSON object is accepted; an array or null answers -1.
    EXPECT_EQ(VylPropertyDictionary::fromJSON(&dictionary, array), -1);
    EXPECT_EQ(VylPropertyDictionary::fromJSON(&dictionary, nullptr), -1);
    cJSON_Delete(array);
}

TEST(VylPropertyDictionary, ToJSONInKeyOrder)
{
    cJSON* object = parse("{\"zeta\": 1, \"Alpha\": \"t\", \"beta\": 2.5, \"alpha\": false, \"n\": -4}");
    // newFromJSON allocates the dictionary, and the caller deletes it.
    VylPropertyDictionary* dictionary = VylPropertyDictionary::newFromJSON(object);
    cJSON_Delete(object);
    ASSERT_NE(dictionary, nullptr);
    cJSON* out = VylPropertyDictionary::toJSON(dictionary);
    // Keys come out sorted by byte value, so "Alpha" precedes "alpha" because upper-case letters
    // sort first.
    EXPECT_EQ(print(out), "{\"Alpha\":\"t\",\"alpha\":false,\"beta\":2.5,\"n\":-4,\"zeta\":1}");
    cJSON_Delete(out);
    delete dictionary;

    VylPropertyDictionary empty;
    out = VylPropertyDictionary::toJSON(&empty);
    EXPECT_EQ(print(out), "{}");
    cJSON_Delete(out);
}

TEST(VylPropertyDictionary, NewFromJSONNeedsAnEntry)
{
    // None of these inputs yields a storable entry, either because the object is empty, every
    // value is skipped, or the input is not an object, so no dictionary is made.
    for (const char* text : {"{}", "{\"a\": null, \"b\": []}", "[1, 2]", "3"}) {
        cJSON* item = parse(text);
        EXPECT_EQ(VylPropertyDictionary::newFromJSON(item), nullptr) << text;
        cJSON_Delete(item);
    }
    EXPECT_EQ(VylPropertyDictionary::newFromJSON(nullptr), nullptr);
}

TEST(VylPropertyDictionary, SettersReplaceAnyType)
{
    VylPropertyDictionary dictionary;
    EXPECT_EQ(VylPropertyDictionary::count(&dictionary), 0);
    VylPropertyDictionary::setString(&dictionary, "k", "text");
    VylPropertyDictionary::setInt(&dictionary, "k", 4);
    // setInt on a key that held a string replaces it, so the key is found only as an int.
    EXPECT_EQ(VylPropertyDictionary::findTyped(&dictionary, "k", VylPropertyValue::TypeString), nullptr);
    EXPECT_NE(VylPropertyDictionary::findTyped(&dictionary, "k", VylPropertyValue::TypeInt), nullptr);
    VylPropertyDictionary::setFloat(&dictionary, "f", 1.5f);
    VylPropertyDictionary::setBool(&dictionary, "b", true);
    // A null string value is stored as an empty string, as the equalsString check against ""
    // confirms.
    VylPropertyDictionary::setString(&dictionary, "s", nullptr);
    // An empty or null key and a null dictionary are ignored, so the count is 4: k, f, b and s.
    VylPropertyDictionary::setInt(&dictionary, "", 1);
    VylPropertyDictionary::setInt(&dictionary, nullptr, 1);
    VylPropertyDictionary::setInt(nullptr, "x", 1);
    EXPECT_EQ(VylPropertyDictionary::count(&dictionary), 4);
    EXPECT_EQ(VylPropertyDictionary::equalsString(&dictionary, "s", ""), 1);
    VylPropertyDictionary::remove(&dictionary, "f");
    // Removing a missing key is a no-op, so only "f" is gone.
    VylPropertyDictionary::remove(&dictionary, "missing");
    EXPECT_EQ(VylPropertyDictionary::count(&dictionary), 3);
    VylPropertyDictionary::clear(&dictionary);
    EXPECT_EQ(VylPropertyDictionary::count(&dictionary), 0);
    VylPropertyDictionary::setInt(&dictionary, "again", 1);
    // After destroy the dictionary reads as empty, and create makes it usable again.
    VylPropertyDictionary::destroy(&dictionary);
    EXPECT_EQ(VylPropertyDictionary::count(&dictionary), 0);
    EXPECT_EQ(VylPropertyDictionary::find(&dictionary, "again"), nullptr);
    VylPropertyDictionary::create(&dictionary);
    EXPECT_EQ(VylPropertyDictionary::count(&dictionary), 0);
    EXPECT_EQ(VylPropertyDictionary::count(nullptr), 0);
}

TEST(VylPropertyDictionary, CopyReplacesWhatTheOutHandleHeld)
{
    VylPropertyDictionary source;
    VylPropertyDictionary::setInt(&source, "i", 2);
    VylPropertyDictionary::setString(&source, "s", "v");
    VylPropertyDictionary::setFloat(&source, "f", 0.25f);
    VylPropertyDictionary::setBool(&source, "b", false);

    // The out handle's old dictionary is disposed of by copy (LeakSanitizer
    // would report it otherwise).
    VylPropertyDictionary* out = new VylPropertyDictionary();
    VylPropertyDictionary::setInt(out, "old", 1);
    // The copy answers 0, and out ends up with exactly the source's four entries, so the old "old"
    // key is gone.
    EXPECT_EQ(VylPropertyDictionary::copy(&source, &out), 0);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(VylPropertyDictionary::count(out), 4);
    EXPECT_EQ(VylPropertyDictionary::equalsInt(out, "i", 2), 1);
    EXPECT_EQ(VylPropertyDictionary::equalsString(out, "s", "v"), 1);
    EXPECT_EQ(VylPropertyDictionary::equalsFloat(out, "f", 0.25f), 1);
    EXPECT_EQ(VylPropertyDictionary::equalsBool(out, "b", false), 1);
    EXPECT_EQ(VylPropertyDictionary::find(out, "old"), nullptr);

    // Copying a dictionary into its own holder.
    EXPECT_EQ(VylPropertyDictionary::copy(out, &out), 0);
    EXPECT_EQ(VylPropertyDictionary::count(out), 4);

    VylPropertyDictionary empty;
    // An empty or null source answers 1 and sets the handle to null, so nothing is left to delete
    // at the end; a null handle answers -1.
    EXPECT_EQ(VylPropertyDictionary::copy(&empty, &out), 1);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(VylPropertyDictionary::copy(nullptr, &out), 1);
    EXPECT_EQ(VylPropertyDictionary::copy(&source, nullptr), -1);
}

}  // namespace
