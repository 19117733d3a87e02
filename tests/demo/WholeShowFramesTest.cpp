#include <GL/gl.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "SteppedRun.h"
#include "platform/host/Paths.h"
#include "support/OffscreenVideo.h"
#include "support/TempFolder.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;

// The window's whole drawable area: the show letterboxes inside it.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};

// The middle of each 3D part on the show's time line, and its name.
struct PartMiddle {
    int32_t state;
    double seconds;
    const char* name;
};
constexpr PartMiddle kMiddles[] = {
    {4, 32.0, "title"},          {5, 74.0, "temple"},       {6, 102.25, "room"},
    {7, 133.4, "comaker_logo"},  {8, 162.3, "pipe"},        {9, 197.05, "good_trip"},
    {10, 224.4, "good_bad"},     {11, 251.5, "bad_trip"},   {12, 279.0, "maker_logo"},
    {13, 306.25, "greetings"},   {14, 333.65, "sleeping_man"},
};

// The frame in the back buffer, rows from the top.
Frame readFrame()
{
    Frame frame;
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &frame.width, &frame.height);
    const size_t stride = size_t(frame.width) * 3;
    std::vector<unsigned char> rows(stride * size_t(frame.height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
    frame.rgb.resize(rows.size());
    for (int y = 0; y < frame.height; ++y) {
        std::copy_n(rows.begin() + std::ptrdiff_t(stride * size_t(frame.height - 1 - y)), stride,
                    frame.rgb.begin() + std::ptrdiff_t(stride * size_t(y)));
    }
    return frame;
}

bool writePpm(const std::string& path, const Frame& frame)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    std::fprintf(file, "P6\n%d %d\n255\n", frame.width, frame.height);
    const bool written = std::fwrite(frame.rgb.data(), 1, frame.rgb.size(), file) == frame.rgb.size();
    return std::fclose(file) == 0 && written;
}

// How many of the frame's bytes differ by more than a little from the same
// channel of its first pixel: a blank frame (one flat colour) has none.
size_t detailedBytes(const Frame& frame)
{
    size_t count = 0;
    for (size_t i = 3; i < frame.rgb.size(); ++i) {
        count += std::abs(int(frame.rgb[i]) - int(frame.rgb[i % 3])) > 24;
    }
    return count;
}

double meanDifference(const Frame& a, const Frame& b)
{
    if (a.rgb.size() != b.rgb.size()) {
        return 255.0;
    }
    double sum = 0.0;
    for (size_t i = 0; i < a.rgb.size(); ++i) {
        sum += std::abs(int(a.rgb[i]) - int(b.rgb[i]));
    }
    return sum / double(a.rgb.size());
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
    std::map<int32_t, Frame> frames;
    bool done = false;
    steppedrun::Options options;
    options.step = 0.25;
    options.arguments = {"-launcher", "0", "-window", "-width", std::to_string(kWidth), "-height",
                         std::to_string(kHeight), "-sound", "0", "-report"};
    options.onFrame = [&](const steppedrun::Frame& frame) {
        partStart.emplace(4, frame.seconds);
        const double showTime = frame.seconds - partStart[4];
        for (const PartMiddle& middle : kMiddles) {
            if (frame.state == middle.state && showTime >= middle.seconds && !frames.count(middle.state)) {
                frames[middle.state] = readFrame();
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
    for (const PartMiddle& middle : kMiddles) {
        SCOPED_TRACE(middle.name);
        ASSERT_TRUE(frames.count(middle.state)) << "state " << middle.state << " reached its middle";
        const Frame& pixels = frames[middle.state];
        EXPECT_GE(pixels.width, kWidth);
        const std::string file = (folder / (std::to_string(middle.state) + "_" + middle.name + ".ppm")).string();
        EXPECT_TRUE(writePpm(file, pixels)) << file;
        EXPECT_GT(detailedBytes(pixels), pixels.rgb.size() / 200) << "not blank";
        for (const PartMiddle& other : kMiddles) {
            if (other.state < middle.state) {
                EXPECT_GT(meanDifference(pixels, frames[other.state]), 8.0) << "differs from " << other.name;
            }
        }
    }
}

}  // namespace
