#pragma once

#include <string>
#include <vector>

// The command line of paced_show:
//
//   paced_show [--xvfb] [--swaps FILE] [--] [program options...]
//   paced_show --table FILE
//
// --xvfb starts an X server of its own even when DISPLAY names one; --swaps
// writes the time of every swap to FILE; --table prints the table of a
// file that --swaps wrote, without running anything. The first argument
// that is not one of these, and every one after it, go to the program.
struct PacedShowArguments {
    bool ownDisplay = false;
    std::string swapsFile;
    std::string tableFile;
    std::vector<std::string> programOptions;
    // Empty when the arguments are good; else what is wrong with them.
    std::string error;

    static PacedShowArguments parse(const std::vector<std::string>& arguments);
};
