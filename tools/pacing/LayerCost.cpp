// What the software renderer charges for a frame, in full-screen layers.
// First, in a real window of 1280 x 720 (its own Xvfb when DISPLAY is unset
// or with --xvfb), the milliseconds one full-screen layer costs for each
// kind of draw the show makes: opaque untextured, opaque textured, blended
// textured, and the 3D scenes' fill, depth-tested, textured and coloured
// per vertex (the scenes carry their fog and light in the vertex colours),
// opaque and blended, and that fill rejected by the depth test; each as
// one whole-screen quad and as a screen of
// quads of small sizes, text's and a mesh's, placed off the renderer's
// pixel blocks as glyphs fall; then a clear of colour and depth, and
// presenting one frame to the window. Then, unless
// --costs-only, it plays the whole show on the stepped clock (a coarse step,
// 0.1 s by default: what a frame draws does not depend on it) and counts
// with occlusion queries the fragments every draw writes, by kind and by
// the size of its primitives (and, drawing each depth-tested draw a second
// time with nothing written, the fragments its depth test rejects); it prints for each part the median
// full-screen layers a frame of each kind, the frame time those predict
// (layers times cost, plus presenting: once with every layer priced as
// whole-screen quads, once with each draw priced at its size) and, from a
// paced_show swap log given with --swaps, the mean frame time measured
// (the median of a paced part that keeps up is the display's period).
// With --frames it also writes every frame a line: its layers, its
// predicted time and its heaviest draw, to find where a part's late
// frames come from. Pin it to the processors the show is measured on; run
// it from the build folder, where the show's data is.
//
//   layer_cost [--xvfb] [--costs-only] [--step SECONDS] [--swaps FILE] [--frames FILE]

#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <sched.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "LayerCensus.h"
#include "PartPacing.h"
#include "SteppedRun.h"
#include "SwapLog.h"
#include "XvfbServer.h"
#include "platform/VylPlatform.h"
#include "platform/host/Paths.h"
#include "platform/host/SdlWindowSystem.h"

namespace {

// Layers a timed trial draws, and trials a median is taken of.
constexpr int kLayersPerTrial = 8;
constexpr int kTrials = 15;
constexpr int kPresentTrials = 60;
constexpr int kTextureSize = 1024;
// A layer of small quads costs up to 20 ms, so fewer are drawn.
constexpr int kSmallLayersPerTrial = 3;
constexpr int kSmallTrials = 15;
// Where the first small quad starts: off the renderer's 4 x 4 pixel blocks.
constexpr float kGridOffsetX = 1.5f;
constexpr float kGridOffsetY = 2.5f;

// The median milliseconds of a piece of work, finished by the renderer.
double timedMs(int trials, const std::function<void()>& before, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < trials; ++i) {
        before();
        glFinish();
        const double start = pacing::monotonicSeconds();
        work();
        glFinish();
        times.push_back((pacing::monotonicSeconds() - start) * 1000.0);
    }
    return pacing::median(times);
}

