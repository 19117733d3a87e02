#pragma once

#include <cstdint>

#include "math/VylPoint3F.h"

// Saved copies of a 3D object's position, rotation and scale, each absent
// until saved. The mask bits name the parts.
class VylSavedTransform {
public:
    enum : uint8_t { Position = 1, Rotation = 2, Scale = 4 };

    VylSavedTransform() = default;
    VylSavedTransform(const VylSavedTransform& other);
    VylSavedTransform& operator=(const VylSavedTransform&) = delete;
    ~VylSavedTransform();

    VylPoint3F* part(uint8_t bit) const;
    // A copy of the point; null deletes the part.
    void setPart(uint8_t bit, const VylPoint3F* point);

private:
    VylPoint3F** slot(uint8_t bit);

    VylPoint3F* position_ = nullptr;
    VylPoint3F* rotation_ = nullptr;
    VylPoint3F* scale_ = nullptr;
};
