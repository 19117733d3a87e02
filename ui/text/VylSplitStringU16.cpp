/*
 * Builds and answers a table of lines over the string's one unit array. split and wrapWords each
 * hand a scan, splitAt or wrapLines, to buildTable. buildTable drops the old table, lets the scan
 * fill a work table sized for the worst case, then copies the lines made into a table of exact
 * size. Each line query calls ensureLines first, so a table dropped by a change of the text is
 * rebuilt by splitting at line breaks. limitLines and restoreLines move only the count, between
 * lineCount_ and hiddenLines_, and leave lines_ as built.
 */
#include "ui/text/VylSplitStringU16.h"

#include <algorithm>
#include <new>

#include "ui/text/VylCharMeasurer.h"

namespace {

// The scan of a word wrap: the line being filled and the word at its end.
struct WrapState {
    // The line fields describe the line being filled, and its spaces count in both its length and
    // its width.
    uint32_t lineStart = 0;
    uint32_t lineLength = 0;
    float lineWidth = 0.0f;
    // The word fields describe the run of non-space units at the end of the line, which moves
    // whole to the next line when it stops fitting.
    uint32_t wordStart = 0;
    uint32_t wordLength = 0;
    float wordWidth = 0.0f;
    // Spaces since the last character that fitted that pushed the line past
    // the width: they end no line of their own and are left out of it.
    uint32_t overflow = 0;

    // Zeroes every width, length and the overflow count, and puts both the line and the word at
    // `index`.
    void restartAt(uint32_t index)
    {
        *this = WrapState();
        lineStart = index;
        wordStart = index;
    }
};

// Lines of `length` units ended by line breaks and the separator, into
// `work`: the number of lines made.
uint32_t splitAt(uint16_t separator, const uint16_t* text, uint32_t length, bool dropEmpty,
                 VylSplitStringU16::Line* work)
{
    uint32_t count = 0;
    uint32_t start = 0;
    for (uint32_t i = 0; i < length; ++i) {
        uint16_t unit = text[i];
        // The unit != 0 test keeps a zero unit in the text from ending a line when no separator is
        // given.
        if (unit == '\n' || unit == '\r' || (unit != 0 && unit == separator)) {
            // Two breaks in a row make an empty line, where i equals start. Example: "a\n\nb"
            // gives (0,1), (2,0) and (3,1); with DropEmptyLines it gives only (0,1) and (3,1).
            if (!dropEmpty || i != start) {
                work[count++] = {start, i - start};
            }
            start = i + 1;
        }
    }
    // The text after the last break is a line too, so a text that ends in a break gets a last line
    // (length, 0). A scan makes at most one line per break plus this one, which fits the work
    // table of unitCount + 1.
    if (!dropEmpty || start != length) {
        work[count++] = {start, length - start};
    }
    return count;
}

// Word wrap of `length` units into `work`: the number of lines made.
uint32_t wrapLines(const VylCharMeasurer* font, const VylDrawTextStyle* style, double width, const uint16_t* text,
                   uint32_t length, bool dropEmpty, VylSplitStringU16::Line* work)
{
    // The space is measured once. Every other unit is measured when it is reached.
    float spaceWidth = font->charWidth(' ', style, false);
    uint32_t count = 0;
    WrapState state;
    for (uint32_t i = 0; i < length; ++i) {
        uint16_t unit = text[i];
        if (unit == '\n' || unit == '\r') {
            // A break ends the line without itself. Spaces that had pushed the line past the width
            // are left out of its length.
            if (!dropEmpty || state.lineLength != 0) {
                work[count++] = {state.lineStart, state.lineLength - state.overflow};
            }
            state.restartAt(i + 1);
        } else if (unit == ' ') {
            // A space always joins the line, even past the width. It ends the current word, and it
            // counts as overflow only once the line is already too wide.
            state.lineWidth += spaceWidth;
            state.lineLength += 1;
            if (state.lineWidth > width) {
                state.overflow += 1;
            }
            state.wordWidth = 0.0f;
            state.wordLength = 0;
            state.wordStart = i + 1;
        } else {
            float unitWidth = font->charWidth(unit, style, false);
            state.lineWidth += unitWidth;
            // Example with every unit 3 wide, a width of 10 and "ab cd": a, b and the space fill
            // 9, so c would make 12. The line (0, 3) "ab " is made, and c starts a new line at 3.
            // d brings it to a width of 6, and the last line is (3, 2).
            if (state.lineWidth <= width) {
                state.wordWidth += unitWidth;
                state.wordLength += 1;
                state.lineLength += 1;
                state.overflow = 0;
            } else if (state.lineLength == state.wordLength) {
                // A word wider than the line breaks before this character.
                work[count++] = {state.lineStart, state.lineLength - state.overflow};
                state.restartAt(i);
                // restartAt has zeroed the counts, so the unit that did not fit is set as the
                // first unit of both the new line and the word.
                state.lineLength = 1;
                state.wordLength = 1;
                state.lineWidth = unitWidth;
                state.wordWidth = unitWidth;
            } else {
                // The word moves to a new line; the spaces before it that
                // fitted stay at the end of this one.
                work[count++] = {state.lineStart, state.lineLength - state.wordLength - state.overflow};
                // The new line starts where the word starts, and its width is the word's width
                // alone, so the spaces before the word count on neither line.
                state.lineStart = state.wordStart;
                state.wordLength += 1;
                state.wordWidth += unitWidth;
                state.lineLength = state.wordLength;
                state.lineWidth = state.wordWidth;
                state.overflow = 0;
            }
        }
    }
    // The last line keeps its full length, trailing spaces included. With DropEmptyLines it is
    // skipped only when a break was the last unit.
    if (!dropEmpty || state.lineStart != length) {
        work[count++] = {state.lineStart, state.lineLength};
    }
    return count;
}

}  // namespace

