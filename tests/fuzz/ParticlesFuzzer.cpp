// The particle-system reader: any file either fails with a read or parse
// code and leaves the pool as it was, or gives a pool whose counts agree
// with its records and keys, that simulates a few frames with an emitter
// keeping its living count true, and whose document reads back to itself.
#include <cjson/cJSON.h>

#include <new>
#include <string>

#include "core/VylFileUtils.h"
#include "graphics3d/particles/VylParticlesEmiter.h"
#include "graphics3d/particles/VylParticlesLayer.h"
#include "graphics3d/particles/VylParticlesPool.h"
#include "graphics3d/textures/VylTexture.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

std::string printed(const VylParticlesPool& pool)
{
    cJSON* json = pool.toJSON(true);
    FUZZ_REQUIRE(json);
    return printedAndDeleted(json);
}

int32_t livingRecords(const VylParticlesPool& pool)
{
    int32_t living = 0;
    for (int32_t i = 0; i < pool.maxParticles(); ++i) {
        living += pool.particleAt(i)->isAlive() ? 1 : 0;
    }
    return living;
}

void checkLayer(const VylParticlesLayer* layer, uint16_t frames)
{
    if (!layer) {
        return;
    }
    const int8_t components = layer->colorComponents();
    FUZZ_REQUIRE(layer->colorKeyCount() == 0 || components == 1 || components == 3 || components == 4);
    for (float age : {-1.0f, 0.0f, 0.3f, 1.0f, 2.5f, 100.0f}) {
        float rgba[4];
        layer->colorAt(rgba, age);
        (void)layer->sizeAt(age);
        const int32_t frame = layer->textureFrameAt(age);
        FUZZ_REQUIRE(frame >= -1 && frame <= 65535);
    }
    FUZZ_REQUIRE(frames <= VylParticlesPool::kMaxFrames);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzFolder& folder = FuzzFolder::instance();
    if (!folder.ok() || !folder.write("input.vpa", data, size)) {
        return 0;
    }
    // No GL context: textures a file names are made without being uploaded.
    VylTexture::setDefaultShareMode(VylTexture::ShareShareable);
    VylFileUtils::setDataDirectory("PROGDIR:");
    VylRef<VylParticlesPool> pool(new (std::nothrow) VylParticlesPool(false));
    if (!pool) {
        return 0;
    }
    const int32_t result = pool->loadFromFile("PROGDIR:input.vpa");
    FUZZ_REQUIRE(result == 0 || result == VylParticlesPool::NotParsed || result == VylParticlesPool::NoData);
    if (result != 0) {
        FUZZ_REQUIRE(pool->maxParticles() == 300 && pool->layer(0) != nullptr);
        return 0;
    }
    FUZZ_REQUIRE(pool->maxParticles() >= 0 && pool->maxParticles() <= VylParticlesPool::kMaxRecords);
    FUZZ_REQUIRE(pool->liveCount() == 0);
    checkLayer(pool->layer(0), pool->textureFrameCount());
    checkLayer(pool->layer(1), pool->textureFrameCount());
    const std::string text = printed(*pool.get());

    VylRef<VylParticlesEmiterPoint> emitter(new (std::nothrow) VylParticlesEmiterPoint());
    if (emitter) {
        emitter->setPool(pool.get());
        pool->start();
        for (int frame = 0; frame < 6; ++frame) {
            pool->update(nullptr, 0.05);
            FUZZ_REQUIRE(pool->liveCount() == livingRecords(*pool.get()));
            FUZZ_REQUIRE(pool->nextFree() >= 0 && (pool->nextFree() < pool->maxParticles() || pool->nextFree() == 0));
        }
        emitter->setPool(nullptr);
    }

    cJSON* document = cJSON_Parse(text.c_str());
    FUZZ_REQUIRE(document);
    VylRef<VylParticlesPool> second(new (std::nothrow) VylParticlesPool(false));
    if (second) {
        FUZZ_REQUIRE(second->fromJSON(document, "PROGDIR:input.vpa") == 0);
        FUZZ_REQUIRE(printed(*second.get()) == text);
    }
    cJSON_Delete(document);
    return 0;
}
