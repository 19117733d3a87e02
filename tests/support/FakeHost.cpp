/*
 * Fakes the host's services in one object. Construction clears pending signals and installs it as
 * the host's services; destruction restores the real host and frees any windows and screens still
 * open. Calls that change something are recorded as strings in calls, and most answers come from
 * public fields a test sets beforehand. Time moves only through advance or a wait: wait runs the
 * next script step, gathers ready signals from pending audio, window message queues, the break
 * flag and the timer, and jumps the clock to the timer's due time when nothing else is ready. A
 * completed timer stays ready until takeCompleted reads it.
 */
#include "support/FakeHost.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/host/Signals.h"

namespace {

std::string num(long long value)
{
    return std::to_string(value);
}

}  // namespace

FakeHost::FakeHost()
{
    // Drops signal bits left pending by earlier tests, so waits see only this test's signals.
    host::takeSignals(0xFFFFFFFFu);
    host::Services fakes;
    fakes.libraries = this;
    fakes.clock = this;
    fakes.timer = this;
    fakes.waiter = this;
    fakes.windows = this;
    fakes.keyMap = this;
    fakes.gl = this;
    fakes.requesters = this;
    fakes.systemInfo = this;
    host::install(fakes);
}

FakeHost::~FakeHost()
{
    // The real host goes back first; then windows and screens the code never closed are deleted.
    host::installReal();
    host::takeSignals(0xFFFFFFFFu);
    for (FakeWindow* window : openWindows) {
        delete window;
    }
    for (FakeScreen* screen : openScreens) {
        delete screen;
    }
}

size_t FakeHost::countCalls(const std::string& prefix) const
{
    // rfind at position 0 is a starts-with test.
    return size_t(std::count_if(calls.begin(), calls.end(),
                                [&](const std::string& call) { return call.rfind(prefix, 0) == 0; }));
}

long FakeHost::findCall(const std::string& prefix, size_t from) const
{
    for (size_t i = from; i < calls.size(); ++i) {
        if (calls[i].rfind(prefix, 0) == 0) {
            return long(i);
        }
    }
    return -1;
}

void FakeHost::advance(uint64_t micros)
{
    time = host::addTime(time, host::TimeVal::fromMicros(micros));
}

FakeHost::FakeWindow* FakeHost::window() const
{
    return openWindows.empty() ? nullptr : openWindows.back();
}

void FakeHost::post(uint32_t messageClass, uint16_t code, uint16_t qualifier, int16_t x, int16_t y)
{
    FakeWindow* target = window();
    // A message with no window to receive it would be lost silently, so the test fails instead.
    if (!target) {
        ADD_FAILURE() << "message posted without an open window";
        return;
    }
    host::Message message;
    message.messageClass = messageClass;
    message.code = code;
    message.qualifier = qualifier;
    message.mouseX = x;
    message.mouseY = y;
    target->messages.push_back(message);
}

bool FakeHost::open(host::Library library)
{
    record("open " + num(int(library)));
    // Opening fails for the library whose number equals failLibrary; 0 means none.
    return int(library) != failLibrary;
}

void FakeHost::close(host::Library library)
{
    record("close " + num(int(library)));
}

int FakeHost::open()
{
    record("timer open");
    return timerOpenResult;
}

void FakeHost::close()
{
    record("timer close");
    timerArmed = false;
    timerCompleted = false;
}

void FakeHost::start(host::TimeVal delay)
{
    record("timer start " + num(static_cast<long long>(delay.micros())));
    timerDelays.push_back(delay.micros());
    // The timer falls due at the current fake time plus the delay, so it completes only when
    // advance or a wait reaches that time.
    timerDue = host::addTime(time, delay);
    timerArmed = true;
}

void FakeHost::abort()
{
    record("timer abort");
    timerArmed = false;
}

bool FakeHost::takeCompleted()
{
    // Completion is reported once. For a 16650 µs delay started at T, calls before T+16650 answer
    // false, the first call at or after it answers true, and the next answers false again.
    if (timerArmed && host::compareTime(time, timerDue) >= 0) {
        timerArmed = false;
        timerCompleted = true;
    }
    const bool completed = timerCompleted;
    timerCompleted = false;
    return completed;
}

