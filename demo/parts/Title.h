#pragma once

#include <cstdint>

#include "demo/parts/ScenePart.h"

class VylMesh;
class VylSprite2D;

// The first part: a flight scene behind a black screen and the show's logo,
// both faded by the scene's own actions, then a second scene that starts
// where the first ended while the camera's field of view widens over its
// whole length and the logo fades out.
class Title : public ScenePart {
public:
    // Tags of the routed actions.
    enum : uint32_t { TagBlackScreen = 150, TagLogo = 151 };

    Title();
    ~Title() override;

    int32_t frame(double dt) override;
    void handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data) override;

    VylScene3D* firstScene() const { return scene(); }
    VylScene3D* secondScene() const { return second_; }
    VylScene3D* currentScene() const { return current_; }
    VylMesh* scrollingMesh() const { return scrolling_; }
    VylSprite2D* blackScreen() const { return black_; }
    VylSprite2D* logo() const { return logo_; }
    uint8_t logoBlending() const { return logoBlending_; }

    // The second scene takes over where the first ended. Nothing without
    // both scenes and their time progress.
    void switchToSecondScene();

protected:
    void setUpPart() override;

private:
    VylScene3D* second_ = nullptr;
    VylScene3D* current_ = nullptr;
    VylMesh* scrolling_ = nullptr;
    uint8_t logoBlending_;
    VylSprite2D* black_ = nullptr;
    VylSprite2D* logo_ = nullptr;
};
