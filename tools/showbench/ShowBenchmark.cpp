// Plays the whole show unpaced, every part over its whole length (the end
// scroller once through), on a virtual clock that advances a fixed step
// (1/60 s) per frame, in an offscreen window of 1280 x 720, and prints for
// each part: the frames per second of wall time, the engine's own processor
// time per frame (the main thread's time outside the GL calls that draw,
// clear, upload, read back or flush), the time in those GL calls, and the
// heap allocations per frame once the part runs (the main thread's outside
// the GL calls, the part's first 30 frames left out). Run it with
// SDL_VIDEODRIVER=offscreen, from the build folder so the generated data is
// found. The settings are kept in a temporary folder, so
// the user's own stay untouched.
//
//   show_benchmark [step seconds] [program options...]

#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "SteppedRun.h"
#include "core/VylDeviceInfo.h"
#include "demo/report/ReportText.h"
#include "platform/VylPlatform.h"
#include "platform/host/Paths.h"
#include "platform/host/SdlWindowSystem.h"

namespace {

std::atomic<uint64_t> allocations{0};
thread_local int glDepth = 0;
thread_local bool mainThread = false;

// Out of line, so the compiler does not pair the replaced operator new with
// a free it sees inlined.
__attribute__((noinline)) void freeBlock(void* p)
{
    std::free(p);
}

// The engine's allocations: the main thread's outside the GL (whose shader
// compiler allocates in C++ too).
void countAllocation()
{
    if (mainThread && glDepth == 0) {
        allocations.fetch_add(1, std::memory_order_relaxed);
    }
}
double glSeconds = 0.0;

double threadSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

double wallSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// Times a call into the GL; calls the GL makes into itself count once.
template <class Call>
auto timedGL(Call call)
{
    struct Scope {
        double start;
        Scope() : start(glDepth++ == 0 ? threadSeconds() : 0.0) {}
        ~Scope()
        {
            if (--glDepth == 0) {
                glSeconds += threadSeconds() - start;
            }
        }
    } scope;
    return call();
}

template <class Function>
Function real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

struct FrameRecord {
    int32_t state;
    double wall;
    double cpu;
    double gl;
    uint64_t allocations;
};

struct PartSummary {
    int frames = 0;
    double wall = 0.0;
    std::vector<double> engine;
    std::vector<double> gl;
    uint64_t steadyAllocations = 0;
    int steadyFrames = 0;
    uint64_t steadyMax = 0;
};

double median(std::vector<double> values)
{
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

constexpr int kWarmUpFrames = 30;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

}  // namespace

// The GL entry points where the drawing's work is done.
extern "C" {
void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices)
{
    static auto call = real<void (*)(GLenum, GLsizei, GLenum, const void*)>("glDrawElements");
    timedGL([&] { call(mode, count, type, indices); });
}
void glDrawArrays(GLenum mode, GLint first, GLsizei count)
{
    static auto call = real<void (*)(GLenum, GLint, GLsizei)>("glDrawArrays");
    timedGL([&] { call(mode, first, count); });
}
void glClear(GLbitfield mask)
{
    static auto call = real<void (*)(GLbitfield)>("glClear");
    timedGL([&] { call(mask); });
}
void glTexImage2D(GLenum target, GLint level, GLint internal, GLsizei width, GLsizei height, GLint border,
                  GLenum format, GLenum type, const void* pixels)
{
    static auto call =
        real<void (*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*)>("glTexImage2D");
    timedGL([&] { call(target, level, internal, width, height, border, format, type, pixels); });
}
GLint gluBuild2DMipmaps(GLenum target, GLint internal, GLsizei width, GLsizei height, GLenum format, GLenum type,
                        const void* data)
{
    static auto call =
        real<GLint (*)(GLenum, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*)>("gluBuild2DMipmaps");
    return timedGL([&] { return call(target, internal, width, height, format, type, data); });
}
void glFlush()
{
    static auto call = real<void (*)()>("glFlush");
    timedGL([&] { call(); });
}
void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels)
{
    static auto call = real<void (*)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*)>("glReadPixels");
    timedGL([&] { call(x, y, width, height, format, type, pixels); });
}
}

