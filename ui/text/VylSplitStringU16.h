#pragma once

#include <cstdint>

#include "ui/text/VylStringU16.h"

class VylCharMeasurer;
class VylDrawTextStyle;

// A string with a table of lines over its one unit array: each line is a
// start and a length, so no line is ever copied. The table is built by
// splitting at line breaks (and a separator) or by word wrap; line breaks,
// separators and spaces dropped by the wrap belong to no line. Any change of
// the text drops the table, and the next line query splits at line breaks.
class VylSplitStringU16 : public VylStringU16 {
public:
    // What split and wrap answer.
    static constexpr int8_t Built = 0;
    static constexpr int8_t EmptyText = 1;        // one line (0, 0)
    static constexpr int8_t NoLineMemory = -1;    // also: wrap without a font
    static constexpr int8_t NoWorkMemory = -2;
    static constexpr int8_t NoTableMemory = -3;
    static constexpr int8_t NoSingleLineMemory = -4;

    // Flags of split and wrap.
    static constexpr uint32_t DropEmptyLines = 0x1;

    struct Line {
        uint32_t start;
        uint32_t length;
    };

    VylSplitStringU16();
    explicit VylSplitStringU16(const VylStringU16* other);
    VylSplitStringU16(const uint16_t* units, uint32_t count);
    VylSplitStringU16(const char* text, uint32_t entityFlags);
    ~VylSplitStringU16() override;

    uint8_t isSplit() const override;

    void invalidateLines() override;
    int32_t linesDirty() override;

    const uint16_t* line(uint32_t index, uint32_t* length) override;
    int32_t copyLine(uint32_t index, VylStringU16* destination) override;
    uint32_t lineLength(uint32_t index) override;
    uint32_t lineCount() override;
    uint32_t length() override;
    uint32_t indexForPosition(uint32_t column, uint32_t line) override;
    uint32_t positionOfIndex(uint32_t index, uint32_t* column, uint32_t* line) override;

    // Lines end at LF, at CR and at the separator (0 matches nothing).
    int8_t split(uint16_t separator, uint32_t flags);
    int8_t splitLines() { return split(0, 0); }
    int8_t splitLines(uint32_t flags) { return split(0, flags); }
    // Word wrap to `width` in the font's unscaled pixels; a line may be as
    // wide as the width. Without a font the table is left as it was.
    int8_t wrapWords(const VylCharMeasurer* font, const VylDrawTextStyle* style, uint32_t flags, double width);
    int8_t wrap(const VylCharMeasurer* font, const VylDrawTextStyle* style, double width)
    {
        return wrapWords(font, style, 0, width);
    }

    // Shows only the first `count` lines (0 or more than there are: all)
    // until restoreLines or the next change of the text; answers the lines shown.
    uint32_t limitLines(uint32_t count);
    void restoreLines();

    // The table as built (null while there is none), for the text's users
    // that walk the lines themselves.
    const Line* lines() const { return lines_; }

private:
    // Builds the table when it is missing; false when it cannot.
    bool ensureLines();
    // Drops the table and builds a new one: an empty text gets the one line
    // (0, 0); any other text is scanned by `scan` (units, count, drop empty
    // lines, work table), which fills a work table with room for every line
    // a text can make (one per unit and the last) and answers how many it
    // made. No line at all makes the whole text one line.
    template <class Scan>
    int8_t buildTable(uint32_t flags, Scan&& scan);

    Line* lines_ = nullptr;
    uint32_t lineCount_ = 0;
    // Lines of the table that limitLines hides.
    uint32_t hiddenLines_ = 0;
};
