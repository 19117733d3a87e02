#pragma once

#include <cstdint>
#include <string>

#include "ui/text/VylString.h"

class VylCharFilter;

// Text as 16-bit units, one per character, without a terminating zero.
// 8-bit text becomes units byte by byte, decoding the character entities
// the flags name (VylEntityFlags). Every change builds a new array of
// exactly the new length; an allocation failure leaves a setter's string
// empty and an append, insert or removal's string as it was. Content may
// be taken from the string itself (or a part of it).
//
// Every mutating operation ends with `invalidateLines`, so a string that
// keeps lines (the split string) drops them whenever its text may have
// changed. The line interface here treats the whole text as one line; the
// split string overrides it with a line table.
class VylStringU16 : public VylString {
public:
    VylStringU16();
    // A copy of `other`'s units; null gives an empty string.
    explicit VylStringU16(const VylStringU16* other);
    VylStringU16(const uint16_t* units, uint32_t count);
    VylStringU16(const char* text, uint32_t entityFlags);
    ~VylStringU16() override;

    uint8_t kind() const override;
    uint8_t isSplit() const override;

    virtual void invalidateLines();
    virtual int32_t linesDirty();

    virtual void setString(const VylStringU16* other);
    virtual void setText(const char* text, uint32_t entityFlags);
    virtual void setUnits(const uint16_t* units, uint32_t count);
    // Appends the other string's stored units (all of them, whatever its lines).
    virtual void appendString(const VylStringU16* other);
    virtual void appendText(const char* text, uint32_t entityFlags);
    virtual void appendUnits(const uint16_t* units, uint32_t count);
    // An index at or beyond the end appends.
    virtual void insertString(uint32_t index, const VylStringU16* other);
    virtual void insertText(uint32_t index, const char* text, uint32_t entityFlags);
    virtual void insertUnits(uint32_t index, const uint16_t* units, uint32_t count);
    // Removes up to `count` units from `start`, never past the end.
    virtual void removeRange(uint32_t start, uint32_t count);

    // The line's first unit (null for a line that does not exist or an empty
    // text), with its length written to `*length` when that is given.
    virtual const uint16_t* line(uint32_t index, uint32_t* length);
    // The line's text into `destination`: 0, or -1 for no such line or no destination.
    virtual int32_t copyLine(uint32_t index, VylStringU16* destination);
    virtual uint32_t lineLength(uint32_t index);
    virtual uint32_t lineCount();
    // The number of units the lines hold.
    virtual uint32_t length();
    // The unit index of a column in a line.
    virtual uint32_t indexForPosition(uint32_t column, uint32_t line);
    // The column and line of a unit index; answers the index of that position.
    virtual uint32_t positionOfIndex(uint32_t index, uint32_t* column, uint32_t* line);
    // Write out or decode entities in place: 0 done, 1 nothing to do (flags
    // 0 or an empty string), -2 no memory (the text stays as it was).
    virtual int32_t encodeEntities(uint32_t entityFlags);
    virtual int32_t decodeEntities(uint32_t entityFlags);
    virtual void freeChars();

    const uint16_t* units() const { return units_; }
    // The stored unit count, whatever the lines hold.
    uint32_t unitCount() const { return count_; }
    bool isEmpty() const { return !units_ || count_ == 0; }
    // The unit at the index; 0 beyond the end.
    uint16_t unitAt(uint32_t index) const;
    // -1 for an empty string; 1 with `*index` the first occurrence at or
    // after `start`; 0 when there is none.
    int32_t find(uint16_t unit, uint32_t start, uint32_t* index) const;
    uint32_t count(uint16_t unit) const;
    // Up to `count` units from `start` into `destination` (emptied when the
    // start is at or beyond the end): 0, or -1 for an empty string or no destination.
    int32_t substring(uint32_t start, uint32_t count, VylStringU16* destination) const;
    // Drops the units the filter does not accept: 1 when any was dropped, else 0.
    int32_t filter(const VylCharFilter* filter);
    std::string toText8(uint32_t entityFlags) const;
    void appendToText8(std::string* text, uint32_t entityFlags) const;
    void clear() { freeChars(); }

protected:
    uint32_t lastIndex() const { return count_ > 0 ? count_ - 1 : 0; }

private:
    void replaceUnits(uint16_t* units, uint32_t count);
    void copyUnits(const uint16_t* units, uint32_t count);
    void spliceUnits(uint32_t index, const uint16_t* units, uint32_t count);
    int32_t convertEntities(uint32_t entityFlags, bool encode);
    uint16_t* units_ = nullptr;
    uint32_t count_ = 0;
};
