#pragma once

#include <cstdint>

#include "core/VylActivity.h"

class VylScene3D;

// The base of every screen of the show: the parts, the report and the
// launcher screen. It knows whether its first frame is still to come and
// can put a scene's clock where the music is, so a part whose first frame
// comes late still plays in step.
class BaseActivity : public VylActivity {
public:
    BaseActivity() = default;

    bool isFirstFrame() const { return firstFrame_ != 0; }
    void clearFirstFrame() { firstFrame_ = 0; }

    // Moves the scene's time progress to the seconds (as a float; the
    // progress wraps them as it is set up). Nothing for a null scene or one
    // without a time progress.
    static void seekScene(VylScene3D* scene, double seconds);
    // The scene plays forward and unpaused again.
    static void resetSceneDirection(VylScene3D* scene);

private:
    uint8_t firstFrame_ = 1;
};
