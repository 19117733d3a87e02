// The maker's logo: a teal steel ball bristling with short spikes.
#include "tools/showdata/scenes/LogoScene.h"
#include "tools/showdata/scenes/SceneFiles.h"

namespace showdata::scenes {

FileMakers makerLogoMakers()
{
    return logoMakers({MakerLogoScene, "scene_env_steel", 40, 0.35f, 18.0});
}

}  // namespace showdata::scenes
