#pragma once

#include "demo/parts/ScenePart.h"

class VylMesh;

// The second part: a temple seen through grey fog, its floor texture
// scrolling, the fog objects that fall behind the camera switched off.
class Temple : public ScenePart {
public:
    Temple();
    ~Temple() override;

    // Gives the scene's fog objects their grey fog, at every preparation.
    static void prepareScene(VylScene3D* scene);

    VylMesh* scrollingMesh() const { return scrolling_; }

protected:
    void setUpPart() override;
    void drawPasses(double dt) override;

private:
    VylMesh* scrolling_ = nullptr;
};
