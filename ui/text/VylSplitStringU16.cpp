#include "ui/text/VylSplitStringU16.h"

#include <algorithm>
#include <new>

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

VylSplitStringU16::~VylSplitStringU16()
{
    delete[] lines_;
}

uint8_t VylSplitStringU16::isSplit() const
{
    return 1;
}

void VylSplitStringU16::invalidateLines()
{
    delete[] lines_;
    lines_ = nullptr;
    lineCount_ = 0;
}

int32_t VylSplitStringU16::linesDirty()
{
    return lineCount_ == 0 ? 1 : 0;
}

int8_t VylSplitStringU16::beginTable(Line** work)
{
    invalidateLines();
    if (isEmpty()) {
        lines_ = new (std::nothrow) Line[1];
        if (!lines_) {
            return NoLineMemory;
        }
        lines_[0] = {0, 0};
        lineCount_ = 1;
        return EmptyText;
    }
    *work = new (std::nothrow) Line[static_cast<uint64_t>(unitCount()) + 1];
    return *work ? Built : NoWorkMemory;
}

int8_t VylSplitStringU16::finishTable(Line* work, uint32_t count)
{
    bool wholeText = count == 0;
    if (wholeText) {
        work[0] = {0, unitCount()};
        count = 1;
    }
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
    Line* work = nullptr;
    int8_t begun = beginTable(&work);
    if (begun != Built) {
        return begun;
    }
    bool dropEmpty = (flags & DropEmptyLines) != 0;
    const uint16_t* text = units();
    uint32_t length = unitCount();
    uint32_t count = 0;
    uint32_t start = 0;
    for (uint32_t i = 0; i < length; ++i) {
        uint16_t unit = text[i];
        if (unit == '\n' || unit == '\r' || (unit != 0 && unit == separator)) {
            if (!dropEmpty || i != start) {
                work[count++] = {start, i - start};
            }
            start = i + 1;
        }
    }
    if (!dropEmpty || start != length) {
        work[count++] = {start, length - start};
    }
    return finishTable(work, count);
}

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

uint32_t VylSplitStringU16::length()
{
    ensureLines();
    uint32_t total = 0;
    for (uint32_t i = 0; i < lineCount_; ++i) {
        total += lines_[i].length;
    }
    return total;
}

uint32_t VylSplitStringU16::indexForPosition(uint32_t column, uint32_t line)
{
    if (!ensureLines() || line >= lineCount_) {
        return lastIndex();
    }
    Line entry = lines_[line];
    if (column < entry.length) {
        return entry.start + column;
    }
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
    if (index >= unitCount()) {
        place(lineCount_ - 1, last.length);
        return unitCount();
    }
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
    place(lineCount_ - 1, last.length);
    return last.start + last.length;
}
