// The polyline path file: loading any bytes as a polyline, walking a locator
// along it, recomputing parts of its tables, then saving and loading again.
// A saved polyline must load with the same number of points.
#include <new>

#include "math/paths/VylPathLocator.h"
#include "math/paths/VylPolyline2F.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr int kSteps = 32;

void walk(VylPolyline2F* line, uint8_t flags)
{
    VylPolylineLocator locator(line, 3, flags & (VylProgress::PingPong | VylProgress::ReversedFlag));
    const float step = line->totalLength() / 5.0f;
    VylPoint2F at;
    for (int i = 0; i < kSteps; ++i) {
        locator.advance(step);
        line->positionAt(&locator, &at);
        line->recomputeRange(static_cast<uint32_t>(i) % (line->pointCount() + 1), static_cast<uint32_t>(i % 3));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzFolder& folder = FuzzFolder::instance();
    if (!folder.ok() || !folder.write("input.json", data, size)) {
        return 0;
    }
    const uint8_t flags = size > 0 ? data[size - 1] : 0;
    VylRef<VylPolyline2F> line(new (std::nothrow) VylPolyline2F(2, flags & 7));
    if (!line) {
        return 0;
    }
    const int32_t result = line->loadFile("PROGDIR:input.json");
    FUZZ_REQUIRE(result == 0 || result == -4);
    FUZZ_REQUIRE(line->capacity() >= line->pointCount());
    FUZZ_REQUIRE(result != 0 || line->bounds() == nullptr);
    walk(line.get(), flags);
    if (result != 0) {
        return 0;
    }
    FUZZ_REQUIRE(line->saveFile("PROGDIR:saved.json", size % 2 == 1) == 0);
    VylRef<VylPolyline2F> again(new (std::nothrow) VylPolyline2F(1, 0));
    if (!again) {
        return 0;
    }
    FUZZ_REQUIRE(again->loadFile("PROGDIR:saved.json") == 0);
    FUZZ_REQUIRE(again->pointCount() == line->pointCount());
    // More points than the file held grow the tables safely.
    FUZZ_REQUIRE(again->addPoint(1.0f, 2.0f) == 0);
    return 0;
}
