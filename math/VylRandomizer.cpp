/*
 * Wraps the C library generator: every instance seeds and draws from the one global std::rand
 * stream, so reseeding any instance affects all of them. A process-wide shared instance lives in
 * gShared and is swapped by makeShared, createShared and destroyShared.
 */
#include "math/VylRandomizer.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <new>

#include "math/VylRange1F.h"
#include "math/VylRange1I.h"

namespace {

VylRandomizer* gShared = nullptr;

uint32_t currentTime()
{
    return static_cast<uint32_t>(std::time(nullptr));
}

} // namespace

VylRandomizer::VylRandomizer()
{
    setSeed(currentTime());
}

VylRandomizer::VylRandomizer(uint32_t seed)
{
    setSeed(seed);
}

void VylRandomizer::setSeed(uint32_t seed)
{
    seed_ = seed;
    std::srand(seed);
}

void VylRandomizer::reseed()
{
    setSeed(currentTime());
}

float VylRandomizer::random()
{
    return static_cast<float>(std::rand()) * 4.656613e-10f;
}

float VylRandomizer::random(float max)
{
    // The test is written negated so that NaN also returns 0.
    if (!(max > 0.0f)) {
        return 0.0f;
    }
    return random() * max;
}

float VylRandomizer::floatBetween(float min, float max)
{
    if (!(max > min)) {
        return min;
    }
    // Computes min + random() * (max - min); with min 2, max 5 and random 0.5 this is 3.5.
    return std::fma(random(), std::fabs(max - min), min);
}

float VylRandomizer::floatInRange(const VylRange1F* range)
{
    return range ? floatBetween(range->min(), range->max()) : 0.0f;
}

int32_t VylRandomizer::randomInt()
{
    return std::rand();
}

int32_t VylRandomizer::intBelow(int32_t n)
{
    // For n of at least 1, the result is in [0, n - 1].
    return n < 1 ? 0 : std::rand() % n;
}

int32_t VylRandomizer::intBetween(int32_t min, int32_t max)
{
    if (max <= min) {
        return min;
    }
    // The span may exceed the int32 range; the sum stays below max.
    const int64_t span = static_cast<int64_t>(max) - min;
    // max is exclusive: min -5 and max 5 give a span of 10 and results in [-5, 4].
    return static_cast<int32_t>(min + std::rand() % span);
}

int32_t VylRandomizer::intInRange(const VylRange1I* range)
{
    return range ? intBetween(range->min(), range->max()) : 0;
}

void VylRandomizer::makeShared()
{
    if (gShared == this) {
        return;
    }
    // This is retained before the previous holder is released, and the new pointer is published
    // before that release.
    retain();
    VylRandomizer* previous = gShared;
    gShared = this;
    VylObject::releaseObject(previous);
}

VylRandomizer* VylRandomizer::shared()
{
    return gShared;
}

VylRandomizer* VylRandomizer::createShared(bool enabled, uint32_t seed)
{
    destroyShared();
    if (enabled) {
        gShared = new (std::nothrow) VylRandomizer(seed);
    }
    return gShared;
}

void VylRandomizer::destroyShared()
{
    VylRandomizer* previous = gShared;
    // The pointer is cleared before the release so that shared() no longer returns the instance
    // being released.
    gShared = nullptr;
    VylObject::releaseObject(previous);
}