VylSplitStringU16::VylSplitStringU16() = default;

VylSplitStringU16::VylSplitStringU16(const VylStringU16* other) : VylStringU16(other)
{
}

VylSplitStringU16::VylSplitStringU16(const uint16_t* units, uint32_t count) : VylStringU16(units, count)
{
}

VylSplitStringU16::VylSplitStringU16(const char* text, uint32_t entityFlags) : VylStringU16(text, entityFlags)
{
}

// Frees only the line table; the base destructor frees the units.
VylSplitStringU16::~VylSplitStringU16()
{
    delete[] lines_;
}

uint8_t VylSplitStringU16::isSplit() const
{
    return 1;
}

// Every change of the text in the base calls this. hiddenLines_ is cleared as well, because a
// limit applies only to the table it was set on.
void VylSplitStringU16::invalidateLines()
{
    delete[] lines_;
    lines_ = nullptr;
    lineCount_ = 0;
    hiddenLines_ = 0;
}

// A built table always has at least one line, so a count of 0 means that there is no table.
int32_t VylSplitStringU16::linesDirty()
{
    return lineCount_ == 0 ? 1 : 0;
}

template <class Scan>
int8_t VylSplitStringU16::buildTable(uint32_t flags, Scan&& scan)
{
    // The old table is dropped first, so on any failure below the string has no table, and the
    // next line query splits again.
    invalidateLines();
    if (isEmpty()) {
        // An empty text still gets one line, so lineCount answers 1, as the base class does.
        lines_ = new (std::nothrow) Line[1];
        if (!lines_) {
            return NoLineMemory;
        }
        lines_[0] = {0, 0};
        lineCount_ = 1;
        return EmptyText;
    }
    // unitCount + 1 is the most lines either scan can make. The sum is taken in 64 bits so that a
    // count of UINT32_MAX does not wrap to 0.
    Line* work = new (std::nothrow) Line[static_cast<uint64_t>(unitCount()) + 1];
    if (!work) {
        return NoWorkMemory;
    }
    uint32_t count = scan(units(), unitCount(), (flags & DropEmptyLines) != 0, work);
    // A scan makes no line only when empty lines are dropped and the text holds nothing but
    // breaks, as in "\n". The whole text then becomes one line.
    bool wholeText = count == 0;
    if (wholeText) {
        work[0] = {0, unitCount()};
        count = 1;
    }
    // If the table of exact size cannot be allocated, the count stays 0. The work table is freed
    // in either case.
    lines_ = new (std::nothrow) Line[count];
    if (lines_) {
        std::copy(work, work + count, lines_);
        lineCount_ = count;
    }
    delete[] work;
    if (!lines_) {
        return wholeText ? NoSingleLineMemory : NoTableMemory;
    }
    return Built;
}

int8_t VylSplitStringU16::split(uint16_t separator, uint32_t flags)
{
    return buildTable(flags, [&](const uint16_t* text, uint32_t length, bool dropEmpty, Line* work) {
        return splitAt(separator, text, length, dropEmpty, work);
    });
}

