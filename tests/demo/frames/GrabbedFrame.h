#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A frame of the show read back from the window: 8-bit RGB, rows from the top.
struct GrabbedFrame {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};

// How far one frame lies from another.
struct FrameDifference {
    // Pixels with a channel further off than the tolerance.
    size_t differingPixels = 0;
    // The largest difference of any channel.
    int largest = 0;
    // The mean difference over every channel.
    double mean = 0.0;
    bool sameSize = true;
};

namespace grabbedframe {

// The current window's whole drawable area, from the back buffer.
GrabbedFrame grab();

// Binary PPM (P6, 255 levels); true when the whole file was written.
bool writePpm(const std::string& path, const GrabbedFrame& frame);
// Reads what writePpm writes; false for a missing, short or other file.
bool readPpm(const std::string& path, GrabbedFrame* frame);

// Channel values within `tolerance` of each other count as equal.
FrameDifference compare(const GrabbedFrame& a, const GrabbedFrame& b, int tolerance);

}  // namespace grabbedframe
