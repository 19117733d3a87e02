// Plays the whole show as a user watches it: the real program on the real
// clock, paced by its own frame timer, in a real window (full screen unless
// the program options say otherwise), the end scroller once through. It
// notes the time of every buffer swap and the part on screen, and prints for
// each part the frames per second, the median and 99th-percentile frame
// times, the share of frames later than 25 ms, and the rate the show's own
// report gave the part, under a line that says how busy the machine was.
// Without a display (DISPLAY unset) or with --xvfb it starts a virtual X
// server of 1280 x 720 x 24 for the run. The music plays as the settings
// say, through SDL's silent "dummy" audio driver unless SDL_AUDIODRIVER
// names another, so no sound card is needed and the mixing still costs what
// it costs. Run it from the build folder, where the generated data is; the
// settings are kept in a temporary folder, so the user's own stay untouched.
//
//   paced_show [--xvfb] [--swaps FILE] [--] [program options...]
//   paced_show --table FILE

#include <SDL2/SDL.h>
#include <sched.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PacedShowArguments.h"
#include "PartPacing.h"
#include "SteppedRun.h"
#include "SwapLog.h"
#include "XvfbServer.h"
#include "core/VylDeviceInfo.h"
#include "core/timing/VylAppReporter.h"
#include "demo/AppPreferences.h"
#include "demo/Application.h"
#include "demo/MorvandyleProgram.h"
#include "demo/report/ReportText.h"
#include "platform/host/Host.h"
#include "platform/host/Paths.h"

namespace {

// What the run showed on, taken while it ran.
struct RunInfo {
    float width = 0.0f;
    float height = 0.0f;
    bool fullscreen = false;
    int32_t soundMode = 0;
    std::string video;
    std::string audio;
    std::vector<double> reportFps = std::vector<double>(pacing::kLastPartState + 1, -1.0);
};

// The real context; notes every swap and the state it presented, and leaves
// the report screen as soon as it shows, with its figures taken.
class SwapWatcher : public host::ForwardingGraphicsContext {
public:
    explicit SwapWatcher(host::GraphicsContext& real) : ForwardingGraphicsContext(real) { swaps.reserve(100000); }

    void swap() override
    {
        ForwardingGraphicsContext::swap();
        const double now = pacing::monotonicSeconds();
        const int32_t state = steppedrun::applicationState();
        swaps.push_back({now, state});
        if (state == pacing::kFirstPartState && !infoTaken_) {
            infoTaken_ = true;
            takeInfo();
        }
        if (state == pacing::kReportState && !reportSeen_) {
            reportSeen_ = true;
            takeReport();
            steppedrun::pushKey(SDL_SCANCODE_RETURN);
        }
    }

    std::vector<pacing::Swap> swaps;
    RunInfo info;

private:
    void takeInfo()
    {
        if (const VylDeviceInfo* device = VylDeviceInfo::instance()) {
            info.width = device->screenWidth();
            info.height = device->screenHeight();
        }
        if (const AppPreferences* preferences = AppPreferences::shared()) {
            info.fullscreen = preferences->isFullscreen();
            info.soundMode = preferences->soundMode();
        }
        const char* video = SDL_GetCurrentVideoDriver();
        const char* audio = SDL_GetCurrentAudioDriver();
        info.video = video ? video : "none";
        info.audio = audio ? audio : "none";
    }

    void takeReport()
    {
        const Application* show = Application::current();
        const VylAppReporter* reporter = show ? show->reporter() : nullptr;
        for (int32_t state = pacing::kFirstPartState; reporter && state <= pacing::kLastPartState; ++state) {
            if (const VylAppReporter::Record* record = reporter->findRecord(state)) {
                info.reportFps[size_t(state)] = VylAppReporter::recordFps(record);
            }
        }
    }

    bool infoTaken_ = false;
    bool reportSeen_ = false;
};

bool readFile(const std::string& path, std::string* text)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    *text = bytes.str();
    return bool(file);
}

bool writeFile(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    return bool(file);
}

int printTable(const std::string& path)
{
    std::string text;
    std::vector<pacing::Swap> swaps;
    size_t badLine = 0;
    if (!readFile(path, &text)) {
        std::fprintf(stderr, "paced_show: cannot read %s\n", path.c_str());
        return 1;
    }
    if (!pacing::parseSwaps(text, &swaps, &badLine)) {
        std::fprintf(stderr, "paced_show: %s, line %zu: not \"<seconds> <state>\" in time order\n", path.c_str(),
                     badLine);
        return 1;
    }
    std::fputs(pacing::formatTable(pacing::summarize(swaps, pacing::kFirstPartState, pacing::kLastPartState)).c_str(), stdout);
    return 0;
}

