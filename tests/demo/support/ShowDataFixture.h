#pragma once

#include <cstdint>
#include <set>
#include <string>

class TempFolder;

// A small data tree for the show in a temporary "PROGDIR:": the resources
// list with its 31 entries of the show's kinds, the counter font (digits,
// ".", " " and "fps" as blocks on an alpha atlas), and on request a 2 x 2
// image for chosen texture ids and a short music file. Every other entry
// names a file that does not exist, so it loads as nothing.
namespace showfixture {

struct Options {
    std::set<uint32_t> textures;
    bool music = false;
    bool font = true;
};

// True when every file was written.
bool write(const TempFolder& program, const Options& options);

// The kind name of a resource id in the show's list.
const char* kindOf(uint32_t id);

}  // namespace showfixture
