/*
 * Implements the distance-table bookkeeping every path shares: a float array of capacity_ entries
 * whose first count_ entries are cumulative distances, plus an owned copy of the name. The queries
 * read the table and answer 0 (or false) when it is missing or the index lies outside the
 * segments, and segmentIndexAt builds on them. allocateTable, growTable and clearTableFields give
 * subclasses the memory steps that their allocate and grow overrides combine with their own
 * arrays.
 */
#include "math/paths/VylPath.h"

#include <cstring>
#include <new>

VylPath::~VylPath()
{
    freeTable();
    clearName();
}

int32_t VylPath::numDimensions() const
{
    return 0;
}

int32_t VylPath::pathType() const
{
    return 0;
}

int32_t VylPath::allocate(uint32_t)
{
    return 0;
}

int32_t VylPath::grow()
{
    return 0;
}

void VylPath::clear()
{
}

void VylPath::setName(const char* name)
{
    if (!name) {
        clearName();
        return;
    }
    const size_t size = std::strlen(name) + 1;
    // The allocation does not throw: when it fails, the old name stays as it was.
    char* copy = new (std::nothrow) char[size];
    if (!copy) {
        return;
    }
    std::memcpy(copy, name, size);
    delete[] name_;
    name_ = copy;
}

void VylPath::clearName()
{
    delete[] name_;
    name_ = nullptr;
}

float VylPath::totalLength() const
{
    return lengths_ && count_ > 0 ? lengths_[count_ - 1] : 0.0f;
}

float VylPath::lengthAt(uint32_t i) const
{
    return lengths_ && i < count_ ? lengths_[i] : 0.0f;
}

float VylPath::segmentLength(uint32_t i) const
{
    return lengths_ && count_ > 0 && i < count_ - 1 ? lengths_[i + 1] - lengths_[i] : 0.0f;
}

float VylPath::segmentStart(uint32_t i) const
{
    return lengths_ && count_ > 0 && i < count_ - 1 ? lengths_[i] : 0.0f;
}

bool VylPath::isInSegment(uint32_t i, float distance) const
{
    return lengths_ && count_ > 0 && i < count_ - 1 && lengths_[i] <= distance && distance < lengths_[i + 1];
}

uint32_t VylPath::segmentIndexAt(float distance) const
{
    const uint32_t n = count_;
    // With two or fewer points there is at most segment 0, and distance 0 always starts there.
    if (n <= 2 || distance == 0.0f) {
        return 0;
    }
    const float total = totalLength();
    if (distance >= total) {
        return n - 2;
    }
    // The guess assumes segments of equal length; it is only where the
    // search starts. A ratio that is no number starts at the first segment.
    const float ratio = distance / total;
    uint32_t g = 0;
    if (ratio > 0.0f) {
        // Example: 11 points, total 100 and distance 35 give ratio 0.35 and guess 3.85. The search
        // starts at segment 3 and walks forward when entry 3 is at most 35, else backward.
        const float guess = ratio * static_cast<float>(n);
        g = guess >= static_cast<float>(n) ? n : static_cast<uint32_t>(guess);
    }
    if (distance >= lengthAt(g)) {
        for (uint32_t i = g; i + 1 < n; ++i) {
            if (isInSegment(i, distance)) {
                return i;
            }
        }
        return g;
    }
    for (uint32_t i = g; i-- > 0;) {
        if (isInSegment(i, distance)) {
            return i;
        }
    }
    return g;
}

int32_t VylPath::allocateTable(uint32_t n)
{
    freeTable();
    count_ = 0;
    capacity_ = 0;
    if (n > 0) {
        lengths_ = new (std::nothrow) float[n]();
        if (!lengths_) {
            return -2;
        }
    }
    capacity_ = n;
    return 0;
}

uint32_t VylPath::grownCapacity() const
{
    // A growBy of 0 still grows by one. The sum is taken in 64 bits, so a capacity near UINT32_MAX
    // answers 0 instead of wrapping.
    const uint64_t step = growBy_ > 0 ? growBy_ : 1;
    const uint64_t grown = static_cast<uint64_t>(capacity_) + step;
    return grown > UINT32_MAX ? 0 : static_cast<uint32_t>(grown);
}

int32_t VylPath::growTable(uint32_t newCapacity)
{
    float* grown = new (std::nothrow) float[newCapacity]();
    if (!grown) {
        return -2;
    }
    if (lengths_) {
        std::memcpy(grown, lengths_, sizeof(float) * capacity_);
    }
    delete[] lengths_;
    lengths_ = grown;
    capacity_ = newCapacity;
    return 0;
}

void VylPath::freeTable()
{
    delete[] lengths_;
    lengths_ = nullptr;
}

void VylPath::clearTableFields()
{
    freeTable();
    capacity_ = 0;
    count_ = 0;
    growBy_ = 0;
}
