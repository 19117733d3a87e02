#pragma once

#include "demo/parts/ScenePart.h"

class VylSprite2D;

// The greetings part: its scene over a full-view background image.
class Greetings : public ScenePart {
public:
    Greetings();
    ~Greetings() override;

    VylSprite2D* background() const { return background_; }

protected:
    void setUpPart() override;
    void drawPasses(double dt) override;

private:
    VylSprite2D* background_ = nullptr;
};
