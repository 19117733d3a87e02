#pragma once

#include <string>

#include "core/VylFileUtils.h"

// Points the engine's data directory at the tree the build generated beside
// the tests ("PROGDIR:data/"), and back to what it was afterwards.
class ShowDataRoot {
public:
    ShowDataRoot() : previous_(VylFileUtils::dataDirectory()) { VylFileUtils::setDataDirectory("PROGDIR:"); }
    ~ShowDataRoot() { VylFileUtils::setDataDirectory(previous_.c_str()); }
    ShowDataRoot(const ShowDataRoot&) = delete;
    ShowDataRoot& operator=(const ShowDataRoot&) = delete;

private:
    std::string previous_;
};
