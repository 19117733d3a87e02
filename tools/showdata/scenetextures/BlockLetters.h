#pragma once

#include <cstdint>
#include <string>

namespace showdata::tex {

// A 5 x 7 pixel capital letter: bit 4 of each row is its left column.
// Letters it does not draw (and the space) answer blank rows.
struct BlockLetter {
    uint8_t rows[7];
};
BlockLetter blockLetter(char letter);
// Whether the text's pixel (column x, row y), in a line of letters 6 columns
// apart, is set.
bool blockTextPixel(const std::string& text, uint32_t x, uint32_t y);

}  // namespace showdata::tex
