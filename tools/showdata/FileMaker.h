#pragma once

#include <functional>
#include <string>
#include <vector>

namespace showdata {

// One file of the data tree: its path under the program root and the
// function that writes it there (answering false on failure).
struct FileMaker {
    std::string file;
    std::function<bool(const std::string& path)> make;
};

using FileMakers = std::vector<FileMaker>;

}  // namespace showdata
