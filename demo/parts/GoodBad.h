#pragma once

#include "demo/parts/ScenePart.h"

class VylSprite2D;

// The second smoke part: the smoked figure behind a scene of additive
// flares; whatever the camera has passed is switched off for good.
class GoodBad : public ScenePart {
public:
    enum : uint32_t { TagOverlayAlpha = 50 };

    GoodBad();
    ~GoodBad() override;

    void handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data) override;

    VylSprite2D* overlayMain() const { return main_; }
    VylSprite2D* overlaySecond() const { return second_; }

protected:
    void setUpPart() override;
    void drawPasses(double dt) override;

private:
    VylSprite2D* main_ = nullptr;
    VylSprite2D* second_ = nullptr;
};
