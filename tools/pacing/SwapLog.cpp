/*
 * Turns swap lists into text, one "<seconds> <state>" line each, and back again. Parsing checks
 * each non-blank line and the order of the times, and stops at the first bad line.
 */
#include "SwapLog.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace pacing {
namespace {

bool blank(const std::string& line)
{
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

// "<seconds> <state>" and nothing after them.
bool parseLine(const std::string& line, Swap* swap)
{
    const char* text = line.c_str();
    char* end = nullptr;
    // Reset so that only a range error from strtod or strtol can set it here.
    errno = 0;
    swap->seconds = std::strtod(text, &end);
    if (end == text || errno != 0 || !std::isfinite(swap->seconds)) {
        return false;
    }
    text = end;
    const long state = std::strtol(text, &end, 10);
    // strtod and strtol both skip leading whitespace; the bound check matters only where long is
    // wider than 32 bits.
    if (end == text || errno != 0 || state < INT32_MIN || state > INT32_MAX) {
        return false;
    }
    swap->state = int32_t(state);
    // Only spaces, tabs or a carriage return may follow the state, so CRLF logs parse.
    return blank(end);
}

}  // namespace

std::string formatSwaps(const std::vector<Swap>& swaps)
{
    std::string text;
    char line[64];
    for (const Swap& swap : swaps) {
        std::snprintf(line, sizeof(line), "%.6f %d\n", swap.seconds, int(swap.state));
        text += line;
    }
    return text;
}

bool parseSwaps(const std::string& text, std::vector<Swap>* swaps, size_t* badLine)
{
    swaps->clear();
    size_t number = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (blank(line)) {
            continue;
        }
        Swap swap;
        // Equal times are accepted; only a time below the previous swap's fails. On failure the
        // swaps parsed so far stay in the vector.
        if (!parseLine(line, &swap) || (!swaps->empty() && swap.seconds < swaps->back().seconds)) {
            *badLine = number;
            return false;
        }
        swaps->push_back(swap);
    }
    return true;
}

}  // namespace pacing
