#include "ui/text/VylCharMeasurer.h"
#include "ui/text/VylSplitStringU16.h"

namespace {

// The scan of a word wrap: the line being filled and the word at its end.
struct WrapState {
    uint32_t lineStart = 0;
    uint32_t lineLength = 0;
    float lineWidth = 0.0f;
    uint32_t wordStart = 0;
    uint32_t wordLength = 0;
    float wordWidth = 0.0f;
    // Spaces since the last character that fitted that pushed the line past
    // the width: they end no line of their own and are left out of it.
    uint32_t overflow = 0;

    void restartAt(uint32_t index)
    {
        *this = WrapState();
        lineStart = index;
        wordStart = index;
    }
};

}  // namespace

int8_t VylSplitStringU16::wrapWords(const VylCharMeasurer* font, const VylDrawTextStyle* style, uint32_t flags,
                                    double width)
{
    if (!font) {
        return NoLineMemory;
    }
    Line* work = nullptr;
    int8_t begun = beginTable(&work);
    if (begun != Built) {
        return begun;
    }
    bool dropEmpty = (flags & DropEmptyLines) != 0;
    const uint16_t* text = units();
    uint32_t length = unitCount();
    float spaceWidth = font->charWidth(' ', style, false);
    uint32_t count = 0;
    WrapState state;
    for (uint32_t i = 0; i < length; ++i) {
        uint16_t unit = text[i];
        if (unit == '\n' || unit == '\r') {
            if (!dropEmpty || state.lineLength != 0) {
                work[count++] = {state.lineStart, state.lineLength - state.overflow};
            }
            state.restartAt(i + 1);
        } else if (unit == ' ') {
            state.lineWidth += spaceWidth;
            state.lineLength += 1;
            if (state.lineWidth > width) {
                state.overflow += 1;
            }
            state.wordWidth = 0.0f;
            state.wordLength = 0;
            state.wordStart = i + 1;
        } else {
            float unitWidth = font->charWidth(unit, style, false);
            state.lineWidth += unitWidth;
            if (state.lineWidth <= width) {
                state.wordWidth += unitWidth;
                state.wordLength += 1;
                state.lineLength += 1;
                state.overflow = 0;
            } else if (state.lineLength == state.wordLength) {
                // A word wider than the line breaks before this character.
                work[count++] = {state.lineStart, state.lineLength - state.overflow};
                state.restartAt(i);
                state.lineLength = 1;
                state.wordLength = 1;
                state.lineWidth = unitWidth;
                state.wordWidth = unitWidth;
            } else {
                // The word moves to a new line; the spaces before it that
                // fitted stay at the end of this one.
                work[count++] = {state.lineStart, state.lineLength - state.wordLength - state.overflow};
                state.lineStart = state.wordStart;
                state.wordLength += 1;
                state.wordWidth += unitWidth;
                state.lineLength = state.wordLength;
                state.lineWidth = state.wordWidth;
                state.overflow = 0;
            }
        }
    }
    if (!dropEmpty || state.lineStart != length) {
        work[count++] = {state.lineStart, state.lineLength};
    }
    return finishTable(work, count);
}