int8_t VylSplitStringU16::wrapWords(const VylCharMeasurer* font, const VylDrawTextStyle* style, uint32_t flags,
                                    double width)
{
    if (!font) {
        return NoLineMemory;
    }
    return buildTable(flags, [&](const uint16_t* text, uint32_t length, bool dropEmpty, Line* work) {
        return wrapLines(font, style, width, text, length, dropEmpty, work);
    });
}

// splitLines splits at line breaks only and keeps empty lines. A failed build leaves the count at
// 0, so this answers false.
bool VylSplitStringU16::ensureLines()
{
    if (lineCount_ == 0) {
        splitLines();
    }
    return lineCount_ > 0;
}

const uint16_t* VylSplitStringU16::line(uint32_t index, uint32_t* length)
{
    if (!ensureLines() || index >= lineCount_) {
        return nullptr;
    }
    if (length) {
        *length = lines_[index].length;
    }
    // The pointer points into the string's own units, and the line ends at `length`, not at a
    // terminator.
    return units() ? units() + lines_[index].start : nullptr;
}

int32_t VylSplitStringU16::copyLine(uint32_t index, VylStringU16* destination)
{
    if (!ensureLines() || index >= lineCount_ || !destination) {
        return -1;
    }
    Line entry = lines_[index];
    return substring(entry.start, entry.length, destination);
}

uint32_t VylSplitStringU16::lineLength(uint32_t index)
{
    return ensureLines() && index < lineCount_ ? lines_[index].length : 0;
}

uint32_t VylSplitStringU16::lineCount()
{
    ensureLines();
    return lineCount_;
}

uint32_t VylSplitStringU16::limitLines(uint32_t count)
{
    ensureLines();
    if (count > 0 && count < lineCount_) {
        // Hidden lines add up, so a second limit hides more of the same table. Example: with 5
        // lines, a limit of 3 hides 2, then a limit of 1 hides 2 more, and restoreLines shows all
        // 5 again.
        hiddenLines_ += lineCount_ - count;
        lineCount_ = count;
    }
    return lineCount_;
}

void VylSplitStringU16::restoreLines()
{
    lineCount_ += hiddenLines_;
    hiddenLines_ = 0;
}

uint32_t VylSplitStringU16::length()
{
    ensureLines();
    // Only the shown lines are summed. Breaks, separators and spaces that the wrap dropped are not
    // counted, so the sum can be less than unitCount.
    uint32_t total = 0;
    for (uint32_t i = 0; i < lineCount_; ++i) {
        total += lines_[i].length;
    }
    return total;
}

uint32_t VylSplitStringU16::indexForPosition(uint32_t column, uint32_t line)
{
    if (!ensureLines() || line >= lineCount_) {
        // A line past the last one answers the base's lastIndex.
        return lastIndex();
    }
    Line entry = lines_[line];
    if (column < entry.length) {
        return entry.start + column;
    }
    // A column past the end clamps to the line's last unit, and an empty line gives its start.
    // Example: for the line (4, 3), column 9 gives 6.
    return entry.length == 0 ? entry.start : entry.start + entry.length - 1;
}

uint32_t VylSplitStringU16::positionOfIndex(uint32_t index, uint32_t* column, uint32_t* line)
{
    if (!ensureLines() || lineCount_ == 1) {
        return VylStringU16::positionOfIndex(index, column, line);
    }
    auto place = [&](uint32_t lineIndex, uint32_t columnIndex) {
        if (line) {
            *line = lineIndex;
        }
        if (column) {
            *column = columnIndex;
        }
    };
    const Line& last = lines_[lineCount_ - 1];
    // An index at or past the end of the text places the position after the last unit of the last
    // line.
    if (index >= unitCount()) {
        place(lineCount_ - 1, last.length);
        return unitCount();
    }
    // Units before the first line, such as leading breaks that were dropped, answer the index and
    // leave column and line unwritten.
    if (index < lines_[0].start) {
        return index;
    }
    // Lines are walked in order: the index lies in a line (its end
    // included), in the gap before the next one, or past the last.
    for (uint32_t i = 0; i + 1 < lineCount_; ++i) {
        const Line& entry = lines_[i];
        if (index <= entry.start + entry.length) {
            place(i, index - entry.start);
            return index;
        }
        if (index < lines_[i + 1].start) {
            place(i + 1, 0);
            return lines_[i + 1].start;
        }
    }
    if (index <= last.start + last.length) {
        place(lineCount_ - 1, index - last.start);
        return index;
    }
    // An index past the end of the last line is pulled back to that end.
    place(lineCount_ - 1, last.length);
    return last.start + last.length;
}
