/*
 * Holds the table of host services the platform uses: the real implementations are built together
 * on first use and wired to each other (the timer and waiter share the clock), and a second static
 * table starts as pointers to them. install and installReal overwrite that table.
 */
#include "platform/host/Host.h"

#include "platform/host/SdlWaiter.h"
#include "platform/host/SdlWindowSystem.h"

namespace host {

namespace {

// Built on first use: they hold no resources until the start-up opens them,
// and the shutdown closes what was opened.
struct RealServices {
    SdlLibraries libraries;
    MonotonicClock clock;
    ClockFrameTimer timer{clock};
    SdlWindowSystem windows;
    SdlWaiter waiter{clock, timer, windows};
    SdlKeyMap keyMap;
    SdlGraphicsContext gl;
    DesktopRequesters requesters;
    LinuxSystemInfo systemInfo;

    Services all()
    {
        return Services{&libraries, &clock, &timer, &waiter, &windows, &keyMap, &gl, &requesters, &systemInfo};
    }
};

RealServices& real()
{
    static RealServices services;
    return services;
}

Services& installed()
{
    // Copied once; later calls return the same table that install writes.
    static Services services = real().all();
    return services;
}

template <class T>
T* pick(T* replacement, T* fallback)
{
    return replacement ? replacement : fallback;
}

}  // namespace

const Services& services()
{
    return installed();
}

void install(const Services& replacement)
{
    // Every member is set, so a null here returns that service to the real one even if an earlier
    // install replaced it.
    const Services base = real().all();
    Services& target = installed();
    target.libraries = pick(replacement.libraries, base.libraries);
    target.clock = pick(replacement.clock, base.clock);
    target.timer = pick(replacement.timer, base.timer);
    target.waiter = pick(replacement.waiter, base.waiter);
    target.windows = pick(replacement.windows, base.windows);
    target.keyMap = pick(replacement.keyMap, base.keyMap);
    target.gl = pick(replacement.gl, base.gl);
    target.requesters = pick(replacement.requesters, base.requesters);
    target.systemInfo = pick(replacement.systemInfo, base.systemInfo);
}

void installReal()
{
    installed() = real().all();
}

}  // namespace host
