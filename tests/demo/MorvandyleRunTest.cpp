/*
 * Runs the whole program through MorvandyleProgram::run on the host's SDL window system. The
 * host's GL service is replaced by a wrapper that counts each presented frame and reads one pixel
 * before passing the swap on. Each test sets an onFrame callback that acts at chosen frames,
 * mostly by pushing SDL key events for the program's own event loop to read, and checks what the
 * callback recorded once run returns. SetUp installs the wrapper and TearDown restores the real
 * services before freeing it. prepareShow writes show data with music, plus preferences that skip
 * the first start and the report.
 */
#include <GL/gl.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <ctime>
#include <functional>

#include "core/VylApplication.h"
#include "core/VylFileUtils.h"
#include "demo/MorvandyleProgram.h"
#include "platform/VylPlatform.h"
#include "platform/host/Host.h"
#include "platform/host/SdlWindowSystem.h"
#include "support/OffscreenVideo.h"
#include "demo/fixtures/ShowDataFixture.h"
#include "support/TempFolder.h"

// The whole program on the real host (SDL's offscreen driver, Mesa llvmpipe),
// run in this process. The test watches every presented frame through the GL
// context and types into the window with SDL key events.
namespace {

// Reads the given POSIX clock in seconds. The tests use the monotonic clock for wall time and the
// process CPU clock for processor time.
double seconds(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// The real GL context, with a look at each frame before it is presented.
class WatchedContext : public host::ForwardingGraphicsContext {
public:
    using ForwardingGraphicsContext::ForwardingGraphicsContext;

    // Counts the frame, reads pixel (1,1) and calls onFrame with the new count, all before the
    // real swap. lastPixel therefore holds the last presented frame's pixel, and callbacks run
    // inside the program's frame on its GL context.
    void swap() override
    {
        ++frames;
        // The pixel is read before the swap because the back buffer's contents are not defined
        // after it.
        glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, lastPixel);
        if (onFrame) {
            onFrame(frames);
        }
        ForwardingGraphicsContext::swap();
    }

    int frames = 0;
    unsigned char lastPixel[4] = {};
    std::function<void(int)> onFrame;
};

// Pushes a key-down and then a key-up for the scancode into SDL's queue. Both are addressed to the
// current window's id, or 0 when there is no window, and the program reads them from its own event
// loop.
void pushKey(SDL_Scancode scancode, Uint16 modifiers = KMOD_NONE)
{
    SDL_Window* window = host::SdlWindowSystem::sdlWindow(VylPlatform::window());
    for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = window ? SDL_GetWindowID(window) : 0;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = scancode;
        event.key.keysym.mod = modifiers;
        SDL_PushEvent(&event);
    }
}

// Id of the running application, or 0 when the platform has none.
uint16_t currentApplication()
{
    VylApplication* app = VylPlatform::application();
    return app ? app->applicationId() : 0;
}

class MorvandyleRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        VYL_REQUIRE_VIDEO();
        ASSERT_TRUE(roots.ok());
        // The wrapper forwards every call to this real context.
        real_ = &host::gl();
        watched_ = new WatchedContext(*real_);
        host::Services services;
        services.gl = watched_;
        // From here on, the program's swaps pass through watched_.
        host::install(services);
    }
    void TearDown() override
    {
        // The real services go back in before the wrapper is deleted, so the host is not left
        // holding a freed context.
        host::installReal();
        delete watched_;
        VylFileUtils::setPreferencesDirectory(nullptr);
    }

    // The show's data and settings: music, no report, so Escape ends it.
    void prepareShow()
    {
        showfixture::Options data;
        data.music = true;
        ASSERT_TRUE(showfixture::write(roots.program, data));
        ASSERT_TRUE(roots.preferences.write("vylane_morvandyle.vpf",
                                            "{\"preferences\":{\"first_app_start\":false,\"report\":false}}"));
    }

    int run(std::vector<const char*> args)
    {
        // argv[0] is the program name, followed by the given options.
        args.insert(args.begin(), "morvandyle");
        return MorvandyleProgram::run(int(args.size()), args.data());
    }

    WatchedContext& frames() { return *watched_; }

    TempRoots roots;

