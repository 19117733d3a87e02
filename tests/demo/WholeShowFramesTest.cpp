#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "SteppedRun.h"
#include "frames/GrabbedFrame.h"
#include "frames/ShowMoments.h"
#include "platform/host/Paths.h"
#include "support/OffscreenVideo.h"
#include "support/TempFolder.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;

// How many of the frame's bytes differ by more than a little from the same
// channel of its first pixel: a blank frame (one flat colour) has none.
size_t detailedBytes(const GrabbedFrame& frame)
{
    size_t count = 0;
    for (size_t i = 3; i < frame.rgb.size(); ++i) {
        count += std::abs(int(frame.rgb[i]) - int(frame.rgb[i % 3])) > 24;
    }
    return count;
}

double meanDifference(const GrabbedFrame& a, const GrabbedFrame& b)
{
    const FrameDifference difference = grabbedframe::compare(a, b, 0);
    return difference.sameSize ? difference.mean : 255.0;
}

// The show on its stepped clock, the frame in the middle of each 3D part
// read back, written as a picture beside the test binary
// ("show_frames/<state>_<part>.ppm") for a person to look at, and compared.
TEST(WholeShowFrames, EachPartShowsItsOwnPictureAtItsMiddle)
{
    VYL_REQUIRE_VIDEO();
    TempRoots roots;
    ASSERT_TRUE(roots.ok());
    host::setProgramRoot(nullptr);

    std::map<int32_t, double> partStart;
    std::map<int32_t, GrabbedFrame> frames;
    bool done = false;
    steppedrun::Options options;
    options.step = 0.25;
    options.arguments = {"-launcher", "0", "-window", "-width", std::to_string(kWidth), "-height",
                         std::to_string(kHeight), "-sound", "0", "-report"};
    options.onFrame = [&](const steppedrun::Frame& frame) {
        partStart.emplace(4, frame.seconds);
        const double showTime = frame.seconds - partStart[4];
        for (const showmoments::Moment& middle : showmoments::kPartMiddles) {
            if (frame.state == middle.state && showTime >= middle.seconds && !frames.count(middle.state)) {
                frames[middle.state] = grabbedframe::grab();
            }
        }
        if (!done && (frame.state > 14 || frame.number > 4000)) {
            done = true;
            steppedrun::pushKey(SDL_SCANCODE_ESCAPE);
        } else if (frame.state == 16) {
            steppedrun::pushKey(SDL_SCANCODE_RETURN);
        }
    };
    EXPECT_EQ(steppedrun::run(options), 0);

    const std::filesystem::path folder = std::filesystem::path(host::resolvePath("PROGDIR:")) / "show_frames";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const showmoments::Moment& middle : showmoments::kPartMiddles) {
        SCOPED_TRACE(middle.name);
        ASSERT_TRUE(frames.count(middle.state)) << "state " << middle.state << " reached its middle";
        const GrabbedFrame& pixels = frames[middle.state];
        EXPECT_GE(pixels.width, kWidth);
        const std::string file = (folder / (std::to_string(middle.state) + "_" + middle.name + ".ppm")).string();
        EXPECT_TRUE(grabbedframe::writePpm(file, pixels)) << file;
        EXPECT_GT(detailedBytes(pixels), pixels.rgb.size() / 200) << "not blank";
        for (const showmoments::Moment& other : showmoments::kPartMiddles) {
            if (other.state < middle.state) {
                EXPECT_GT(meanDifference(pixels, frames[other.state]), 8.0) << "differs from " << other.name;
            }
        }
    }
}

}  // namespace
