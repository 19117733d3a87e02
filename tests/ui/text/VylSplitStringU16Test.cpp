/*
 * Checks how VylSplitStringU16 builds its line table. The table can come from line breaks, from a
 * separator, or from word wrapping at a width, and the string rebuilds lines on demand when none
 * are set. Any edit of the text drops the table. The tests also cover mapping a unit index to a
 * column and line and back. Each test builds a string from the shared units helper and reads lines
 * back through linesOf, which also checks that line() and lineLength() agree for every line.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/ui/text/TextUnits.h"
#include "ui/text/VylCharFilter.h"
#include "ui/text/VylCharMeasurer.h"
#include "ui/text/VylEntityFlags.h"
#include "ui/text/VylSplitStringU16.h"

namespace {

using textunits::units;
using Split = VylSplitStringU16;

// The texts of a string's lines, through the line interface.
std::vector<std::string> linesOf(VylSplitStringU16& string)
{
    std::vector<std::string> lines;
    for (uint32_t i = 0; i < string.lineCount(); ++i) {
        // Starting at 99 makes a line() call that never writes the length fail the comparison with
        // lineLength() below.
        uint32_t length = 99;
        const uint16_t* line = string.line(i, &length);
        EXPECT_EQ(length, string.lineLength(i));
        std::string text;
        for (uint32_t k = 0; k < length; ++k) {
            // Each 16-bit unit is narrowed to char, which is enough for the ASCII and embedded NUL
            // texts these cases use.
            text += static_cast<char>(line[k]);
        }
        lines.push_back(text);
    }
    return lines;
}

// Returns a pointer from new that the caller hands straight to a VylRef, which then owns it.
VylSplitStringU16* splitString(const std::string& text)
{
    std::vector<uint16_t> u = units(text);
    return new VylSplitStringU16(u.data(), static_cast<uint32_t>(u.size()));
}

TEST(VylSplitStringU16, SplitsAtLineBreaksAndTheSeparator)
{
    // By the expected lines, "\r" and "\n" each end a line: "a\r\nb" gives "a", "" and "b", and N
    // breaks give N+1 lines. When every line would be dropped, the whole text stays as one line. A
    // NUL unit never splits, and an empty text answers EmptyText with one empty line.
    struct Case {
        std::string text;
        uint16_t separator;
        uint32_t flags;
        int8_t result;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\nb", 0, 0, Split::Built, {"a", "", "b"}},
        {"a\r\nb", 0, Split::DropEmptyLines, Split::Built, {"a", "b"}},
        {"ab\n", 0, 0, Split::Built, {"ab", ""}},
        {"ab\n", 0, Split::DropEmptyLines, Split::Built, {"ab"}},
        {"\n\n", 0, Split::DropEmptyLines, Split::Built, {"\n\n"}},
        {"\n", 0, 0, Split::Built, {"", ""}},
        {"\n\n", 0, 0, Split::Built, {"", "", ""}},
        {"\n\n\n\n\n", 0, 0, Split::Built, {"", "", "", "", "", ""}},
        {"a,b;c", ',', 0, Split::Built, {"a", "b;c"}},
        {std::string("a\0b", 3), 0, 0, Split::Built, {std::string("a\0b", 3)}},
        {"", ',', 0, Split::EmptyText, {""}},
    };
    for (const Case& c : cases) {
        VylRef<Split> string(splitString(c.text));
        // The text is streamed so a failing case names itself.
        EXPECT_EQ(string->split(c.separator, c.flags), c.result) << c.text;
        EXPECT_EQ(linesOf(*string.get()), c.lines) << c.text;
    }
}

TEST(VylSplitStringU16, MissingLinesAreSplitAtLineBreaksOnDemand)
{
    // A string built from text starts with dirty lines. Since linesDirty reads 0 after length()
    // and unitCount(), those queries split it at the line breaks. length() answers 2 here, while
    // unitCount() still counts all 3 units.
    VylRef<Split> string(new Split("a\nb", 0));
    EXPECT_EQ(string->linesDirty(), 1);
    EXPECT_EQ(string->length(), 2u);
    EXPECT_EQ(string->unitCount(), 3u);
    EXPECT_EQ(string->linesDirty(), 0);
    EXPECT_EQ(string->isSplit(), 1);
    EXPECT_EQ(string->kind(), VylStringKind::Units16);
    EXPECT_EQ(linesOf(*string.get()), std::vector<std::string>({"a", "b"}));
}

// Every change of the text drops a table built by a separator split.
TEST(VylSplitStringU16, ChangesDropTheLines)
{
    VylRef<VylCharFilter> letters(new VylCharFilterEMailAddress());
    VylRef<VylStringU16> other(new VylStringU16("x,y", 0));
    struct Case {
        const char* name;
        std::function<void(Split&)> change;
    } cases[] = {
        {"setString", [&](Split& s) { s.setString(other.get()); }},
        {"setText", [](Split& s) { s.setText("x,y", 0); }},
        {"setUnits", [](Split& s) { s.setUnits(units("x,y").data(), 3); }},
        {"appendString", [&](Split& s) { s.appendString(other.get()); }},
        {"appendText", [](Split& s) { s.appendText(",", 0); }},
        {"appendUnits", [](Split& s) { s.appendUnits(units(",").data(), 1); }},
        {"insertString", [&](Split& s) { s.insertString(0, other.get()); }},
        {"insertText", [](Split& s) { s.insertText(0, ",", 0); }},
        {"insertUnits", [](Split& s) { s.insertUnits(1, units(",").data(), 1); }},
        {"removeRange", [](Split& s) { s.removeRange(0, 1); }},
        {"encodeEntities", [](Split& s) { s.encodeEntities(VylEntityFlags::Numeric); }},
        {"decodeEntities", [](Split& s) { s.decodeEntities(VylEntityFlags::Numeric); }},
        {"freeChars", [](Split& s) { s.freeChars(); }},
        {"filter", [&](Split& s) { s.filter(letters.get()); }},
        {"substring into it", [](Split& s) { s.substring(1, 5, &s); }},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh three-line table built by the separator, so no change sees
        // the result of an earlier one.
        VylRef<Split> string(new Split("a,b,c", 0));
        ASSERT_EQ(string->split(',', 0), Split::Built);
        ASSERT_EQ(string->lineCount(), 3u);
        c.change(*string.get());
        // After the change the string holds one line covering every unit, as lineLength(0) equal
        // to unitCount() shows, even for "x,y", whose commas would have split again.
        EXPECT_EQ(string->linesDirty(), 1) << c.name;
        EXPECT_EQ(string->lineCount(), 1u) << c.name;
        EXPECT_EQ(string->lineLength(0), string->unitCount()) << c.name;
    }
}

TEST(VylSplitStringU16, LineInterfaceOverTheTable)
{
    VylRef<Split> string(new Split("ab\ncd", 0));
    VylRef<VylStringU16> copy(new VylStringU16());
    EXPECT_EQ(string->lineCount(), 2u);
    // copyLine answers 0 when it copies and -1 for a line past the end or a null target.
    EXPECT_EQ(string->copyLine(1, copy.get()), 0);
    EXPECT_EQ(copy->toText8(0), "cd");
    EXPECT_EQ(string->copyLine(2, copy.get()), -1);
    EXPECT_EQ(string->copyLine(0, nullptr), -1);
    EXPECT_EQ(string->line(2, nullptr), nullptr);
    EXPECT_EQ(string->lineLength(2), 0u);

    struct Position {
        uint32_t column, line, index;
    } positions[] = {{5, 0, 1}, {0, 1, 3}, {1, 1, 4}, {9, 1, 4}, {0, 2, 4}};
    for (const Position& p : positions) {
        EXPECT_EQ(string->indexForPosition(p.column, p.line), p.index) << p.column << "," << p.line;
    }
    VylRef<Split> emptyLine(new Split("ab\n\ncd", 0));
    EXPECT_EQ(emptyLine->indexForPosition(3, 1), 3u);
}

TEST(VylSplitStringU16, PositionOfIndexWalksTheLines)
{
    struct Case {
        const char* text;
        uint32_t flags;
        uint32_t index;
        uint32_t answer, column, line;
    } cases[] = {
        {"ab\ncd", 0, 2, 2, 2, 0},    // the line break belongs to the end of line 0
        {"ab\ncd", 0, 3, 3, 0, 1},
        {"ab\ncd", 0, 4, 4, 1, 1},
        {"ab\ncd", 0, 5, 5, 2, 1},    // the end of the text
        {"ab\ncd", 0, 50, 5, 2, 1},
        {"ab\r\ncd", Split::DropEmptyLines, 3, 4, 0, 1},  // in the gap before line 1
        {"ab\ncd\n\n", Split::DropEmptyLines, 6, 5, 2, 1},  // past the last line
        {"a\nb\nc\nd", 0, 6, 6, 0, 3},
    };
    for (const Case& c : cases) {
        VylRef<Split> string(new Split(c.text, 0));
        // splitLines rebuilds the table from the line breaks with the case's flags before the
        // position is asked.
        string->splitLines(c.flags);
        uint32_t column = 99;
        uint32_t line = 99;
        EXPECT_EQ(string->positionOfIndex(c.index, &column, &line), c.answer) << c.text << " " << c.index;
        EXPECT_EQ(column, c.column) << c.text << " " << c.index;
        EXPECT_EQ(line, c.line) << c.text << " " << c.index;
    }
    // No line starts at or before the index: nothing is written.
    VylRef<Split> string(new Split("\nab\ncd", 0));
    string->splitLines(Split::DropEmptyLines);
    uint32_t column = 99;
    uint32_t line = 99;
    // The index is returned as given while column and line keep their 99.
    EXPECT_EQ(string->positionOfIndex(0, &column, &line), 0u);
    EXPECT_EQ(column, 99u);
    EXPECT_EQ(line, 99u);
}

// Every character is one pixel wide unless the table says otherwise; the
// measurer notes the style and scale it was asked with.
class FakeMeasurer : public VylCharMeasurer {
public:
    // With no table given, every character measures one pixel.
    explicit FakeMeasurer(std::map<uint16_t, float> widths = {}) : widths_(std::move(widths)) {}

    float charWidth(uint16_t code, const VylDrawTextStyle* style, bool applyScale) const override
    {
        // Only the style of the latest call is kept.
        lastStyle = style;
        // Once any call asks for the scale, scaled stays true for good.
        scaled = scaled || applyScale;
        auto found = widths_.find(code);
        return found == widths_.end() ? 1.0f : found->second;
    }

    // These are mutable because charWidth is const.
    mutable const VylDrawTextStyle* lastStyle = nullptr;
    mutable bool scaled = false;

private:
    std::map<uint16_t, float> widths_;
};

TEST(VylSplitStringU16, WrapsWordsToTheWidth)
{
    struct Case {
        const char* name;
        std::string text;
        double width;
        uint32_t flags;
        std::vector<std::string> lines;
    } cases[] = {
        {"a line may be exactly as wide", "abc", 3, 0, {"abc"}},
        {"the fitting space stays", "hello world", 6, 0, {"hello ", "world"}},
        {"the overflowing space goes", "hello world", 5, 0, {"hello", "world"}},
        {"several words", "aa bb cc dd", 5, 0, {"aa bb", "cc dd"}},
        {"an overlong word is broken", "abcdefg", 3, 0, {"abc", "def", "g"}},
        {"an overlong word after a space", "ab cdefgh", 3, 0, {"ab ", "cde", "fgh"}},
        {"a wide character starts with an empty line", "W", 3, 0, {"", "W"}},
        {"a wide character after others", "aW", 3, 0, {"a", "W"}},
        {"width 0 puts every character on a line", "abc", 0, 0, {"", "a", "b", "c"}},
        {"trailing spaces stay in the last line", "ab   ", 2, 0, {"ab   "}},
        {"overflowing spaces before a line break go", "ab   \ncd", 3, 0, {"ab ", "cd"}},
        {"line breaks", "ab\n\ncd\r", 10, 0, {"ab", "", "cd", ""}},
        {"line breaks with empty lines dropped", "ab\n\ncd\r", 10, Split::DropEmptyLines, {"ab", "cd"}},
        {"only dropped lines", "\n\r\n", 10, Split::DropEmptyLines, {"\n\r\n"}},
        {"an empty text", "", 10, 0, {""}},
    };
    // 'W' is 5 pixels wide, more than any width it meets here. It always lands on its own line,
    // and as the first character it leaves an empty line before it. Width 0 does the same for
    // every character. In "hello world" at width 6, "hello " measures exactly 6 and keeps its
    // space; at width 5 the space overflows and is dropped.
    FakeMeasurer measurer({{'W', 5.0f}});
    for (const Case& c : cases) {
        VylRef<Split> string(splitString(c.text));
        // An empty text answers EmptyText, and every other case here answers Built.
        int8_t expected = c.text.empty() ? Split::EmptyText : Split::Built;
        EXPECT_EQ(string->wrapWords(&measurer, nullptr, c.flags, c.width), expected) << c.name;
        EXPECT_EQ(linesOf(*string.get()), c.lines) << c.name;
    }
}

TEST(VylSplitStringU16, WrapMeasuresWithTheStyleAndWithoutTheFontScale)
{
    // Spaces of half a pixel: "a b " fits in 3.
    FakeMeasurer measurer({{' ', 0.5f}});
    // The static char only provides a unique non-null address, used as the style's identity. The
    // fake measurer stores the pointer and never reads through it.
    static const char marker = 0;
    const VylDrawTextStyle* style = reinterpret_cast<const VylDrawTextStyle*>(&marker);
    VylRef<Split> string(new Split("a b c", 0));
    // "a b " measures 1 + 0.5 + 1 + 0.5 = 3, which fits exactly, so "c" starts the second line.
    EXPECT_EQ(string->wrap(&measurer, style, 3.0), Split::Built);
    EXPECT_EQ(linesOf(*string.get()), std::vector<std::string>({"a b ", "c"}));
    EXPECT_EQ(measurer.lastStyle, style);
    EXPECT_FALSE(measurer.scaled);
}

TEST(VylSplitStringU16, WrapWithoutAFontKeepsTheLines)
{
    VylRef<Split> string(new Split("a,b", 0));
    ASSERT_EQ(string->split(',', 0), Split::Built);
    // With no measurer, wrap answers NoLineMemory and leaves the table built by the separator
    // untouched.
    EXPECT_EQ(string->wrap(nullptr, nullptr, 10), Split::NoLineMemory);
    EXPECT_EQ(linesOf(*string.get()), std::vector<std::string>({"a", "b"}));
}

}  // namespace
