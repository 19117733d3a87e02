#pragma once

#include <cstdint>

class VylObject;
class VylParticlesPool;

// What every particle pool shares: the registry of the pools, the depth-sort
// buffers sized for the largest sorting pool, one update of all pools per
// frame and one draw of all of them. The application makes the one instance
// at its start and deletes it at its stop; the registry lives for the run.
class VylParticlesSystem {
public:
    // Becomes the shared instance, with no sort buffers.
    VylParticlesSystem();
    // Frees the sort buffers; the shared instance becomes null.
    ~VylParticlesSystem();
    VylParticlesSystem(const VylParticlesSystem&) = delete;
    VylParticlesSystem& operator=(const VylParticlesSystem&) = delete;

    static VylParticlesSystem* shared();

    // Rebuilds the sort buffers when marked, then steps every registered
    // pool in registry order: 1.
    int32_t update(VylObject* owner, double dt);
    // Draws every registered pool, then turns the colour and texture
    // coordinate arrays off and depth test and depth writes on.
    static void drawAll();

    // The sort buffers must be resized before their next use.
    static void markSortBuffers();
    static bool sortBuffersMarked();
    // Sizes them for the largest registered pool that sorts (none: no
    // buffers). A failed allocation leaves no buffers and capacity 0.
    static void rebuildSortBuffers();
    // The destructor's work without an instance.
    static void destroyBuffers();
    static int32_t sortCapacity();
    static float* sortKeys();
    static uint32_t* sortIndices();

    static uint32_t poolCount();
    static VylParticlesPool* poolAt(uint32_t index);
};
