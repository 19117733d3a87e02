#include "tools/showdata/resources/PlaceholderScenes.h"

#include <cjson/cJSON.h>
#include <new>

#include "core/VylObject.h"
#include "graphics3d/particles/VylParticlesPool.h"
#include "graphics3d/textures/VylTexture.h"
#include "tools/showdata/JsonFile.h"
#include "tools/showdata/pictures/ShowPictures.h"

namespace showdata {

const std::vector<ShowScene>& showScenes()
{
    static const std::vector<ShowScene> scenes = {
        scene::Title1,  scene::Title2,   scene::Temple,  scene::Room,      scene::OrlithLogo,  scene::VylaneLogo,
        scene::Pipe,    scene::GoodTrip, scene::BadTrip, scene::GoodBad,   scene::Greetings,   scene::SleepingMan,
    };
    return scenes;
}

std::string sceneFile(const ShowScene& scene)
{
    return std::string("data/scenes/") + scene.name + ".vsc";
}

bool makePlaceholderScene(const ShowScene& scene, const std::string& path)
{
    cJSON* document = cJSON_CreateObject();
    cJSON_AddStringToObject(document, "name", scene.name);
    cJSON* cameras = cJSON_AddArrayToObject(document, "cameras");
    cJSON* camera = cJSON_CreateObject();
    cJSON_AddItemToArray(cameras, camera);
    cJSON_AddStringToObject(camera, "name", "camera_1");
    const float position[3] = {0.0f, 0.0f, 1.0f};
    cJSON_AddItemToObject(camera, "position", cJSON_CreateFloatArray(position, 3));
    cJSON_AddNumberToObject(camera, "fov_y", scene.fieldOfView);
    cJSON_AddNumberToObject(camera, "near_clip_plane", 0.05);
    cJSON_AddNumberToObject(camera, "far_clip_plane", 50.0);
    cJSON_AddArrayToObject(document, "objects");
    cJSON_AddNumberToObject(document, "time", scene.lengthMs);
    cJSON_AddNumberToObject(document, "loops", 1);
    return writeJsonFile(path, document);
}

bool makePipeSmoke(const std::string& path)
{
    VylRef<VylParticlesPool> pool(new (std::nothrow) VylParticlesPool(240, 1, false));
    VylRef<VylTexture> puff(new (std::nothrow) VylTexture());
    if (!pool || !puff) {
        return false;
    }
    // The writer names the texture; the reader loads it from beside the file.
    puff->setName((std::string(picture::PipeSmoke) + ".tga").c_str());
    pool->setTexture(puff.get());
    pool->setParticlesPerSecond(40.0f);
    pool->setLifeTime(false, 4.0f);
    pool->setSpread(0.3f);
    return pool->saveToFile(path.c_str(), true) == 0;
}

}  // namespace showdata
