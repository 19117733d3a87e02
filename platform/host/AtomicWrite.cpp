#include "platform/host/Paths.h"

#include <atomic>
#include <cerrno>
#include <cinttypes>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

namespace {

constexpr int kNameAttempts = 100;
constexpr const char* kTemporarySuffix = ".tmp";

std::atomic<unsigned> temporarySerial{0};

// The file a save replaces, links resolved.
struct Target {
    std::string path;
    std::string folder;  // ending in "/"; empty for the working folder
    std::string base;
    bool exists = false;
    mode_t mode = 0;
};

// How far a temporary file got.
enum class Stage { Ready, NotOpened, WriteFailed, NoUnnamedFile };

void splitPath(const std::string& path, std::string* folder, std::string* base)
{
    size_t slash = path.rfind('/');
    *folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    *base = slash == std::string::npos ? path : path.substr(slash + 1);
}

// The temporaries of one target share a prefix made from a hash of its name
// (FNV-1a), so they stay short however long the name is.
std::string temporaryPrefix(const std::string& base)
{
    uint32_t hash = 2166136261u;
    for (unsigned char c : base) {
        hash = (hash ^ c) * 16777619u;
    }
    char prefix[16];
    snprintf(prefix, sizeof prefix, ".vyl%08" PRIx32 "-", hash);
    return prefix;
}

const char* folderOf(const Target& target)
{
    return target.folder.empty() ? "." : target.folder.c_str();
}

// fsync is not offered by every file system; that is no write failure.
bool syncFile(int fd)
{
    return fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP || errno == EROFS;
}

bool writeAll(int fd, const void* data, size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t written = write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return syncFile(fd);
}

// Finds the file a save replaces and refuses what an open for writing would
// refuse: a loop of links, something other than a regular file, a file
// this process may not write.
bool inspect(const char* path, bool createFolder, Target* target)
{
    std::string resolved = resolvePath(path);
    if (resolved.empty()) {
        return false;
    }
    // Through a link, the file it names is replaced and the link stays.
    if (char* real = realpath(resolved.c_str(), nullptr)) {
        resolved = real;
        free(real);
    } else if (errno != ENOENT) {
        return false;
    }
    if (createFolder && !makeParentFolders(resolved)) {
        return false;
    }
    struct stat info;
    if (stat(resolved.c_str(), &info) == 0) {
        // Renaming needs only the folder's permission; the file's own bits
        // must protect it as they would from an ordinary open.
        if (!S_ISREG(info.st_mode) || faccessat(AT_FDCWD, resolved.c_str(), W_OK, AT_EACCESS) != 0) {
            return false;
        }
        target->exists = true;
        target->mode = info.st_mode & 07777;
    } else if (errno != ENOENT) {
        return false;
    }
    target->path = resolved;
    splitPath(resolved, &target->folder, &target->base);
    return true;
}

bool processEnded(long pid)
{
    return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// A save killed between making its temporary file and the rename leaves the
// file behind; the next save of the same target removes those whose process
// has ended.
void removeStaleTemporaries(const Target& target)
{
    const std::string prefix = temporaryPrefix(target.base);
    DIR* folder = opendir(folderOf(target));
    if (!folder) {
        return;
    }
    while (struct dirent* entry = readdir(folder)) {
        const char* name = entry->d_name;
        size_t length = strlen(name);
        if (strncmp(name, prefix.c_str(), prefix.size()) != 0 || length < strlen(kTemporarySuffix) ||
            strcmp(name + length - strlen(kTemporarySuffix), kTemporarySuffix) != 0) {
            continue;
        }
        const char* digits = name + prefix.size();
        char* end = nullptr;
        errno = 0;
        long pid = strtol(digits, &end, 10);
        if (errno != 0 || end == digits || *end != '-' || pid <= 0 || pid > INT_MAX || pid == getpid()) {
            continue;
        }
        if (processEnded(pid)) {
            unlinkat(dirfd(folder), name, 0);
        }
    }
    closedir(folder);
}

std::string nextTemporaryPath(const Target& target)
{
    return temporaryPathFor(target.path, getpid(), temporarySerial.fetch_add(1));
}

// The bytes go to a file without a name, which is given one only once it is
// complete: a save killed while writing leaves nothing behind.
Stage stageUnnamed(const Target& target, const void* data, size_t size, std::string* temporary)
{
#ifdef O_TMPFILE
    int fd = open(folderOf(target), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) {
        return Stage::NoUnnamedFile;
    }
    if (target.exists) {
        fchmod(fd, target.mode);
    }
    if (!writeAll(fd, data, size)) {
        close(fd);
        return Stage::WriteFailed;
    }
    char self[32];
    snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    bool linked = false;
    for (int attempt = 0; attempt < kNameAttempts && !linked; ++attempt) {
        *temporary = nextTemporaryPath(target);
        linked = linkat(AT_FDCWD, self, AT_FDCWD, temporary->c_str(), AT_SYMLINK_FOLLOW) == 0;
        if (!linked && errno != EEXIST) {
            break;
        }
    }
    bool closed = close(fd) == 0;
    if (!linked) {
        return Stage::NoUnnamedFile;
    }
    if (!closed) {
        unlink(temporary->c_str());
        return Stage::WriteFailed;
    }
    return Stage::Ready;
#else
    (void)target;
    (void)data;
    (void)size;
    (void)temporary;
    return Stage::NoUnnamedFile;
#endif
}

Stage stageNamed(const Target& target, const void* data, size_t size, std::string* temporary)
{
    int fd = -1;
    for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        *temporary = nextTemporaryPath(target);
        fd = open(temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        return Stage::NotOpened;
    }
    if (target.exists) {
        fchmod(fd, target.mode);
    }
    bool written = writeAll(fd, data, size);
    written = close(fd) == 0 && written;
    if (!written) {
        unlink(temporary->c_str());
        return Stage::WriteFailed;
    }
    return Stage::Ready;
}

}  // namespace

std::string temporaryPathFor(const std::string& hostTarget, pid_t pid, unsigned serial)
{
    std::string folder;
    std::string base;
    splitPath(hostTarget, &folder, &base);
    return folder + temporaryPrefix(base) + std::to_string(pid) + "-" + std::to_string(serial) + kTemporarySuffix;
}

WriteResult writeFileAtomically(const char* path, const void* data, size_t size, bool createFolder)
{
    Target target;
    if (!path || (!data && size > 0) || !inspect(path, createFolder, &target)) {
        return WriteResult::NotOpened;
    }
    removeStaleTemporaries(target);
    std::string temporary;
    Stage stage = stageUnnamed(target, data, size, &temporary);
    if (stage == Stage::NoUnnamedFile) {
        stage = stageNamed(target, data, size, &temporary);
    }
    if (stage == Stage::NotOpened) {
        return WriteResult::NotOpened;
    }
    if (stage != Stage::Ready) {
        return WriteResult::WriteFailed;
    }
    if (rename(temporary.c_str(), target.path.c_str()) != 0) {
        unlink(temporary.c_str());
        return WriteResult::WriteFailed;
    }
    return WriteResult::Written;
}

}  // namespace host
