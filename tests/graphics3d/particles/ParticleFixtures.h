#pragma once

#include <new>

#include "core/VylObject.h"
#include "graphics3d/particles/VylParticlesPool.h"

namespace particlefixtures {

// A pool outside the registry with `records` dead records and no layer.
inline VylParticlesPool* unlistedPool(int32_t records)
{
    return new VylParticlesPool(records, 0, false);
}

// Brings a record to life at a place and age, as an emitter would.
inline VylParticle* place(VylParticlesPool* pool, int32_t index, float x, float y, float z, float age = 0.0f)
{
    VylParticle* particle = pool->particleAt(index);
    if (!particle->isAlive()) {
        pool->addLiveCount(1);
    }
    particle->age = age;
    particle->position.set(x, y, z);
    particle->velocity.setZero();
    return particle;
}

}  // namespace particlefixtures
