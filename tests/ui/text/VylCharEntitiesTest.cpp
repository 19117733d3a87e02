/*
 * Checks the entity and escape conversions between 8-bit text and 16-bit units, in both
 * directions, each under a chosen set of flags. The helpers run a conversion, check its status,
 * copy the produced array into a vector and free it with delete[]. Each case then compares plain
 * unit vectors built from readable text with textunits::units. The tests cover decoding 8-bit
 * text, decoding units, encoding to both forms and a round trip of units 1 to 0xFFFF. They also
 * check the argument rules and the empty result, which is a null array with a count of zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/text/TextUnits.h"
#include "ui/text/VylCharEntities.h"
#include "ui/text/VylEntityFlags.h"

namespace {

using textunits::units;
using textunits::unitsOf;
namespace Flags = VylEntityFlags;

// The count starts at 99 so that a call which leaves it unwritten fails the size check. The caller
// owns the returned array, so it is freed here once copied, and the copy's size must equal the
// count the call wrote.
std::vector<uint16_t> decoded8(const std::string& text, uint32_t flags)
{
    uint16_t* result = nullptr;
    uint32_t count = 99;
    EXPECT_EQ(VylCharEntities::decode8(text.data(), static_cast<uint32_t>(text.size()), &result, &count, flags),
              VylCharEntities::Done)
        << text;
    std::vector<uint16_t> decoded = unitsOf(result, count);
    EXPECT_EQ(count, decoded.size()) << text;
    delete[] result;
    return decoded;
}

using Conversion = int8_t (*)(const uint16_t*, uint32_t, uint16_t**, uint32_t*, uint32_t);

// Shared path for decode16 and encode16, which have the same signature. It accepts any
// non-negative status rather than only Done, and a null result array gives an empty vector.
std::vector<uint16_t> converted(Conversion conversion, const std::vector<uint16_t>& input, uint32_t flags)
{
    uint16_t* result = nullptr;
    uint32_t count = 99;
    EXPECT_GE(conversion(input.data(), static_cast<uint32_t>(input.size()), &result, &count, flags), 0);
    std::vector<uint16_t> units = unitsOf(result, count);
    delete[] result;
    return units;
}

std::vector<uint16_t> decoded16(const std::vector<uint16_t>& input, uint32_t flags)
{
    return converted(VylCharEntities::decode16, input, flags);
}

std::vector<uint16_t> encoded16(const std::vector<uint16_t>& input, uint32_t flags)
{
    return converted(VylCharEntities::encode16, input, flags);
}

struct DecodeCase {
    std::string text;
    uint32_t flags;
    std::vector<uint16_t> units;
};

TEST(VylCharEntities, DecodesEightBitText)
{
    // Flags decide what is recognised. Under Ampersand alone, "&lt;" loses only its '&'. A numeric
    // reference with six decimal or five hex digits stays as text without its '&', while five
    // decimal digits keep their low 16 bits: 99999 & 0xFFFF = 34463. The 8-bit decoder stops at
    // the first non-digit, so "&#1a;" gives unit 1. Zero bytes and a lone trailing '&' are
    // dropped.
    const DecodeCase cases[] = {
        {"a&lt;b", Flags::LessGreater, units("a<b")},
        {"a&lt;b", Flags::Ampersand, units("alt;b")},
        {"AT&T", Flags::EntityMode, units("ATT")},
        {"AT&T", Flags::Escapes, units("AT&T")},
        {"&#65;&#x42;", Flags::Numeric, units("AB")},
        {"&#123456;", Flags::Numeric, units("#123456;")},
        {"&#;", Flags::Numeric, units("#;")},
        {"\\u00e9", Flags::Escapes, {0xE9}},
        {"\\u41zz", Flags::Escapes, units("A")},
        {"\\u4", Flags::Escapes, units("u4")},
        {"ab&", Flags::EntityMode, units("ab")},
        {std::string("a\0b\0", 4), Flags::None, units("ab")},
        {"&gt;&amp;&quot;", Flags::EntityMode, units(">&\"")},
        {"&gt;&amp;&quot;", Flags::Numeric, units("gt;amp;quot;")},
        {"&amp", Flags::Ampersand, units("amp")},
        {"&#x;", Flags::Numeric, units("#x;")},
        {"&#X41;", Flags::Numeric, units("A")},
        {"&#xFFFF;&#65535;", Flags::Numeric, {0xFFFF, 0xFFFF}},
        {"&#99999;", Flags::Numeric, {99999 & 0xFFFF}},
        {"&#x41424;", Flags::Numeric, units("#x41424;")},
        {"&#12345", Flags::Numeric, units("#12345")},
        {"&#1a;", Flags::Numeric, {1}},
        {"&#xg;", Flags::Numeric, {0}},
        {"\\U0041\\", Flags::Escapes, units("A\\")},
        {"\\x41", Flags::Escapes, units("\\x41")},
        {"\\u0041", Flags::EntityMode, units("\\u0041")},
        {"caf\xE9", Flags::Escapes, units("caf\xE9")},
    };
    for (const DecodeCase& c : cases) {
        EXPECT_EQ(decoded8(c.text, c.flags), c.units) << c.text << " flags " << c.flags;
    }
}

// The unit decoder differs from the 8-bit one on these cases. A numeric reference with any
// non-digit before its ';' stays as text, and backslash escapes pass through unchanged even under
// Escapes.
TEST(VylCharEntities, DecodingUnitsChecksEveryDigitAndHasNoEscapes)
{
    const DecodeCase cases[] = {
        {"a&lt;b", Flags::LessGreater, units("a<b")},
        {"&#65;&#x42;", Flags::Numeric, units("AB")},
        {"&#1a;", Flags::Numeric, units("#1a;")},
        {"&#x4g;", Flags::Numeric, units("#x4g;")},
        {"\\u0041", Flags::Escapes, units("\\u0041")},
        {"x&", Flags::Ampersand, units("x")},
    };
    for (const DecodeCase& c : cases) {
        EXPECT_EQ(decoded16(units(c.text), c.flags), c.units) << c.text;
    }
    // The entity must lie inside the given count.
    std::vector<uint16_t> input = units("&lt;");
    uint16_t* result = nullptr;
    uint32_t count = 0;
    // With a count of 3 the ';' lies outside the input, so "&lt" is not decoded; only its '&' is
    // dropped, leaving "lt".
    ASSERT_EQ(VylCharEntities::decode16(input.data(), 3, &result, &count, Flags::LessGreater), VylCharEntities::Done);
    EXPECT_EQ(unitsOf(result, count), units("lt"));
    delete[] result;
}

TEST(VylCharEntities, EncodesUnits)
{
    const std::vector<uint16_t> sample = {0x61, 0x3C, 0xE9};
    struct Case {
        std::vector<uint16_t> units;
        uint32_t flags;
        std::string text;
    } cases[] = {
        {sample, Flags::LessGreater, "a&lt;"},
        {sample, Flags::LessGreater | Flags::Numeric, "a&lt;&#233;"},
        {sample, Flags::Escapes, "a<\\u00e9"},
        {sample, Flags::None, "a<"},
        {units("<&\">"), Flags::Ampersand | Flags::Quote, "<&amp;&quot;>"},
        {{0x41, 0, 0xFFFF}, Flags::Numeric, "A&#65535;"},
        {{0x20AC}, Flags::Escapes | Flags::Numeric, "&#8364;"},
    };
    for (const Case& c : cases) {
        std::string text = "pre:";
        EXPECT_EQ(VylCharEntities::encode8(c.units.data(), static_cast<uint32_t>(c.units.size()), &text, c.flags),
                  VylCharEntities::Done);
        EXPECT_EQ(text, "pre:" + c.text) << c.flags;
        // The unit encoder is checked only for flags within EntityMode, because with no flags it
        // refuses the call, as the argument test below expects.
        if (c.flags & Flags::EntityMode) {
            EXPECT_EQ(encoded16(c.units, c.flags), units(c.text)) << c.flags;
        }
    }
}

// Zero is left out because the conversions drop it. Every other unit must come back unchanged
// under EntityMode, once through units and once through 8-bit text.
TEST(VylCharEntities, EveryUnitSurvivesEncodingAndDecoding)
{
    std::vector<uint16_t> all;
    for (uint32_t unit = 1; unit <= 0xFFFF; ++unit) {
        all.push_back(static_cast<uint16_t>(unit));
    }
    EXPECT_EQ(decoded16(encoded16(all, Flags::EntityMode), Flags::EntityMode), all);

    std::string text;
    ASSERT_EQ(VylCharEntities::encode8(all.data(), static_cast<uint32_t>(all.size()), &text, Flags::EntityMode),
              VylCharEntities::Done);
    EXPECT_EQ(decoded8(text, Flags::EntityMode), all);
}

TEST(VylCharEntities, RefusesBadArgumentsAndAlwaysWritesTheCount)
{
    const char* text = "abc";
    uint16_t input[] = {'a'};
    uint16_t preset[] = {0};
    uint16_t* out = nullptr;
    uint32_t count = 99;
    // The count is expected to be zeroed even when the call is refused.
    EXPECT_EQ(VylCharEntities::decode8(nullptr, 3, &out, &count, 0), VylCharEntities::BadArguments);
    EXPECT_EQ(count, 0u);
    count = 99;
    EXPECT_EQ(VylCharEntities::decode8(text, 0, &out, &count, 0), VylCharEntities::BadArguments);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(VylCharEntities::decode8(text, 3, nullptr, &count, 0), VylCharEntities::BadArguments);
    EXPECT_EQ(VylCharEntities::decode8(text, 3, &out, nullptr, 0), VylCharEntities::BadArguments);
    out = preset;
    // An output pointer that already holds an array is refused and left pointing where it did.
    EXPECT_EQ(VylCharEntities::decode8(text, 3, &out, &count, 0), VylCharEntities::BadArguments);
    EXPECT_EQ(out, preset);
    EXPECT_EQ(VylCharEntities::decode16(input, 1, &out, &count, Flags::Numeric), VylCharEntities::BadArguments);
    EXPECT_EQ(VylCharEntities::encode16(input, 1, &out, &count, Flags::Numeric), VylCharEntities::BadArguments);
    out = nullptr;
    // For the unit converters an empty flag set is a bad argument in itself.
    EXPECT_EQ(VylCharEntities::decode16(input, 1, &out, &count, Flags::None), VylCharEntities::BadArguments);
    EXPECT_EQ(VylCharEntities::encode16(input, 1, &out, &count, Flags::None), VylCharEntities::BadArguments);
    EXPECT_EQ(VylCharEntities::encode8(input, 1, nullptr, 0), VylCharEntities::BadArguments);
    std::string text8;
    EXPECT_EQ(VylCharEntities::encode8(nullptr, 1, &text8, 0), VylCharEntities::BadArguments);
    EXPECT_EQ(VylCharEntities::encode8(input, 0, &text8, 0), VylCharEntities::BadArguments);

    // Nothing produced: no array, and the count says so.
    count = 99;
    // A zero byte and a trailing '&' both produce nothing, which still reports Done, with a null
    // array and a zero count.
    EXPECT_EQ(VylCharEntities::decode8("\0&", 2, &out, &count, Flags::EntityMode), VylCharEntities::Done);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(count, 0u);
    uint16_t wide[] = {0xE9, 0};
    count = 99;
    // Under LessGreater alone 0xE9 is dropped, as in the encoding cases, and so is the zero. The
    // unit encoder reports this empty result as NothingProduced, where decode8 above reported
    // Done.
    EXPECT_EQ(VylCharEntities::encode16(wide, 2, &out, &count, Flags::LessGreater), VylCharEntities::NothingProduced);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(count, 0u);
}

}  // namespace
