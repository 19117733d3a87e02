#pragma once

#include "platform/host/Clock.h"
#include "platform/host/FrameTimer.h"
#include "platform/host/GraphicsContext.h"
#include "platform/host/KeyMap.h"
#include "platform/host/Libraries.h"
#include "platform/host/Requesters.h"
#include "platform/host/SystemInfo.h"
#include "platform/host/Waiter.h"
#include "platform/host/WindowSystem.h"

// The host's services as the platform reaches them. By default they are the
// real ones (SDL2, OpenGL, Linux); tests install fakes in their place.
namespace host {

struct Services {
    Libraries* libraries = nullptr;
    Clock* clock = nullptr;
    FrameTimer* timer = nullptr;
    Waiter* waiter = nullptr;
    WindowSystem* windows = nullptr;
    KeyMap* keyMap = nullptr;
    GraphicsContext* gl = nullptr;
    Requesters* requesters = nullptr;
    SystemInfoSource* systemInfo = nullptr;
};

// The installed services; the real ones until others are installed.
const Services& services();
// Installs services; a null member keeps the real one for that service.
void install(const Services& replacement);
// Back to the real services.
void installReal();

inline Libraries& libraries() { return *services().libraries; }
inline Clock& clock() { return *services().clock; }
inline FrameTimer& frameTimer() { return *services().timer; }
inline Waiter& waiter() { return *services().waiter; }
inline WindowSystem& windows() { return *services().windows; }
inline KeyMap& keyMap() { return *services().keyMap; }
inline GraphicsContext& gl() { return *services().gl; }
inline Requesters& requesters() { return *services().requesters; }
inline SystemInfoSource& systemInfo() { return *services().systemInfo; }

}  // namespace host
