#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "GrabbedFrame.h"
#include "ShowMoments.h"
#include "SteppedRun.h"
#include "math/VylRandomizer.h"
#include "platform/host/Paths.h"
#include "support/OffscreenVideo.h"
#include "support/TempFolder.h"

namespace {

// The smallest window the show opens: 16:9, so nothing is letterboxed.
constexpr int kMatchWidth = 320;
constexpr int kMatchHeight = 180;
constexpr double kStep = 0.25;
// The show seeds its randomizer from the time of day; the smoke must be the
// same in every run.
constexpr uint32_t kSeed = 20231;
// Blending in another order may move a channel by a step or two.
constexpr int kTolerance = 3;
// Pixels further off than the tolerance, per thousand: an edge that a
// triangle's rasterisation moves by a pixel, not a changed picture.
constexpr size_t kDifferingPerThousand = 4;
constexpr double kLargestMean = 0.5;

// Every part's middle, then the end part at several times.
std::vector<showmoments::Moment> moments()
{
    std::vector<showmoments::Moment> all(std::begin(showmoments::kPartMiddles), std::end(showmoments::kPartMiddles));
    all.insert(all.end(), std::begin(showmoments::kEndPart), std::end(showmoments::kEndPart));
    return all;
}

std::string frameFileName(const showmoments::Moment& moment)
{
    char name[64];
    std::snprintf(name, sizeof(name), "%06.2f_%s.ppm", moment.seconds, moment.name);
    return name;
}

// The show on its stepped clock, a frame grabbed at each moment, and each
// compared with the reference frame of that moment, rendered by the same
// program before. The grabbed frames are written beside the test binary
// ("grabbed_frames/"); copying them over tests/demo/frames/reference/ makes
// them the new references, once a person has looked at them.
TEST(ShowFramesMatch, EveryPartAtFixedShowTimesLooksAsBefore)
{
    VYL_REQUIRE_VIDEO();
    TempRoots roots;
    ASSERT_TRUE(roots.ok());
    host::setProgramRoot(nullptr);

    const std::vector<showmoments::Moment> all = moments();
    std::vector<GrabbedFrame> frames(all.size());
    std::vector<bool> grabbed(all.size(), false);
    double showStart = -1.0;
    size_t next = 0;
    bool done = false;
    steppedrun::Options options;
    options.step = kStep;
    options.arguments = {"-launcher", "0", "-window", "-width", std::to_string(kMatchWidth), "-height",
                         std::to_string(kMatchHeight), "-sound", "0", "-report"};
    options.onFrame = [&](const steppedrun::Frame& frame) {
        if (frame.number == 1) {
            if (VylRandomizer* randomizer = VylRandomizer::shared()) {
                randomizer->setSeed(kSeed);
            }
        }
        if (frame.state == 4 && showStart < 0.0) {
            showStart = frame.seconds;
        }
        const double showTime = showStart < 0.0 ? -1.0 : frame.seconds - showStart;
        while (next < all.size() && showTime >= all[next].seconds) {
            if (frame.state == all[next].state) {
                frames[next] = grabbedframe::grab();
                grabbed[next] = true;
            }
            ++next;
        }
        if (!done && (next == all.size() || frame.number > 4000)) {
            done = true;
            steppedrun::pushKey(SDL_SCANCODE_ESCAPE);
        } else if (frame.state == 16) {
            steppedrun::pushKey(SDL_SCANCODE_RETURN);
        }
    };
    EXPECT_EQ(steppedrun::run(options), 0);

    const std::filesystem::path folder = std::filesystem::path(host::resolvePath("PROGDIR:")) / "grabbed_frames";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path references(VYL_REFERENCE_FRAMES);
    for (size_t i = 0; i < all.size(); ++i) {
        const std::string name = frameFileName(all[i]);
        if (grabbed[i]) {
            EXPECT_TRUE(grabbedframe::writePpm((folder / name).string(), frames[i])) << (folder / name);
        }
    }
    for (size_t i = 0; i < all.size(); ++i) {
        const showmoments::Moment& moment = all[i];
        const std::string name = frameFileName(moment);
        SCOPED_TRACE(name);
        if (!grabbed[i]) {
            ADD_FAILURE() << "state " << moment.state << " was not on screen at " << moment.seconds << " s";
            continue;
        }
        const GrabbedFrame& frame = frames[i];
        GrabbedFrame reference;
        if (!grabbedframe::readPpm((references / name).string(), &reference)) {
            ADD_FAILURE() << "no reference " << (references / name) << "; the grabbed frame is " << (folder / name);
            continue;
        }
        const FrameDifference difference = grabbedframe::compare(frame, reference, kTolerance);
        EXPECT_TRUE(difference.sameSize) << frame.width << " x " << frame.height << " against " << reference.width
                                         << " x " << reference.height;
        EXPECT_LE(difference.differingPixels * 1000, size_t(frame.width) * size_t(frame.height) * kDifferingPerThousand)
            << difference.differingPixels << " pixels differ, by up to " << difference.largest << "; compare "
            << (folder / name);
        EXPECT_LE(difference.mean, kLargestMean) << "compare " << (folder / name);
    }
}

}  // namespace
