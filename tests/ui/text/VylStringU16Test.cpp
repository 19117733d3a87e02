/*
 * Checks VylStringU16 end to end. Construction is tried from text with entity and escape decoding,
 * from raw units, from another string and from null. Edits include removal, insertion, appending,
 * setting and substrings, with clamping, out-of-range and self-referencing cases. Also checked are
 * queries, filtering, in-place entity encoding and decoding, conversion to 8-bit text, and the
 * single-line answers of the line interface.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/ui/text/TextUnits.h"
#include "ui/text/VylCharFilter.h"
#include "ui/text/VylEntityFlags.h"
#include "ui/text/VylStringU16.h"

namespace {

using textunits::units;
using textunits::unitsOf;
namespace Flags = VylEntityFlags;

TEST(VylStringU16, ConstructsFromEachSource)
{
    std::vector<uint16_t> abc = units("abc");
    VylRef<VylStringU16> fromText(new VylStringU16("a&lt;\\u00e9", Flags::LessGreater | Flags::Escapes));
    VylRef<VylStringU16> fromUnits(new VylStringU16(abc.data(), 3));
    VylRef<VylStringU16> copy(new VylStringU16(fromUnits.get()));
    VylRef<VylStringU16> fromNull(new VylStringU16(static_cast<const VylStringU16*>(nullptr)));
    VylRef<VylStringU16> fromEmptyText(new VylStringU16("", Flags::None));
    VylRef<VylStringU16> fromNoUnits(new VylStringU16(abc.data(), 0));

    EXPECT_EQ(unitsOf(*fromText.get()), std::vector<uint16_t>({'a', '<', 0xE9}));
    EXPECT_EQ(unitsOf(*fromUnits.get()), abc);
    EXPECT_EQ(unitsOf(*copy.get()), abc);
    // The copy has its own buffer rather than sharing the source's.
    EXPECT_NE(copy->units(), fromUnits->units());
    for (VylStringU16* empty : {fromNull.get(), fromEmptyText.get(), fromNoUnits.get()}) {
        EXPECT_TRUE(empty->isEmpty());
        // Each empty form holds no buffer at all, so units() is null.
        EXPECT_EQ(empty->units(), nullptr);
    }
    EXPECT_EQ(fromText->kind(), VylStringKind::Units16);
    EXPECT_EQ(fromText->isSplit(), 0);
}

// Each case edits "hello" and names the text it must leave.
TEST(VylStringU16, EditsBuildTheRightText)
{
    // removeRange clamps its count to the units left. Even UINT32_MAX from index 1, whose sum
    // would overflow 32 bits, leaves "h". A start at the length removes nothing, and an insert
    // past the end appends. The self cases pass pointers into the very buffer being edited. In
    // "insert a part of itself", "lo" from index 3 goes in at 1, so the units must be read before
    // the buffer changes: "h" + "lo" + "ello".
    struct Case {
        const char* name;
        std::function<void(VylStringU16&)> edit;
        std::string expected;
    } cases[] = {
        {"remove clamps its count", [](VylStringU16& s) { s.removeRange(2, 100); }, "he"},
        {"remove with a count that would wrap", [](VylStringU16& s) { s.removeRange(1, UINT32_MAX); }, "h"},
        {"remove at the end", [](VylStringU16& s) { s.removeRange(5, 1); }, "hello"},
        {"remove nothing", [](VylStringU16& s) { s.removeRange(0, 0); }, "hello"},
        {"remove inside", [](VylStringU16& s) { s.removeRange(1, 3); }, "ho"},
        {"remove all", [](VylStringU16& s) { s.removeRange(0, 5); }, ""},
        {"insert at the length appends", [](VylStringU16& s) { s.insertText(5, "!", 0); }, "hello!"},
        {"insert beyond the end appends", [](VylStringU16& s) { s.insertText(99, "!", 0); }, "hello!"},
        {"insert inside", [](VylStringU16& s) { s.insertText(2, "&amp;", Flags::Ampersand); }, "he&llo"},
        {"insert at the start", [](VylStringU16& s) { s.insertUnits(0, units("<").data(), 1); }, "<hello"},
        {"insert no units", [](VylStringU16& s) { s.insertUnits(1, nullptr, 3); }, "hello"},
        {"append text", [](VylStringU16& s) { s.appendText(" you", 0); }, "hello you"},
        {"append null text", [](VylStringU16& s) { s.appendText(nullptr, 0); }, "hello"},
        {"set text", [](VylStringU16& s) { s.setText("&quot;x", Flags::Quote); }, "\"x"},
        {"set null text", [](VylStringU16& s) { s.setText(nullptr, 0); }, ""},
        {"set null string", [](VylStringU16& s) { s.setString(nullptr); }, ""},
        {"free", [](VylStringU16& s) { s.freeChars(); }, ""},
        {"clear", [](VylStringU16& s) { s.clear(); }, ""},
        // Content taken from the string itself.
        {"set from itself", [](VylStringU16& s) { s.setString(&s); }, "hello"},
        {"set from a part of itself", [](VylStringU16& s) { s.setUnits(s.units() + 1, 3); }, "ell"},
        {"append itself", [](VylStringU16& s) { s.appendString(&s); }, "hellohello"},
        {"insert a part of itself", [](VylStringU16& s) { s.insertUnits(1, s.units() + 3, 2); }, "hloello"},
        {"substring into itself", [](VylStringU16& s) { s.substring(1, 2, &s); }, "el"},
    };
    for (const Case& c : cases) {
        // Each case edits its own fresh "hello".
        VylRef<VylStringU16> string(new VylStringU16("hello", 0));
        c.edit(*string.get());
        EXPECT_EQ(string->toText8(0), c.expected) << c.name;
        // isEmpty must agree with the text in every case, including the clearing ones.
        EXPECT_EQ(string->isEmpty(), c.expected.empty()) << c.name;
    }
}

TEST(VylStringU16, EditsOfAnEmptyString)
{
    VylRef<VylStringU16> string(new VylStringU16());
    // On an empty string, an insert far past the end still just appends.
    string->insertText(7, "ab", 0);
    EXPECT_EQ(string->toText8(0), "ab");
    string->freeChars();
    // Removing from a string whose characters were freed changes nothing.
    string->removeRange(0, 3);
    string->appendUnits(units("cd").data(), 2);
    EXPECT_EQ(string->toText8(0), "cd");
}

TEST(VylStringU16, QueriesUnits)
{
    VylRef<VylStringU16> string(new VylStringU16("banana", 0));
    VylRef<VylStringU16> empty(new VylStringU16());
    uint32_t index = 99;
    // find answers 1 and writes the index when it finds the unit at or after the start, and 0 when
    // none follows. A start at the length also answers 0, and an empty string answers -1.
    EXPECT_EQ(string->find('n', 0, &index), 1);
    EXPECT_EQ(index, 2u);
    EXPECT_EQ(string->find('n', 3, &index), 1);
    EXPECT_EQ(index, 4u);
    EXPECT_EQ(string->find('n', 5, &index), 0);
    EXPECT_EQ(string->find('a', 6, &index), 0);
    EXPECT_EQ(empty->find('a', 0, &index), -1);
    EXPECT_EQ(string->count('a'), 3u);
    EXPECT_EQ(empty->count('a'), 0u);
    EXPECT_EQ(string->unitAt(0), 'b');
    // unitAt answers 0 for an index at or past the length.
    EXPECT_EQ(string->unitAt(6), 0);
    EXPECT_EQ(empty->unitAt(0), 0);

    VylRef<VylStringU16> part(new VylStringU16("old", 0));
    // The count clamps, so 10 units from index 4 of "banana" give "na" and replace the old text. A
    // start at the length gives an empty result with 0. A null target or an empty source answers
    // -1.
    EXPECT_EQ(string->substring(4, 10, part.get()), 0);
    EXPECT_EQ(part->toText8(0), "na");
    EXPECT_EQ(string->substring(6, 1, part.get()), 0);
    EXPECT_TRUE(part->isEmpty());
    EXPECT_EQ(string->substring(0, 1, nullptr), -1);
    EXPECT_EQ(empty->substring(0, 1, part.get()), -1);
}

TEST(VylStringU16, FilterDropsRejectedUnits)
{
    VylRef<VylCharFilter> numbers(new VylCharFilterUnsignedNumbers());
    VylRef<VylStringU16> string(new VylStringU16("a1-2\xE9", 0));
    // filter answers 1 when it removed units and 0 when none were removed or no filter was given.
    EXPECT_EQ(string->filter(numbers.get()), 1);
    EXPECT_EQ(string->toText8(0), "12");
    EXPECT_EQ(string->filter(numbers.get()), 0);
    EXPECT_EQ(string->filter(nullptr), 0);
    string->setText("xy", 0);
    EXPECT_EQ(string->filter(numbers.get()), 1);
    EXPECT_TRUE(string->isEmpty());
    // Filtering away every unit also frees the buffer.
    EXPECT_EQ(string->units(), nullptr);
}

TEST(VylStringU16, EntitiesInPlace)
{
    VylRef<VylStringU16> string(new VylStringU16());
    string->setUnits(std::vector<uint16_t>({'<', 0xE9}).data(), 2);
    // With no flags the call answers 1, and, as the text checked below shows, it changes nothing.
    // EntityMode encodes '<' as "&lt;" and 0xE9 as "&#233;" and answers 0.
    EXPECT_EQ(string->encodeEntities(Flags::None), 1);
    EXPECT_EQ(string->encodeEntities(Flags::EntityMode), 0);
    EXPECT_EQ(string->toText8(0), "&lt;&#233;");
    EXPECT_EQ(string->decodeEntities(Flags::EntityMode), 0);
    EXPECT_EQ(unitsOf(*string.get()), std::vector<uint16_t>({'<', 0xE9}));
    // A text whose units all have no form becomes empty.
    string->setUnits(std::vector<uint16_t>({0xE9}).data(), 1);
    EXPECT_EQ(string->encodeEntities(Flags::LessGreater), 0);
    EXPECT_TRUE(string->isEmpty());
    // Decoding the now-empty string answers 1.
    EXPECT_EQ(string->decodeEntities(Flags::LessGreater), 1);
}

TEST(VylStringU16, ToText8AppendsTheEncodedUnits)
{
    VylRef<VylStringU16> string(new VylStringU16("a<\\u00e9", Flags::Escapes));
    std::string text = "x";
    // The units are appended after the existing "x", with 0xE9 written back as its escape.
    string->appendToText8(&text, Flags::Escapes);
    EXPECT_EQ(text, "xa<\\u00e9");
    // Under LessGreater alone, 0xE9 has no form and is left out of the output.
    EXPECT_EQ(string->toText8(Flags::LessGreater), "a&lt;");
    VylRef<VylStringU16> empty(new VylStringU16());
    EXPECT_EQ(empty->toText8(Flags::Escapes), "");
}

TEST(VylStringU16, HoldsOneLine)
{
    VylRef<VylStringU16> string(new VylStringU16("a\nb", 0));
    VylRef<VylStringU16> empty(new VylStringU16());
    VylRef<VylStringU16> copy(new VylStringU16());
    uint32_t length = 99;
    EXPECT_EQ(string->lineCount(), 1u);
    EXPECT_EQ(string->line(0, &length), string->units());
    EXPECT_EQ(length, 3u);
    EXPECT_EQ(string->line(1, &length), nullptr);
    EXPECT_EQ(string->lineLength(0), 3u);
    EXPECT_EQ(string->lineLength(1), 0u);
    EXPECT_EQ(string->length(), 3u);
    EXPECT_EQ(string->copyLine(0, copy.get()), 0);
    EXPECT_EQ(copy->toText8(0), "a\nb");
    EXPECT_EQ(string->copyLine(1, copy.get()), -1);
    EXPECT_EQ(string->copyLine(0, nullptr), -1);
    EXPECT_EQ(empty->lineCount(), 1u);
    EXPECT_EQ(empty->line(0, &length), nullptr);
    EXPECT_EQ(string->linesDirty(), 0);

    struct Position {
        uint32_t column, line, index;
    } positions[] = {{1, 0, 1}, {3, 0, 2}, {0, 1, 2}, {9, 9, 2}};
    for (const Position& p : positions) {
        EXPECT_EQ(string->indexForPosition(p.column, p.line), p.index) << p.column << "," << p.line;
    }
    EXPECT_EQ(empty->indexForPosition(0, 0), 0u);

    uint32_t column = 99;
    uint32_t line = 99;
    EXPECT_EQ(string->positionOfIndex(2, &column, &line), 2u);
    EXPECT_EQ(column, 2u);
    EXPECT_EQ(line, 0u);
    // An index past the end clamps to the length, 3, which is written as the column.
    EXPECT_EQ(string->positionOfIndex(8, &column, &line), 3u);
    EXPECT_EQ(column, 3u);
}

}  // namespace
