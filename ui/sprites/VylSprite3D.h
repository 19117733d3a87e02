#pragma once

#include "math/VylPoint3F.h"
#include "ui/sprites/VylSprite.h"

class VylTriangle3F;

// A sprite in world space: a 3D position, rotations about the three axes
// and a size in world units, given in pixels through a pixels-per-unit
// factor.
class VylSprite3D : public VylSprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 256.0f;

    VylSprite3D();
    // A factor not above 0 keeps the default.
    explicit VylSprite3D(float pixelsPerUnit);
    ~VylSprite3D() override;

    // The sprite's messages, then position (3/21, 17, 18, 19), size in
    // pixels (4, 6, 7), rotation (22 to 25) and scale (29, 30, 32, 34).
    void handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data) override;
    uint8_t kind() const override { return Kind3D; }
    // In pixels, stored in units.
    void setSize(float width, float height) override;
    void setSizeFrom(const VylSize2F* size) override;
    void setWidth(float width) override;
    void setHeight(float height) override;
    void draw() override;

    // The sprite keeps its size in pixels unless its size is locked. A
    // factor not above 0 is ignored.
    void setPixelsPerUnit(float pixelsPerUnit);
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    void setPosition(float x, float y, float z) { position_ = VylPoint3F(x, y, z); }
    void setPositionFrom(const VylPoint3F* position);
    void setX(float x) { position_.setX(x); }
    void setY(float y) { position_.setY(y); }
    void setZ(float z) { position_.setZ(z); }
    const VylPoint3F& position() const { return position_; }
    float x() const { return position_.x(); }
    float y() const { return position_.y(); }
    float z() const { return position_.z(); }

    // Degrees about x, y and z; none means no rotation.
    void setRotationXYZ(float x, float y, float z);
    // Null removes the rotation.
    void setRotationFrom(const VylPoint3F* rotation);
    void setRotationX(float x);
    void setRotationY(float y);
    void setRotationZ(float z);
    const VylPoint3F* rotation() const { return hasRotation_ ? &rotation_ : nullptr; }
    float rotationX() const { return hasRotation_ ? rotation_.x() : 0.0f; }
    float rotationY() const { return hasRotation_ ? rotation_.y() : 0.0f; }
    float rotationZ() const { return hasRotation_ ? rotation_.z() : 0.0f; }

    // The quad as two triangles in the sprite's own frame: -1 without them, else 0.
    int8_t quadTriangles(VylTriangle3F* triangles[2]) const;

private:
    VylPoint3F position_;
    VylPoint3F rotation_;
    bool hasRotation_ = false;
    float pixelsPerUnit_ = kDefaultPixelsPerUnit;
};
