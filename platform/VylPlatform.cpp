#include "platform/VylPlatform.h"

#include <clocale>
#include <cstdio>
#include <string>

#include "core/VylApplication.h"
#include "core/VylDeviceInfo.h"
#include "core/VylFileUtils.h"
#include "core/VylFrameClock.h"
#include "core/VylPointerInput.h"
#include "core/VylUtils.h"
#include "platform/VylPlatformDelegate.h"
#include "platform/VylPlatformState.h"
#include "platform/host/Host.h"

namespace VylPlatform {

using detail::state;

namespace detail {

State& state()
{
    static State s;
    return s;
}

}  // namespace detail

namespace {

const host::Library libraryOrder[detail::LibraryCount] = {
    host::Library::Display, host::Library::Events, host::Library::Utility, host::Library::Requesters,
    host::Library::GL,
};

void failStartup(const char* what, const char* why)
{
    snprintf(state().startupError, sizeof(state().startupError), "%s%s%s", what, why && why[0] ? ": " : "",
             why ? why : "");
}

}  // namespace

void setDelegate(VylPlatformDelegate* delegate)
{
    state().delegate = delegate;
}

void collectArguments(int argc, const char* const* argv, int first)
{
    std::vector<std::string>& list = state().arguments;
    list.clear();
    for (int i = first; i < argc; ++i) {
        list.emplace_back(argv[i] ? argv[i] : "");
    }
}

const std::vector<std::string>& arguments()
{
    return state().arguments;
}

VylApplication* application()
{
    return state().application;
}

const char* startupError()
{
    return state().startupError;
}

void setPathRoots()
{
    VylFileUtils::setSecondDirectory("PROGDIR:");
    VylFileUtils::setPreferencesDirectory("ENVARC:");
    VylFileUtils::setDataDirectory("PROGDIR:");
}

int32_t init()
{
    std::setlocale(LC_ALL, "C");

    detail::State& s = state();
    s.glContext = false;
    s.glBinding = 0;
    s.screen = nullptr;
    s.window = nullptr;
    s.coverWindow = false;
    s.application = nullptr;
    for (bool& open : s.libraryOpen) {
        open = false;
    }
    s.screenMode.reset();
    s.displayTogglePending = 0;
    s.running = 0;
    s.resizePending = 1;
    s.windowPosition.set(detail::Unset, detail::Unset);
    s.windowSize.set(detail::Unset, detail::Unset);
    s.startupError[0] = '\0';
    VylPointerInput::setCursorHook(setPointerHidden);

    static const char* const libraryNames[detail::LibraryCount] = {
        "cannot open the display", "cannot open the event source", "cannot open the utilities",
        "cannot open the requesters", "cannot open the OpenGL library",
    };
    for (int i = 0; i < detail::LibraryCount; ++i) {
        if (!host::libraries().open(libraryOrder[i])) {
            failStartup(libraryNames[i], host::libraries().lastError());
            return -(i + 1);
        }
        s.libraryOpen[i] = true;
    }

    VylFrameClock::reset();
    setPathRoots();

    if (s.delegate) {
        s.delegate->createPreferences();
        if (s.delegate->parseArguments(s.arguments) == 1) {
            return 1;
        }
    }

    snprintf(s.title, sizeof(s.title), "%s %s by %s", "Morvandyle", VylUtils::appVersion(true).c_str(),
             "Vylane+Orlith");
    fillDeviceInfo();

    // Every GL call of the program needs the context; without one there is
    // nothing to run.
    if (!createGLContext()) {
        failStartup("cannot create the OpenGL context", nullptr);
        return NoGLContext;
    }

    startApplication(s.delegate && s.delegate->isLauncherEnabled() ? LauncherId : DemoId);
    s.running = 1;

    if (openFrameTimer() != 0) {
        failStartup("cannot open the frame timer", nullptr);
        return -6;
    }
    s.frameStart = host::clock().now();
    startFrameTimer(s.frameInterval);
    return 0;
}

void fillDeviceInfo()
{
    VylDeviceInfo* info = VylDeviceInfo::instance();
    if (!info) {
        return;
    }
    const host::SystemInfo system = host::systemInfo().read();

    float width = 0.0f;
    float height = 0.0f;
    detail::State& s = state();
    if (s.window) {
        const host::WindowBox box = host::windows().windowBox(s.window);
        width = float(box.innerWidth());
        height = float(box.innerHeight());
    } else {
        const VylSize2I desktop = publicScreenSize();
        width = float(desktop.width());
        height = float(desktop.height());
    }

    std::string cpu = system.cpuVendor;
    if (!cpu.empty() && !system.cpuModel.empty()) {
        cpu += " ";
    }
    cpu += system.cpuModel;
    if (cpu.empty()) {
        cpu = "unknown";
    }

    info->setScreenSize(width, height);
    info->setPlatform(2);
    info->setSystemVersion(system.systemVersion.empty() ? "0.0" : system.systemVersion.c_str());
    info->setPixelScale(1.0f);
    info->setFlag(1);
    info->setProducer(system.producer.c_str());
    info->setDeviceName(system.deviceName.c_str());
    info->setCpu(cpu.c_str());
    info->setSystemName(system.systemName.empty() ? "Linux" : system.systemName.c_str());
    info->setMemorySize(system.memorySize);
    info->setCpuClock(system.cpuClock);
}

bool startApplication(uint16_t applicationId)
{
    detail::State& s = state();
    if (s.application && s.application->applicationId() == applicationId) {
        return false;
    }
    if (s.application) {
        // Stopped while the context is still attached: its clean-up may
        // still call GL.
        VylApplication* old = s.application;
        old->stop();
        s.application = nullptr;
        VylObject::releaseObject(old);
    }
    unbindGLContext();
    closeDisplay();
    initialWindowSize(applicationId);

    VylPlatformDelegate* delegate = s.delegate;
    if (applicationId == LauncherId) {
        s.screenMode.reset();
        openDisplay(false, false, true);
        s.application = delegate ? delegate->createApplication(LauncherId) : nullptr;
    } else if (applicationId == DemoId) {
        if (delegate) {
            const VylSize2US size = delegate->screenSize();
            s.screenMode.set(size.width(), size.height(), delegate->screenDepth(), delegate->screenModeId());
        }
        openDemoDisplay(delegate && delegate->isFullscreen());
        s.application = delegate ? delegate->createApplication(DemoId) : nullptr;
    }
    if (!s.application) {
        return false;
    }
    setActivityPriority(s.screen != nullptr, isWindowActive() != 0);
    s.application->setApplicationId(applicationId);
    s.application->start(s.arguments);
    if (isFullscreenShown()) {
        s.application->didEnterFullscreen();
    }
    return true;
}

void shutdown()
{
    detail::State& s = state();
    s.running = 0;
    s.arguments.clear();
    closeFrameTimer();
    startApplication(0);
    if (s.delegate) {
        s.delegate->releasePreferences();
    }
    VylFrameClock::shutdown();
    destroyGLContext();
    closeDisplay();
    for (int i = detail::LibraryCount - 1; i >= 0; --i) {
        if (s.libraryOpen[i]) {
            host::libraries().close(libraryOrder[i]);
            s.libraryOpen[i] = false;
        }
    }
    VylPointerInput::setCursorHook(nullptr);
}

}  // namespace VylPlatform
