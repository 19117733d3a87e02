// The time-line reader: loading any bytes as a time-line file, playing the
// line for a fixed number of frames, then saving and loading again. Points
// stay in time order, fire once each and in order, and what is saved loads
// back with the same tags at the same times, up to the millisecond that
// each written time (or time difference) is truncated to.
#include <cmath>
#include <new>
#include <string>

#include "core/timing/VylTimeLine.h"
#include "tests/fuzz/FuzzClock.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr size_t kFrames = 64;

std::string saveAndRead(const VylTimeLine& line, bool formatted)
{
    FUZZ_REQUIRE(line.saveFile("PROGDIR:saved.vtl", formatted) == 0);
    return FuzzFolder::instance().read("saved.vtl");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzFolder& folder = FuzzFolder::instance();
    if (!folder.ok() || !folder.write("input.vtl", data, size)) {
        return 0;
    }
    VylRef<VylTimeLine> line(new (std::nothrow) VylTimeLine());
    if (!line) {
        return 0;
    }
    int32_t result = line->loadFile("PROGDIR:input.vtl");
    FUZZ_REQUIRE(result == 0 || result == -4);
    if (result != 0) {
        return 0;
    }
    uint32_t count = line->pointCount();
    for (uint32_t i = 1; i < count; ++i) {
        FUZZ_REQUIRE(line->pointAt(i - 1)->time <= line->pointAt(i)->time);
    }
    saveAndRead(*line.get(), size % 2 == 1);

    line->setFlags(VylTimeLine::StopWhenDone);
    for (size_t frame = 0; frame < kFrames; ++frame) {
        int32_t fired = line->lastFiredIndex();
        int32_t answer = line->update(nullptr, fuzzFrameTime(data, size, frame));
        FUZZ_REQUIRE(answer >= 0 && answer <= 2);
        FUZZ_REQUIRE(line->lastFiredIndex() >= fired);
        FUZZ_REQUIRE(line->lastFiredIndex() < static_cast<int32_t>(count));
        // After an update that ran, every point the clock reached has fired.
        int32_t next = line->lastFiredIndex() + 1;
        FUZZ_REQUIRE(answer == 0 || next >= static_cast<int32_t>(count) || line->pointAt(next)->time > line->time());
        FUZZ_REQUIRE(answer != 2 || next == static_cast<int32_t>(count));
    }

    VylRef<VylTimeLine> second(new (std::nothrow) VylTimeLine());
    if (!second) {
        return 0;
    }
    FUZZ_REQUIRE(second->loadFile("PROGDIR:saved.vtl") == 0);
    FUZZ_REQUIRE(second->pointCount() == count);
    for (uint32_t i = 0; i < count; ++i) {
        const VylTimePoint* before = line->pointAt(i);
        const VylTimePoint* after = second->pointAt(i);
        FUZZ_REQUIRE(before->tag == after->tag);
        FUZZ_REQUIRE(std::fabs(before->time - after->time) <= (i + 1) * (0.001 + 1e-6 * before->time));
    }
    return 0;
}