uint32_t FakeHost::wait(uint32_t mask)
{
    ++waits;
    waitMasks.push_back(mask);
    // A step runs before readiness is checked, as if it happened while the loop slept, so a test
    // can post messages or move time there.
    if (!script.empty()) {
        std::function<void()> step = std::move(script.front());
        script.pop_front();
        step();
    }
    auto readyNow = [&]() {
        // Audio readiness comes from the host's pending signals; window readiness comes from any
        // open window with a non-empty message queue.
        uint32_t ready = host::pendingSignals(host::SignalAudio);
        for (FakeWindow* w : openWindows) {
            if (!w->messages.empty()) {
                ready |= host::SignalWindow;
            }
        }
        if (breakPending) {
            ready |= host::SignalBreak;
        }
        if (timerArmed && host::compareTime(time, timerDue) >= 0) {
            timerArmed = false;
            timerCompleted = true;
        }
        if (timerCompleted) {
            ready |= host::SignalTimer;
        }
        return ready & mask;
    };
    uint32_t ready = readyNow();
    // The clock jumps to the due time only when the wait includes the timer bit and a timer is
    // armed, which is how waits never sleep.
    if (!ready && (mask & host::SignalTimer) && timerArmed) {
        time = timerDue;
        ready = readyNow();
    }
    // With nothing ready a real wait would hang, and over 100000 waits means a loop that never
    // ends; either case fails the test and answers break.
    if (!ready || waits > 100000) {
        ADD_FAILURE() << "the loop waits on nothing that can become ready";
        return host::SignalBreak;
    }
    if (ready & host::SignalBreak) {
        breakPending = false;
    }
    // Only the audio bits are taken from the host's signals; window and timer readiness drop as
    // their queues and latches are emptied.
    host::takeSignals(ready & host::SignalAudio);
    return ready;
}

bool FakeHost::desktopMode(host::ModeInfo& out)
{
    if (!hasDesktop) {
        return false;
    }
    out = desktop;
    return true;
}

uint32_t FakeHost::nextModeId(uint32_t previous)
{
    // ModeNone starts the walk, ids follow the order of modes, and ModeNone comes after the last
    // or an unknown id; the desktop mode is left out of the walk, though modeInfo answers for it.
    if (previous == host::ModeNone) {
        return modes.empty() ? host::ModeNone : modes.front().id;
    }
    for (size_t i = 0; i + 1 < modes.size(); ++i) {
        if (modes[i].id == previous) {
            return modes[i + 1].id;
        }
    }
    return host::ModeNone;
}

bool FakeHost::modeInfo(uint32_t id, host::ModeInfo& out)
{
    for (const host::ModeInfo& mode : modes) {
        if (mode.id == id) {
            out = mode;
            return true;
        }
    }
    if (hasDesktop && desktop.id == id) {
        out = desktop;
        return true;
    }
    return false;
}

bool FakeHost::monitorInfo(uint32_t id, host::MonitorInfo& out)
{
    auto found = monitors.find(id);
    if (found == monitors.end()) {
        return false;
    }
    out = found->second;
    return true;
}

host::Screen* FakeHost::openScreen(uint16_t width, uint16_t height, uint8_t depth, const char*)
{
    // Recorded before the failure check, so a refused screen still shows in calls.
    record("screen open " + num(width) + "x" + num(height) + "x" + num(depth));
    if (failScreen) {
        return nullptr;
    }
    FakeScreen* screen = new FakeScreen();
    // The id comes from the size alone, unlike fakeMode ids, which add the depth.
    screen->mode = host::ModeInfo{host::modeIdFor(width, height), width, height, depth};
    openScreens.push_back(screen);
    return screen;
}

void FakeHost::closeScreen(host::Screen* screen)
{
    record("screen close");
    FakeScreen* s = static_cast<FakeScreen*>(screen);
    openScreens.erase(std::remove(openScreens.begin(), openScreens.end(), s), openScreens.end());
    delete s;
}

host::ModeInfo FakeHost::screenMode(host::Screen* screen)
{
    return screen ? static_cast<FakeScreen*>(screen)->mode : host::ModeInfo{};
}

void FakeHost::screenToFront(host::Screen*)
{
    record("screen to front");
}

host::Window* FakeHost::openWindow(const host::WindowSpec& spec)
{
    // A backdrop window with no screen is recorded as a cover.
    const bool cover = spec.backdrop && !spec.screen;
    record(std::string("window open ") + (spec.screen ? "screen" : (cover ? "cover" : "desktop")) + " " +
           num(spec.left) + "," + num(spec.top) + " " + num(spec.innerWidth) + "x" + num(spec.innerHeight));
    if (failWindow) {
        return nullptr;
    }
    FakeWindow* w = new FakeWindow();
    w->serial = ++windowsOpened;
    w->spec = spec;
    // The title is copied into the window and spec.title is pointed at the copy, so it stays valid
    // after the caller's string is gone.
    w->title = spec.title ? spec.title : "";
    w->spec.title = w->title.c_str();
    w->box.left = spec.left;
    w->box.top = spec.top;
    w->box.width = spec.innerWidth;
    w->box.height = spec.innerHeight;
    openWindows.push_back(w);
    return w;
}

