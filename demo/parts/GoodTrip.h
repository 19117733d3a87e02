#pragma once

#include "demo/parts/ScenePart.h"

class VylObject3D;
class VylSprite2D;

// The first smoke part: shapes fading into white fog, a tunnel that keeps
// pace with the camera, and the smoked figure over the scene faded by the
// scene's own action.
class GoodTrip : public ScenePart {
public:
    enum : uint32_t { TagOverlayAlpha = 111 };

    GoodTrip();
    ~GoodTrip() override;

    // Gives the scene's fog objects their white fog, at every preparation.
    static void prepareScene(VylScene3D* scene);

    void handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data) override;

    VylObject3D* follower() const { return follower_; }
    VylSprite2D* overlayMain() const { return main_; }
    VylSprite2D* overlaySecond() const { return second_; }

protected:
    void setUpPart() override;
    void drawPasses(double dt) override;
    void afterProjection() override;

private:
    VylObject3D* follower_ = nullptr;
    VylSprite2D* main_ = nullptr;
    VylSprite2D* second_ = nullptr;
    VylSprite2D* background_ = nullptr;
};
