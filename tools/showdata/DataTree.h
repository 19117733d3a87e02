#pragma once

#include <string>

namespace showdata {

// Writes every file of the show's data under `root` (a folder; "data/" is
// made inside it), maker after maker. On failure answers false and names
// the file that could not be written in `failed`; the files made before it
// stay.
bool makeDataTree(const std::string& root, std::string* failed);

}  // namespace showdata
