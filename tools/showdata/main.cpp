// Writes the show's data tree: `showdata [root folder]` makes "data/" and
// everything in it under the folder given, by default the folder of this
// program (the root the show and the tests read as "PROGDIR:").

#include <cstdio>
#include <string>

#include "platform/host/Paths.h"
#include "tools/showdata/DataTree.h"

int main(int argc, char** argv)
{
    std::string root = argc > 1 ? argv[1] : host::programRoot();
    if (root.empty()) {
        std::fprintf(stderr, "showdata: no output folder\n");
        return 2;
    }
    std::string failed;
    if (!showdata::makeDataTree(root, &failed)) {
        std::fprintf(stderr, "showdata: could not write %s\n", failed.c_str());
        return 1;
    }
    return 0;
}