private:
    host::GraphicsContext* real_ = nullptr;
    WatchedContext* watched_ = nullptr;
};

}  // namespace

TEST_F(MorvandyleRun, TheShowOpensAWindowDrawsFramesAndEndsOnEscape)
{
    prepareShow();
    int windowWidth = 0;
    // At frame 5 the callback reads the window's width and pushes Escape. With the report off,
    // Escape ends the show.
    frames().onFrame = [&](int frame) {
        if (frame == 5) {
            SDL_GetWindowSize(host::SdlWindowSystem::sdlWindow(VylPlatform::window()), &windowWidth, nullptr);
            pushKey(SDL_SCANCODE_ESCAPE);
        }
    };
    // With -launcher 0 the show starts at once. The next test uses 1 and gets the launcher first.
    EXPECT_EQ(run({"-launcher", "0", "-window"}), 0);
    EXPECT_GE(frames().frames, 5);
    EXPECT_GT(windowWidth, 0);
    EXPECT_FALSE(VylPlatform::isFullscreen());
    // The first part came in under its fade from black.
    EXPECT_EQ(frames().lastPixel[0], 0);
    EXPECT_EQ(frames().lastPixel[1], 0);
    EXPECT_EQ(frames().lastPixel[2], 0);
    EXPECT_EQ(VylPlatform::window(), nullptr) << "everything is closed again";
}

TEST_F(MorvandyleRun, TheLaunchersReturnStartsTheShowInANewWindow)
{
    prepareShow();
    int launcherWidth = 0;
    int launcherHeight = 0;
    uint32_t launcherWindow = 0;
    uint32_t showWindow = 0;
    int showFrames = 0;
    // Frame 4 still belongs to the launcher: its window size and id are taken and Return is
    // pushed. After that, frames of the show are counted, and the fourth takes the show's window
    // id and pushes Escape. Any other frame past 100 pushes right-GUI+Q.
    frames().onFrame = [&](int frame) {
        SDL_Window* window = host::SdlWindowSystem::sdlWindow(VylPlatform::window());
        if (frame == 4) {
            // A failed ASSERT inside the callback leaves only the callback, not the test.
            ASSERT_EQ(currentApplication(), VylPlatform::LauncherId);
            SDL_GetWindowSize(window, &launcherWidth, &launcherHeight);
            launcherWindow = SDL_GetWindowID(window);
            pushKey(SDL_SCANCODE_RETURN);
        } else if (currentApplication() == VylPlatform::DemoId && ++showFrames == 4) {
            showWindow = SDL_GetWindowID(window);
            pushKey(SDL_SCANCODE_ESCAPE);
        } else if (frame > 100) {
            pushKey(SDL_SCANCODE_Q, KMOD_RGUI);
        }
    };
    EXPECT_EQ(run({"-launcher", "1", "-window"}), 0);
    EXPECT_EQ(launcherWidth, 600);
    EXPECT_EQ(launcherHeight, 320);
    EXPECT_GE(showFrames, 4) << "the show ran in its own window";
    EXPECT_NE(showWindow, 0u);
    // The show opened a window of its own, with a different SDL id.
    EXPECT_NE(showWindow, launcherWindow);
}

