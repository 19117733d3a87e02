/*
 * Holds a heap array of 16-bit units and its count, which replaceUnits alone swaps. replaceUnits
 * takes ownership of the new array and frees the old one. Each public change builds a new array by
 * copying, splicing, decoding or filtering, swaps it in, and then calls the virtual
 * invalidateLines so that a subclass keeping a line table drops it. An empty text holds a null
 * array and a count of 0. The base answers line queries as if the whole text were one line.
 */
#include "ui/text/VylStringU16.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "ui/text/VylCharEntities.h"
#include "ui/text/VylCharFilter.h"

namespace {

// The decoded units of a zero-terminated 8-bit text (null when it gives none).
uint16_t* decodeText(const char* text, uint32_t flags, uint32_t* count)
{
    uint16_t* units = nullptr;
    *count = 0;
    // A null or empty text gives no units and a count of 0. For a longer text, the length handed
    // to the decoder is capped at UINT32_MAX.
    if (text && text[0]) {
        size_t length = strlen(text);
        VylCharEntities::decode8(text, static_cast<uint32_t>(std::min<size_t>(length, UINT32_MAX)), &units, count,
                                 flags);
    }
    return units;
}

}  // namespace

VylStringU16::VylStringU16() = default;

VylStringU16::VylStringU16(const VylStringU16* other)
{
    if (other) {
        copyUnits(other->units_, other->count_);
    }
}

VylStringU16::VylStringU16(const uint16_t* units, uint32_t count)
{
    copyUnits(units, count);
}

VylStringU16::VylStringU16(const char* text, uint32_t entityFlags)
{
    uint32_t count = 0;
    uint16_t* units = decodeText(text, entityFlags, &count);
    replaceUnits(units, count);
}

VylStringU16::~VylStringU16()
{
    delete[] units_;
}

uint8_t VylStringU16::kind() const
{
    return VylStringKind::Units16;
}

uint8_t VylStringU16::isSplit() const
{
    return 0;
}

void VylStringU16::invalidateLines()
{
}

int32_t VylStringU16::linesDirty()
{
    return 0;
}

void VylStringU16::replaceUnits(uint16_t* units, uint32_t count)
{
    // Passing the array already held would free it before keeping it, so this returns early.
    if (units == units_) {
        return;
    }
    delete[] units_;
    // A count of 0 frees the new array as well and leaves null, so an empty text never holds an
    // array.
    units_ = count > 0 ? units : nullptr;
    count_ = units_ ? count : 0;
    if (!units_) {
        delete[] units;
    }
}

void VylStringU16::copyUnits(const uint16_t* units, uint32_t count)
{
    uint16_t* copy = nullptr;
    if (units && count > 0) {
        copy = new (std::nothrow) uint16_t[count];
        if (copy) {
            std::copy(units, units + count, copy);
        }
    }
    // When there is nothing to copy or the allocation fails, replaceUnits(null, 0) frees the old
    // units and the string ends empty.
    replaceUnits(copy, copy ? count : 0);
}

void VylStringU16::spliceUnits(uint32_t index, const uint16_t* units, uint32_t count)
{
    if (!units || count == 0) {
        return;
    }
    // Into an empty text the units are copied as they are, whatever the index.
    if (isEmpty()) {
        copyUnits(units, count);
        return;
    }
    // The sum is taken in 64 bits. A result longer than UINT32_MAX units is refused, and the text
    // is kept as it was.
    uint64_t total = static_cast<uint64_t>(count_) + count;
    uint16_t* result = total <= UINT32_MAX ? new (std::nothrow) uint16_t[total] : nullptr;
    if (!result) {
        return;
    }
    // An index past the end appends. Example: for "abc", index 9 and "xy", the index becomes 3 and
    // the result is "abcxy".
    index = std::min(index, count_);
    uint16_t* end = std::copy(units_, units_ + index, result);
    end = std::copy(units, units + count, end);
    std::copy(units_ + index, units_ + count_, end);
    replaceUnits(result, static_cast<uint32_t>(total));
}

void VylStringU16::setString(const VylStringU16* other)
{
    if (other) {
        copyUnits(other->units_, other->count_);
    } else {
        replaceUnits(nullptr, 0);
    }
    invalidateLines();
}

void VylStringU16::setText(const char* text, uint32_t entityFlags)
{
    uint32_t count = 0;
    uint16_t* units = decodeText(text, entityFlags, &count);
    replaceUnits(units, count);
    invalidateLines();
}

void VylStringU16::setUnits(const uint16_t* units, uint32_t count)
{
    copyUnits(units, count);
    invalidateLines();
}

void VylStringU16::appendString(const VylStringU16* other)
{
    insertString(count_, other);
}

void VylStringU16::appendText(const char* text, uint32_t entityFlags)
{
    insertText(count_, text, entityFlags);
}

void VylStringU16::appendUnits(const uint16_t* units, uint32_t count)
{
    insertUnits(count_, units, count);
}

void VylStringU16::insertString(uint32_t index, const VylStringU16* other)
{
    if (other) {
        spliceUnits(index, other->units_, other->count_);
    }
    invalidateLines();
}

void VylStringU16::insertText(uint32_t index, const char* text, uint32_t entityFlags)
{
    uint32_t count = 0;
    uint16_t* units = decodeText(text, entityFlags, &count);
    spliceUnits(index, units, count);
    // spliceUnits copies the units, so the decoded array is freed here.
    delete[] units;
    invalidateLines();
}

void VylStringU16::insertUnits(uint32_t index, const uint16_t* units, uint32_t count)
{
    spliceUnits(index, units, count);
    invalidateLines();
}

