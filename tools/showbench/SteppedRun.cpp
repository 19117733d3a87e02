/*
 * Runs the program under substitute host services: a clock that moves only when told, a timer that
 * completes at once, a waiter that never blocks, and a graphics context that reports each frame
 * before presenting it. Each wait with the timer armed advances the clock one step and calls
 * onTick, and each swap calls onFrame. run installs these services, runs the program, then puts
 * back the real ones.
 */
#include "SteppedRun.h"

#include <SDL2/SDL.h>

#include "core/VylApplication.h"
#include "demo/MorvandyleProgram.h"
#include "platform/VylPlatform.h"
#include "platform/host/Clock.h"
#include "platform/host/FrameTimer.h"
#include "platform/host/GraphicsContext.h"
#include "platform/host/Host.h"
#include "platform/host/SdlWindowSystem.h"
#include "platform/host/Signals.h"
#include "platform/host/Waiter.h"

namespace steppedrun {
namespace {

class SteppedClock : public host::Clock {
public:
    host::TimeVal now() override { return host::TimeVal::fromMicros(micros_); }
    // Rounded to whole microseconds: a 1/60 s step adds 16667 µs, so 60 frames move the clock
    // 1.00002 s.
    void advance(double seconds) { micros_ += uint64_t(seconds * 1e6 + 0.5); }
    double seconds() const { return double(micros_) * 1e-6; }

private:
    // Starts a minute in, as a clock that has been running.
    uint64_t micros_ = 60000000u;
};

// Every armed delay is due at the next wait.
class SteppedTimer : public host::FrameTimer {
public:
    int open() override { return 0; }
    void close() override { armed_ = false; }
    void start(host::TimeVal) override { armed_ = true; }
    void abort() override { armed_ = false; }
    // Answers whether a delay was armed and disarms it, so each armed delay completes exactly
    // once.
    bool takeCompleted() override
    {
        const bool was = armed_;
        armed_ = false;
        return was;
    }
    bool armed() const { return armed_; }

private:
    bool armed_ = false;
};

// Never sleeps: each wait is one tick of the virtual clock.
class SteppedWaiter : public host::Waiter {
public:
    SteppedWaiter(SteppedClock& clock, SteppedTimer& timer, const Options& options)
        : clock_(clock), timer_(timer), options_(options)
    {
    }
    uint32_t wait(uint32_t mask) override
    {
        // Pending break and audio signals are taken only when asked for; the window signal is
        // reported every time, so events are polled at every wait.
        uint32_t ready = host::takeSignals(mask & (host::SignalBreak | host::SignalAudio));
        ready |= mask & host::SignalWindow;
        // Without an armed delay the clock stays put and the call answers at once, possibly with
        // no timer bit.
        if (timer_.armed()) {
            clock_.advance(options_.step);
            ready |= host::SignalTimer;
            if (options_.onTick) {
                options_.onTick();
            }
        }
        return ready;
    }

private:
    SteppedClock& clock_;
    SteppedTimer& timer_;
    const Options& options_;
};

class WatchedContext : public host::ForwardingGraphicsContext {
public:
    WatchedContext(host::GraphicsContext& real, SteppedClock& clock, const Options& options)
        : ForwardingGraphicsContext(real), clock_(clock), options_(options)
    {
    }
    void swap() override
    {
        Frame frame;
        frame.number = ++frames_;
        // Read before forwarding, so onFrame sees the state the frame was drawn in and runs before
        // the real presentation.
        frame.state = applicationState();
        frame.seconds = clock_.seconds();
        if (options_.onFrame) {
            options_.onFrame(frame);
        }
        ForwardingGraphicsContext::swap();
    }

private:
    SteppedClock& clock_;
    const Options& options_;
    int frames_ = 0;
};

}  // namespace

int32_t applicationState()
{
    VylApplication* application = VylPlatform::application();
    // 0 for the launcher or any application other than the demo.
    return application && application->applicationId() == VylPlatform::DemoId ? application->state() : 0;
}

void pushKey(int scancode)
{
    SDL_Window* window = host::SdlWindowSystem::sdlWindow(VylPlatform::window());
    // Both a press and a release are queued; with no window the events carry window id 0.
    for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = window ? SDL_GetWindowID(window) : 0;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = SDL_Scancode(scancode);
        SDL_PushEvent(&event);
    }
}

int run(const Options& options)
{
    SteppedClock clock;
    SteppedTimer timer;
    SteppedWaiter waiter(clock, timer, options);
    WatchedContext context(host::gl(), clock, options);
    host::Services services;
    services.clock = &clock;
    services.timer = &timer;
    services.waiter = &waiter;
    services.gl = &context;
    // The services point at locals of this call, so installReal below must run before they go out
    // of scope.
    host::install(services);

    std::vector<const char*> argv = {"morvandyle"};
    for (const std::string& argument : options.arguments) {
        argv.push_back(argument.c_str());
    }
    const int result = MorvandyleProgram::run(int(argv.size()), argv.data());
    host::installReal();
    return result;
}

}  // namespace steppedrun