TEST_F(MorvandyleRun, ATextureSurvivesFullScreenAndBack)
{
    prepareShow();
    GLuint texture = 0;
    const unsigned char texel[4] = {200, 100, 50, 255};
    int checks = 0;
    int fullScreenFrame = 0;
    int windowFrame = 0;
    // The texture counts as intact when its name is still a texture and its one texel reads back
    // with the stored red, green and blue. Alpha is not compared.
    auto textureIntact = [&]() {
        unsigned char read[4] = {};
        glBindTexture(GL_TEXTURE_2D, texture);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, read);
        return glIsTexture(texture) && read[0] == 200 && read[1] == 100 && read[2] == 50;
    };
    // Frame 3 makes a 1×1 texture on the live context and pushes right-GUI+F to go full screen.
    // The first frame shown full screen checks the texture and pushes the toggle again. The first
    // frame back in a window checks it once more and pushes Escape. Any other frame past 100
    // pushes Escape.
    frames().onFrame = [&](int frame) {
        if (frame == 3) {
            glGenTextures(1, &texture);
            glBindTexture(GL_TEXTURE_2D, texture);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
            pushKey(SDL_SCANCODE_F, KMOD_RGUI);
        } else if (fullScreenFrame == 0 && VylPlatform::isFullscreenShown()) {
            fullScreenFrame = frame;
            checks += textureIntact();
            pushKey(SDL_SCANCODE_F, KMOD_RGUI);
        } else if (fullScreenFrame && !windowFrame && !VylPlatform::isFullscreenShown()) {
            windowFrame = frame;
            checks += textureIntact();
            pushKey(SDL_SCANCODE_ESCAPE);
        } else if (frame > 100) {
            pushKey(SDL_SCANCODE_ESCAPE);
        }
    };
    EXPECT_EQ(run({"-launcher", "0", "-window"}), 0);
    // The switch to full screen only shows up on some frame after the one that asked for it.
    EXPECT_GT(fullScreenFrame, 3);
    EXPECT_GT(windowFrame, fullScreenFrame);
    // Both checks passed, so the texture survived each switch.
    EXPECT_EQ(checks, 2);
}

TEST_F(MorvandyleRun, SixtyFramesAtSixtyHertzLeaveTheProcessorMostlyIdle)
{
    prepareShow();
    double wallStart = 0.0;
    double cpuStart = 0.0;
    double wall = 0.0;
    double cpu = 0.0;
    // Measures from frame 10 to frame 70, past the start-up frames.
    frames().onFrame = [&](int frame) {
        if (frame == 10) {
            wallStart = seconds(CLOCK_MONOTONIC);
            cpuStart = seconds(CLOCK_PROCESS_CPUTIME_ID);
        } else if (frame == 70) {
            wall = seconds(CLOCK_MONOTONIC) - wallStart;
            cpu = seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
            pushKey(SDL_SCANCODE_ESCAPE);
        }
    };
    EXPECT_EQ(run({"-launcher", "0", "-window"}), 0);
    // 60 periods of 1/60 s: about a second, never less than the periods.
    EXPECT_GT(wall, 0.95);
    // The processor time over those frames must be under half the wall time.
    EXPECT_LT(cpu, 0.5 * wall) << "cpu " << cpu << " s of " << wall << " s";
}

// No prepareShow here: -HELP prints the help and returns 0 without presenting a frame or writing
// preferences.
TEST_F(MorvandyleRun, TheHelpNeedsNoDisplay)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(run({"-window", "-HELP"}), 0);
    const std::string help = testing::internal::GetCapturedStdout();
    // rfind from position 0 checks that the help starts with this line.
    EXPECT_EQ(help.rfind("Morvandyle ver. 2.1.0", 0), 0u);
    EXPECT_EQ(frames().frames, 0);
    EXPECT_EQ(roots.preferences.listing(), "");
}

// Without prepareShow the data tree has no resources list. run returns 1 after one stderr line
// naming the list's full path.
TEST_F(MorvandyleRun, MissingDataEndsTheProgramWithOneLine)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(run({"-launcher", "0", "-window"}), 1);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, "morvandyle: cannot use the resources list " + roots.program.file("data/res.vrs") + "\n");
    // At most two frames are presented before the program gives up.
    EXPECT_LE(frames().frames, 2) << "no part was shown";
}
