#pragma once

#include <cstdint>

#include "core/VylObject.h"

class VylRange1F;
class VylRange1I;

// The engine's random source over the standard library's process-wide
// generator (rand/srand). The draws keep no state of their own, so they are
// static: every randomizer, and code without one, shares one sequence, and
// seeding any randomizer reseeds it. One randomizer is shared by the process.
class VylRandomizer : public VylObject {
public:
    // Seeded with the current calendar time.
    VylRandomizer();
    explicit VylRandomizer(uint32_t seed);

    void setSeed(uint32_t seed);
    // Seeds again with the current calendar time.
    void reseed();
    uint32_t seed() const { return seed_; }

    // A float in [0, 1]: the generator result times 2^-31.
    static float random();
    // random() * max; 0 when max is not above 0 or is NaN.
    static float random(float max);
    // In [min, max); min when max is not above min.
    static float floatBetween(float min, float max);
    // 0 for null.
    static float floatInRange(const VylRange1F* range);
    static int32_t randomInt();
    // In [0, n - 1]; 0 when n < 1.
    static int32_t intBelow(int32_t n);
    // In [min, max - 1]; min when max <= min. Spans wider than 2^31 are fine.
    static int32_t intBetween(int32_t min, int32_t max);
    // 0 for null; otherwise as intBetween.
    static int32_t intInRange(const VylRange1I* range);

    // This randomizer becomes the shared one, retained; the previous one is released.
    void makeShared();
    // The shared randomizer, or null.
    static VylRandomizer* shared();
    // Releases any shared randomizer; when enabled, a new one seeded with the
    // seed becomes shared, held with its creation reference. Answers it, or
    // null when disabled or out of memory.
    static VylRandomizer* createShared(bool enabled, uint32_t seed);
    // Releases the shared randomizer and clears it; nothing when there is none.
    static void destroyShared();

private:
    uint32_t seed_ = 0;
};
