#pragma once

#include <cstdint>

#include "core/VylProgress.h"
#include "math/paths/VylPath.h"

// A progress that travels along a path: its length is the path's total
// length, its position the distance travelled, and it keeps the index of the
// segment that holds the position. Each concrete locator accepts one kind of
// path and holds one reference to it.
class VylPathLocator : public VylProgress {
public:
    ~VylPathLocator() override;

    // Does nothing: the length is the path's.
    void setLength(float length) override;
    // The path's total length; 0 without a path.
    float length() const override;
    int8_t setPosition(float position) override;
    // Moves by dt in the playing direction; 0 for dt 0 or paused.
    int8_t advance(float dt) override;
    void rewind() override;
    void toEnd() override;
    // The progress state of the other and, from another locator, its segment and path.
    void copyFrom(const VylProgress* other) override;

    virtual int32_t acceptsPaths() const;
    // Null releases the path: 0. A path of another kind: -1. Otherwise 1 (the
    // path held); the segment index is not recomputed.
    virtual int32_t setPath(VylPath* path);

    // On a fresh locator: the path retained (when of the accepted kind) and the index set.
    void init(VylPath* path, uint32_t index);
    VylPath* path() const { return path_; }
    void releasePath();
    uint32_t segmentIndex() const { return segmentIndex_; }
    // 1 when the index already had that value, else 0.
    int8_t setSegmentIndex(uint32_t index);

protected:
    explicit VylPathLocator(int32_t pathType);
    VylPathLocator(int32_t pathType, VylPath* path);
    VylPathLocator(int32_t pathType, VylPath* path, uint16_t loopLimit, uint8_t flags);

private:
    int8_t followed(int8_t step);

    int32_t pathType_;
    uint32_t segmentIndex_ = 0;
    VylPath* path_ = nullptr;
};

// Travels along a Bezier path.
class VylBezierLocator : public VylPathLocator {
public:
    VylBezierLocator() : VylPathLocator(VylPath::TypeBezier) {}
    explicit VylBezierLocator(VylPath* path) : VylPathLocator(VylPath::TypeBezier, path) {}
    VylBezierLocator(VylPath* path, uint16_t loopLimit, uint8_t flags)
        : VylPathLocator(VylPath::TypeBezier, path, loopLimit, flags)
    {
    }
};

// Travels along a polyline.
class VylPolylineLocator : public VylPathLocator {
public:
    VylPolylineLocator() : VylPathLocator(VylPath::TypePolyline) {}
    explicit VylPolylineLocator(VylPath* path) : VylPathLocator(VylPath::TypePolyline, path) {}
    VylPolylineLocator(VylPath* path, uint16_t loopLimit, uint8_t flags)
        : VylPathLocator(VylPath::TypePolyline, path, loopLimit, flags)
    {
    }
};
