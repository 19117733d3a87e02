/*
 * Turns engine paths that begin with a root name into host paths and opens them. resolvePath
 * replaces a leading root name with the folder that programRoot or preferencesRoot answers. A
 * folder set through a setter takes the place of the default, which comes from the executable's
 * location, XDG_CONFIG_HOME or the home folder. openForReading and openFile resolve first and fail
 * with ENOENT when a root is unknown; reading opens accept regular files only. makeParentFolders
 * expects a path that is already resolved.
 */
#include "platform/host/Paths.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

namespace {

constexpr const char* kProgramRootName = "PROGDIR:";
constexpr const char* kPreferencesRootName = "ENVARC:";
constexpr const char* kPreferencesFolder = "morvandyle/";

// Empty means the default root is used; the setters store a folder with its trailing slash.
std::string programRootOverride;
std::string preferencesRootOverride;

// An empty folder stays empty rather than becoming "/", so an unset or unknown root still means
// none.
std::string withSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

std::string executableFolder()
{
    char buffer[PATH_MAX];
    // readlink does not terminate the buffer, so the string is built from the returned length. For
    // "/opt/game/run" the answer is "/opt/game/".
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) {
        return std::string();
    }
    std::string path(buffer, static_cast<size_t>(length));
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string homeFolder()
{
    const char* home = getenv("HOME");
    // A relative HOME is ignored and the password database is asked instead.
    if (home && home[0] == '/') {
        return home;
    }
    struct passwd entry;
    struct passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/') {
        return found->pw_dir;
    }
    return std::string();
}

bool startsWith(const char* text, const char* prefix)
{
    return strncmp(text, prefix, strlen(prefix)) == 0;
}

bool isReadMode(const char* mode)
{
    return mode[0] == 'r' && strchr(mode, '+') == nullptr;
}

}  // namespace

std::string programRoot()
{
    if (!programRootOverride.empty()) {
        return programRootOverride;
    }
    // Found once, on the first call made without an override, and kept for the rest of the
    // process.
    static const std::string folder = executableFolder();
    return folder;
}

std::string preferencesRoot()
{
    if (!preferencesRootOverride.empty()) {
        return preferencesRootOverride;
    }
    // Only an absolute XDG_CONFIG_HOME counts, so a relative one never puts the preferences under
    // the working folder.
    const char* config = getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') {
        return withSlash(config) + kPreferencesFolder;
    }
    std::string home = homeFolder();
    if (home.empty()) {
        return std::string();
    }
    return withSlash(home) + ".config/" + kPreferencesFolder;
}

void setProgramRoot(const char* folder)
{
    programRootOverride = withSlash(folder ? folder : "");
}

void setPreferencesRoot(const char* folder)
{
    preferencesRootOverride = withSlash(folder ? folder : "");
}

std::string resolvePath(const char* path)
{
    if (!path) {
        return std::string();
    }
    const char* rootName = nullptr;
    std::string root;
    // The match is case-sensitive and includes the colon: "ENVARC:keys" becomes the preferences
    // root followed by "keys".
    if (startsWith(path, kProgramRootName)) {
        rootName = kProgramRootName;
        root = programRoot();
    } else if (startsWith(path, kPreferencesRootName)) {
        rootName = kPreferencesRootName;
        root = preferencesRoot();
    } else {
        return path;
    }
    // An unknown root must not turn into a path relative to the working folder.
    if (root.empty()) {
        return std::string();
    }
    return root + (path + strlen(rootName));
}

int openForReading(const char* path)
{
    std::string hostPath = resolvePath(path);
    if (hostPath.empty()) {
        errno = ENOENT;
        return -1;
    }
    // Without O_NONBLOCK a FIFO would wait here for a writer.
    int fd = open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return -1;
    }
    struct stat info;
    // A folder, FIFO or device is refused, and errno is EISDIR whichever it was.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        errno = EISDIR;
        return -1;
    }
    int flags = fcntl(fd, F_GETFL);
    // Blocking is switched back on once the file is known to be regular, so the caller's reads
    // wait normally.
    if (flags == -1 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
        close(fd);
        return -1;
    }
    return fd;
}

FILE* openFile(const char* path, const char* mode)
{
    if (!path || !mode || !mode[0]) {
        return nullptr;
    }
    // Only "r" modes without "+" take the checked way; "r+" also writes and is opened like the
    // writing modes.
    if (isReadMode(mode)) {
        int fd = openForReading(path);
        if (fd < 0) {
            return nullptr;
        }
        FILE* file = fdopen(fd, mode);
        if (!file) {
            close(fd);
        }
        return file;
    }
    std::string hostPath = resolvePath(path);
    if (hostPath.empty()) {
        errno = ENOENT;
        return nullptr;
    }
    FILE* file = fopen(hostPath.c_str(), mode);
    if (file) {
        // fopen does not set close-on-exec here, so it is set afterwards on the stream's
        // descriptor.
        fcntl(fileno(file), F_SETFD, FD_CLOEXEC);
    }
    return file;
}

bool makeParentFolders(const std::string& hostPath)
{
    size_t end = hostPath.rfind('/');
    if (end == std::string::npos || end == 0) {
        return true;
    }
    std::string folder = hostPath.substr(0, end);
    // Each prefix is made in turn from the shallowest. For "/a/b/c/f" the parts are "/a", "/a/b",
    // then "/a/b/c", the last one when find answers npos. Folders that already exist are passed
    // over.
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
        if (slash == std::string::npos) {
            break;
        }
    }
    // EEXIST is also answered when a file is in the way, so the result checks that the folder
    // really is one.
    struct stat info;
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace host