// A texture of noise the size of the show's largest, mipmapped as the
// engine makes its textures; its alpha is half-transparent when `alpha`.
GLuint makeTexture(bool alpha)
{
    const int channels = alpha ? 4 : 3;
    std::vector<uint8_t> pixels(size_t(kTextureSize) * kTextureSize * size_t(channels));
    uint32_t seed = 12345;
    for (uint8_t& byte : pixels) {
        seed = seed * 1664525u + 1013904223u;
        byte = uint8_t(seed >> 24);
    }
    if (alpha) {
        for (size_t i = 3; i < pixels.size(); i += 4) {
            pixels[i] = uint8_t(64 + pixels[i] / 2);
        }
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum format = alpha ? GL_RGBA : GL_RGB;
    gluBuild2DMipmaps(GL_TEXTURE_2D, GLint(format), kTextureSize, kTextureSize, format, GL_UNSIGNED_BYTE,
                      pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return texture;
}

// One quad over the whole window: in pixels for the 2D kinds, and at a
// fixed depth before a perspective camera, facing it, with fogged vertex
// colours, for the 3D fill.
void drawLayer(bool scene)
{
    const float w = float(pacing::kWindowWidth);
    const float h = float(pacing::kWindowHeight);
    // Texture coordinates of one texel a pixel.
    const float u = w / float(kTextureSize);
    const float v = h / float(kTextureSize);
    const float flat[8] = {0.0f, 0.0f, w, 0.0f, 0.0f, h, w, h};
    const float deep[12] = {-20.0f, -12.0f, -5.0f, 20.0f, -12.0f, -5.0f, -20.0f, 12.0f, -5.0f, 20.0f, 12.0f, -5.0f};
    const float colors[16] = {0.9f, 0.8f, 0.7f, 0.8f, 0.5f, 0.6f, 0.7f, 0.8f,
                              0.7f, 0.7f, 0.6f, 0.8f, 0.4f, 0.5f, 0.6f, 0.8f};
    const float coords[8] = {0.0f, 0.0f, u, 0.0f, 0.0f, v, u, v};
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(scene ? 3 : 2, GL_FLOAT, 0, scene ? deep : flat);
    glTexCoordPointer(2, GL_FLOAT, 0, coords);
    if (scene) {
        glEnableClientState(GL_COLOR_ARRAY);
        glColorPointer(4, GL_FLOAT, 0, colors);
    }
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

// Quads of `size` pixels a side tiling the window, in pixels, one texel a
// pixel, coloured per vertex for the 3D kinds. Holds the arrays the draw reads.
struct QuadGrid {
    std::vector<float> positions;
    std::vector<float> coords;
    std::vector<float> colors;
    double layers = 0.0;

    explicit QuadGrid(double size)
    {
        const float side = float(size);
        int quads = 0;
        for (float y = kGridOffsetY; y + side <= float(pacing::kWindowHeight); y += side) {
            for (float x = kGridOffsetX; x + side <= float(pacing::kWindowWidth); x += side) {
                const float corners[6][2] = {{x, y}, {x + side, y}, {x + side, y + side},
                                             {x, y}, {x + side, y + side}, {x, y + side}};
                for (const auto& corner : corners) {
                    positions.insert(positions.end(), {corner[0], corner[1]});
                    coords.insert(coords.end(), {corner[0] / float(kTextureSize), corner[1] / float(kTextureSize)});
                    colors.insert(colors.end(), {0.9f, 0.7f, 0.6f, 0.8f});
                }
                ++quads;
            }
        }
        layers = double(quads) * size * size / (double(pacing::kWindowWidth) * pacing::kWindowHeight);
    }

    void draw(bool scene) const
    {
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glVertexPointer(2, GL_FLOAT, 0, positions.data());
        glTexCoordPointer(2, GL_FLOAT, 0, coords.data());
        if (scene) {
            glEnableClientState(GL_COLOR_ARRAY);
            glColorPointer(4, GL_FLOAT, 0, colors.data());
        }
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(positions.size() / 2));
        glDisableClientState(GL_COLOR_ARRAY);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
    }
};

void setPixelCamera()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, pacing::kWindowWidth, 0.0, pacing::kWindowHeight, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void setSceneCamera()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(60.0, double(pacing::kWindowWidth) / pacing::kWindowHeight, 1.0, 100.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

bool isScene(census::Kind kind)
{
    return kind == census::SceneOpaque || kind == census::SceneBlended || kind == census::SceneRejected;
}

// Before a trial of rejected fill, the same draw fills the depth buffer and
// the test turns strict, so every fragment of the trial fails it.
void prepareDepth(census::Kind kind, const std::function<void()>& draw)
{
    glDepthFunc(GL_LEQUAL);
    if (kind == census::SceneRejected) {
        draw();
        glDepthFunc(GL_LESS);
    }
}

// The GL state of each kind of layer.
void setKind(census::Kind kind, GLuint opaqueTexture, GLuint alphaTexture)
{
    const bool scene = isScene(kind);
    const bool blended = kind == census::Blended || kind == census::SceneBlended;
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    if (scene) {
        setSceneCamera();
        // Every layer lies at the same depth and passes, as the nearest
        // surface of a scene does.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
    } else {
        setPixelCamera();
    }
    if (kind != census::OpaqueFlat) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, kind == census::Blended ? alphaTexture : opaqueTexture);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    }
    if (blended) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
}

// The median milliseconds of `layersPerTrial` draws in the kind's state,
// after a warm-up trial that compiles the renderer's code for the state.
double layersMs(census::Kind kind, const std::function<void()>& draw, int trials, int layersPerTrial)
{
    const auto before = [kind, &draw] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        prepareDepth(kind, draw);
    };
    timedMs(1, before, draw);
    return timedMs(trials, before, [&draw, layersPerTrial] {
        for (int i = 0; i < layersPerTrial; ++i) {
            draw();
        }
    });
}

