/*
 * Adapts the show to the platform. The preference callbacks create, parse and release the shared
 * AppPreferences, and the screen and window queries read from it, with fixed defaults when there
 * is none. createApplication builds the launcher or the show by platform id. run answers help
 * without touching the platform; otherwise it installs a delegate for the platform's init, loop
 * and shutdown and turns their outcome into the exit code.
 */
#include "demo/MorvandyleProgram.h"

#include <cstdio>
#include <new>
#include <string>

#include "demo/AppPreferences.h"
#include "demo/Application.h"
#include "demo/LauncherApp.h"
#include "core/VylUtils.h"
#include "platform/VylPlatform.h"

void MorvandyleProgram::createPreferences()
{
    AppPreferences::createShared();
}

int32_t MorvandyleProgram::parseArguments(const std::vector<std::string>& arguments)
{
    AppPreferences* preferences = AppPreferences::shared();
    return preferences ? preferences->parseArguments(&arguments) : 0;
}

void MorvandyleProgram::releasePreferences()
{
    AppPreferences::releaseShared();
}

bool MorvandyleProgram::isLauncherEnabled()
{
    AppPreferences* preferences = AppPreferences::shared();
    return preferences && preferences->isLauncherEnabled();
}

bool MorvandyleProgram::isFullscreen()
{
    AppPreferences* preferences = AppPreferences::shared();
    return preferences && preferences->isFullscreen();
}

VylSize2US MorvandyleProgram::screenSize()
{
    AppPreferences* preferences = AppPreferences::shared();
    // Without preferences: an 800 × 450 screen, and below a 400 × 225 window, both 16:9.
    return preferences ? preferences->screenSize() : VylSize2US(800, 450);
}

uint8_t MorvandyleProgram::screenDepth()
{
    AppPreferences* preferences = AppPreferences::shared();
    // Without preferences the depth is 32.
    return preferences ? preferences->screenDepth() : 32;
}

uint32_t MorvandyleProgram::screenModeId()
{
    AppPreferences* preferences = AppPreferences::shared();
    return preferences ? preferences->screenModeId() : VylDisplayMode::NoMode;
}

VylSize2US MorvandyleProgram::windowSize()
{
    AppPreferences* preferences = AppPreferences::shared();
    return preferences ? preferences->windowSize() : VylSize2US(400, 225);
}

VylApplication* MorvandyleProgram::createApplication(uint16_t applicationId)
{
    if (applicationId == VylPlatform::LauncherId) {
        return new (std::nothrow) LauncherApp();
    }
    if (applicationId == VylPlatform::DemoId) {
        return new (std::nothrow) Application();
    }
    // Any other id gets no application.
    return nullptr;
}

int MorvandyleProgram::run(int argc, const char* const* argv)
{
    // The help needs no display: it is printed before anything is opened.
    for (int i = 1; i < argc; ++i) {
        // Options are compared in lower case, so -HELP also matches; a null argument counts as
        // empty.
        const std::string option = VylUtils::toLower(std::string(argv[i] ? argv[i] : ""));
        if (option == "-help" || option == "-h" || option == "?") {
            fputs(AppPreferences::helpText().c_str(), stdout);
            return 0;
        }
    }
    MorvandyleProgram program;
    // The delegate lives on this stack frame and is unset before run returns.
    VylPlatform::setDelegate(&program);
    VylPlatform::collectArguments(argc, argv, 1);
    const int32_t result = VylPlatform::init();
    // Only Ready runs the loop. A negative result also prints the platform's error, and any
    // positive result other than Ready ends quietly.
    if (result == VylPlatform::Ready) {
        VylPlatform::runLoop();
    } else if (result < 0) {
        fprintf(stderr, "morvandyle: %s\n", VylPlatform::startupError());
    }
    VylPlatform::shutdown();
    VylPlatform::setDelegate(nullptr);
    // The show ends at once when its data is missing or broken.
    const bool showFailed = !Application::startFailure().empty();
    if (showFailed) {
        fprintf(stderr, "morvandyle: %s\n", Application::startFailure().c_str());
        Application::clearStartFailure();
    }
    // For example, a negative init result or a kept show failure exits with 1, and a clean run
    // exits with 0.
    return result < 0 || showFailed ? 1 : 0;
}
