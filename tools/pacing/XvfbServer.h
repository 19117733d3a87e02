#pragma once

#include <string>
#include <sys/types.h>

// A virtual X server (Xvfb) of this process, for a real window where there
// is no display: started on the first free display number, ended with the
// object.
class XvfbServer {
public:
    XvfbServer() = default;
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // One screen of the size and depth. False, with the reason in `error`,
    // when Xvfb cannot be run or does not come up within a few seconds.
    bool start(int width, int height, int depth, std::string* error);
    // Ends the server; nothing when none runs.
    void stop();
    // ":<number>" once started.
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};
