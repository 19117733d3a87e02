/*
 * Keeps a file-wide registry of particle pools and one pair of depth-sort buffers, with one float
 * key and one uint32 index per slot, which every pool reaches through static accessors.
 * markSortBuffers only sets a flag. The next update then sizes the buffers for the largest sorting
 * pool before stepping the pools. The registry and buffers live outside the instance, so pools can
 * register before an instance exists.
 */
#include "graphics3d/particles/VylParticlesSystem.h"

#include <GL/gl.h>

#include <new>

#include "core/VylPointerArray.h"
#include "graphics3d/particles/VylParticlesPool.h"

namespace {

// One task uses all of this; nothing is locked.
VylPointerArray<VylParticlesPool> registry;
VylParticlesSystem* instance = nullptr;
int32_t capacity = 0;
float* keys = nullptr;
uint32_t* indices = nullptr;
bool rebuild = false;

// Also zeroes capacity, so sortCapacity never reports the size of freed buffers.
void freeBuffers()
{
    delete[] keys;
    delete[] indices;
    keys = nullptr;
    indices = nullptr;
    capacity = 0;
}

}  // namespace

VylParticlesSystem::VylParticlesSystem()
{
    instance = this;
    rebuild = false;
}

VylParticlesSystem::~VylParticlesSystem()
{
    destroyBuffers();
}

VylParticlesSystem* VylParticlesSystem::shared()
{
    return instance;
}

int32_t VylParticlesSystem::update(VylObject* owner, double dt)
{
    // The buffers are resized before any pool steps, so pools see a size that matches the current
    // registry.
    if (rebuild) {
        rebuildSortBuffers();
    }
    for (uint32_t i = 0; i < registry.count(); ++i) {
        registry[i]->update(owner, dt);
    }
    return 1;
}

void VylParticlesSystem::drawAll()
{
    for (uint32_t i = 0; i < registry.count(); ++i) {
        registry[i]->draw();
    }
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

void VylParticlesSystem::markSortBuffers()
{
    rebuild = true;
}

bool VylParticlesSystem::sortBuffersMarked()
{
    return rebuild;
}

void VylParticlesSystem::rebuildSortBuffers()
{
    int32_t needed = 0;
    for (uint32_t i = 0; i < registry.count(); ++i) {
        const VylParticlesPool* pool = registry[i];
        // Pools with SortDisabled don't count: with sorting pools of 100 and 300 and a non-sorting
        // pool of 500, needed is 300.
        if (pool->sortingType() != VylParticlesPool::SortDisabled && pool->maxParticles() > needed) {
            needed = pool->maxParticles();
        }
    }
    rebuild = false;
    // At the same size the existing buffers are kept, contents and all. The flag is already
    // cleared, so a failed allocation below is not retried until the buffers are marked again.
    if (needed == capacity) {
        return;
    }
    freeBuffers();
    if (needed > 0) {
        keys = new (std::nothrow) float[size_t(needed)];
        indices = new (std::nothrow) uint32_t[size_t(needed)];
        if (!keys || !indices) {
            // Never a recorded capacity without the buffers behind it.
            freeBuffers();
            return;
        }
        capacity = needed;
    }
}

void VylParticlesSystem::destroyBuffers()
{
    rebuild = false;
    freeBuffers();
    instance = nullptr;
}

int32_t VylParticlesSystem::sortCapacity()
{
    return capacity;
}

float* VylParticlesSystem::sortKeys()
{
    return keys;
}

uint32_t* VylParticlesSystem::sortIndices()
{
    return indices;
}

uint32_t VylParticlesSystem::poolCount()
{
    return registry.count();
}

VylParticlesPool* VylParticlesSystem::poolAt(uint32_t index)
{
    return registry.at(index);
}

int32_t VylParticlesPool::registerPool(VylParticlesPool* pool)
{
    // A null or already registered pool gives 0, so each pool is stepped and drawn at most once
    // per frame; 1 once appended.
    if (!pool || registry.contains(pool)) {
        return 0;
    }
    return registry.append(pool) ? 1 : 0;
}

void VylParticlesPool::unregisterPool(VylParticlesPool* pool)
{
    // A pool that is not registered is ignored.
    const int32_t index = registry.indexOf(pool);
    if (index >= 0) {
        registry.removeAt(uint32_t(index));
    }
}
