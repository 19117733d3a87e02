#pragma once

#include "tools/showdata/FileMaker.h"

namespace showdata::scenes {

// A logo scene: a spiked ball (tag 10, sphere-mapped by the part) turning
// slowly inside a ring, seen from the front.
struct LogoLook {
    // The scene's name, also the prefix of its meshes' names.
    const char* name;
    const char* environment;
    unsigned spikes;
    float spikeLength;
    double length;
};
FileMakers logoMakers(const LogoLook& look);

}  // namespace showdata::scenes
