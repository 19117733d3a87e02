#pragma once

#include "demo/parts/ScenePart.h"

class FogConfig;
class VylObject3D;
class VylSprite2D;

// The twilight part: objects darken with their distance from the camera, a
// sky gradient travels with it at an offset the scene animates, and that
// offset shifts where the darkening starts and ends; an additive image
// lightens the view, greyed by the scene's own action.
class BadTrip : public ScenePart {
public:
    enum : uint32_t { TagOverlayGrey = 111, TagGradientOffset = 112 };

    BadTrip();
    ~BadTrip() override;

    // Gives the scene's twilight objects their darkening, at every preparation.
    static void prepareScene(VylScene3D* scene);

    void handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data) override;

    VylObject3D* gradient() const { return gradient_; }
    float gradientOffset() const { return offset_; }
    FogConfig* fogConfig() const { return config_; }
    VylSprite2D* overlay() const { return overlay_; }

protected:
    void setUpPart() override;
    void drawPasses(double dt) override;
    void afterProjection() override;

private:
    VylObject3D* gradient_ = nullptr;
    float offset_ = 0.0f;
    FogConfig* config_ = nullptr;
    VylSprite2D* overlay_ = nullptr;
};
