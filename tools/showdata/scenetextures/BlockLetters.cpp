/*
 * Provides a tiny bitmap font. A fixed table maps capital letters to seven row masks. The text
 * lookup picks a letter from the x position, then a bit of that letter's row, so a string becomes
 * a one-line pixel grid.
 */
#include "tools/showdata/scenetextures/BlockLetters.h"

namespace showdata::tex {

namespace {

// One table entry; blockLetter searches the table linearly, and the first match wins.
struct Entry {
    char letter;
    BlockLetter shape;
};

const Entry kLetters[] = {
    {'A', {{14, 17, 17, 31, 17, 17, 17}}}, {'B', {{30, 17, 17, 30, 17, 17, 30}}},
    {'C', {{14, 17, 16, 16, 16, 17, 14}}}, {'D', {{30, 17, 17, 17, 17, 17, 30}}},
    {'E', {{31, 16, 16, 30, 16, 16, 31}}}, {'F', {{31, 16, 16, 30, 16, 16, 16}}},
    {'G', {{14, 17, 16, 23, 17, 17, 15}}}, {'H', {{17, 17, 17, 31, 17, 17, 17}}},
    {'I', {{14, 4, 4, 4, 4, 4, 14}}},      {'K', {{17, 18, 20, 24, 20, 18, 17}}},
    {'L', {{16, 16, 16, 16, 16, 16, 31}}}, {'M', {{17, 27, 21, 21, 17, 17, 17}}},
    {'N', {{17, 25, 21, 19, 17, 17, 17}}}, {'O', {{14, 17, 17, 17, 17, 17, 14}}},
    {'P', {{30, 17, 17, 30, 16, 16, 16}}}, {'Q', {{14, 17, 17, 17, 21, 18, 13}}},
    {'R', {{30, 17, 17, 30, 20, 18, 17}}}, {'S', {{15, 16, 16, 14, 1, 1, 30}}},
    {'T', {{31, 4, 4, 4, 4, 4, 4}}},       {'U', {{17, 17, 17, 17, 17, 17, 14}}},
    {'V', {{17, 17, 17, 17, 17, 10, 4}}},  {'W', {{17, 17, 17, 21, 21, 21, 10}}},
    {'X', {{17, 17, 10, 4, 10, 17, 17}}},  {'Y', {{17, 17, 10, 4, 4, 4, 4}}},
    {'Z', {{31, 1, 2, 4, 8, 16, 31}}},
};

}  // namespace

// A letter not in the table, such as a lowercase letter or a space, falls through to
// value-initialised rows, all zero, so it draws nothing.
BlockLetter blockLetter(char letter)
{
    for (const Entry& entry : kLetters) {
        if (entry.letter == letter) {
            return entry.shape;
        }
    }
    return BlockLetter{};
}

bool blockTextPixel(const std::string& text, uint32_t x, uint32_t y)
{
    // Each letter takes 6 columns, 5 of glyph and 1 of gap. For example, x = 13 gives letter 2,
    // column 1.
    const uint32_t index = x / 6, column = x % 6;
    // The gap column, rows from 7 on, and x past the end of the text all read as unset, so callers
    // may probe any coordinate.
    if (index >= text.size() || column >= 5 || y >= 7) {
        return false;
    }
    // Column 0 is bit 4 and column 4 is bit 0; for column 1 the row is shifted right by 3 and its
    // low bit taken.
    return (blockLetter(text[index]).rows[y] >> (4 - column)) & 1;
}

}  // namespace showdata::tex
