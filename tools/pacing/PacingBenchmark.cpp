// Runs the real program (the show in a window) for a few seconds and prints
// how it paced its frames: the mean period between presented frames, its
// spread, and the processor time the process used per second of wall time.
//
//   pacing_benchmark [seconds] [program options...]
//
// The settings are kept in a temporary folder, so the user's own stay untouched.

#include <GL/gl.h>
#include <SDL2/SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include "demo/MorvandyleProgram.h"
#include "platform/VylPlatform.h"
#include "platform/host/Host.h"
#include "platform/host/Paths.h"
#include "platform/host/SdlWindowSystem.h"

namespace {

double now(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// The real context; notes the time of every presented frame and asks the
// program to end once the run has lasted long enough.
class TimedContext : public host::ForwardingGraphicsContext {
public:
    TimedContext(host::GraphicsContext& real, double duration) : ForwardingGraphicsContext(real), duration_(duration) {}

    void swap() override
    {
        ForwardingGraphicsContext::swap();
        const double t = now(CLOCK_MONOTONIC);
        if (times.empty()) {
            cpuStart = now(CLOCK_PROCESS_CPUTIME_ID);
        }
        times.push_back(t);
        if (!quitting_ && t - times.front() >= duration_) {
            cpuEnd = now(CLOCK_PROCESS_CPUTIME_ID);
            quitting_ = true;
            pushQuit();
        }
    }

    std::vector<double> times;
    double cpuStart = 0.0;
    double cpuEnd = 0.0;

private:
    // Right command + Q, the program's own quit key.
    static void pushQuit()
    {
        SDL_Window* window = host::SdlWindowSystem::sdlWindow(VylPlatform::window());
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.windowID = window ? SDL_GetWindowID(window) : 0;
        event.key.state = SDL_PRESSED;
        event.key.keysym.scancode = SDL_SCANCODE_Q;
        event.key.keysym.mod = KMOD_RGUI;
        SDL_PushEvent(&event);
    }

    double duration_;
    bool quitting_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    double duration = 5.0;
    int first = 1;
    if (argc > 1 && argv[1][0] != '-') {
        duration = std::atof(argv[1]);
        first = 2;
        if (!(duration > 0.0 && duration < 3600.0)) {
            fprintf(stderr, "pacing_benchmark: the run length must be a number of seconds\n");
            return 2;
        }
    }

    char folder[] = "/tmp/morvandyle-benchXXXXXX";
    if (!mkdtemp(folder)) {
        fprintf(stderr, "pacing_benchmark: no temporary folder\n");
        return 1;
    }
    host::setPreferencesRoot(folder);

    TimedContext context(host::gl(), duration);
    host::Services services;
    services.gl = &context;
    host::install(services);

    std::vector<const char*> args = {"morvandyle", "-launcher", "0", "-window"};
    for (int i = first; i < argc; ++i) {
        args.push_back(argv[i]);
    }
    const int result = MorvandyleProgram::run(int(args.size()), args.data());
    host::installReal();
    host::setPreferencesRoot(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    if (result != 0) {
        return result;
    }

    const std::vector<double>& t = context.times;
    if (t.size() < 3) {
        fprintf(stderr, "pacing_benchmark: too few frames (%zu)\n", t.size());
        return 1;
    }
    const size_t n = t.size() - 1;
    double sum = 0.0;
    double low = 1e9;
    double high = 0.0;
    for (size_t i = 1; i < t.size(); ++i) {
        const double d = t[i] - t[i - 1];
        sum += d;
        low = std::fmin(low, d);
        high = std::fmax(high, d);
    }
    const double mean = sum / double(n);
    double squares = 0.0;
    for (size_t i = 1; i < t.size(); ++i) {
        const double d = t[i] - t[i - 1] - mean;
        squares += d * d;
    }
    const double spread = std::sqrt(squares / double(n));
    const double wall = t.back() - t.front();
    const double cpu = context.cpuEnd - context.cpuStart;
    printf("frames            %zu over %.3f s\n", t.size(), wall);
    printf("mean frame period %.3f ms (%.2f Hz)\n", mean * 1000.0, 1.0 / mean);
    printf("spread (std dev)  %.3f ms, min %.3f ms, max %.3f ms\n", spread * 1000.0, low * 1000.0, high * 1000.0);
    printf("cpu / wall        %.3f\n", wall > 0.0 ? cpu / wall : 0.0);
    return 0;
}