// The C++ allocations are counted.
void* operator new(size_t size)
{
    countAllocation();
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](size_t size)
{
    return operator new(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    countAllocation();
    return std::malloc(size ? size : 1);
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}
void operator delete(void* p) noexcept
{
    freeBlock(p);
}
void operator delete[](void* p) noexcept
{
    freeBlock(p);
}
void operator delete(void* p, size_t) noexcept
{
    freeBlock(p);
}
void operator delete[](void* p, size_t) noexcept
{
    freeBlock(p);
}

int main(int argc, char** argv)
{
    mainThread = true;
    steppedrun::Options options;
    options.step = argc > 1 ? std::atof(argv[1]) : 1.0 / 60.0;
    if (!(options.step > 0.0)) {
        std::fprintf(stderr, "show_benchmark: the step must be above 0 seconds\n");
        return 1;
    }
    // The end scroller runs once through, then the show finishes.
    options.arguments = {"-launcher", "0", "-window", "-width", "1280", "-height", "720",
                         "-sound", "0", "-report", "-noloop"};
    for (int i = 2; i < argc; ++i) {
        options.arguments.push_back(argv[i]);
    }

    std::vector<FrameRecord> frames;
    frames.reserve(40000);
    double tickWall = 0.0;
    double tickCpu = 0.0;
    double tickGl = 0.0;
    uint64_t tickAllocations = 0;
    bool reportSeen = false;
    float width = 0.0f;
    float height = 0.0f;
    options.onTick = [&] {
        // A frame's wall time runs to the next tick, so it includes the
        // presenting, where the renderer finishes the frame.
        const double now = wallSeconds();
        if (!frames.empty() && frames.back().wall < 0.0) {
            frames.back().wall = now - tickWall;
        }
        tickWall = now;
        tickCpu = threadSeconds();
        tickGl = glSeconds;
        tickAllocations = allocations.load(std::memory_order_relaxed);
    };
    options.onFrame = [&](const steppedrun::Frame& frame) {
        // The engine's part of the frame ends with its flush; the swap that
        // follows is the platform's.
        frames.push_back({frame.state, -1.0, threadSeconds() - tickCpu, glSeconds - tickGl,
                          allocations.load(std::memory_order_relaxed) - tickAllocations});
        if (frame.number == 1) {
            // The program fits its window into the desktop, which SDL's
            // offscreen driver makes 1024 x 768; the window is made the
            // measured size afterwards, as a user resizing it would.
            SDL_SetWindowSize(host::SdlWindowSystem::sdlWindow(VylPlatform::window()), kWidth, kHeight);
        }
        if (const VylDeviceInfo* device = VylDeviceInfo::instance()) {
            width = device->screenWidth();
            height = device->screenHeight();
        }
        if (frame.state == 16 && !reportSeen) {
            reportSeen = true;
            steppedrun::pushKey(SDL_SCANCODE_ESCAPE);
        }
    };
    char folder[] = "/tmp/morvandyle-showbenchXXXXXX";
    if (!mkdtemp(folder)) {
        std::fprintf(stderr, "show_benchmark: no temporary folder\n");
        return 1;
    }
    host::setPreferencesRoot(folder);
    host::setProgramRoot(std::filesystem::current_path().string().c_str());
    const int result = steppedrun::run(options);
    host::setProgramRoot(nullptr);
    host::setPreferencesRoot(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    if (result != 0) {
        std::fprintf(stderr, "show_benchmark: the show ended with %d\n", result);
        return 1;
    }

    std::map<int32_t, PartSummary> parts;
    for (const FrameRecord& record : frames) {
        if (record.state < 4 || record.state > 15) {
            continue;
        }
        if (record.wall < 0.0) {
            continue;
        }
        PartSummary& part = parts[record.state];
        ++part.frames;
        part.wall += record.wall;
        part.engine.push_back((record.cpu - record.gl) * 1000.0);
        part.gl.push_back(record.gl * 1000.0);
        if (part.frames > kWarmUpFrames) {
            part.steadyAllocations += record.allocations;
            part.steadyMax = std::max(part.steadyMax, record.allocations);
            ++part.steadyFrames;
        }
    }
    std::printf("%.0f x %.0f pixels, %.4f s per frame on the show's clock\n", double(width), double(height),
                options.step);
    std::printf("%-24s %7s %9s %16s %13s %17s\n", "part", "frames", "fps", "engine ms/frame", "GL ms/frame",
                "allocs/frame (max)");
    for (const auto& [state, part] : parts) {
        const char* name = ReportText::partName(state);
        std::printf("%-24s %7d %9.1f %16.3f %13.3f %10.2f (%llu)\n", name ? name : "?", part.frames,
                    part.wall > 0.0 ? part.frames / part.wall : 0.0, median(part.engine), median(part.gl),
                    part.steadyFrames ? double(part.steadyAllocations) / part.steadyFrames : 0.0,
                    static_cast<unsigned long long>(part.steadyMax));
    }
    std::printf("(medians of the frames; allocations after each part's first %d frames)\n", kWarmUpFrames);
    return 0;
}
