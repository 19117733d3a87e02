/*
 * Runs the main loop. It waits on host signals for window messages, a user break, the frame timer
 * and audio end events, and dispatches each. A one-shot timer, re-armed after every frame, starts
 * frames one display refresh apart; the refresh period comes from the monitor timing of the mode
 * shown. frame publishes the frame time, applies a pending resize to the device info and the GL
 * binding, runs the application and swaps buffers. Its result decides whether the program
 * continues, switches from the launcher to the demo, or ends.
 */
#include "core/VylApplication.h"
#include "core/VylDeviceInfo.h"
#include "core/VylFrameClock.h"
#include "platform/VylAudioManager.h"
#include "platform/VylPlatform.h"
#include "platform/VylPlatformState.h"
#include "platform/host/Audio.h"
#include "platform/host/Host.h"
#include "platform/host/Signals.h"

namespace VylPlatform {

using detail::state;

namespace {

// 60 Hz: the period used whenever the display gives none.
constexpr uint32_t defaultIntervalMicros = 16666;

void present()
{
    host::gl().swap();
}

// A colour clock lasts 280 ns. 64-bit products keep large timings from
// wrapping; the table values come out as in 32 bits.
uint64_t frameMicrosOf(uint32_t totalRows, uint32_t totalColorClocks)
{
    return uint64_t(totalRows) * totalColorClocks * 280u / 1000u;
}

}  // namespace

// Example: 262 rows of 227 colour clocks give 262*227*280/1000 = 16652 microseconds. Then
// 1000000000/16652 + 5 = 60057 millihertz, and 1000000000/60057 = 16650 microseconds. A zero
// timing, a frame beyond 32 bits, or an interval of zero or of a whole second or more all fall
// back to 16666 microseconds.
host::TimeVal frameIntervalFor(uint32_t totalRows, uint32_t totalColorClocks)
{
    const uint64_t frameMicros = frameMicrosOf(totalRows, totalColorClocks);
    if (frameMicros == 0 || frameMicros > 0xFFFFFFFFu) {
        return host::TimeVal{0, defaultIntervalMicros};
    }
    const uint64_t milliHertz = 1000000000u / frameMicros + 5u;
    const uint64_t interval = 1000000000u / milliHertz;
    if (interval == 0 || interval >= 1000000u) {
        return host::TimeVal{0, defaultIntervalMicros};
    }
    return host::TimeVal{0, uint32_t(interval)};
}

void detail::computeFrameInterval()
{
    State& s = state();
    // Uses the own screen's mode when one is open, else the desktop's; with no mode, or unreadable
    // monitor information, the interval is 60 Hz.
    const uint32_t id = s.screen ? host::windows().screenMode(s.screen).id : publicScreenMode().modeId();
    host::MonitorInfo monitor;
    if (id != VylDisplayMode::NoMode && monitorInfo(id, &monitor) == 0) {
        s.frameInterval = frameIntervalFor(monitor.totalRows, monitor.totalColorClocks);
    } else {
        s.frameInterval = host::TimeVal{0, defaultIntervalMicros};
    }
}

int32_t refreshRates(uint32_t modeId, uint32_t* verticalRate, uint32_t* horizontalRate)
{
    if (modeId == VylDisplayMode::NoMode) {
        return -1;
    }
    host::MonitorInfo monitor;
    if (monitorInfo(modeId, &monitor) != 0) {
        return -2;
    }
    const uint64_t frameMicros = frameMicrosOf(monitor.totalRows, monitor.totalColorClocks);
    // Example for the horizontal rate: 227 colour clocks make a 63560 ns line, so the rate is
    // 1000000000/63560 + 5 = 15738. A zero timing gives 0 for that rate, and either output pointer
    // may be null.
    const uint64_t lineNanos = uint64_t(monitor.totalColorClocks) * 280u;
    if (verticalRate) {
        *verticalRate = frameMicros ? uint32_t(1000000000u / frameMicros + 5u) : 0;
    }
    if (horizontalRate) {
        *horizontalRate = lineNanos ? uint32_t(1000000000u / lineNanos + 5u) : 0;
    }
    return 0;
}

int32_t openFrameTimer()
{
    const int32_t result = host::frameTimer().open();
    // Later starts do nothing unless this open returned 0.
    state().timerOpen = result == 0;
    return result;
}

void startFrameTimer(host::TimeVal delay)
{
    if (!state().timerOpen) {
        return;
    }
    host::frameTimer().start(delay);
    // timerPending marks one outstanding request, which abort and restart read.
    state().timerPending = 1;
}

void abortFrameTimer()
{
    detail::State& s = state();
    if (s.timerOpen && s.timerPending) {
        // takeCompleted then collects the aborted request.
        host::frameTimer().abort();
        host::frameTimer().takeCompleted();
    }
    s.timerPending = 0;
}

void closeFrameTimer()
{
    detail::State& s = state();
    if (!s.timerOpen) {
        return;
    }
    abortFrameTimer();
    host::frameTimer().close();
    s.timerOpen = false;
}

void restartFrameTimer()
{
    detail::State& s = state();
    // Re-arms only when no request is outstanding, so two requests never run at once; pacing
    // restarts from now.
    if (s.timerOpen && !s.timerPending) {
        s.frameStart = host::clock().now();
        startFrameTimer(s.frameInterval);
    }
}

void drainAudioPort()
{
    // Events of a manager that is gone are dropped with the queue; a token of
    // a channel that is gone is ignored by the manager.
    VylAudioManager* manager = VylAudioManager::instance();
    uint32_t token = 0;
    while (host::takeAudioEndEvent(&token)) {
        if (manager) {
            manager->onEndMessage(token);
        }
    }
}

int32_t runLoop()
{
    detail::State& s = state();
    for (;;) {
        // The window signal is waited on only while a window exists, and the audio signal only
        // while an audio manager exists.
        uint32_t mask = host::SignalBreak | host::SignalTimer;
        if (s.window) {
            mask |= host::SignalWindow;
        }
        if (VylAudioManager::instance()) {
            mask |= host::SignalAudio;
        }
        const uint32_t ready = host::waiter().wait(mask);
        // Window messages are handled before the break and the timer, so a close in the same wake
        // ends the loop before another frame. Every exit returns 0.
        if ((ready & host::SignalWindow) && handleWindowMessages()) {
            return 0;
        }
        if (ready & host::SignalBreak) {
            return 0;
        }
        if ((ready & host::SignalTimer) && frameTick() != 0) {
            return 0;
        }
        if (ready & host::SignalAudio) {
            drainAudioPort();
        }
    }
}

int32_t frameTick()
{
    detail::State& s = state();
    s.frameStart = host::clock().now();
    // due counts from the tick's start, so the frame's own work shortens the wait. Example: with a
    // 16650 us interval and a frame that takes 4000 us, the timer is set to 12650 us.
    const host::TimeVal due = host::addTime(s.frameStart, s.frameInterval);
    // Collects the completed request before a new one starts below.
    host::frameTimer().takeCompleted();
    if (s.displayTogglePending == 1) {
        // The display toggle runs between frames, never during the application's frame.
        switchDisplayMode(!isFullscreenShown());
        s.displayTogglePending = 0;
    }
    const int32_t result = frame();
    const host::TimeVal now = host::clock().now();
    if (host::compareTime(now, due) < 0) {
        startFrameTimer(host::subTime(due, now));
    } else {
        // Overran: the next tick follows at once, with nothing skipped and no
        // catching up.
        startFrameTimer(host::TimeVal{0, 1});
    }
    return result;
}

int32_t frame()
{
    detail::State& s = state();
    // Frame time in seconds; for example, 12 s and 500000 us publish 12.5.
    VylFrameClock::publish(double(s.frameStart.sec) + double(s.frameStart.usec) * 0.000001);

    // A resize is handled only while a window exists; otherwise the flag stays set.
    if (s.resizePending == 1 && s.window) {
        s.resizePending = 0;
        const host::WindowBox box = host::windows().windowBox(s.window);
        const float width = float(box.innerWidth());
        const float height = float(box.innerHeight());
        VylDeviceInfo* info = VylDeviceInfo::instance();
        // The application hears of a resize only when the inner size changed or the scale was not
        // 1. The context is rebound first, and the application gets the old and new sizes and
        // scales.
        if (info && (info->screenSizeDiffers(width, height) || info->pixelScale() != 1.0f)) {
            const float oldWidth = info->screenWidth();
            const float oldHeight = info->screenHeight();
            const float oldScale = info->pixelScale();
            info->setPixelScale(1.0f);
            info->setScreenSize(width, height);
            info->setPortrait(width < height ? 1 : 0);
            bindGLContext();
            if (s.application) {
                s.application->screenResized(oldWidth, oldHeight, oldScale, info->screenWidth(),
                                             info->screenHeight(), info->pixelScale());
            }
        }
    }

    // running is 0 during a display switch and once shutdown begins.
    if (s.running != 1 || !s.application) {
        return 0;
    }
    VylApplication* app = s.application;
    const int32_t result = app->frame();
    // A result of 1 skips the buffer swap for this frame.
    if (result == 1) {
        return 0;
    }
    if (result == 2) {
        // A 2 from the launcher, unless its state is 4, starts the demo and keeps running. Any
        // other 2 ends the program: the timer is aborted, the last frame is shown, and 1 goes back
        // through frameTick to runLoop.
        if (app->applicationId() == LauncherId && app->state() != 4) {
            startApplication(DemoId);
            present();
            return 0;
        }
        abortFrameTimer();
        present();
        return 1;
    }
    // Any other result shows the frame and continues.
    present();
    return 0;
}

const host::TimeVal& frameInterval()
{
    return state().frameInterval;
}

const host::TimeVal& frameStart()
{
    return state().frameStart;
}

uint16_t isRunning()
{
    return state().running;
}

uint16_t isDisplayTogglePending()
{
    return state().displayTogglePending;
}

uint16_t isResizePending()
{
    return state().resizePending;
}

}  // namespace VylPlatform
