#pragma once

#include <csignal>
#include <cstddef>
#include <string>
#include <sys/resource.h>

// A fresh folder under the system's temporary folder, removed with all it
// holds when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    bool ok() const { return !path_.empty(); }
    // The folder, ending in "/".
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + name; }
    // Writes `bytes` to the named file (folders must exist); true on success.
    bool write(const std::string& name, const std::string& bytes) const;
    // The named file's bytes; `found` is false when it cannot be read.
    std::string read(const std::string& name, bool* found = nullptr) const;
    bool exists(const std::string& name) const;
    // Names of the entries of the folder (or of a sub-folder), sorted.
    std::string listing(const std::string& sub = std::string()) const;

private:
    std::string path_;
};

// Points the host roots "PROGDIR:" and "ENVARC:" at temporary folders for
// as long as it lives, so a test never reads or writes the user's real data
// or settings, and puts the defaults back afterwards.
class TempRoots {
public:
    TempRoots();
    ~TempRoots();
    TempRoots(const TempRoots&) = delete;
    TempRoots& operator=(const TempRoots&) = delete;

    bool ok() const { return program.ok() && preferences.ok(); }

    TempFolder program;
    TempFolder preferences;
};

// Limits the size of the files this process writes for as long as it lives:
// a write past the limit fails (SIGXFSZ is ignored meanwhile). It makes a
// save fail even for root, whom folder permissions do not stop.
class FileSizeLimit {
public:
    explicit FileSizeLimit(size_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool ok() const { return ok_; }

private:
    struct rlimit saved_ {};
    void (*oldHandler_)(int) = SIG_DFL;
    bool changed_ = false;
    bool ok_ = false;
};
