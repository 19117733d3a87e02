#pragma once

#include <cstdint>
#include <string>

// The end scroller's 45 labels, top to bottom: titles, credits, greetings
// and notes on the making of the show.
namespace EndPartTexts {

// Which of the four text styles a label uses.
enum Size : uint8_t { Tiny, Small, Medium, Large };
// Centred, left or right, each at the top.
enum Alignment : uint8_t { AlignLeft = 9, AlignRight = 10, AlignCentre = 12 };
// Two texts carry a version.
enum Kind : uint8_t { Plain, EngineVersion, AppVersion };

struct Label {
    const char* text;
    Size size;
    Alignment alignment;
    Kind kind;
};

constexpr uint32_t kCount = 45;

// Null past the end.
const Label* label(uint32_t index);

// The label's text as shown, versions filled in; empty past the end.
std::string text(uint32_t index);

}  // namespace EndPartTexts
