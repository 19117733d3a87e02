#pragma once

#include <cstdint>

#include "math/paths/VylPath.h"
#include "math/paths/VylPathRenderer.h"

// The base of renderers that draw polylines and build their vertices as the
// polyline grows: `built` points have vertices in arrays of `capacity` points.
class VylPolylineRenderer : public VylPathRenderer {
public:
    VylPolylineRenderer() = default;

    int32_t numDimensions() const override { return 0; }
    int32_t pathType() const override { return VylPath::TypePolyline; }

    // -1 here: no polyline is drawn by the base.
    virtual int32_t setPolyline(VylPath* polyline);
    virtual int32_t rebuild() { return 0; }
    virtual int32_t update() { return 0; }
    virtual int32_t buildRange(uint32_t first, uint32_t n);
    virtual uint32_t builtCount() const { return built_; }
    virtual uint32_t capacity() const { return capacity_; }
    virtual int32_t setCapacity(uint32_t n);

protected:
    uint32_t built_ = 0;
    uint32_t capacity_ = 0;
};
