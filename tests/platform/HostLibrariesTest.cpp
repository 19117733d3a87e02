#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/host/Libraries.h"

namespace {

// Environment variables set (or removed, for null) for one test and put back
// after it.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> values)
    {
        for (const auto& [name, value] : values) {
            const char* old = getenv(name);
            saved_.push_back({name, old ? old : "", old != nullptr});
            value ? setenv(name, value, 1) : unsetenv(name);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment()
    {
        for (const Saved& s : saved_) {
            s.present ? setenv(s.name.c_str(), s.value.c_str(), 1) : unsetenv(s.name.c_str());
        }
    }

private:
    struct Saved {
        std::string name;
        std::string value;
        bool present;
    };
    std::vector<Saved> saved_;
};

bool isInvisible(const char* driver)
{
    return driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy");
}

}  // namespace

TEST(HostLibraries, ADisplayNobodyCanSeeOpensOnlyWhenAskedFor)
{
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        GTEST_SKIP() << "video is already up in this process";
    }
    host::SdlLibraries libraries;
    {
        // No display reachable, no driver named: SDL would fall back on one
        // that shows nothing. A session bus address that leads nowhere keeps
        // libdbus from trying to launch a bus, which leaks inside libdbus.
        ScopedEnvironment unreachable{{"SDL_VIDEODRIVER", nullptr},
                                      {"DISPLAY", ":65000"},
                                      {"WAYLAND_DISPLAY", "vyl-no-such-display"},
                                      {"XDG_RUNTIME_DIR", "/tmp"},
                                      {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/tmp/vyl-no-such-bus"}};
        if (libraries.open(host::Library::Display)) {
            // A machine with a display of its own (a console) may still open one.
            EXPECT_FALSE(isInvisible(SDL_GetCurrentVideoDriver())) << SDL_GetCurrentVideoDriver();
            libraries.close(host::Library::Display);
        } else {
            EXPECT_STRNE(libraries.lastError(), "");
            EXPECT_FALSE(SDL_WasInit(SDL_INIT_VIDEO)) << "a refused display is closed again";
        }
    }
    ScopedEnvironment asked{{"SDL_VIDEODRIVER", "offscreen"}};
    ASSERT_TRUE(libraries.open(host::Library::Display)) << libraries.lastError();
    EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "offscreen");
    libraries.close(host::Library::Display);
}

TEST(HostLibraries, NoDisplayPrintsNothingOfTheLibrariesOwn)
{
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        GTEST_SKIP() << "video is already up in this process";
    }
    host::SdlLibraries libraries;
    // Without XDG_RUNTIME_DIR the Wayland client library writes a line of
    // its own to stderr when SDL tries it.
    ScopedEnvironment unreachable{{"SDL_VIDEODRIVER", "wayland"},
                                  {"XDG_RUNTIME_DIR", nullptr},
                                  {"WAYLAND_DISPLAY", nullptr},
                                  {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/tmp/vyl-no-such-bus"}};
    testing::internal::CaptureStderr();
    const bool opened = libraries.open(host::Library::Display);
    const std::string printed = testing::internal::GetCapturedStderr();
    if (opened) {
        libraries.close(host::Library::Display);
    }
    EXPECT_FALSE(opened);
    EXPECT_EQ(printed, "");
}
