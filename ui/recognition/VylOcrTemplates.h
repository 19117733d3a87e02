#pragma once

#include <cstdint>

// The recogniser's built-in letter shapes: 35-cell row-major patterns of a
// 5 x 7 grid, top row first, in alphabetical order with several shapes per
// letter. Shapes of different characters differ in at least three cells, so a
// drawing one cell off a shape still reads as its letter.
namespace vylocr {

struct TemplateEntry {
    const char* bits;
    char letter;
};

constexpr uint16_t TemplateCount = 100;
// One shape per digit, for a recogniser that also reads digits.
constexpr uint16_t DigitTemplateCount = 10;
constexpr uint16_t GridColumns = 5;
constexpr uint16_t GridRows = 7;

extern const TemplateEntry templates[TemplateCount];
extern const TemplateEntry digitTemplates[DigitTemplateCount];

} // namespace vylocr
