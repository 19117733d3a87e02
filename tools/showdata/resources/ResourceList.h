#pragma once

#include <string>
#include <vector>

namespace showdata {

// One entry of the resources list: its kind's name and its file name
// (without the kind's extension; the sound kinds add none, so the music
// carries its own). Every entry lies in its kind's default folder.
struct ShowResource {
    const char* type;
    std::string fileName;
};

inline constexpr const char* ResourceListFile = "data/res.vrs";

// The show's 31 resources, by id.
std::vector<ShowResource> showResources();
// Writes "data/res.vrs" listing them.
bool makeResourceList(const std::string& path);

}  // namespace showdata
