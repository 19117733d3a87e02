/*
 * Reads the current GL window's drawable area into a buffer of 8-bit RGB rows ordered from the
 * top, stores it as a binary PPM and reads such a file back, and measures how far two frames
 * differ channel by channel. writePpm and readPpm agree on one exact shape: a P6 header with 255
 * levels, each header value ended by one blank, then exactly width × height × 3 bytes. readPpm
 * takes its header numbers from headerNumber, which bounds them so a damaged header cannot ask for
 * a huge buffer. compare works only on frames of the same size, counting each pixel whose worst
 * channel lies past the tolerance.
 */
#include "GrabbedFrame.h"

#include <GL/gl.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace grabbedframe {
namespace {

// The one maxval writePpm writes and the only one readPpm accepts.
constexpr int kLevels = 255;
// Far above any window the tests open; keeps a damaged header from asking
// for a huge buffer.
constexpr int kLargestSide = 16384;

// The next decimal number of a PPM header, past blanks and comments; -1 when
// there is none.
int headerNumber(FILE* file)
{
    // A '#' skips the rest of its line, and the loop goes on with the character after the newline;
    // isspace is defined for EOF, so an empty tail ends the loop.
    int c = std::fgetc(file);
    while (c == '#' || std::isspace(c)) {
        if (c == '#') {
            while (c != '\n' && c != EOF) {
                c = std::fgetc(file);
            }
        }
        c = std::fgetc(file);
    }
    int value = 0;
    bool digits = false;
    // Accumulation stops once the value passes kLargestSide, so int cannot overflow; the largest
    // reachable value is 16384 × 10 + 9. For "99999999" it stops at 99999 with the next '9'
    // unread, which is not a blank, so -1 comes back.
    while (c != EOF && std::isdigit(c) && value <= kLargestSide) {
        value = value * 10 + (c - '0');
        digits = true;
        c = std::fgetc(file);
    }
    // The one blank after the last number ends the header.
    return digits && c != EOF && std::isspace(c) ? value : -1;
}

}  // namespace

GrabbedFrame grab()
{
    GrabbedFrame frame;
    // Fills width and height directly; the sizes are in pixels, which is what glReadPixels needs.
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &frame.width, &frame.height);
    const size_t stride = size_t(frame.width) * 3;
    std::vector<unsigned char> rows(stride * size_t(frame.height));
    // With the default alignment of 4, a 3-pixel row of 9 bytes would be padded to 12 and would no
    // longer match stride.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
    frame.rgb.resize(rows.size());
    // glReadPixels gives the bottom row first, so source row height-1-y becomes row y; for a
    // height of 2, read row 1 becomes row 0.
    for (int y = 0; y < frame.height; ++y) {
        std::copy_n(rows.begin() + std::ptrdiff_t(stride * size_t(frame.height - 1 - y)), stride,
                    frame.rgb.begin() + std::ptrdiff_t(stride * size_t(y)));
    }
    return frame;
}

bool writePpm(const std::string& path, const GrabbedFrame& frame)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    // The single newline after the levels is the one blank that headerNumber expects after the
    // last number.
    std::fprintf(file, "P6\n%d %d\n%d\n", frame.width, frame.height, kLevels);
    const bool written = std::fwrite(frame.rgb.data(), 1, frame.rgb.size(), file) == frame.rgb.size();
    // The file is closed on every path, and a failing close also fails the write, since buffered
    // bytes are flushed there.
    return std::fclose(file) == 0 && written;
}

bool readPpm(const std::string& path, GrabbedFrame* frame)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        return false;
    }
    const bool magic = std::fgetc(file) == 'P' && std::fgetc(file) == '6';
    // Each header number is read only if the one before it was valid. A value such as "20000 "
    // passes headerNumber, because the blank follows the digit that crossed the cap, but the
    // bounds check below refuses it.
    const int width = magic ? headerNumber(file) : -1;
    const int height = width > 0 ? headerNumber(file) : -1;
    const int levels = height > 0 ? headerNumber(file) : -1;
    bool read = width > 0 && width <= kLargestSide && height > 0 && height <= kLargestSide && levels == kLevels;
    if (read) {
        frame->width = width;
        frame->height = height;
        // width and height are stored before the body is read, so on a false return the frame
        // holds the header's size.
        frame->rgb.resize(size_t(width) * size_t(height) * 3);
        // The extra fgetc must reach EOF, so a file with bytes after the picture is refused.
        read = std::fread(frame->rgb.data(), 1, frame->rgb.size(), file) == frame->rgb.size() &&
               std::fgetc(file) == EOF;
    }
    std::fclose(file);
    return read;
}

FrameDifference compare(const GrabbedFrame& a, const GrabbedFrame& b, int tolerance)
{
    FrameDifference difference;
    // On a size mismatch only sameSize changes; the counts and the mean stay zero.
    if (a.width != b.width || a.height != b.height || a.rgb.size() != b.rgb.size()) {
        difference.sameSize = false;
        return difference;
    }
    double sum = 0.0;
    // Steps one whole pixel at a time; bytes after the last whole pixel are not compared.
    for (size_t pixel = 0; pixel + 2 < a.rgb.size(); pixel += 3) {
        int furthest = 0;
        for (size_t channel = pixel; channel < pixel + 3; ++channel) {
            const int d = std::abs(int(a.rgb[channel]) - int(b.rgb[channel]));
            furthest = std::max(furthest, d);
            sum += d;
        }
        difference.largest = std::max(difference.largest, furthest);
        // Each pixel counts once, by its largest channel difference.
        difference.differingPixels += furthest > tolerance;
    }
    // The mean is taken over channel bytes, not pixels: in a 2 × 2 frame (12 bytes), a single
    // channel off by 4 gives 4/12.
    difference.mean = a.rgb.empty() ? 0.0 : sum / double(a.rgb.size());
    return difference;
}

}  // namespace grabbedframe
