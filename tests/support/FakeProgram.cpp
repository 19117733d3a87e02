/*
 * Test doubles for the program behind the platform. FakeProgram answers the platform's delegate
 * questions from its public fields and builds RecordingApplications, and each application appends
 * "<name> <event>" to the FakeHost call list that FakeProgram also writes to. Preferences calls,
 * creations and application callbacks therefore share one ordered log. Each application keeps a
 * pointer to the FakeProgram field that names it and clears that field when it is destroyed, so a
 * test's launcherApp or demoApp never points at a deleted application.
 */
#include "support/FakeProgram.h"

#include <new>

#include "platform/VylPlatform.h"
#include "support/FakeHost.h"

namespace {

// Formats as "x,y", so a move to (3,-4) logs "mouse moved 3,-4".
std::string point(const VylPoint2I& p)
{
    return std::to_string(p.x()) + "," + std::to_string(p.y());
}

std::string number(float value)
{
    // int() truncates toward zero, so 959.7 logs as "959" and a scale of 1.5 logs as "1".
    return std::to_string(int(value));
}

}  // namespace

RecordingApplication::RecordingApplication(FakeHost* host, std::string applicationName)
    : name(std::move(applicationName)), host_(host)
{
}

RecordingApplication::~RecordingApplication()
{
    log("destroyed");
    // Clears the field only while it still names this object, because a newer application of the
    // same id may have replaced it and must stay reachable.
    if (slot_ && *slot_ == this) {
        *slot_ = nullptr;
    }
}

void RecordingApplication::log(const std::string& text)
{
    host_->calls.push_back(name + " " + text);
}

void RecordingApplication::enter(int32_t state)
{
    requestState(state, 0);
    // The qualified call runs the base frame, not this override, so entering a state counts no
    // frame, logs nothing, skips onFrame and leaves the clock alone.
    VylApplication::frame();
}

int32_t RecordingApplication::frame()
{
    // Counted before onFrame runs, so the hook sees 1 on the first frame.
    ++frames;
    log("frame");
    if (onFrame) {
        onFrame(*this, frames);
    }
    // The clock moves after the hook, so the hook sees the time at the start of the frame; with
    // frameMicros 0 it does not move.
    host_->advance(frameMicros);
    int32_t answer = 0;
    // Answers are consumed first in, first out: a script of {2, 1} answers 2, then 1, then 0 for
    // every later frame.
    if (!frameAnswers.empty()) {
        answer = frameAnswers.front();
        frameAnswers.pop_front();
    }
    return answer;
}

int32_t RecordingApplication::mouseMoved(const VylPoint2I& position)
{
    log("mouse moved " + point(position));
    return 0;
}

int32_t RecordingApplication::mouseDown(uint8_t button, const VylPoint2I& position)
{
    log("mouse down " + std::to_string(button) + " " + point(position));
    return 0;
}

int32_t RecordingApplication::mouseUp(uint8_t button, const VylPoint2I& position)
{
    log("mouse up " + std::to_string(button) + " " + point(position));
    return 0;
}

int32_t RecordingApplication::mouseDragged(uint8_t button, const VylPoint2I& position)
{
    log("mouse dragged " + std::to_string(button) + " " + point(position));
    return 0;
}

int32_t RecordingApplication::keyDown(VylKeyState* key)
{
    // Stores a copy, so the record does not depend on the caller's key object outliving the call.
    keysDown.push_back(*key);
    log("key down " + std::to_string(key->code()));
    return 0;
}

int32_t RecordingApplication::keyUp(VylKeyState* key)
{
    keysUp.push_back(*key);
    log("key up " + std::to_string(key->code()));
    return 0;
}

int32_t RecordingApplication::start(const std::vector<std::string>& args)
{
    arguments = args;
    log("start");
    return 0;
}

int32_t RecordingApplication::stop()
{
    log("stop");
    return 0;
}

int32_t RecordingApplication::windowActivated()
{
    log("activated");
    return 0;
}

int32_t RecordingApplication::windowDeactivated()
{
    log("deactivated");
    return 0;
}

int32_t RecordingApplication::willEnterFullscreen()
{
    log("will enter fullscreen");
    return 0;
}

int32_t RecordingApplication::didEnterFullscreen()
{
    log("did enter fullscreen");
    return 0;
}

int32_t RecordingApplication::willEnterWindow()
{
    log("will enter window");
    return 0;
}

int32_t RecordingApplication::didEnterWindow()
{
    log("did enter window");
    return 0;
}

void RecordingApplication::screenResized(float oldWidth, float oldHeight, float oldScale, float newWidth,
                                         float newHeight, float newScale)
{
    // For example "resized 960x540@1 to 1280x720@2".
    log("resized " + number(oldWidth) + "x" + number(oldHeight) + "@" + number(oldScale) + " to " +
        number(newWidth) + "x" + number(newHeight) + "@" + number(newScale));
}

FakeProgram::FakeProgram(FakeHost& host) : host_(host)
{
    // Registered for exactly the program's lifetime; the destructor removes it, so the platform
    // keeps no pointer to a dead delegate.
    VylPlatform::setDelegate(this);
}

FakeProgram::~FakeProgram()
{
    VylPlatform::setDelegate(nullptr);
}

void FakeProgram::createPreferences()
{
    host_.calls.push_back("preferences create");
}

int32_t FakeProgram::parseArguments(const std::vector<std::string>& arguments)
{
    // Only the argument count is logged, and parseAnswer lets a test choose what parsing returns.
    host_.calls.push_back("preferences parse " + std::to_string(arguments.size()));
    return parseAnswer;
}

void FakeProgram::releasePreferences()
{
    host_.calls.push_back("preferences release");
}

VylApplication* FakeProgram::createApplication(uint16_t applicationId)
{
    // Every id other than LauncherId is named "demo".
    const std::string name = applicationId == VylPlatform::LauncherId ? "launcher" : "demo";
    // Logged before the failure check, so a refused creation still shows in the call list.
    host_.calls.push_back(name + " create");
    if (failApplications) {
        return nullptr;
    }
    // The nothrow form makes a failed allocation return nullptr, the same result as
    // failApplications, instead of throwing.
    RecordingApplication* app = new (std::nothrow) RecordingApplication(&host_, name);
    if (!app) {
        return nullptr;
    }
    // The settings are copied at creation, so changing them on the program later leaves existing
    // applications as they are.
    app->frameMicros = frameMicros;
    app->onFrame = onFrame;
    // The matching field is set at once, so a test can reach the newest application straight away.
    app->slot_ = applicationId == VylPlatform::LauncherId ? &launcherApp : &demoApp;
    *app->slot_ = app;
    return app;
}
