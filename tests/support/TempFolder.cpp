/*
 * TempFolder makes a unique folder with mkdtemp, builds paths inside it, reads, writes and lists
 * files, and removes the whole tree depth-first when destroyed. TempRoots owns two folders and
 * points the host's program and preferences roots at them while it lives. FileSizeLimit lowers the
 * soft file-size limit and ignores SIGXFSZ, then restores both when it goes.
 */
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <ftw.h>
#include <iterator>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/host/Paths.h"

namespace {

int removeEntry(const char* path, const struct stat*, int, struct FTW*)
{
    // Restore write access a test may have taken away, so the folder can go.
    chmod(path, 0700);
    // A non-zero result stops the nftw walk.
    return remove(path);
}

}  // namespace

TempFolder::TempFolder()
{
    const char* base = getenv("TMPDIR");
    // An empty TMPDIR counts as unset; TMPDIR=/var/tmp gives /var/tmp/vyltest-XXXXXX.
    std::string pattern = std::string(base && base[0] ? base : "/tmp") + "/vyltest-XXXXXX";
    // mkdtemp rewrites its template in place, so it needs a writable copy that ends in NUL.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data())) {
        // On failure path_ stays empty, which makes ok() false and the destructor do nothing.
        path_ = std::string(buffer.data()) + "/";
    }
}

TempFolder::~TempFolder()
{
    if (!path_.empty()) {
        chmod(path_.c_str(), 0700);
        // FTW_DEPTH visits a folder's contents before the folder, so each folder is empty when it
        // is removed; FTW_PHYS removes links themselves rather than what they point to.
        nftw(path_.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    }
}

bool TempFolder::write(const std::string& name, const std::string& bytes) const
{
    std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checked after close, so a failed final flush also counts as failure.
    return static_cast<bool>(out);
}

std::string TempFolder::read(const std::string& name, bool* found) const
{
    std::ifstream in(file(name), std::ios::binary);
    if (found) {
        *found = static_cast<bool>(in);
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool TempFolder::exists(const std::string& name) const
{
    struct stat info;
    return stat(file(name).c_str(), &info) == 0;
}

std::string TempFolder::listing(const std::string& sub) const
{
    std::vector<std::string> names;
    // A folder that cannot be opened gives an empty listing.
    if (DIR* folder = opendir(file(sub).c_str())) {
        while (struct dirent* entry = readdir(folder)) {
            std::string name = entry->d_name;
            if (name != "." && name != "..") {
                names.push_back(name);
            }
        }
        closedir(folder);
    }
    // Sorted so the result does not depend on readdir order; names are joined by single spaces, as
    // in "a.txt b.txt".
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : " ") + name;
    }
    return text;
}

TempRoots::TempRoots()
{
    // Both folders are members, so they already exist when the roots are set.
    host::setProgramRoot(program.path().c_str());
    host::setPreferencesRoot(preferences.path().c_str());
}

TempRoots::~TempRoots()
{
    host::setProgramRoot(nullptr);
    host::setPreferencesRoot(nullptr);
}

FileSizeLimit::FileSizeLimit(size_t bytes)
{
    // If the limit cannot be read, nothing is changed and ok() stays false.
    if (getrlimit(RLIMIT_FSIZE, &saved_) != 0) {
        return;
    }
    // With SIGXFSZ ignored, an oversized write fails with an error instead of ending the process.
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    changed_ = true;
    struct rlimit limited = saved_;
    // Only the soft limit is lowered, so the saved value can be restored afterwards without
    // privilege.
    limited.rlim_cur = bytes;
    ok_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    // changed_ is set even when setrlimit failed, so the old signal handler is always put back.
    if (changed_) {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, oldHandler_);
    }
}
