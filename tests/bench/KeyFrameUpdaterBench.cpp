/*
 * Times one frame of 10,000 key-frame updaters that share one animation and one target inside an
 * update manager. The run fails when a measured frame allocates memory or an updater leaves the
 * manager. The allocation counter is read only around the timed loop, so setup is not counted, and
 * one zero-length update before it keeps first-update work out of both the timing and the count.
 */
#include <benchmark/benchmark.h>

#include <cjson/cJSON.h>

#include "AllocationCount.h"
#include "core/VylObjectUpdateManager.h"
#include "core/keyframes/VylFrameAnim.h"
#include "math/animators/VylColorFrameAnimUpdaters.h"
#include "math/animators/VylPointFrameAnimUpdaters.h"

namespace {

constexpr int kUpdaters = 10000;

// Linear keys of four floats; each updater reads the components it needs.
VylFrameAnim* makeAnimation()
{
    cJSON* document = cJSON_Parse(R"({"frame_anim_keys": [
        {"time": 700, "float_values": [0, 0, 0, 1], "interpolation": "linear"},
        {"time": 1300, "float_values": [1, 0.5, -2, 0], "interpolation": "linear"},
        {"time": 900, "float_values": [-3, 2, 0.25, 0.5], "interpolation": "linear"}]})");
    auto* animation = new VylFrameAnim();
    animation->fromJSON(document);
    cJSON_Delete(document);
    return animation;
}

// A target that takes every delivery.
class Sink : public VylObject {
public:
    void handleMessage(VylObject*, uint16_t, uint32_t, void* data) override { benchmark::DoNotOptimize(data); }
};

// One frame of 10,000 endless key-frame updaters (a third each float, RGBA
// colour and 3D point) in one update manager, each delivering to a target.
void BM_KeyFrameUpdatersPerFrame(benchmark::State& state)
{
    VylRef<VylFrameAnim> animation(makeAnimation());
    VylRef<Sink> sink(new Sink());
    VylRef<VylObjectUpdateManager> manager(new VylObjectUpdateManager());
    for (int i = 0; i < kUpdaters; ++i) {
        VylFrameAnimUpdater* updater = nullptr;
        // i % 3 picks the kind: 3,334 updaters of the first kind and 3,333 of each other kind.
        switch (i % 3) {
        case 0:
            updater = new VylPoint1FFrameAnimUpdater();
            break;
        case 1:
            updater = new VylColor4FFrameAnimUpdater();
            break;
        default:
            updater = new VylPoint3FFrameAnimUpdater();
            break;
        }
        updater->setFrameAnim(animation.get());
        updater->controller()->setEndless();
        // Even indices ping-pong and odd ones do not, so every frame mixes both modes.
        updater->controller()->setPingPong(i % 2 == 0);
        updater->addTarget(sink.get());
        manager->add(updater, true);
        // Our own reference is released here; the advance below relies on the manager still
        // holding the updater.
        VylObject::releaseObject(updater);
        // Spread the updaters over the keys.
        updater->advance(static_cast<float>(i % 97) * 0.031f);
    }
    manager->update(nullptr, 0.0);

    const uint64_t before = vylbench::allocationCount();
    uint64_t frames = 0;
    for (auto _ : state) {
        // Each iteration is one step of a 60 Hz frame.
        manager->update(nullptr, 1.0 / 60.0);
        ++frames;
    }
    const uint64_t allocated = vylbench::allocationCount() - before;
    // An average over the frames run, e.g. 0 allocations over 5,000 frames gives 0.
    state.counters["allocations_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
    if (allocated != 0) {
        state.SkipWithError("a frame allocated memory");
    }
    // The controllers are endless, so all 10,000 updaters must still be active after the loop.
    if (manager->activeCount() != static_cast<uint32_t>(kUpdaters)) {
        state.SkipWithError("an updater left the manager");
    }
}
BENCHMARK(BM_KeyFrameUpdatersPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
