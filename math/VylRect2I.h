#pragma once

#include <cstdint>

#include "math/VylPoint2I.h"
#include "math/VylSize2I.h"

// The integer twin of VylRect2F: same closed-edge rules. Edges are computed
// in 64 bits, so rectangles near the integer limits do not overflow.
class VylRect2I {
public:
    VylRect2I() = default;
    VylRect2I(int32_t x, int32_t y, int32_t width, int32_t height) : origin_(x, y), size_(width, height) {}

    void setZero() { origin_.setZero(); size_.setZero(); }
    void set(int32_t x, int32_t y, int32_t width, int32_t height);

    int32_t x() const { return origin_.x(); }
    int32_t y() const { return origin_.y(); }
    int32_t width() const { return size_.width(); }
    int32_t height() const { return size_.height(); }

    int32_t minX() const { return x(); }
    // x + width / 2, truncating toward zero; a negative width moves it left.
    int32_t midX() const { return vylarith::wrap32(static_cast<int64_t>(x()) + width() / 2); }
    int32_t maxX() const { return vylarith::wrap32(right()); }
    int32_t minY() const { return y(); }
    int32_t midY() const { return vylarith::wrap32(static_cast<int64_t>(y()) + height() / 2); }
    int32_t maxY() const { return vylarith::wrap32(bottom()); }

    int8_t equals(const VylRect2I* other) const;
    int8_t containsPoint(const VylPoint2I* point) const;
    int8_t containsRect(const VylRect2I* other) const;
    int8_t intersects(const VylRect2I* other) const;
    // Results as VylRect2F: 1 one side null, -1 both null, 0 otherwise.
    int8_t setUnion(const VylRect2I* a, const VylRect2I* b);
    // Results as VylRect2F: 1 result, 0 no overlap (zero), -1 both null.
    int8_t setIntersection(const VylRect2I* a, const VylRect2I* b);

private:
    int64_t right() const { return static_cast<int64_t>(x()) + width(); }
    int64_t bottom() const { return static_cast<int64_t>(y()) + height(); }
    void setEdges(int64_t left, int64_t top, int64_t right, int64_t bottom);

    VylPoint2I origin_;
    VylSize2I size_;
};