census::LayerCosts measureCosts(SDL_Window* window)
{
    const GLuint opaqueTexture = makeTexture(false);
    const GLuint alphaTexture = makeTexture(true);
    glViewport(0, 0, pacing::kWindowWidth, pacing::kWindowHeight);
    glClearColor(0.2f, 0.2f, 0.2f, 1.0f);
    const auto clear = [] { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); };
    census::LayerCosts costs;
    for (int kind = 0; kind < census::Clear; ++kind) {
        setKind(census::Kind(kind), opaqueTexture, alphaTexture);
        const bool scene = isScene(census::Kind(kind));
        costs.perLayer[kind] =
            layersMs(census::Kind(kind), [scene] { drawLayer(scene); }, kTrials, kLayersPerTrial) / kLayersPerTrial;
    }
    for (int size = 0; size < census::kSmallSizeCount; ++size) {
        const QuadGrid grid(census::kSmallSizes[size]);
        for (int kind = 0; kind < census::Clear; ++kind) {
            setKind(census::Kind(kind), opaqueTexture, alphaTexture);
            // In pixels for every kind: the 3D kinds keep their depth test
            // and vertex colours, and the quads lie nearer than the cleared depth.
            setPixelCamera();
            const bool scene = isScene(census::Kind(kind));
            const double ms =
                layersMs(census::Kind(kind), [&grid, scene] { grid.draw(scene); }, kSmallTrials, kSmallLayersPerTrial);
            costs.small[kind][size] = ms / kSmallLayersPerTrial / grid.layers;
        }
    }
    costs.perLayer[census::Clear] = timedMs(kTrials, [] {}, clear);
    setKind(census::OpaqueTextured, opaqueTexture, alphaTexture);
    costs.present = timedMs(
        kPresentTrials, [] { drawLayer(false); }, [window] { SDL_GL_SwapWindow(window); });
    glDeleteTextures(1, &opaqueTexture);
    glDeleteTextures(1, &alphaTexture);
    return costs;
}

bool measureInWindow(census::LayerCosts* costs)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "layer_cost: no video: %s\n", SDL_GetError());
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow("layer_cost", 0, 0, pacing::kWindowWidth, pacing::kWindowHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    const bool made = context != nullptr;
    if (made) {
        SDL_GL_SetSwapInterval(0);
        *costs = measureCosts(window);
        SDL_GL_DeleteContext(context);
    } else {
        std::fprintf(stderr, "layer_cost: no GL window: %s\n", SDL_GetError());
    }
    if (window) {
        SDL_DestroyWindow(window);
    }
    SDL_Quit();
    return made;
}

// The census's hold on the GL while the show runs: every draw is wrapped
// in an occlusion query, and a frame's queries are read when it ends.
struct QueryCalls {
    PFNGLGENQUERIESPROC gen = nullptr;
    PFNGLBEGINQUERYPROC begin = nullptr;
    PFNGLENDQUERYPROC end = nullptr;
    PFNGLGETQUERYOBJECTUIVPROC result = nullptr;
};

// A draw the census counts: its passed fragments' query and, for a
// depth-tested draw, the query of every fragment it rasterized.
struct CountedDraw {
    census::Kind kind;
    uint64_t triangles;
    GLuint passed;
    GLuint rasterized;
};

struct Counting {
    bool on = false;
    int clears = 0;
    QueryCalls calls;
    std::vector<GLuint> pool;
    size_t poolUsed = 0;
    std::vector<CountedDraw> draws;
};

Counting counting;

bool loadQueryCalls()
{
    QueryCalls& calls = counting.calls;
    calls.gen = reinterpret_cast<PFNGLGENQUERIESPROC>(SDL_GL_GetProcAddress("glGenQueries"));
    calls.begin = reinterpret_cast<PFNGLBEGINQUERYPROC>(SDL_GL_GetProcAddress("glBeginQuery"));
    calls.end = reinterpret_cast<PFNGLENDQUERYPROC>(SDL_GL_GetProcAddress("glEndQuery"));
    calls.result = reinterpret_cast<PFNGLGETQUERYOBJECTUIVPROC>(SDL_GL_GetProcAddress("glGetQueryObjectuiv"));
    return calls.gen && calls.begin && calls.end && calls.result;
}

GLuint nextQuery()
{
    if (counting.poolUsed == counting.pool.size()) {
        GLuint query = 0;
        counting.calls.gen(1, &query);
        counting.pool.push_back(query);
    }
    return counting.pool[counting.poolUsed++];
}

