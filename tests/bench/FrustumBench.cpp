#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "math/VylBox3F.h"
#include "math/VylFrustum.h"
#include "math/VylSphereF.h"

namespace {

constexpr int kSpheres = 10000;

// A 60-degree 16:9 perspective from 1 to 100, looking down -z from the
// origin, built without a GL context (what gluPerspective would load).
void makeFrustum(VylFrustum* frustum)
{
    const double f = 1.0 / std::tan(30.0 * M_PI / 180.0);
    const double aspect = 16.0 / 9.0;
    const double n = 1.0;
    const double far = 100.0;
    const double projection[16] = {
        f / aspect, 0, 0, 0, 0, f, 0, 0, 0, 0, (far + n) / (n - far), -1, 0, 0, 2 * far * n / (n - far), 0,
    };
    const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    frustum->updateFromMatrices(projection, identity);
}

// Spheres scattered around the view volume, about a sixth of them visible.
std::vector<VylSphereF> makeSpheres()
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-120.0f, 120.0f);
    std::uniform_real_distribution<float> depth(-130.0f, 20.0f);
    std::uniform_real_distribution<float> radius(0.25f, 3.0f);
    std::vector<VylSphereF> spheres;
    spheres.reserve(kSpheres);
    for (int i = 0; i < kSpheres; ++i) {
        spheres.emplace_back(across(random), across(random) * 0.6f, depth(random), radius(random));
    }
    return spheres;
}

// One frame of culling: every sphere against the view frustum.
void BM_FrustumSpheresPerFrame(benchmark::State& state)
{
    VylFrustum* frustum = new VylFrustum();
    makeFrustum(frustum);
    const std::vector<VylSphereF> spheres = makeSpheres();
    int visible = 0;
    for (auto _ : state) {
        visible = 0;
        for (const VylSphereF& sphere : spheres) {
            visible += frustum->intersectsSphere(&sphere) ? 1 : 0;
        }
        benchmark::DoNotOptimize(visible);
    }
    state.counters["visible"] = visible;
    state.SetItemsProcessed(state.iterations() * kSpheres);
    VylObject::releaseObject(frustum);
}
BENCHMARK(BM_FrustumSpheresPerFrame)->Unit(benchmark::kMicrosecond);

// The same number of axis-aligned boxes (up to eight corner tests each).
void BM_FrustumBoxesPerFrame(benchmark::State& state)
{
    VylFrustum* frustum = new VylFrustum();
    makeFrustum(frustum);
    std::vector<VylBox3F> boxes;
    boxes.reserve(kSpheres);
    for (const VylSphereF& s : makeSpheres()) {
        const float r = s.radius();
        boxes.emplace_back(s.centerX() - r, s.centerY() - r, s.centerZ() - r, s.centerX() + r, s.centerY() + r,
                           s.centerZ() + r);
    }
    int visible = 0;
    for (auto _ : state) {
        visible = 0;
        for (const VylBox3F& box : boxes) {
            visible += frustum->intersectsBox(&box) ? 1 : 0;
        }
        benchmark::DoNotOptimize(visible);
    }
    state.counters["visible"] = visible;
    state.SetItemsProcessed(state.iterations() * kSpheres);
    VylObject::releaseObject(frustum);
}
BENCHMARK(BM_FrustumBoxesPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
