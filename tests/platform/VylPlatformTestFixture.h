#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/VylPlatform.h"
#include "support/FakeHost.h"
#include "support/FakeProgram.h"

// The platform on the fake host with a fake program: a 1920 x 1080 desktop at
// 60.057 Hz (the 262 x 227 timing), the show in a 960 x 540 window unless a
// test changes the program first.
class PlatformTest : public ::testing::Test {
protected:
    PlatformTest()
    {
        host.monitors[host.desktop.id] = host::MonitorInfo{262, 227};
    }
    ~PlatformTest() override { VylPlatform::shutdown(); }

    int32_t startUp(std::vector<const char*> args = {})
    {
        args.insert(args.begin(), "morvandyle");
        VylPlatform::collectArguments(int(args.size()), args.data(), 1);
        return VylPlatform::init();
    }

    // The calls made since `mark()`.
    void mark() { mark_ = host.calls.size(); }
    std::vector<std::string> since() const
    {
        return std::vector<std::string>(host.calls.begin() + long(mark_), host.calls.end());
    }
    bool logged(const std::string& call) const { return host.findCall(call) >= 0; }

    FakeHost host;
    FakeProgram program{host};

private:
    size_t mark_ = 0;
};
