/*
 * Tests the host path layer. It checks how the PROGDIR: and ENVARC: prefixes resolve against the
 * program and preferences roots, how files open for reading and writing, and how
 * writeFileAtomically saves. Each test builds a TempRoots, and while it lives resolved paths land
 * in its program and preferences folders, so results can be read back and listed. Saves are judged
 * by what they leave on disk: the old file after a failure, no stray temporary, and kept modes and
 * links. Two helpers set an environment variable for one scope and run a body as an ordinary user,
 * so permission checks still apply when the tests run as root.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <grp.h>
#include <cstdlib>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/TempFolder.h"
#include "platform/host/Paths.h"

namespace {

// Sets or clears an environment variable for one test and puts it back.
class ScopedEnv {
public:
    // Records whether the variable existed, and its old value, before changing it. A null value
    // unsets the variable instead of setting it.
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        const char* old = getenv(name);
        hadValue_ = old != nullptr;
        if (old) {
            old_ = old;
        }
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // A variable that was absent is unset again rather than set to an empty string, so the next
    // test sees the same environment.
    ~ScopedEnv() { hadValue_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }

private:
    // Only the caller's pointer is kept, so the name must outlive the object; every use here
    // passes a literal.
    const char* name_;
    std::string old_;
    // Tells an absent variable apart from one that was set to an empty string.
    bool hadValue_;
};

// Runs `body` with the rights of an ordinary user and answers its result
// (0 to 125): in a child process that drops root's rights when the tests run
// as root, so that file permissions bind; else here. 126 when the rights
// could not be dropped.
int asOrdinaryUser(const std::function<int()>& body)
{
    // A non-root process is already bound by file permissions, so the body runs here and its
    // result is returned directly.
    if (geteuid() != 0) {
        return body();
    }
    pid_t child = fork();
    if (child == 0) {
        // Supplementary groups, then the gid, then the uid: once setuid drops root, the process
        // may no longer call setgid or setgroups.
        const gid_t nobodyGroup = 65534;
        const uid_t nobody = 65534;
        if (setgroups(0, nullptr) != 0 || setgid(nobodyGroup) != 0 || setuid(nobody) != 0) {
            _exit(126);
        }
        // _exit skips the atexit handlers and the stdio flushing that the child inherited from the
        // test process.
        _exit(body());
    }
    int status = 0;
    // A failed fork, a failed wait or a child ended by a signal all give 127. That is outside the
    // body's range and differs from 126.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return 127;
    }
    // An exit status carries only its low 8 bits, which is why the body's result must stay within
    // 0 to 125.
    return WEXITSTATUS(status);
}

// Turns the enum into an int so it can travel back as a child's exit status.
int resultCode(host::WriteResult result)
{
    return static_cast<int>(result);
}

// Only an exact, case-sensitive prefix at position 0 is replaced. "progdir:x", "/abs/PROGDIR:x",
// the unknown "RAM:" and "" all pass through unchanged. A bare "PROGDIR:" yields the root itself,
// which ends in a slash because the other expectations append to it directly.
TEST(HostPaths, RootsResolveOnlyAtTheStartOfAPath)
{
    TempRoots roots;
    ASSERT_TRUE(roots.ok());
    struct Case {
        const char* path;
        std::string expected;
    } cases[] = {
        {"PROGDIR:data/meshes/cube.vms", roots.program.path() + "data/meshes/cube.vms"},
        {"PROGDIR:", roots.program.path()},
        {"ENVARC:vylane_morvandyle.vpf", roots.preferences.path() + "vylane_morvandyle.vpf"},
        {"data/res.vrs", "data/res.vrs"},
        {"/abs/PROGDIR:x", "/abs/PROGDIR:x"},
        {"RAM:x.tga", "RAM:x.tga"},
        {"progdir:x", "progdir:x"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host::resolvePath(c.path), c.expected) << c.path;
    }
    // A null path answers the empty string.
    EXPECT_EQ(host::resolvePath(nullptr), "");
}

TEST(HostPaths, OverridesGainASlashAndNullRestoresTheDefault)
{
    // The override gains a trailing slash, so "/tmp/somewhere" reads back as "/tmp/somewhere/".
    host::setProgramRoot("/tmp/somewhere");
    EXPECT_EQ(host::programRoot(), "/tmp/somewhere/");
    // Null brings back the default, which must equal the folder of the running executable.
    host::setProgramRoot(nullptr);

    char exe[4096];
    // One byte is held back and the returned length builds the string, because readlink writes no
    // terminator.
    ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
    ASSERT_GT(length, 0);
    std::string folder(exe, static_cast<size_t>(length));
    // Cutting after the last slash keeps the slash: "/x/bin/tests" becomes "/x/bin/".
    folder.erase(folder.rfind('/') + 1);
    EXPECT_EQ(host::programRoot(), folder);
}

TEST(HostPaths, PreferencesRootFollowsXdgConfigHomeThenHome)
{
    // Clears any override so that the environment variables decide the root.
    host::setPreferencesRoot(nullptr);
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "/tmp/cfg");
        // The root is XDG_CONFIG_HOME plus "morvandyle/", and ENVARC: paths follow it.
        EXPECT_EQ(host::preferencesRoot(), "/tmp/cfg/morvandyle/");
        EXPECT_EQ(host::resolvePath("ENVARC:a.vpf"), "/tmp/cfg/morvandyle/a.vpf");
    }
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
        // With XDG_CONFIG_HOME unset, the root is HOME plus ".config/morvandyle/". A trailing
        // slash on HOME is not doubled: "/tmp/home/" and "/tmp/home" give the same result.
        ScopedEnv home("HOME", "/tmp/home/");
        EXPECT_EQ(host::preferencesRoot(), "/tmp/home/.config/morvandyle/");
    }
    {
        // A relative XDG_CONFIG_HOME is not a valid base and is ignored.
        ScopedEnv xdg("XDG_CONFIG_HOME", "relative");
        ScopedEnv home("HOME", "/tmp/home");
        EXPECT_EQ(host::preferencesRoot(), "/tmp/home/.config/morvandyle/");
    }
}

TEST(HostPaths, ReadingOpensRegularFilesOnly)
{
    TempRoots roots;
    ASSERT_TRUE(roots.ok());
    // Only regular files open. The folder, the FIFO, the device and a missing name each give
    // nullptr from openFile and -1 from openForReading.
    ASSERT_TRUE(roots.program.write("file.txt", "abc"));
    ASSERT_EQ(mkdir(roots.program.file("folder").c_str(), 0700), 0);
    ASSERT_EQ(mkfifo(roots.program.file("fifo").c_str(), 0600), 0);

    FILE* file = host::openFile("PROGDIR:file.txt", "rb");
    ASSERT_NE(file, nullptr);
    // Four zeroed bytes leave a terminator after the three read, which EXPECT_STREQ needs.
    char bytes[4] = {};
    EXPECT_EQ(fread(bytes, 1, 3, file), 3u);
    EXPECT_STREQ(bytes, "abc");
    fclose(file);

    // A FIFO without a writer must neither block nor open.
    for (const char* path : {"PROGDIR:folder", "PROGDIR:fifo", "/dev/null", "PROGDIR:missing"}) {
        EXPECT_EQ(host::openFile(path, "r"), nullptr) << path;
        EXPECT_EQ(host::openForReading(path), -1) << path;
    }
    // openForReading answers a raw descriptor, which the caller closes.
    int fd = host::openForReading("PROGDIR:file.txt");
    ASSERT_GE(fd, 0);
    EXPECT_EQ(read(fd, bytes, 3), 3);
    close(fd);
    EXPECT_EQ(host::openFile(nullptr, "r"), nullptr);
}

TEST(HostPaths, WritingModesOpenThroughTheRoots)
{
    TempRoots roots;
    ASSERT_TRUE(roots.ok());
    // Writing modes resolve through the roots too, so the file lands in the preferences folder.
    FILE* file = host::openFile("ENVARC:out.txt", "w");
    ASSERT_NE(file, nullptr);
    fputs("xyz", file);
    fclose(file);
    EXPECT_EQ(roots.preferences.read("out.txt"), "xyz");
}

TEST(HostPaths, AtomicWriteCreatesAndReplaces)
{
    TempRoots roots;
    ASSERT_TRUE(roots.ok());
    EXPECT_EQ(host::writeFileAtomically("ENVARC:a.txt", "first", 5, false), host::WriteResult::Written);
    EXPECT_EQ(roots.preferences.read("a.txt"), "first");
    // The mode is changed before the second save to show that a replacement keeps the old file's
    // permission bits rather than taking those of a new file.
    ASSERT_EQ(chmod(roots.preferences.file("a.txt").c_str(), 0640), 0);

    EXPECT_EQ(host::writeFileAtomically("ENVARC:a.txt", "second", 6, false), host::WriteResult::Written);
    EXPECT_EQ(roots.preferences.read("a.txt"), "second");
    struct stat info;
    ASSERT_EQ(stat(roots.preferences.file("a.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // Null data with length zero still writes an empty file. The listing of exactly two names
    // shows that no temporary was left beside them.
    EXPECT_EQ(host::writeFileAtomically("ENVARC:empty.txt", nullptr, 0, false), host::WriteResult::Written);
    EXPECT_EQ(roots.preferences.listing(), "a.txt empty.txt");
}

TEST(HostPaths, AtomicWriteMakesTheFolderOnlyWhenAsked)
{
    TempRoots roots;
    ASSERT_TRUE(roots.ok());
    // Without the folder flag, a missing folder gives NotOpened and nothing is created. With the
    // flag, both levels are made.
    EXPECT_EQ(host::writeFileAtomically("ENVARC:sub/deeper/p.vpf", "x", 1, false), host::WriteResult::NotOpened);
    EXPECT_FALSE(roots.preferences.exists("sub"));
    EXPECT_EQ(host::writeFileAtomically("ENVARC:sub/deeper/p.vpf", "x", 1, true), host::WriteResult::Written);
    EXPECT_EQ(roots.preferences.read("sub/deeper/p.vpf"), "x");
}

TEST(HostPaths, AtomicWriteRefusesATargetThatIsNoRegularFile)
{
    TempRoots roots;
    ASSERT_TRUE(roots.ok());
    ASSERT_EQ(mkdir(roots.preferences.file("dir").c_str(), 0700), 0);
    // A folder as target is refused, and the listing shows that nothing else was created.
    EXPECT_EQ(host::writeFileAtomically("ENVARC:dir", "x", 1, false), host::WriteResult::NotOpened);
    EXPECT_EQ(roots.preferences.listing(), "dir");
    EXPECT_EQ(host::writeFileAtomically(nullptr, "x", 1, false), host::WriteResult::NotOpened);
}

TEST(HostPaths, AtomicWriteThroughALinkKeepsTheLink)
{
    TempRoots roots;
    ASSERT_TRUE(roots.ok());
    ASSERT_TRUE(roots.preferences.write("real.txt", "old"));
    // The link names real.txt by absolute path. The save must write through to real.txt and leave
    // link.txt a symbolic link, as lstat confirms, rather than renaming a regular file over it.
    ASSERT_EQ(symlink(roots.preferences.file("real.txt").c_str(), roots.preferences.file("link.txt").c_str()), 0);
    EXPECT_EQ(host::writeFileAtomically("ENVARC:link.txt", "new", 3, false), host::WriteResult::Written);
    struct stat info;
    ASSERT_EQ(lstat(roots.preferences.file("link.txt").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(roots.preferences.read("real.txt"), "new");
}

TEST(HostPaths, FailedWriteKeepsTheOldFileAndLeavesNoTemporary)
{
    TempRoots roots;
    ASSERT_TRUE(roots.ok());
    ASSERT_TRUE(roots.preferences.write("keep.txt", "old contents"));

    std::string big(4096, 'x');
    // The braces end the limit before the checks read the folder.
    host::WriteResult result;
    {
        FileSizeLimit limit(4);
        ASSERT_TRUE(limit.ok());
        result = host::writeFileAtomically("ENVARC:keep.txt", big.data(), big.size(), false);
    }

    // A write that cannot complete reports WriteFailed, keeps the old contents and leaves only
    // keep.txt, so the partial temporary is removed.
    EXPECT_EQ(result, host::WriteResult::WriteFailed);
    EXPECT_EQ(roots.preferences.read("keep.txt"), "old contents");
    EXPECT_EQ(roots.preferences.listing(), "keep.txt");
}

TEST(HostPaths, AtomicWriteTakesTheLongestNames)
{
    TempRoots roots;
    ASSERT_TRUE(roots.ok());
    // 255 is the usual longest file name on Linux filesystems, so the temporary cannot be the
    // target's name plus a suffix. The second save of each length covers replacing as well as
    // creating.
    for (size_t length : {250u, 255u}) {
        const std::string name(length, 'n');
        EXPECT_EQ(host::writeFileAtomically(("ENVARC:" + name).c_str(), "long", 4, false), host::WriteResult::Written)
            << length;
        EXPECT_EQ(host::writeFileAtomically(("ENVARC:" + name).c_str(), "again", 5, false),
                  host::WriteResult::Written)
            << length;
        EXPECT_EQ(roots.preferences.read(name), "again");
        EXPECT_EQ(roots.preferences.listing(), name);
        // Removes the file so the next length starts from an empty folder and its listing holds
        // one name.
        ASSERT_EQ(unlink(roots.preferences.file(name).c_str()), 0);
    }
}

// A save an ordinary user's open for writing would refuse keeps the old
// file as it was, even where a rename would be allowed.
TEST(HostPaths, PermissionsThatForbidTheSaveKeepTheOldFile)
{
    // Each case gives a file mode and a folder mode. The first case makes the folder read-only
    // while the file itself stays writable.
    struct Case {
        const char* name;
        mode_t file;
        mode_t folder;
    } cases[] = {
        {"unwritable folder", 0666, 0555},
        {"write-protected file in an open folder", 0444, 0777},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh TempRoots per case keeps one case's modes from carrying into the next.
        TempRoots roots;
        ASSERT_TRUE(roots.ok());
        ASSERT_TRUE(roots.preferences.write("keep.txt", "old"));
        ASSERT_EQ(chmod(roots.preferences.file("keep.txt").c_str(), c.file), 0);
        ASSERT_EQ(chmod(roots.preferences.path().c_str(), c.folder), 0);
        // The result crosses the process boundary as an int by way of resultCode.
        const int result =
            asOrdinaryUser([] { return resultCode(host::writeFileAtomically("ENVARC:keep.txt", "new", 3, false)); });
        EXPECT_EQ(result, resultCode(host::WriteResult::NotOpened));
        // Restores the owner's write access to the folder, which the first case removed.
        chmod(roots.preferences.path().c_str(), 0700);
        EXPECT_EQ(roots.preferences.read("keep.txt"), "old");
        EXPECT_EQ(roots.preferences.listing(), "keep.txt");
        struct stat info;
        ASSERT_EQ(stat(roots.preferences.file("keep.txt").c_str(), &info), 0);
        // The permission bits are still the case's own, so the refused save changed nothing.
        EXPECT_EQ(info.st_mode & 0777, c.file);
    }
}

TEST(HostPaths, ALinkLoopIsNotReplaced)
{
    TempRoots roots;
    ASSERT_TRUE(roots.ok());
    // a and b point at each other. Following a fails, and the save must not treat that as a
    // missing file and replace the link, even when asked to make folders.
    ASSERT_EQ(symlink("b", roots.preferences.file("a").c_str()), 0);
    ASSERT_EQ(symlink("a", roots.preferences.file("b").c_str()), 0);
    EXPECT_EQ(host::writeFileAtomically("ENVARC:a", "x", 1, false), host::WriteResult::NotOpened);
    EXPECT_EQ(host::writeFileAtomically("ENVARC:a", "x", 1, true), host::WriteResult::NotOpened);
    struct stat info;
    ASSERT_EQ(lstat(roots.preferences.file("a").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(roots.preferences.listing(), "a b");
}

// A save killed while it writes (here by the file-size signal) leaves at most
// a temporary file, and none outlives the next save of that file.
TEST(HostPaths, AKilledSaveLeavesNoTemporaryBehind)
{
    TempRoots roots;
    ASSERT_TRUE(roots.ok());
    ASSERT_TRUE(roots.preferences.write("p.vpf", "old"));
    const std::string big(4096, 'x');
    pid_t child = fork();
    if (child == 0) {
        // The default action of SIGXFSZ dumps core. With no core limit the killed child leaves no
        // core file, and with the default action restored the 16-byte file limit kills the child
        // mid-save.
        struct rlimit noCore = {0, 0};
        struct rlimit small = {16, 16};
        setrlimit(RLIMIT_CORE, &noCore);
        signal(SIGXFSZ, SIG_DFL);
        setrlimit(RLIMIT_FSIZE, &small);
        // _exit(0) is reached only if the save survived, and the WIFSIGNALED check below then
        // fails.
        host::writeFileAtomically("ENVARC:p.vpf", big.data(), big.size(), false);
        _exit(0);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    // The old file is intact. A temporary may remain, but after the next save the listing holds
    // only p.vpf.
    EXPECT_EQ(roots.preferences.read("p.vpf"), "old");

    EXPECT_EQ(host::writeFileAtomically("ENVARC:p.vpf", "new", 3, false), host::WriteResult::Written);
    EXPECT_EQ(roots.preferences.listing(), "p.vpf");
}

TEST(HostPaths, TheNextSaveRemovesTheTemporariesOfEndedProcessesOnly)
{
    TempRoots roots;
    ASSERT_TRUE(roots.ok());
    // The child exits at once and is reaped, giving the id of a process that has ended.
    pid_t ended = fork();
    if (ended == 0) {
        _exit(0);
    }
    ASSERT_GT(ended, 0);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);

    const std::string target = roots.preferences.file("p.vpf");
    const std::string other = roots.preferences.file("q.vpf");
    // Makes three temporaries: one for p.vpf by the ended process, one for p.vpf by the
    // still-running parent of this process, and one for q.vpf by the ended process.
    const std::string stale = host::temporaryPathFor(target, ended, 3);
    const std::string live = host::temporaryPathFor(target, getppid(), 0);
    const std::string otherTarget = host::temporaryPathFor(other, ended, 0);
    for (const std::string& path : {stale, live, otherTarget}) {
        // The comparison at position 0 is a prefix test: each temporary sits directly in the
        // preferences folder, and its name within it is under 40 characters.
        ASSERT_EQ(path.rfind(roots.preferences.path(), 0), 0u) << path;
        ASSERT_LT(path.size() - roots.preferences.path().size(), 40u) << "short, whatever the target's name";
        ASSERT_TRUE(roots.preferences.write(path.substr(roots.preferences.path().size()), "partial"));
    }
    EXPECT_NE(stale, live);
    EXPECT_NE(stale, otherTarget);

    // The save of p.vpf deletes only the stale temporary. The live process's temporary and the
    // other target's temporary survive.
    EXPECT_EQ(host::writeFileAtomically("ENVARC:p.vpf", "new", 3, false), host::WriteResult::Written);
    EXPECT_FALSE(roots.preferences.exists(stale.substr(roots.preferences.path().size())));
    EXPECT_TRUE(roots.preferences.exists(live.substr(roots.preferences.path().size())));
    EXPECT_TRUE(roots.preferences.exists(otherTarget.substr(roots.preferences.path().size())));
    EXPECT_EQ(roots.preferences.read("p.vpf"), "new");
}

}  // namespace
