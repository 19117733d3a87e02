#pragma once

#include <cstdint>
#include <vector>

namespace showdata {

// A rectangle of pixels with y counted from the picture's bottom row, as
// the room part cuts its credits out of the atlas.
struct PixelRect {
    int32_t x0;
    int32_t y0;
    int32_t x1;
    int32_t y1;
};

// One credit of the room part: a role and who filled it, at its place in
// the 1024 x 512 atlas. Turned credits lie in 128 x 384 strips, written
// top to bottom with the letters' tops to the right (the part turns them
// back a quarter).
struct Credit {
    const char* role;
    const char* name;
    PixelRect area;
    bool turned;
};

inline constexpr int32_t CreditWidth = 384;
inline constexpr int32_t CreditHeight = 128;
// Empty pixels kept around the text of each credit, so filtering at the
// edge of a credit never picks up its neighbour.
inline constexpr int32_t CreditMargin = 8;

const std::vector<Credit>& credits();

}  // namespace showdata
