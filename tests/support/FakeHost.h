#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/host/Host.h"

// A mode for FakeHost::modes whose id tells its depth too, so that modes of
// one size in several depths stay apart.
inline host::ModeInfo fakeMode(uint16_t width, uint16_t height, uint8_t depth)
{
    return host::ModeInfo{host::modeIdFor(width, height) + depth, width, height, depth};
}

// Every host service in one scripted, recording object. Constructing it
// installs it in place of the real host; destroying it puts the real host
// back. Time only moves when a test or a wait moves it, so nothing sleeps.
class FakeHost : public host::Libraries,
                 public host::Clock,
                 public host::FrameTimer,
                 public host::Waiter,
                 public host::WindowSystem,
                 public host::KeyMap,
                 public host::GraphicsContext,
                 public host::Requesters,
                 public host::SystemInfoSource {
public:
    struct FakeScreen : host::Screen {
        host::ModeInfo mode;
    };
    struct FakeWindow : host::Window {
        int serial = 0;
        host::WindowSpec spec;
        std::string title;
        host::WindowBox box;
        std::deque<host::Message> messages;
        bool active = true;
        bool pointerVisible = true;
    };

    FakeHost();
    ~FakeHost() override;
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    // Every call, in order ("open 1", "timer start 16650", "gl swap", ...).
    std::vector<std::string> calls;
    size_t countCalls(const std::string& prefix) const;
    // Index of the first call starting with the prefix at or after `from`, or -1.
    long findCall(const std::string& prefix, size_t from = 0) const;

    // Libraries: the one that fails to open (0 none).
    int failLibrary = 0;

    // Clock.
    host::TimeVal time{1000, 0};
    void advance(uint64_t micros);

    // Frame timer.
    int timerOpenResult = 0;
    bool timerArmed = false;
    bool timerCompleted = false;
    host::TimeVal timerDue;
    std::vector<uint64_t> timerDelays;

    // Waiting: each wait runs the next script step first. When nothing is
    // ready the clock jumps to the armed timer's due time; with nothing armed
    // the wait fails the test and answers the break source.
    std::deque<std::function<void()>> script;
    bool breakPending = false;
    int waits = 0;
    std::vector<uint32_t> waitMasks;

    // Displays.
    bool hasDesktop = true;
    host::ModeInfo desktop{host::modeIdFor(1920, 1080), 1920, 1080, 24};
    std::vector<host::ModeInfo> modes;
    std::map<uint32_t, host::MonitorInfo> monitors;
    bool failScreen = false;
    bool failWindow = false;
    std::vector<FakeScreen*> openScreens;
    std::vector<FakeWindow*> openWindows;
    int windowsOpened = 0;
    // The newest open window, or null.
    FakeWindow* window() const;
    // Queues a message for the newest open window.
    void post(uint32_t messageClass, uint16_t code = 0, uint16_t qualifier = 0, int16_t x = 0, int16_t y = 0);
    void key(uint16_t raw, uint16_t qualifier = 0) { post(host::MsgRawKey, raw, qualifier); }

    // Key map: characters by raw key (release bit removed); 0 when unlisted.
    std::map<uint16_t, uint16_t> characters;
    std::vector<std::pair<uint16_t, uint16_t>> keyMapCalls;

    // GL context.
    bool failContext = false;
    bool failAttach = false;
    bool contextExists = false;
    // "window N", "screen" or "" while detached.
    std::string attachedTo;

    // Requesters.
    bool screenModeAnswer = false;
    host::ModeInfo chosenMode;
    bool fileAnswer = false;
    std::string chosenDrawer;
    std::string chosenFile;
    std::string requestTitle;
    std::string requestInitial;
    bool requestSaveMode = false;
    int fileRequests = 0;
    int screenModeRequests = 0;

    host::SystemInfo systemInfoAnswer;

    // host::Libraries
    bool open(host::Library library) override;
    void close(host::Library library) override;
    const char* lastError() const override { return "fake failure"; }
    // host::Clock
    host::TimeVal now() override { return time; }
    // host::FrameTimer
    int open() override;
    void close() override;
    void start(host::TimeVal delay) override;
    void abort() override;
    bool takeCompleted() override;
    // host::Waiter
    uint32_t wait(uint32_t mask) override;
    // host::WindowSystem
    bool desktopMode(host::ModeInfo& out) override;
    uint32_t nextModeId(uint32_t previous) override;
    bool modeInfo(uint32_t id, host::ModeInfo& out) override;
    bool monitorInfo(uint32_t id, host::MonitorInfo& out) override;
    host::Screen* openScreen(uint16_t width, uint16_t height, uint8_t depth, const char* title) override;
    void closeScreen(host::Screen* screen) override;
    host::ModeInfo screenMode(host::Screen* screen) override;
    void screenToFront(host::Screen* screen) override;
    host::Window* openWindow(const host::WindowSpec& spec) override;
    void closeWindow(host::Window* window) override;
    host::WindowBox windowBox(host::Window* window) override;
    void sizeWindow(host::Window* window, int32_t dx, int32_t dy) override;
    void moveWindow(host::Window* window, int32_t dx, int32_t dy) override;
    bool isWindowActive(host::Window* window) override;
    void setPointerVisible(host::Window* window, bool visible) override;
    bool nextMessage(host::Window* window, host::Message& out) override;
    // host::KeyMap
    uint16_t characterFor(uint16_t rawCode, uint16_t qualifier) override;
    // host::GraphicsContext
    bool create() override;
    void destroy() override;
    bool attachWindow(host::Window* window) override;
    void detachWindow(host::Window* window) override;
    bool attachScreen(host::Screen* screen) override;
    void detachScreen(host::Screen* screen) override;
    void swap() override;
    // host::Requesters
    bool screenMode(host::ModeInfo& out) override;
    bool file(const host::FileRequest& request, std::string& drawer, std::string& file) override;
    // host::SystemInfoSource
    host::SystemInfo read() override { return systemInfoAnswer; }

private:
    void record(const std::string& call) { calls.push_back(call); }
};
