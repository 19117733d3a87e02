#pragma once

#include "ui/sprites/VylSprite.h"

class VylMargins4F;

// A sprite on the screen: its anchor at a position in the current 2D
// camera's units, y growing downward from the top edge, turned
// counter-clockwise about the view axis.
class VylSprite2D : public VylSprite {
public:
    VylSprite2D();
    ~VylSprite2D() override;

    // The sprite's messages, then position (2/20, 17, 18), size (4, 6, 7),
    // rotation (24), scale (29, 30, 32, 34) and position as fractions of
    // the current camera's viewport (48, 49, 50).
    void handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data) override;
    uint8_t kind() const override { return Kind2D; }
    void draw() override;

    void setPosition(float x, float y) { position_ = VylPoint2F(x, y); }
    void setPosition(VylPoint2F position) { position_ = position; }
    // Null changes nothing.
    void setPositionFrom(const VylPoint2F* position);
    void setX(float x) { position_.setX(x); }
    void setY(float y) { position_.setY(y); }
    const VylPoint2F& position() const { return position_; }
    float x() const { return position_.x(); }
    float y() const { return position_.y(); }
    void setRotation(float degrees) { rotation_ = degrees; }
    float rotation() const { return rotation_; }

    // Edges of the scaled, unrotated quad, y downward.
    float left() const;
    float right() const { return left() + scaledWidth(); }
    float top() const;
    float bottom() const { return top() + scaledHeight(); }
    // 1 strictly inside, else 0; the margins grow the box.
    int32_t containsPoint(float x, float y) const;
    int32_t containsPointWithMargins(const VylMargins4F* margins, float x, float y) const;

private:
    VylPoint2F position_;
    float rotation_ = 0.0f;
};