// Runs the show; its exit code.
int playShow(const std::vector<std::string>& programOptions, SwapWatcher* watcher)
{
    char folder[] = "/tmp/morvandyle-pacedXXXXXX";
    if (!mkdtemp(folder)) {
        std::fprintf(stderr, "paced_show: no temporary folder\n");
        return 1;
    }
    host::setPreferencesRoot(folder);
    host::setProgramRoot(std::filesystem::current_path().string().c_str());
    host::Services services;
    services.gl = watcher;
    host::install(services);

    std::vector<const char*> argv = {"morvandyle", "-launcher", "0", "-noloop", "-report"};
    for (const std::string& option : programOptions) {
        argv.push_back(option.c_str());
    }
    const int result = MorvandyleProgram::run(int(argv.size()), argv.data());
    host::installReal();
    host::setProgramRoot(nullptr);
    host::setPreferencesRoot(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}

}  // namespace

int main(int argc, char** argv)
{
    const PacedShowArguments arguments = PacedShowArguments::parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!arguments.error.empty()) {
        std::fprintf(stderr, "paced_show: %s\n", arguments.error.c_str());
        return 2;
    }
    if (!arguments.tableFile.empty()) {
        return printTable(arguments.tableFile);
    }
    if (!std::filesystem::exists("data/res.vrs")) {
        std::fprintf(stderr, "paced_show: no show data here; run it from the build folder\n");
        return 1;
    }

    XvfbServer server;
    const char* display = std::getenv("DISPLAY");
    if (arguments.ownDisplay || !display || !*display) {
        std::string error;
        if (!server.start(pacing::kWindowWidth, pacing::kWindowHeight, pacing::kWindowDepth, &error)) {
            std::fprintf(stderr, "paced_show: %s\n", error.c_str());
            return 1;
        }
        setenv("DISPLAY", server.display().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy")) {
        std::fprintf(stderr, "paced_show: SDL_VIDEODRIVER=%s opens no real window\n", driver);
        return 1;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    // Other work on the machine slows the show as much as its own drawing
    // does: the table says how busy the machine was and how many processors
    // the run had.
    double loadBefore = -1.0;
    getloadavg(&loadBefore, 1);
    cpu_set_t processors;
    CPU_ZERO(&processors);
    const int processorCount = sched_getaffinity(0, sizeof(processors), &processors) == 0 ? CPU_COUNT(&processors) : 0;

    SwapWatcher watcher(host::gl());
    const int result = playShow(arguments.programOptions, &watcher);
    double loadAfter = -1.0;
    getloadavg(&loadAfter, 1);
    server.stop();
    if (result != 0) {
        std::fprintf(stderr, "paced_show: the show ended with %d\n", result);
        return 1;
    }

    std::vector<pacing::Swap> swaps = watcher.swaps;
    const double start = swaps.empty() ? 0.0 : swaps.front().seconds;
    for (pacing::Swap& swap : swaps) {
        swap.seconds -= start;
    }
    if (!arguments.swapsFile.empty() && !writeFile(arguments.swapsFile, pacing::formatSwaps(swaps))) {
        std::fprintf(stderr, "paced_show: cannot write %s\n", arguments.swapsFile.c_str());
    }
    std::vector<pacing::PartPacing> parts = pacing::summarize(swaps, pacing::kFirstPartState, pacing::kLastPartState);
    for (pacing::PartPacing& part : parts) {
        if (part.state >= pacing::kFirstPartState && part.state <= pacing::kLastPartState) {
            part.reportFps = watcher.info.reportFps[size_t(part.state)];
        }
    }
    const RunInfo& info = watcher.info;
    std::printf("%.0f x %.0f pixels, %s, video %s%s%s, sound %s (audio %s), real clock, paced\n", double(info.width),
                double(info.height), info.fullscreen ? "full screen" : "window", info.video.c_str(),
                server.display().empty() ? "" : " on Xvfb ", server.display().c_str(),
                ReportText::soundDescription(info.soundMode), info.audio.c_str());
    std::printf("%d processors, load average %.1f at the start and %.1f at the end\n", processorCount, loadBefore,
                loadAfter);
    std::fputs(pacing::formatTable(parts).c_str(), stdout);
    return 0;
}
