#pragma once

#include <cstdint>

#include "demo/parts/ScenePart.h"

class VylSprite2D;

// A logo part: the logo scene, one object environment-mapped, over a
// background image that fills the viewport. With the co-maker flag it is
// the co-maker's logo, else the maker's.
class SpikeBall : public ScenePart {
public:
    explicit SpikeBall(bool coMaker);
    ~SpikeBall() override;

    // The background follows the new viewport.
    void screenResized(float oldWidth, float oldHeight, float oldScale, float newWidth, float newHeight,
                       float newScale) override;

    bool isCoMaker() const { return coMaker_ != 0; }
    VylSprite2D* background() const { return background_; }

protected:
    void setUpPart() override;
    void drawPasses(double dt) override;

private:
    uint8_t coMaker_;
    VylSprite2D* background_ = nullptr;
};