void VylStringU16::removeRange(uint32_t start, uint32_t count)
{
    if (start < count_ && count > 0) {
        // The count is clipped to the units after start. Example: with 10 units, start 7 and count
        // 5, 3 are removed and 7 remain.
        uint32_t removed = std::min(count, count_ - start);
        uint32_t remaining = count_ - removed;
        uint16_t* result = remaining > 0 ? new (std::nothrow) uint16_t[remaining] : nullptr;
        // If the shorter array cannot be made, the text is left unchanged. Removing every unit
        // swaps in null.
        if (result || remaining == 0) {
            if (result) {
                std::copy(units_ + start + removed, units_ + count_, std::copy(units_, units_ + start, result));
            }
            replaceUnits(result, remaining);
        }
    }
    invalidateLines();
}

const uint16_t* VylStringU16::line(uint32_t index, uint32_t* length)
{
    // The base has a single line, index 0, which is the whole unit array.
    if (index != 0) {
        return nullptr;
    }
    if (length) {
        *length = count_;
    }
    return units_;
}

int32_t VylStringU16::copyLine(uint32_t index, VylStringU16* destination)
{
    if (index != 0 || !destination) {
        return -1;
    }
    destination->setString(this);
    return 0;
}

uint32_t VylStringU16::lineLength(uint32_t index)
{
    return index == 0 ? count_ : 0;
}

uint32_t VylStringU16::lineCount()
{
    return 1;
}

uint32_t VylStringU16::length()
{
    return count_;
}

uint32_t VylStringU16::indexForPosition(uint32_t column, uint32_t line)
{
    // A position on any line but 0, or past its end, answers lastIndex.
    return line == 0 && column < count_ ? column : lastIndex();
}

uint32_t VylStringU16::positionOfIndex(uint32_t index, uint32_t* column, uint32_t* line)
{
    uint32_t position = std::min(index, count_);
    if (column) {
        *column = position;
    }
    if (line) {
        *line = 0;
    }
    return position;
}

int32_t VylStringU16::convertEntities(uint32_t entityFlags, bool encode)
{
    // Answers 1 when there is nothing to do, and -2 when the converter fails, leaving the text
    // unchanged. Otherwise it answers 0 after swapping in the converter's result.
    if (entityFlags == 0 || isEmpty()) {
        return 1;
    }
    uint16_t* result = nullptr;
    uint32_t count = 0;
    int8_t answer = encode ? VylCharEntities::encode16(units_, count_, &result, &count, entityFlags)
                           : VylCharEntities::decode16(units_, count_, &result, &count, entityFlags);
    if (answer < 0) {
        return -2;
    }
    replaceUnits(result, count);
    return 0;
}

int32_t VylStringU16::encodeEntities(uint32_t entityFlags)
{
    int32_t result = convertEntities(entityFlags, true);
    invalidateLines();
    return result;
}

int32_t VylStringU16::decodeEntities(uint32_t entityFlags)
{
    int32_t result = convertEntities(entityFlags, false);
    invalidateLines();
    return result;
}

void VylStringU16::freeChars()
{
    replaceUnits(nullptr, 0);
    invalidateLines();
}

uint16_t VylStringU16::unitAt(uint32_t index) const
{
    return index < count_ && units_ ? units_[index] : 0;
}

int32_t VylStringU16::find(uint16_t unit, uint32_t start, uint32_t* index) const
{
    if (isEmpty()) {
        return -1;
    }
    // A start past the end finds nothing. A found unit answers 1 and writes its index; otherwise
    // the answer is 0, or -1 for an empty text.
    for (uint32_t i = start; i < count_; ++i) {
        if (units_[i] == unit) {
            if (index) {
                *index = i;
            }
            return 1;
        }
    }
    return 0;
}

uint32_t VylStringU16::count(uint16_t unit) const
{
    return isEmpty() ? 0 : static_cast<uint32_t>(std::count(units_, units_ + count_, unit));
}

int32_t VylStringU16::substring(uint32_t start, uint32_t count, VylStringU16* destination) const
{
    if (isEmpty() || !destination) {
        return -1;
    }
    // A start past the end empties the destination, and a count past the end is clipped.
    if (start >= count_) {
        destination->freeChars();
    } else {
        destination->setUnits(units_ + start, std::min(count, count_ - start));
    }
    return 0;
}

int32_t VylStringU16::filter(const VylCharFilter* filter)
{
    if (!filter || isEmpty()) {
        return 0;
    }
    // Two passes over the text: the first counts the kept units so the result can be allocated
    // exactly, and the second copies them. Answers 1 only when units were removed, and 0 when none
    // were or the allocation failed.
    uint32_t kept = static_cast<uint32_t>(
        std::count_if(units_, units_ + count_, [filter](uint16_t unit) { return filter->accept(unit); }));
    if (kept == count_) {
        return 0;
    }
    uint16_t* result = kept > 0 ? new (std::nothrow) uint16_t[kept] : nullptr;
    if (kept > 0 && !result) {
        return 0;
    }
    if (result) {
        std::copy_if(units_, units_ + count_, result, [filter](uint16_t unit) { return filter->accept(unit); });
    }
    replaceUnits(result, kept);
    invalidateLines();
    return 1;
}

std::string VylStringU16::toText8(uint32_t entityFlags) const
{
    std::string text;
    appendToText8(&text, entityFlags);
    return text;
}

void VylStringU16::appendToText8(std::string* text, uint32_t entityFlags) const
{
    // Encodes onto the end of `text` and keeps what it already holds.
    if (!isEmpty()) {
        VylCharEntities::encode8(units_, count_, text, entityFlags);
    }
}
