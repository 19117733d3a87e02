#pragma once

#include "demo/parts/ScenePart.h"

// The sleeper part: dark objects light up one by one as the camera passes
// them.
class SleepingMan : public ScenePart {
public:
    SleepingMan();

protected:
    // Objects from tag 50 still dark light up once they lie more than 0.6
    // beyond the camera in -z.
    void afterObjectUpdate() override;
};
