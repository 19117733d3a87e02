#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The time of every buffer swap of a run and the show's state in the frame
// it presented, one swap a line: "<seconds> <state>", seconds from the
// run's first swap.
namespace pacing {

struct Swap {
    double seconds = 0.0;
    int32_t state = 0;
};

std::string formatSwaps(const std::vector<Swap>& swaps);

// The swaps of a log. False, with the number of the first bad line (from
// 1) in `badLine`, when a line is not two numbers or goes back in time;
// blank lines are skipped.
bool parseSwaps(const std::string& text, std::vector<Swap>* swaps, size_t* badLine);

}  // namespace pacing
