#pragma once

#include <cjson/cJSON.h>
#include <cstdint>

#include "math/VylPoint2F.h"
#include "math/VylRect2F.h"
#include "math/paths/VylPolyline.h"

class VylPathLocator;

// A 2D polyline: the points themselves, an optional bounding rectangle, and
// the polyline form of the path file ("VYLPTH"). Adding points keeps the
// tables and the rectangle up to date; moving points does not (recompute does).
class VylPolyline2F : public VylPolyline {
public:
    // Construction flag beside the tables': keep a bounding rectangle.
    static constexpr uint8_t BoundsRect = 4;

    // Room for 200 points, growing by 200.
    VylPolyline2F();
    // Room for n points, growing by n, with the tables and rectangle the flags ask for.
    VylPolyline2F(uint32_t n, uint8_t flags);
    ~VylPolyline2F() override;

    int32_t numDimensions() const override;
    // Room for n zero points, count 0: 0; -1 or -2 (the path cleared) on failure.
    int32_t allocate(uint32_t n) override;
    int32_t grow() override;
    // Frees the points and deletes the rectangle.
    void clear() override;
    int32_t segmentVector(uint32_t i, VylPoint2F* out) const override;

    // On a fresh polyline, as the constructor: 0; -1 when the points, -2 when
    // the rectangle cannot be had (both freed).
    int32_t init(uint32_t n, uint8_t flags);

    // Appends a point: 0; -1 for a null point; -2 when the arrays cannot grow.
    int32_t addPoint(float x, float y);
    int32_t addPoint(const VylPoint2F* point);
    // These change points only; recompute brings the tables and rectangle up to date.
    void setPoint(uint32_t i, const VylPoint2F* point);
    void setPoint(uint32_t i, float x, float y);
    void translate(const VylPoint2F* vector);
    void scale(const VylPoint2F* factors);

    VylPoint2F* pointAt(uint32_t i) const { return i < count_ ? &points_[i] : nullptr; }
    VylPoint2F* lastPoint() const { return count_ > 0 ? &points_[count_ - 1] : nullptr; }
    VylPoint2F* points() const { return points_; }
    VylRect2F* bounds() const { return bounds_; }

    // The point at the locator's distance along the line: 0; -1 when either
    // is null, -2 when the locator's segment does not hold the distance.
    int32_t positionAt(const VylPathLocator* locator, VylPoint2F* out) const;
    // Rebuilds what the mask names (1 lengths, 2 angles, 4 rectangle) from
    // point first on for n points; later lengths shift by the change. 0, or
    // -1 for nothing to do.
    int32_t recompute(uint8_t mask, uint32_t first, uint32_t n);
    int32_t recompute(uint8_t mask) { return recompute(mask, 0, count_); }
    int32_t recomputeAll() { return recompute(tableMask(), 0, count_); }
    int32_t recomputeRange(uint32_t first, uint32_t n) { return recompute(tableMask(), first, n); }
    // The bits of what this polyline keeps: 4 rectangle, 2 angles, 1 lengths.
    uint8_t tableMask() const;

    // The path file ("VYLPTH", "polyline").
    cJSON* toJSON() const;
    // -1 null path, -2 not opened, -3 write failed, else 0.
    int32_t saveFile(const char* path, bool formatted) const;
    // 0 (also without points); -4 for no document; a negative allocate or
    // addPoint answer when the points cannot be held (the path cleared).
    int32_t fromJSON(const cJSON* document);
    // The loader's -1 to -4, else as fromJSON.
    int32_t loadFile(const char* path);

private:
    void freePoints();
    void deleteBounds();

    VylPoint2F* points_ = nullptr;
    // What the point array holds, which the inherited capacity can outrun
    // (clearing the tables changes only the tables).
    uint32_t pointCapacity_ = 0;
    VylRect2F* bounds_ = nullptr;
};
