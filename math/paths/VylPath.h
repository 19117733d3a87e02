#pragma once

#include <cstdint>

#include "core/VylObject.h"

// A named curve through a sequence of points along which something can move.
// Every kind of path keeps a cumulative distance table: entry i is the
// distance along the path from point 0 to point i, so a travelled distance
// maps to the segment that holds it.
class VylPath : public VylObject {
public:
    static constexpr uint8_t TypePolyline = 1;
    static constexpr uint8_t TypeBezier = 2;
    static constexpr uint32_t DefaultGrowBy = 200;

    VylPath() = default;
    ~VylPath() override;

    virtual int32_t numDimensions() const;
    virtual int32_t pathType() const;
    // Table management; each override calls the base first.
    virtual int32_t allocate(uint32_t n);
    virtual int32_t grow();
    virtual void clear();

    // Null deletes the name; otherwise the name becomes a copy of the text.
    void setName(const char* name);
    void clearName();
    const char* name() const { return name_; }

    // Entry count - 1; 0 without a table or points.
    float totalLength() const;
    // Entry i; 0 when i is not below the count or without a table.
    float lengthAt(uint32_t i) const;
    // Entry i + 1 - entry i; 0 outside the segments.
    float segmentLength(uint32_t i) const;
    float segmentStart(uint32_t i) const;
    // True when entry i <= distance < entry i + 1.
    bool isInSegment(uint32_t i, float distance) const;
    uint32_t segmentCount() const { return count_ > 0 ? count_ - 1 : 0; }
    // The segment that holds the distance (the last one from the total length on).
    uint32_t segmentIndexAt(float distance) const;

    uint32_t growBy() const { return growBy_; }
    void setGrowBy(uint32_t growBy) { growBy_ = growBy; }
    uint32_t capacity() const { return capacity_; }
    uint32_t pointCount() const { return count_; }
    const float* lengths() const { return lengths_; }

protected:
    // The table of n entries (none for 0), count 0: 0, or -2 without memory.
    int32_t allocateTable(uint32_t n);
    // The table enlarged by growBy entries, and never by fewer than one: the
    // new capacity, or 0 without memory or past the largest count.
    uint32_t grownCapacity() const;
    int32_t growTable(uint32_t newCapacity);
    void freeTable();
    // Frees the table and zeroes every table field.
    void clearTableFields();

    uint32_t capacity_ = 0;
    uint32_t count_ = 0;
    uint32_t growBy_ = DefaultGrowBy;
    float* lengths_ = nullptr;

private:
    char* name_ = nullptr;
};
