// A pool of 10,000 living particles with two layers: one simulation step per
// frame (no emission), and one draw in an offscreen GL context beside the
// same quads drawn by llvmpipe from one prepared array. Every allocation of
// the program goes through the operators below, so a frame that allocates
// shows in the "allocations" counter.
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include "graphics3d/particles/VylParticlesAffector.h"
#include "graphics3d/particles/VylParticlesLayer.h"
#include "graphics3d/particles/VylParticlesPool.h"
#include "support/GLContext.h"

namespace {

size_t allocations = 0;

// Out of line, so the compiler never pairs a free with an operator new it inlined.
[[gnu::noinline]] void* allocate(size_t size)
{
    ++allocations;
    return std::malloc(size ? size : 1);
}

[[gnu::noinline]] void deallocate(void* block)
{
    std::free(block);
}

}  // namespace

void* operator new(size_t size)
{
    void* block = allocate(size);
    if (!block) {
        std::abort();
    }
    return block;
}
void* operator new[](size_t size)
{
    return operator new(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    return allocate(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept
{
    return allocate(size);
}
void operator delete(void* block) noexcept
{
    deallocate(block);
}
void operator delete[](void* block) noexcept
{
    deallocate(block);
}
void operator delete(void* block, size_t) noexcept
{
    deallocate(block);
}
void operator delete[](void* block, size_t) noexcept
{
    deallocate(block);
}

namespace {

constexpr int32_t kParticles = 10000;

// The pool of the benchmarks: every record living at a random place and age,
// moving, pushed by gravity, never dying; layer 1 has colours and sizes that
// change with age, layer 2 one size and one colour.
VylParticlesPool* makePool()
{
    VylParticlesPool* pool = new VylParticlesPool(kParticles, 2, false);
    pool->setLifeTime(false, 1e9f);
    VylParticlesLayer* first = pool->layer(0);
    first->setColorComponents(4);
    first->setColorKeyCount(3);
    const float colors[] = {1, 1, 1, 0.2f, 1, 0.6f, 0.2f, 0.5f, 0.2f, 0.2f, 1, 0.1f};
    std::copy(colors, colors + 12, first->colorValues());
    first->setSizeKeyCount(2);
    first->sizeValues()[0] = 0.02f;
    first->sizeValues()[1] = 0.06f;
    const float times[] = {0, 1, 2};
    std::copy(times, times + 3, first->colorTimes());
    first->sizeTimes()[1] = 2.0f;
    VylParticlesLayer* second = pool->layer(1);
    second->setColorComponents(3);
    second->setColorKeyCount(1);
    second->setSizeKeyCount(1);
    second->sizeValues()[0] = 0.03f;

    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (int32_t i = 0; i < kParticles; ++i) {
        VylParticle* particle = pool->obtainFreeParticle();
        particle->age = 1.0f + unit(random);
        particle->position.set(unit(random), unit(random), unit(random));
        particle->velocity.set(0.1f * unit(random), 0.1f * unit(random), 0.1f * unit(random));
        pool->addLiveCount(1);
    }
    const VylPoint3F gravity(0.0f, -0.01f, 0.0f);
    VylParticlesAffectorDirectional* down = new VylParticlesAffectorDirectional(&gravity);
    pool->addAffector(down);
    VylObject::releaseObject(down);
    return pool;
}

void BM_ParticlesUpdate(benchmark::State& state)
{
    VylParticlesPool* pool = makePool();
    const double frame = pool->updateInterval();
    size_t allocated = 0;
    for (auto _ : state) {
        const size_t before = allocations;
        pool->update(nullptr, frame);
        allocated += allocations - before;
    }
    state.counters["living"] = pool->liveCount();
    state.counters["allocations"] = benchmark::Counter(double(allocated), benchmark::Counter::kAvgIterations);
    VylObject::releaseObject(pool);
}
BENCHMARK(BM_ParticlesUpdate)->Unit(benchmark::kMicrosecond);

// 256 x 256 pixels over x and y from -1.2 to 1.2, additive, depth test on
// and depth writes off, as the layers draw.
void prepareView()
{
    glViewport(0, 0, 256, 256);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1.2, 1.2, -1.2, 1.2, -2, 2);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void BM_ParticlesDraw(benchmark::State& state)
{
    GLContext gl(256, 256);
    if (!gl.ok()) {
        state.SkipWithError(gl.error());
        return;
    }
    VylParticlesPool* pool = makePool();
    prepareView();
    // The first draw makes the pool's arrays; the later ones reuse them.
    pool->draw();
    size_t allocated = 0;
    for (auto _ : state) {
        const size_t before = allocations;
        pool->draw();
        allocated += allocations - before;
        glFinish();
    }
    state.counters["allocations"] = benchmark::Counter(double(allocated), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * kParticles * 2);
    VylObject::releaseObject(pool);
}
BENCHMARK(BM_ParticlesDraw)->Unit(benchmark::kMicrosecond);

// The same 20,000 quads (both layers) built once, drawn with one glDrawElements.
void BM_SameQuadsOneArray(benchmark::State& state)
{
    GLContext gl(256, 256);
    if (!gl.ok()) {
        state.SkipWithError(gl.error());
        return;
    }
    VylParticlesPool* pool = makePool();
    std::vector<float> vertices;
    std::vector<float> colors;
    std::vector<uint32_t> indices;
    for (uint32_t slot = 0; slot < 2; ++slot) {
        const VylParticlesLayer* layer = pool->layer(slot);
        for (int32_t i = 0; i < kParticles; ++i) {
            const VylParticle* particle = pool->particleAt(i);
            const float h = 0.5f * layer->sizeAt(particle->age);
            float rgba[4];
            layer->colorAt(rgba, particle->age);
            const float corners[4][2] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
            const uint32_t base = uint32_t(vertices.size() / 3);
            for (const auto& corner : corners) {
                vertices.insert(vertices.end(), {particle->position.x() + corner[0],
                                                 particle->position.y() + corner[1], particle->position.z()});
                colors.insert(colors.end(), rgba, rgba + 4);
            }
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    prepareView();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, vertices.data());
    glColorPointer(4, GL_FLOAT, 0, colors.data());
    for (auto _ : state) {
        glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, indices.data());
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * kParticles * 2);
    VylObject::releaseObject(pool);
}
BENCHMARK(BM_SameQuadsOneArray)->Unit(benchmark::kMicrosecond);

}  // namespace
