#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

// After GoogleTest: Xlib defines macros (None, Bool) its headers use as names.
#include <X11/Xlib.h>

#include "platform/host/GLStartGuard.h"
#include "platform/host/LibrarySymbol.h"

namespace {

using SetErrorHandler = XErrorHandler (*)(XErrorHandler);

// The X error handler installed now.
XErrorHandler installedHandler(SetErrorHandler set)
{
    XErrorHandler handler = set(nullptr);
    set(handler);
    return handler;
}

// A refused GL request, as a missing GL driver makes the X server answer;
// Xlib's default handler would print several lines and end the program.
TEST(HostGLStartGuard, XErrorsAreRecordedInOneLineAndTheLibrariesKeptQuiet)
{
    auto set = reinterpret_cast<SetErrorHandler>(host::librarySymbol("libX11.so.6", "XSetErrorHandler"));
    ASSERT_NE(set, nullptr);
    const XErrorHandler before = installedHandler(set);

    testing::internal::CaptureStderr();
    {
        host::GLStartGuard guard;
        EXPECT_FALSE(guard.refused());
        EXPECT_STREQ(guard.description(), "");
        fputs("libGL error: failed to load driver\n", stderr);
        fflush(stderr);

        const XErrorHandler during = installedHandler(set);
        ASSERT_NE(during, before);
        XErrorEvent refusal{};
        refusal.type = 0;
        refusal.error_code = BadValue;
        refusal.request_code = 150;
        refusal.minor_code = 3;
        EXPECT_EQ(during(nullptr, &refusal), 0);
        refusal.minor_code = 9;
        during(nullptr, &refusal);
        EXPECT_TRUE(guard.refused());
        const std::string description = guard.description();
        EXPECT_NE(description.find("refused a GL request"), std::string::npos) << description;
        EXPECT_NE(description.find("request 150.3)"), std::string::npos) << "the first refusal: " << description;
        EXPECT_EQ(description.find('\n'), std::string::npos);
    }
    fputs("after\n", stderr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "after\n");
    EXPECT_EQ(installedHandler(set), before);
}

}  // namespace
