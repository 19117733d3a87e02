#pragma once

#include <string>
#include <sys/stat.h>

#include "core/VylFileUtils.h"
#include "tests/support/TempFolder.h"

// Temporary roots with the data directory at "PROGDIR:" and its
// "data/locale/" folder made, for the readers of the language files; the
// data directory is emptied again afterwards.
class LocaleFolder {
public:
    LocaleFolder()
    {
        VylFileUtils::setDataDirectory("PROGDIR:");
        ok_ = roots.ok() && mkdir(roots.program.file("data").c_str(), 0700) == 0
              && mkdir(roots.program.file("data/locale").c_str(), 0700) == 0;
    }
    ~LocaleFolder() { VylFileUtils::setDataDirectory(nullptr); }
    LocaleFolder(const LocaleFolder&) = delete;
    LocaleFolder& operator=(const LocaleFolder&) = delete;

    bool ok() const { return ok_; }
    // A folder under "data/locale/" (true also when it is there already).
    bool makeFolder(const std::string& name) const
    {
        std::string path = roots.program.file("data/locale/" + name);
        struct stat info {};
        return mkdir(path.c_str(), 0700) == 0 || (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode));
    }
    // Writes a file under "data/locale/"; its folder must exist.
    bool write(const std::string& name, const std::string& text) const
    {
        return roots.program.write("data/locale/" + name, text);
    }
    std::string path(const std::string& name) const { return roots.program.file("data/locale/" + name); }

    TempRoots roots;

private:
    bool ok_ = false;
};
