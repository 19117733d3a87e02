/*
 * Tests that FakeHost replaces the host services for its lifetime and then puts them back. It also
 * covers the desktop requesters and the Linux system info and task priority. The file requester
 * tests put a temporary directory holding a zenity shell script first on PATH. That script records
 * its arguments, prints an answer or exits with a chosen status, so the requester's argument
 * building, answer parsing and cancel paths can be checked without a desktop.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/host/Host.h"
#include "support/FakeHost.h"

namespace {

// A PATH holding only a stand-in zenity, and the old PATH restored after.
class PathWithZenity {
public:
    // mkdtemp makes a unique directory from the XXXXXX pattern. The script is written there as
    // zenity and given mode 0755 so it can run.
    explicit PathWithZenity(const std::string& script)
    {
        char pattern[] = "/tmp/vylzenityXXXXXX";
        dir_ = mkdtemp(pattern);
        const std::string path = dir_ + "/zenity";
        std::ofstream(path) << script;
        chmod(path.c_str(), 0755);
        const char* old = getenv("PATH");
        // An unset PATH is saved as empty, and the destructor restores it as an empty PATH, not as
        // unset.
        oldPath_ = old ? old : "";
        // The directory goes first so its zenity wins, while /usr/bin and /bin stay reachable for
        // the sh, dirname and printf the scripts use.
        setenv("PATH", (dir_ + ":/usr/bin:/bin").c_str(), 1);
    }
    ~PathWithZenity()
    {
        setenv("PATH", oldPath_.c_str(), 1);
        // Removes the directory with everything in it, including the args file a script may have
        // written.
        std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
    std::string oldPath_;
};

// Reads a whole file into one string; a file that cannot be opened gives an empty string.
std::string readAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(HostServices, FakesReplaceTheRealServicesAndGoBack)
{
    // The services are copied before the fake exists so their pointers can be compared after it is
    // gone.
    const host::Services real = host::services();
    {
        FakeHost fake;
        // While the fake lives, the service accessors return the fake itself, seen through each
        // interface.
        EXPECT_EQ(&host::clock(), static_cast<host::Clock*>(&fake));
        EXPECT_EQ(&host::gl(), static_cast<host::GraphicsContext*>(&fake));
    }
    EXPECT_EQ(host::services().clock, real.clock);
    EXPECT_EQ(host::services().windows, real.windows);
}

TEST(HostRequesters, ScreenModeRequesterAnswersCancelled)
{
    host::DesktopRequesters requesters;
    host::ModeInfo mode;
    // The screen mode requester always answers false and leaves the mode id at ModeNone.
    EXPECT_FALSE(requesters.screenMode(mode));
    EXPECT_EQ(mode.id, host::ModeNone);
}

TEST(HostRequesters, FileRequesterWithoutZenityAnswersCancelled)
{
    PathWithZenity path("#!/bin/sh\nexit 0\n");
    // The directory stays on PATH but no longer holds zenity.
    unlink((path.dir() + "/zenity").c_str());
    host::DesktopRequesters requesters;
    host::FileRequest request;
    std::string drawer = "unchanged";
    std::string file = "unchanged";
    EXPECT_FALSE(requesters.file(request, drawer, file));
    // On cancel the out parameters are left untouched.
    EXPECT_EQ(drawer, "unchanged");
}

TEST(HostRequesters, FileRequesterPassesAnArgumentVectorAndSplitsTheAnswer)
{
    // The script writes each argument on its own line to an args file beside itself, then prints a
    // full path as the chosen file.
    PathWithZenity path("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args\"\n"
                        "echo /home/user/reports/out.txt\n");
    host::DesktopRequesters requesters;
    host::FileRequest request;
    request.title = "Title with $(touch pwned) and 'quotes'";
    request.drawer = "";
    request.file = "vylane_morvandyle_report.txt";
    // The pattern "#?.txt" must reach zenity as the filter *.txt. An empty drawer adds nothing
    // before the file name, and saveMode adds --save.
    request.pattern = "#?.txt";
    request.saveMode = true;
    std::string drawer;
    std::string file;
    ASSERT_TRUE(requesters.file(request, drawer, file));
    // The answer is split at its last slash: the drawer keeps the trailing slash and the file gets
    // the rest.
    EXPECT_EQ(drawer, "/home/user/reports/");
    EXPECT_EQ(file, "out.txt");
    EXPECT_EQ(readAll(path.dir() + "/args"),
              "--file-selection\n"
              "--title=Title with $(touch pwned) and 'quotes'\n"
              "--filename=vylane_morvandyle_report.txt\n"
              "--file-filter=*.txt\n"
              "--save\n");
    // The title holds shell syntax. Because the file it would create in the working directory must
    // not exist, the title went to zenity as one argument and was never evaluated.
    EXPECT_NE(access("pwned", F_OK), 0) << "no shell ever saw the title";
}

TEST(HostRequesters, ACancelledOrFailedZenityAnswersCancelled)
{
    PathWithZenity path("#!/bin/sh\nexit 1\n");
    host::DesktopRequesters requesters;
    host::FileRequest request;
    std::string drawer;
    std::string file;
    // An exit status of 1 gives the same false answer as a missing zenity.
    EXPECT_FALSE(requesters.file(request, drawer, file));
}

TEST(HostSystemInfo, ReadsWhatTheMachineTells)
{
    host::LinuxSystemInfo source;
    const host::SystemInfo info = source.read();
    EXPECT_EQ(info.systemName, "Linux");
    EXPECT_FALSE(info.systemVersion.empty());
    EXPECT_GT(info.memorySize, 0u);
}

TEST(HostSystemInfo, TaskPriorityIsRecorded)
{
    // The priority is read back after each set and left at 0 for later tests.
    host::setTaskPriority(2);
    EXPECT_EQ(host::taskPriority(), 2);
    host::setTaskPriority(0);
    EXPECT_EQ(host::taskPriority(), 0);
}
