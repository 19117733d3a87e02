#pragma once

#include "graphics3d/lights/VylLight.h"

// A light from one direction, with an optional RGB colour and an intensity
// that the software lighting takes as the level of the unlit side.
class VylLightDirectional : public VylLight {
public:
    // Along (0, 1, 0), no colour, intensity 0.
    VylLightDirectional();
    ~VylLightDirectional() override;

    const VylPoint3F* direction() const override { return direction_; }
    // Null changes nothing.
    void setDirection(const VylPoint3F* direction) override;
    void setDirectionValue(const VylPoint3F& direction) override;
    const VylColor3F* color() const override { return color_; }
    // Null deletes the colour; either way the light has changed.
    void setColor(const VylColor3F* color) override;
    void setColorFrom4F(const VylColor4F& color) override;
    // An equal value changes nothing.
    void setIntensity(float intensity) override;
    float intensity() const override { return intensity_; }

private:
    // The held colour, made when absent; null when it cannot be made.
    VylColor3F* ownColor();

    VylColor3F* color_ = nullptr;
    VylPoint3F* direction_ = nullptr;
    float intensity_ = 0.0f;
};
