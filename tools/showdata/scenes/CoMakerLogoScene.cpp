// The co-maker's logo: a copper ball with a dozen long spikes.
#include "tools/showdata/scenes/LogoScene.h"
#include "tools/showdata/scenes/SceneFiles.h"

namespace showdata::scenes {

FileMakers coMakerLogoMakers()
{
    return logoMakers({CoMakerLogoScene, "scene_env_copper", 12, 0.9f, 25.8});
}

}  // namespace showdata::scenes