void FakeHost::closeWindow(host::Window* window)
{
    FakeWindow* w = static_cast<FakeWindow*>(window);
    record("window close " + num(w ? w->serial : 0));
    openWindows.erase(std::remove(openWindows.begin(), openWindows.end(), w), openWindows.end());
    delete w;
}

host::WindowBox FakeHost::windowBox(host::Window* window)
{
    return window ? static_cast<FakeWindow*>(window)->box : host::WindowBox{};
}

void FakeHost::sizeWindow(host::Window* window, int32_t dx, int32_t dy)
{
    record("window size " + num(dx) + "," + num(dy));
    FakeWindow* w = static_cast<FakeWindow*>(window);
    // Deltas add to the box: a window 640 wide, sized by 20, becomes 660 wide.
    w->box.width += dx;
    w->box.height += dy;
}

void FakeHost::moveWindow(host::Window* window, int32_t dx, int32_t dy)
{
    record("window move " + num(dx) + "," + num(dy));
    FakeWindow* w = static_cast<FakeWindow*>(window);
    w->box.left += dx;
    w->box.top += dy;
}

bool FakeHost::isWindowActive(host::Window* window)
{
    return window && static_cast<FakeWindow*>(window)->active;
}

void FakeHost::setPointerVisible(host::Window* window, bool visible)
{
    record(std::string("pointer ") + (visible ? "show" : "hide"));
    if (window) {
        static_cast<FakeWindow*>(window)->pointerVisible = visible;
    }
}

bool FakeHost::nextMessage(host::Window* window, host::Message& out)
{
    FakeWindow* w = static_cast<FakeWindow*>(window);
    if (!w || w->messages.empty()) {
        return false;
    }
    out = w->messages.front();
    w->messages.pop_front();
    return true;
}

uint16_t FakeHost::characterFor(uint16_t rawCode, uint16_t qualifier)
{
    keyMapCalls.emplace_back(rawCode, qualifier);
    // Masking with 0x7F drops the release bit, so raw 0xC5 looks up 0x45; each call is logged with
    // its unmasked code.
    auto found = characters.find(uint16_t(rawCode & 0x7F));
    return found == characters.end() ? 0 : found->second;
}

bool FakeHost::create()
{
    record("gl create");
    if (failContext) {
        return false;
    }
    contextExists = true;
    return true;
}

void FakeHost::destroy()
{
    record("gl destroy");
    contextExists = false;
    attachedTo.clear();
}

bool FakeHost::attachWindow(host::Window* window)
{
    FakeWindow* w = static_cast<FakeWindow*>(window);
    record("gl attach window " + num(w ? w->serial : 0));
    // Attaching fails for a null window or when failAttach is set; on success attachedTo names the
    // window's serial.
    if (failAttach || !w) {
        return false;
    }
    attachedTo = "window " + num(w->serial);
    return true;
}

void FakeHost::detachWindow(host::Window*)
{
    record("gl detach window");
    attachedTo.clear();
}

bool FakeHost::attachScreen(host::Screen* screen)
{
    record("gl attach screen");
    if (failAttach || !screen) {
        return false;
    }
    attachedTo = "screen";
    return true;
}

void FakeHost::detachScreen(host::Screen*)
{
    record("gl detach screen");
    attachedTo.clear();
}

void FakeHost::swap()
{
    record("gl swap");
}

bool FakeHost::screenMode(host::ModeInfo& out)
{
    ++screenModeRequests;
    record("request screen mode");
    // The chosen mode is written only when the requester is answered, so on cancel the caller's
    // value is left as it was.
    if (screenModeAnswer) {
        out = chosenMode;
    }
    return screenModeAnswer;
}

bool FakeHost::file(const host::FileRequest& request, std::string& drawer, std::string& file)
{
    ++fileRequests;
    record("request file");
    requestTitle = request.title ? request.title : "";
    // The initial drawer and file are stored joined by a bar, with null parts taken as empty.
    requestInitial = std::string(request.drawer ? request.drawer : "") + "|" + (request.file ? request.file : "");
    requestSaveMode = request.saveMode;
    if (fileAnswer) {
        drawer = chosenDrawer;
        file = chosenFile;
    }
    return fileAnswer;
}
