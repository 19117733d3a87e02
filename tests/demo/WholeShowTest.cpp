/*
 * Runs the whole program headless through steppedrun::run on a 0.25 s virtual step. Its onFrame
 * callback both watches and drives the run. It records the first time each state appears and
 * whether that state's activity is a ScenePart with a scene, and it pushes keys to leave the end
 * part and the report. After the run, each part's first appearance, measured from state 4, must
 * land within one step of its time in kPartStarts.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <map>

#include "SteppedRun.h"
#include "demo/Application.h"
#include "demo/parts/ScenePart.h"
#include "platform/host/Paths.h"
#include "support/OffscreenVideo.h"
#include "support/TempFolder.h"

namespace {

// When each part starts on the show's time line.
const std::map<int32_t, double> kPartStarts = {
    {4, 0.0},    {5, 64.0},   {6, 84.0},   {7, 120.5},  {8, 146.3},  {9, 178.3},
    {10, 215.8}, {11, 233.0}, {12, 270.0}, {13, 288.0}, {14, 324.5}, {15, 342.8},
};

// The real program with the generated data, headless, on a coarse virtual
// clock: from the first frame through every part to the report and out.
TEST(WholeShow, PlaysEveryPartAtItsTimeThenTheReport)
{
    VYL_REQUIRE_VIDEO();
    TempRoots roots;
    ASSERT_TRUE(roots.ok());
    // The settings stay in the temporary folder; the data is the build's.
    host::setProgramRoot(nullptr);

    const double step = 0.25;
    std::map<int32_t, double> firstSeen;
    std::map<int32_t, bool> sceneShown;
    int endFrames = 0;
    int reportFrames = 0;
    int frames = 0;
    steppedrun::Options options;
    options.step = step;
    options.arguments = {"-launcher", "0", "-window", "-width", "160", "-height", "90", "-sound", "2", "-report"};
    options.onFrame = [&](const steppedrun::Frame& frame) {
        frames = frame.number;
        // emplace keeps only the first time a state is seen; later frames of the same state leave
        // it alone.
        firstSeen.emplace(frame.state, frame.seconds);
        const Application* show = Application::current();
        const ScenePart* part = show ? dynamic_cast<const ScenePart*>(show->activity(frame.state)) : nullptr;
        if (part && part->scene()) {
            sceneShown[frame.state] = true;
        }
        // The counters rise only while their state is current, so Escape comes on the eighth frame
        // of state 15 and Return on the fourth of state 16; frame 4000 ends any run that stalls
        // elsewhere.
        if (frame.state == 15 && ++endFrames == 8) {
            steppedrun::pushKey(SDL_SCANCODE_ESCAPE);
        } else if (frame.state == 16 && ++reportFrames == 4) {
            steppedrun::pushKey(SDL_SCANCODE_RETURN);
        } else if (frame.number == 4000) {
            steppedrun::pushKey(SDL_SCANCODE_ESCAPE);
        }
    };
    EXPECT_EQ(steppedrun::run(options), 0);

    ASSERT_TRUE(firstSeen.count(4)) << frames << " frames";
    const double showStart = firstSeen[4];
    for (const auto& [state, start] : kPartStarts) {
        ASSERT_TRUE(firstSeen.count(state)) << "state " << state;
        const double at = firstSeen[state] - showStart;
        EXPECT_GE(at, start - step - 1e-6) << "state " << state;
        EXPECT_LT(at, start + step + 1e-6) << "state " << state;
    }
    for (int32_t state = 4; state <= 14; ++state) {
        EXPECT_TRUE(sceneShown[state]) << "state " << state << " played its scene";
    }
    EXPECT_TRUE(firstSeen.count(16)) << "the report followed the end part";
    EXPECT_EQ(reportFrames, 4) << "Return on the report ends the program";
}

}  // namespace
