/*
 * Offers a file requester through the zenity program when it is on PATH: the request becomes a
 * zenity argument list, runForOutput runs it without a shell and collects its stdout, and the
 * printed path is split into drawer and file. No screen-mode requester exists here.
 */
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/host/Requesters.h"

extern char** environ;

namespace host {

namespace {

bool onPath(const char* program)
{
    const char* path = getenv("PATH");
    if (!path) {
        return false;
    }
    std::string dirs(path);
    size_t start = 0;
    // The <= lets a trailing ':' yield a last empty entry; an empty entry means the current
    // directory.
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) {
            end = dirs.size();
        }
        std::string candidate = dirs.substr(start, end - start);
        candidate += candidate.empty() ? "./" : "/";
        candidate += program;
        if (access(candidate.c_str(), X_OK) == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// The requester's own patterns ("#?.txt") in the shell form zenity reads.
std::string globPattern(const char* pattern)
{
    std::string out;
    for (const char* p = pattern; *p; ++p) {
        // p[1] is read only when p[0] is '#', so the terminator still stops the loop; "#?.txt"
        // becomes "*.txt".
        if (p[0] == '#' && p[1] == '?') {
            out += '*';
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

// Runs the program with the argument vector, no shell, and answers its
// standard output; false when it could not run or did not end with 0.
bool runForOutput(const std::vector<std::string>& args, std::string& output)
{
    int pipeFds[2];
    // O_CLOEXEC keeps the pipe out of the child except for the end duplicated onto its stdout.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        return false;
    }
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end so that read sees end of file once the child exits.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return false;
    }
    char buffer[512];
    for (;;) {
        const ssize_t n = read(pipeFds[0], buffer, sizeof(buffer));
        if (n > 0) {
            output.append(buffer, size_t(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    close(pipeFds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal also counts as failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool DesktopRequesters::screenMode(ModeInfo&)
{
    // No screen mode requester on this host; callers get false.
    return false;
}

bool DesktopRequesters::file(const FileRequest& request, std::string& drawer, std::string& file)
{
    if (!onPath("zenity")) {
        return false;
    }
    std::vector<std::string> args = {"zenity", "--file-selection"};
    args.push_back(std::string("--title=") + (request.title ? request.title : ""));
    std::string initial = request.drawer ? request.drawer : "";
    if (!initial.empty() && initial.back() != '/') {
        initial += '/';
    }
    // E.g. drawer "/tmp" and file "a.txt" give "/tmp/a.txt".
    initial += request.file ? request.file : "";
    if (!initial.empty()) {
        args.push_back("--filename=" + initial);
    }
    if (request.pattern && request.pattern[0]) {
        args.push_back("--file-filter=" + globPattern(request.pattern));
    }
    if (request.saveMode) {
        args.push_back("--save");
    }
    std::string output;
    if (!runForOutput(args, output)) {
        return false;
    }
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) {
        output.pop_back();
    }
    // One file only: several chosen files come back separated by '|'.
    if (output.empty() || output.find('|') != std::string::npos) {
        return false;
    }
    const size_t slash = output.rfind('/');
    // "/tmp/a.txt" splits into drawer "/tmp/" with its slash and file "a.txt"; a path ending in
    // '/' gives an empty file and false.
    drawer = slash == std::string::npos ? std::string() : output.substr(0, slash + 1);
    file = slash == std::string::npos ? output : output.substr(slash + 1);
    return !file.empty();
}

}  // namespace host
