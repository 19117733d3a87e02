/*
 * Starts and stops the program on the host. init resets the module state, opens the host libraries
 * in table order, lets the delegate handle the arguments, creates the one GL context, starts the
 * first application and arms the frame timer; shutdown undoes these steps in reverse.
 * startApplication is where one application replaces another: it stops the old one, closes the
 * display, reopens it for the new id and starts the new one. All functions share the one State
 * returned by detail::state, so a repeated init begins from a reset copy.
 */
#include "platform/VylPlatform.h"

#include <clocale>
#include <cstdio>
#include <string>
#include <utility>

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

// The function-local static is built on first call, so every file reaches the same State with no
// dependency on the order of static initialisation.
State& state()
{
    static State s;
    return s;
}

// Every field returns to its default except the delegate and the argument list, which are set
// before init and must survive it; the arguments are moved into the fresh copy, not copied.
void State::reset()
{
    State fresh;
    fresh.delegate = delegate;
    fresh.arguments = std::move(arguments);
    *this = std::move(fresh);
}

}  // namespace detail

namespace {

// The libraries in the order they open, each with the code and the line a
// failure to open it ends start-up with.
struct LibraryStart {
    host::Library library;
    StartupResult failure;
    const char* what;
};

// An index into this table is also the index into State::libraryOpen, which lets shutdown close
// exactly the libraries that opened, in reverse order.
const LibraryStart libraryStarts[detail::LibraryCount] = {
    {host::Library::Display, NoDisplay, "cannot open the display"},
    {host::Library::Events, NoEventSource, "cannot open the event source"},
    {host::Library::Utility, NoUtilities, "cannot open the utilities"},
    {host::Library::Requesters, NoRequesters, "cannot open the requesters"},
    {host::Library::GL, NoGLLibrary, "cannot open the OpenGL library"},
};

// Writes "what: why", or only "what" when why is null or empty; snprintf cuts the line to fit the
// buffer. Example: ("cannot open the display", "no driver") gives "cannot open the display: no
// driver".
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

// Replaces any earlier list with argv[first] up to argv[argc-1]; a null entry becomes an empty
// string, and a first at or past argc leaves the list empty.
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
    // The C locale keeps number formatting and parsing independent of the user's settings.
    std::setlocale(LC_ALL, "C");

    detail::State& s = state();
    s.reset();
    // The pointer input calls setPointerHidden whenever its hide state changes; shutdown removes
    // this hook again.
    VylPointerInput::setCursorHook(setPointerHidden);

    for (int i = 0; i < detail::LibraryCount; ++i) {
        const LibraryStart& start = libraryStarts[i];
        // On a failure the libraries opened so far stay flagged in libraryOpen, so shutdown still
        // closes them.
        if (!host::libraries().open(start.library)) {
            failStartup(start.what, host::libraries().lastError());
            return start.failure;
        }
        s.libraryOpen[i] = true;
    }

    VylFrameClock::reset();
    setPathRoots();

    if (s.delegate) {
        s.delegate->createPreferences();
        // A result of 1 ends start-up before any window or GL context exists; any other value
        // continues.
        if (s.delegate->parseArguments(s.arguments) == 1) {
            return ArgumentsHandled;
        }
    }

    // snprintf truncates the title to its buffer; openDisplay later uses it as the screen and
    // window title.
    snprintf(s.title, sizeof(s.title), "%s %s by %s", "Morvandyle", VylUtils::appVersion(true).c_str(),
             "Vylane+Orlith");
    // Runs before the first display opens, so without an open window the size comes from the
    // desktop.
    fillDeviceInfo();

    // Every GL call of the program needs the context; without one there is
    // nothing to run.
    if (!createGLContext()) {
        failStartup("cannot create the OpenGL context", nullptr);
        return NoGLContext;
    }

    // The context must already exist, because openDisplay ends with bindGLContext, which does
    // nothing without one. The launcher runs first only when the delegate enables it; otherwise
    // the demo id is used, also when there is no delegate.
    startApplication(s.delegate && s.delegate->isLauncherEnabled() ? LauncherId : DemoId);
    s.running = 1;

    // A timer failure is reported after the application is already running; shutdown stops it.
    if (openFrameTimer() != 0) {
        failStartup("cannot open the frame timer", nullptr);
        return NoFrameTimer;
    }
    s.frameStart = host::clock().now();
    startFrameTimer(s.frameInterval);
    return Ready;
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

    // Vendor and model are joined by one space only when both are present. For example, vendor "X"
    // with an empty model gives "X", and both empty give "unknown".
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
    // Asking for the id that is already running changes nothing and returns false, so the display
    // is not reopened.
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
    // The context is detached before the display it is attached to closes.
    unbindGLContext();
    closeDisplay();
    // Sets the size that the next openDisplay uses and clears the position, so fitWindowToScreen
    // centres the window.
    initialWindowSize(applicationId);

    VylPlatformDelegate* delegate = s.delegate;
    if (applicationId == LauncherId) {
        // The launcher always opens a fixed, non-resizable window, so any mode kept from the demo
        // is dropped.
        s.screenMode.reset();
        openDisplay(false, false, true);
        s.application = delegate ? delegate->createApplication(LauncherId) : nullptr;
    } else if (applicationId == DemoId) {
        if (delegate) {
            const VylSize2US size = delegate->screenSize();
            // Without a delegate, the mode left by the reset stays.
            s.screenMode.set(size.width(), size.height(), delegate->screenDepth(), delegate->screenModeId());
        }
        openDemoDisplay(delegate && delegate->isFullscreen());
        s.application = delegate ? delegate->createApplication(DemoId) : nullptr;
    }
    // Any other id, such as the 0 that shutdown passes, only closes the display and leaves no
    // application, and the result is false.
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
    // running is cleared and the timer closed first, so no frame tick reaches the application
    // while it stops.
    s.running = 0;
    s.arguments.clear();
    closeFrameTimer();
    // An id of 0 matches no application, so this stops and releases the current one and closes the
    // display without opening another.
    startApplication(0);
    if (s.delegate) {
        s.delegate->releasePreferences();
    }
    VylFrameClock::shutdown();
    // destroyGLContext detaches any remaining binding before it destroys the context; the
    // closeDisplay that follows only closes whatever is still open.
    destroyGLContext();
    closeDisplay();
    // Closes in reverse of the opening order and only the libraries flagged as open, which also
    // covers a start-up that failed half way.
    for (int i = detail::LibraryCount - 1; i >= 0; --i) {
        if (s.libraryOpen[i]) {
            host::libraries().close(libraryStarts[i].library);
            s.libraryOpen[i] = false;
        }
    }
    VylPointerInput::setCursorHook(nullptr);
}

}  // namespace VylPlatform
