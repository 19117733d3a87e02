/*
 * Writes the show's placeholder scene files and its pipe smoke particle file through the engine's
 * writers. showScenes lists the twelve scene constants, and sceneFile turns each into its path.
 * makePlaceholderScene saves a scene with one camera and a time span taken from the scene's
 * length. makePipeSmoke saves a particle pool that names the smoke picture by file name. Each
 * maker returns false when an allocation or the save fails.
 */
#include "tools/showdata/resources/PlaceholderScenes.h"

#include <new>

#include "core/VylObject.h"
#include "graphics3d/VylCamera3D.h"
#include "graphics3d/particles/VylParticlesPool.h"
#include "graphics3d/scenes/VylScene3D.h"
#include "graphics3d/textures/VylTexture.h"
#include "tools/showdata/pictures/ShowPictures.h"

namespace showdata {

const std::vector<ShowScene>& showScenes()
{
    // The list is a function-local static, so each call returns the same vector.
    static const std::vector<ShowScene> scenes = {
        scene::Title1,  scene::Title2,   scene::Temple,  scene::Room,      scene::OrlithLogo,  scene::VylaneLogo,
        scene::Pipe,    scene::GoodTrip, scene::BadTrip, scene::GoodBad,   scene::Greetings,   scene::SleepingMan,
    };
    return scenes;
}

std::string sceneFile(const ShowScene& scene)
{
    // For example, Temple gives "data/scenes/temple.vsc".
    return std::string("data/scenes/") + scene.name + ".vsc";
}

bool makePlaceholderScene(const ShowScene& made, const std::string& path)
{
    // A nothrow new gives null on failure, and the check below turns that into false instead of an
    // exception.
    VylRef<VylScene3D> scene(new (std::nothrow) VylScene3D());
    VylRef<VylCamera3D> camera(new (std::nothrow) VylCamera3D());
    if (!scene || !camera) {
        return false;
    }
    scene->setName(made.name);
    camera->setName("camera_1");
    const float position[3] = {0.0f, 0.0f, 1.0f};
    camera->setPositionArray(position);
    camera->setFov(made.fieldOfView);
    camera->setNearFar(0.05f, 50.0f);
    scene->addCamera(camera.get());
    // The length is given in seconds: Room's 36500 ms becomes 36.5.
    scene->setTimeProgress(1, 0, float(made.lengthMs) / 1000.0f);
    // Only a return of 0 from the writer counts as success.
    return scene->save(path.c_str(), true) == 0;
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
