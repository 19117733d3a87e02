#pragma once

#include <cstdint>

#include "math/paths/VylPath.h"

class VylPoint2F;

// A path of straight segments: the distance table plus a table of segment
// directions, entry i the direction of segment i in degrees in [0, 360)
// from +x towards +y. Both tables hold `capacity` entries when present.
class VylPolyline : public VylPath {
public:
    // Construction flags: which tables to make.
    static constexpr uint8_t LengthsTable = 1;
    static constexpr uint8_t AnglesTable = 2;

    // Capacity and growBy 200, no tables.
    VylPolyline();
    // As init.
    VylPolyline(uint32_t n, uint8_t flags);
    ~VylPolyline() override;

    int32_t numDimensions() const override;
    int32_t pathType() const override;
    // Both tables of n zero entries (none for 0), count 0: 0; -1 or -2 (the
    // path cleared) on failure.
    int32_t allocate(uint32_t n) override;
    // Both tables enlarged by growBy entries (at least one), old entries
    // kept; a missing table is made. 0, or -1 / -2 (the path cleared).
    int32_t grow() override;
    void clear() override;
    // Out = point i + 1 - point i: 0, or -1 when there is no such segment.
    virtual int32_t segmentVector(uint32_t i, VylPoint2F* out) const;

    // All table fields zero, then the tables the flags ask for with n
    // entries, capacity and growBy n: 0; -1 when n < 2, -3 / -4 when the
    // lengths / angles table cannot be had (both tables freed).
    int32_t init(uint32_t n, uint8_t flags);
    // Both tables freed; capacity and growBy 0.
    void clearTables();

    // Entry i for a segment, else 0 (0 without the table).
    float angleAt(uint32_t i) const;
    const float* angles() const { return angles_; }

protected:
    void freeAngles();

    float* angles_ = nullptr;
};
