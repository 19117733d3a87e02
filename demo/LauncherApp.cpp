/*
 * Runs the launcher screen before the show. start sets up the services the screen needs, then
 * requests CreateScreen, or QuitProgram with a failure text when the resources list is unusable.
 * CreateScreen builds the Launcher and moves on to Screen, which makes it current. Return leads to
 * StartShow, which saves the preferences and quits; Escape leads to QuitProgram, which saves and
 * also releases them. exitState drops the launcher only when leaving Screen. The failure text sits
 * at namespace scope and is read through startFailure.
 */
#include "demo/LauncherApp.h"

#include <ctime>
#include <new>

#include "core/VylActivity.h"
#include "core/VylFileUtils.h"
#include "core/VylHeld.h"
#include "core/VylKeyNames.h"
#include "core/VylKeyState.h"
#include "demo/AppPreferences.h"
#include "demo/PlaceholderFrame.h"
#include "demo/launcher/Launcher.h"
#include "demo/resources/SharedResources.h"
#include "graphics3d/VylCamera.h"
#include "math/VylMatrixStack.h"
#include "math/VylRandomizer.h"
#include "platform/host/EndFrame.h"
#include "ui/VylUIKit.h"
#include "ui/text/VylStringManager.h"
#include "ui/theme/VylUITheme.h"

namespace {

// Return and Escape as the ASCII carriage return and escape codes.
constexpr uint32_t kLauncherKeyReturn = 13;
constexpr uint32_t kLauncherKeyEscape = 27;
// GL_MODELVIEW's matrix stack.
constexpr uint8_t kLauncherModelviewStack = 2;

// Kept at namespace scope, so the text outlives the LauncherApp that set it.
std::string launcherFailureText;

}  // namespace

LauncherApp::~LauncherApp()
{
    VylObject::releaseObject(launcher_);
    VylObject::releaseObject(camera_);
}

const std::string& LauncherApp::startFailure()
{
    return launcherFailureText;
}

void LauncherApp::clearStartFailure()
{
    launcherFailureText.clear();
}

int32_t LauncherApp::start(const std::vector<std::string>& arguments)
{
    // A failed base start stops before any setup; a text left by an earlier start is cleared only
    // after the base succeeds.
    if (VylApplication::start(arguments) < 0) {
        return -1;
    }
    clearStartFailure();
    VylUIKit::updateUnit();
    // The answer is acted on only after the setup below, so the quit path runs with the same
    // services in place as a normal start.
    const bool hasResources = SharedResources::ensureManager();
    VylKeyNames::create();
    VylCamera::createDefault(VylCamera::Kind2D, 0);
    // Seeded from the current time, so each run gets a different sequence.
    VylRandomizer::createShared(true, static_cast<uint32_t>(std::time(nullptr)));
    const AppPreferences* preferences = AppPreferences::shared();
    VylStringManager::createInstance(preferences ? preferences->language() : nullptr);
    VylMatrixStack::createCurrent(kLauncherModelviewStack);
    PlaceholderFrame::attachPointer(*this);
    camera_ = new (std::nothrow) VylCamera(0);
    if (camera_) {
        camera_->setAutoApply(true);
        VylCamera::setCurrent(camera_);
    }
    VylUITheme::loadCurrent(
        VylFileUtils::makePath("vth", VylFileUtils::dataDirectory(), "data/themes/", "default_theme").c_str());
    // start still answers 0: the requested QuitProgram state ends the program at the next frames,
    // and the kept text tells why.
    if (!hasResources) {
        launcherFailureText = "cannot use the resources list " + SharedResources::listPath();
        requestState(QuitProgram, LeaveOldState);
        return 0;
    }
    requestState(CreateScreen, LeaveOldState | BlankFrame);
    return 0;
}

int32_t LauncherApp::stop()
{
    if (VylApplication::stop() < 0) {
        return -1;
    }
    // The current activity is unset before launcher_ is cleared, so it no longer points at the
    // launcher.
    VylActivity::setCurrent(nullptr);
    VylHeld::clear(camera_);
    VylHeld::clear(launcher_);
    VylUITheme::releaseCurrent();
    VylMatrixStack::releaseCurrent();
    VylCamera::releaseCurrent();
    SharedResources::releaseShared();
    releaseUpdateManager();
    return 0;
}

int32_t LauncherApp::frame()
{
    // The frame is ended on the host only when the base answers 0.
    const int32_t result = VylApplication::frame();
    if (result == 0) {
        host::endFrame();
    }
    return result;
}

int32_t LauncherApp::keyDown(VylKeyState* key)
{
    if (VylApplication::keyDown(key) != 0) {
        return 1;
    }
    // Only changed preferences are saved here; entering StartShow saves them again.
    if (key->code() == kLauncherKeyReturn) {
        if (AppPreferences* preferences = AppPreferences::shared()) {
            preferences->saveIfModified();
        }
        requestState(StartShow, LeaveOldState);
        return 1;
    }
    if (key->code() == kLauncherKeyEscape) {
        requestState(QuitProgram, LeaveOldState);
        return 1;
    }
    return 0;
}

int32_t LauncherApp::keyUp(VylKeyState* key)
{
    // Results fold to 0 or 1. keyUp counts any nonzero base answer as handled, while the
    // notification and window methods below count only a positive one.
    return VylApplication::keyUp(key) != 0 ? 1 : 0;
}

int32_t LauncherApp::platformNotification1()
{
    return VylApplication::platformNotification1() > 0 ? 1 : 0;
}

int32_t LauncherApp::platformNotification2()
{
    return VylApplication::platformNotification2() > 0 ? 1 : 0;
}

int32_t LauncherApp::windowActivated()
{
    return VylApplication::windowActivated() > 0 ? 1 : 0;
}

int32_t LauncherApp::windowDeactivated()
{
    return VylApplication::windowDeactivated() > 0 ? 1 : 0;
}

void LauncherApp::enterState(int32_t state)
{
    switch (state) {
    case CreateScreen:
        // An existing launcher is kept, and the move to Screen follows at once with elapsed time
        // zeroed.
        if (!launcher_) {
            launcher_ = new (std::nothrow) Launcher();
        }
        requestState(Screen, LeaveOldState | ZeroElapsedTime);
        break;
    case StartShow:
        VylActivity::setCurrent(nullptr);
        if (AppPreferences* preferences = AppPreferences::shared()) {
            preferences->save();
        }
        quit();
        break;
    case Screen:
        VylActivity::setCurrent(launcher_);
        break;
    case QuitProgram:
        VylActivity::setCurrent(nullptr);
        quit();
        // Unlike StartShow, this state also releases the shared preferences after saving them.
        if (AppPreferences* preferences = AppPreferences::shared()) {
            preferences->save();
        }
        AppPreferences::releaseShared();
        break;
    default:
        VylActivity::setCurrent(nullptr);
        break;
    }
}

void LauncherApp::exitState(int32_t state)
{
    // Only Screen owns the launcher; dropping it here means a later CreateScreen builds a new one.
    if (state != Screen) {
        return;
    }
    VylActivity::setCurrent(nullptr);
    VylHeld::clear(launcher_);
}