template <class Call>
void countedQuery(GLuint query, Call call)
{
    counting.calls.begin(GL_SAMPLES_PASSED, query);
    call();
    counting.calls.end(GL_SAMPLES_PASSED);
}

template <class Call>
void countedDraw(uint64_t triangles, Call call)
{
    if (!counting.on) {
        call();
        return;
    }
    const bool depthTested = glIsEnabled(GL_DEPTH_TEST);
    CountedDraw draw{census::kindOf(glIsEnabled(GL_BLEND), glIsEnabled(GL_TEXTURE_2D), depthTested), triangles,
                     nextQuery(), 0};
    countedQuery(draw.passed, call);
    if (depthTested) {
        // Drawn again with the test passing all and nothing written: the
        // frame is unchanged and the query counts every fragment.
        GLint depthFunc = GL_LESS;
        GLboolean depthWrite = GL_TRUE;
        GLboolean colorWrite[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
        glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
        glGetBooleanv(GL_COLOR_WRITEMASK, colorWrite);
        glDepthFunc(GL_ALWAYS);
        glDepthMask(GL_FALSE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        draw.rasterized = nextQuery();
        countedQuery(draw.rasterized, call);
        glDepthFunc(GLenum(depthFunc));
        glDepthMask(depthWrite);
        glColorMask(colorWrite[0], colorWrite[1], colorWrite[2], colorWrite[3]);
    }
    counting.draws.push_back(draw);
}

void readQueries(census::LayerCensus* layers)
{
    for (const CountedDraw& draw : counting.draws) {
        GLuint passed = 0;
        counting.calls.result(draw.passed, GL_QUERY_RESULT, &passed);
        layers->addDraw(draw.kind, passed, draw.triangles);
        if (draw.rasterized != 0) {
            GLuint rasterized = 0;
            counting.calls.result(draw.rasterized, GL_QUERY_RESULT, &rasterized);
            layers->addDraw(census::SceneRejected, rasterized > passed ? rasterized - passed : 0, draw.triangles);
        }
    }
    counting.draws.clear();
    counting.poolUsed = 0;
    for (; counting.clears > 0; --counting.clears) {
        layers->addClear();
    }
}

template <class Function>
Function real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool runCensus(double step, census::LayerCensus* layers)
{
    steppedrun::Options options;
    options.step = step;
    options.arguments = {"-launcher", "0", "-window", "-width", "1280", "-height", "720",
                         "-sound", "0", "-noloop", "-report"};
    bool reportSeen = false;
    options.onTick = [layers] {
        if (counting.on) {
            readQueries(layers);
            layers->dropFrame();
        }
    };
    options.onFrame = [layers, &reportSeen](const steppedrun::Frame& frame) {
        if (frame.number == 1) {
            SDL_SetWindowSize(host::SdlWindowSystem::sdlWindow(VylPlatform::window()), pacing::kWindowWidth, pacing::kWindowHeight);
            counting.on = loadQueryCalls();
        }
        if (counting.on) {
            readQueries(layers);
            layers->endFrame(frame.state, pacing::kFirstPartState, pacing::kLastPartState, frame.seconds);
        }
        if (frame.state == pacing::kReportState && !reportSeen) {
            reportSeen = true;
            steppedrun::pushKey(SDL_SCANCODE_ESCAPE);
        }
    };
    char folder[] = "/tmp/morvandyle-layercostXXXXXX";
    if (!mkdtemp(folder)) {
        std::fprintf(stderr, "layer_cost: no temporary folder\n");
        return false;
    }
    host::setPreferencesRoot(folder);
    host::setProgramRoot(std::filesystem::current_path().string().c_str());
    const int result = steppedrun::run(options);
    counting.on = false;
    host::setProgramRoot(nullptr);
    host::setPreferencesRoot(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    if (result != 0) {
        std::fprintf(stderr, "layer_cost: the show ended with %d\n", result);
        return false;
    }
    return true;
}

// The mean frame time of each part in a paced_show swap log.
bool measuredFromSwaps(const std::string& path, std::map<int32_t, double>* measured)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    std::vector<pacing::Swap> swaps;
    size_t badLine = 0;
    if (!file || !pacing::parseSwaps(text.str(), &swaps, &badLine)) {
        std::fprintf(stderr, "layer_cost: %s is no paced_show swap log\n", path.c_str());
        return false;
    }
    for (const pacing::PartPacing& part : pacing::summarize(swaps, pacing::kFirstPartState, pacing::kLastPartState)) {
        if (part.state != 0 && part.fps > 0.0) {
            (*measured)[part.state] = 1000.0 / part.fps;
        }
    }
    return true;
}

}  // namespace

// The draws the show makes, counted while the census runs.
extern "C" {
void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices)
{
    static auto call = real<void (*)(GLenum, GLsizei, GLenum, const void*)>("glDrawElements");
    countedDraw(census::trianglesOf(mode, count), [&] { call(mode, count, type, indices); });
}
void glDrawArrays(GLenum mode, GLint first, GLsizei count)
{
    static auto call = real<void (*)(GLenum, GLint, GLsizei)>("glDrawArrays");
    countedDraw(census::trianglesOf(mode, count), [&] { call(mode, first, count); });
}
void glClear(GLbitfield mask)
{
    static auto call = real<void (*)(GLbitfield)>("glClear");
    // Only a colour clear is counted: the frames that clear colour clear depth with it.
    if (counting.on && (mask & GL_COLOR_BUFFER_BIT) && !glIsEnabled(GL_SCISSOR_TEST)) {
        ++counting.clears;
    }
    call(mask);
}
}

