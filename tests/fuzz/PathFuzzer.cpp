// The Bezier path file: loading any bytes as a path, walking a locator along
// it for a fixed number of steps, then saving and loading again. A saved
// path must load with the same number of nodes.
#include <new>

#include "math/paths/VylBezier3F.h"
#include "math/paths/VylPathLocator.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr int kSteps = 64;

void walk(VylBezier3F* path, uint8_t flags)
{
    VylBezierLocator locator(path, 3, flags & (VylProgress::PingPong | VylProgress::ReversedFlag));
    const float step = path->totalLength() / 7.0f;
    float out[3];
    for (int i = 0; i < kSteps; ++i) {
        locator.advance(step);
        FUZZ_REQUIRE(locator.segmentIndex() < path->nodeCount() || path->nodeCount() == 0);
        path->evaluateAt(&locator, out);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzFolder& folder = FuzzFolder::instance();
    if (!folder.ok() || !folder.write("input.json", data, size)) {
        return 0;
    }
    VylRef<VylBezier3F> path(new (std::nothrow) VylBezier3F());
    if (!path) {
        return 0;
    }
    const int32_t result = path->loadFile("PROGDIR:input.json");
    FUZZ_REQUIRE(result == 0 || result == -4);
    FUZZ_REQUIRE(path->capacity() >= path->nodeCount());
    walk(path.get(), size > 0 ? data[0] : 0);
    if (result != 0) {
        return 0;
    }
    FUZZ_REQUIRE(path->saveFile("PROGDIR:saved.json", size % 2 == 1) == 0);
    VylRef<VylBezier3F> again(new (std::nothrow) VylBezier3F(1));
    if (!again) {
        return 0;
    }
    FUZZ_REQUIRE(again->loadFile("PROGDIR:saved.json") == 0);
    FUZZ_REQUIRE(again->nodeCount() == path->nodeCount());
    return 0;
}
