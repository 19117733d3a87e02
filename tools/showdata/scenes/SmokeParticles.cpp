// The pipe's smoke: soft round puffs that rise, grow and fade, written
// through the engine's particle writer. The puff picture lies beside the
// file (the pictures' maker paints it).
#include <algorithm>
#include <new>

#include "core/VylObject.h"
#include "graphics3d/particles/VylParticlesLayer.h"
#include "graphics3d/particles/VylParticlesPool.h"
#include "graphics3d/styles/VylBlending.h"
#include "graphics3d/textures/VylTexture.h"
#include "tools/showdata/pictures/ShowPictures.h"
#include "tools/showdata/scenes/SceneFiles.h"

namespace showdata::scenes {

namespace {

// Age (s) and value of each key: warm grey, thinning as it rises.
constexpr float kColorTimes[] = {0.0f, 0.4f, 2.0f, 4.0f};
constexpr float kColors[] = {0.85f, 0.8f, 0.75f, 0.0f, 0.8f, 0.75f, 0.7f, 0.55f,
                             0.6f, 0.58f, 0.56f, 0.3f, 0.4f, 0.4f, 0.4f, 0.0f};
constexpr float kSizeTimes[] = {0.0f, 1.5f, 4.0f};
constexpr float kSizes[] = {0.15f, 0.4f, 0.9f};

bool writeSmoke(const std::string& path)
{
    VylRef<VylParticlesPool> pool(new (std::nothrow) VylParticlesPool(false));
    VylRef<VylTexture> puff(new (std::nothrow) VylTexture());
    if (!pool || !puff || pool->setMaxParticles(160) < 0 || pool->createLayer(0) < 0) {
        return false;
    }
    puff->setName((std::string(picture::PipeSmoke) + ".tga").c_str());
    pool->setTexture(puff.get());
    pool->setLifeTime(false, 4.0f);
    pool->setParticlesPerSecond(30.0f);
    pool->setSpread(0.06f);
    pool->setSortingType(VylParticlesPool::SortCameraDistance);
    pool->setShape(VylParticlesPool::ShapePlaneBillboard);
    VylParticlesLayer* layer = pool->layer(0);
    layer->setBlending(VylBlending::Alpha);
    layer->setDepthTest(true);
    layer->setDepthMask(false);
    layer->setColorComponents(4);
    if (layer->setColorKeyCount(4) < 0 || layer->setSizeKeyCount(3) < 0) {
        return false;
    }
    std::copy(std::begin(kColors), std::end(kColors), layer->colorValues());
    std::copy(std::begin(kColorTimes), std::end(kColorTimes), layer->colorTimes());
    std::copy(std::begin(kSizes), std::end(kSizes), layer->sizeValues());
    std::copy(std::begin(kSizeTimes), std::end(kSizeTimes), layer->sizeTimes());
    return pool->saveToFile(path.c_str(), false) == 0;
}

}  // namespace

FileMakers smokeMakers()
{
    return {{std::string("data/particles/") + SmokeParticles + ".vpr", writeSmoke}};
}

}  // namespace showdata::scenes