int main(int argc, char** argv)
{
    bool ownDisplay = false;
    bool costsOnly = false;
    double step = 0.1;
    std::string swapsFile;
    std::string framesFile;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--xvfb") {
            ownDisplay = true;
        } else if (argument == "--costs-only") {
            costsOnly = true;
        } else if (argument == "--step" && hasValue) {
            step = std::atof(argv[++i]);
        } else if (argument == "--swaps" && hasValue) {
            swapsFile = argv[++i];
        } else if (argument == "--frames" && hasValue) {
            framesFile = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: layer_cost [--xvfb] [--costs-only] [--step SECONDS] [--swaps FILE] [--frames FILE]\n");
            return 2;
        }
    }
    if (!(step > 0.0)) {
        std::fprintf(stderr, "layer_cost: the step must be above 0 seconds\n");
        return 2;
    }
    std::map<int32_t, double> measured;
    if (!swapsFile.empty() && !measuredFromSwaps(swapsFile, &measured)) {
        return 1;
    }
    if (!costsOnly && !std::filesystem::exists("data/res.vrs")) {
        std::fprintf(stderr, "layer_cost: no show data here; run it from the build folder\n");
        return 1;
    }
    XvfbServer server;
    const char* display = std::getenv("DISPLAY");
    if (ownDisplay || !display || !*display) {
        std::string error;
        if (!server.start(pacing::kWindowWidth, pacing::kWindowHeight, pacing::kWindowDepth, &error)) {
            std::fprintf(stderr, "layer_cost: %s\n", error.c_str());
            return 1;
        }
        setenv("DISPLAY", server.display().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    census::LayerCosts costs;
    if (!measureInWindow(&costs)) {
        return 1;
    }
    cpu_set_t processors;
    CPU_ZERO(&processors);
    const int processorCount = sched_getaffinity(0, sizeof(processors), &processors) == 0 ? CPU_COUNT(&processors) : 0;
    double load = -1.0;
    getloadavg(&load, 1);
    std::printf("%d x %d pixels in a window%s%s, %d processors, load average %.1f\n", pacing::kWindowWidth, pacing::kWindowHeight,
                server.display().empty() ? "" : " on Xvfb ", server.display().c_str(), processorCount, load);
    std::printf("one full-screen layer (medians of %d trials, %d for small quads):\n", kTrials, kSmallTrials);
    std::fputs(census::formatCosts(costs).c_str(), stdout);
    if (costsOnly) {
        return 0;
    }
    census::LayerCensus layers(double(pacing::kWindowWidth) * pacing::kWindowHeight);
    if (!runCensus(step, &layers)) {
        return 1;
    }
    std::printf("\nper part, %.3f s per frame on the show's clock:\n", step);
    std::fputs(census::formatTable(layers.summarize(costs), measured).c_str(), stdout);
    if (!framesFile.empty()) {
        std::ofstream frames(framesFile, std::ios::binary | std::ios::trunc);
        frames << layers.formatFrames(costs);
        if (!frames.flush()) {
            std::fprintf(stderr, "layer_cost: cannot write %s\n", framesFile.c_str());
            return 1;
        }
    }
    return 0;
}
