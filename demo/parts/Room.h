#pragma once

#include <cstdint>

#include "demo/parts/ScenePart.h"

class VylSprite2D;

// The third part: a room whose main objects are mirrored in its floor,
// with ten credits sliding in and out over it as the scene calls them.
class Room : public ScenePart {
public:
    enum : uint32_t { TagCredit = 90 };
    static constexpr int32_t kCreditCount = 10;

    Room();
    ~Room() override;

    // After every load of the scene: a mirrored copy of each main object
    // (tag above 99), drawn first and from the back.
    static void sceneDidLoad(VylScene3D* scene);

    void handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data) override;

    // Credit `index` slides across and fades in and out; other indices
    // are ignored.
    void showCredit(int32_t index);
    VylSprite2D* credit(int32_t index) const;

protected:
    void setUpPart() override;
    void drawPasses(double dt) override;

private:
    VylSprite2D* credits_[kCreditCount] = {};
};
