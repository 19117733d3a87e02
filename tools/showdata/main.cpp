// Writes the show's data tree: `showdata [root folder]` makes "data/" and
// everything in it under the folder given, by default the folder of this
// program (the root the show and the tests read as "PROGDIR:").

#include <cstdio>
#include <string>

#include "platform/host/Paths.h"
#include "tools/showdata/DataFiles.h"
#include "tools/showdata/music/MusicMaker.h"

namespace {

bool makeShowMusic(const std::string& path)
{
    return showdata::music::makeMusic(showdata::music::MusicParams(), path);
}

// Each maker writes one file from its own parameters; they share nothing,
// so their order only matters where one file names another.
struct Maker {
    const char* file;
    bool (*make)(const std::string& path);
};

const Maker makers[] = {
    {showdata::MusicFile, &makeShowMusic},
};

}  // namespace

int main(int argc, char** argv)
{
    std::string root = argc > 1 ? argv[1] : host::programRoot();
    if (root.empty()) {
        std::fprintf(stderr, "showdata: no output folder\n");
        return 2;
    }
    if (root.back() != '/') {
        root += '/';
    }
    for (const Maker& maker : makers) {
        if (!maker.make(root + maker.file)) {
            std::fprintf(stderr, "showdata: could not write %s%s\n", root.c_str(), maker.file);
            return 1;
        }
    }
    return 0;
}
