#include <gtest/gtest.h>

#include "math/VylColor4F.h"
#include "ui/UIScreenGL.h"
#include "ui/labels/VylUILabel.h"
#include "ui/text/BlockFont.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylStringU16.h"

// Labels drawn on the offscreen screen in the block font, whose letters are
// solid boxes 16 pixels high ("a" 8, "b" 9, "c" 7 wide), in red.
namespace {

class LabelDrawing : public UIScreenGL {
protected:
    VylUILabel* make(const VylRect2F& frame, const char* text, uint8_t alignment, uint16_t labelFlags = 0,
                     uint32_t maxLines = 1)
    {
        auto* label = new VylUILabel(frame, labelFlags);
        label->setMaxLines(maxLines);
        label->setFont(font.get());
        label->setTextStyle(red.get());
        label->setAlignment(alignment);
        label->setText(text, 0);
        while (label->updateTree()) {
        }
        return label;
    }
    bool isRed(int x, int y) const { return at(x, y) == Rgba{255, 0, 0, 255}; }

    VylRef<VylFont> font{blockfont::make()};
    VylRef<VylDrawTextStyle> red{new VylDrawTextStyle(VylDrawStyle::FillFlat, VylColor4F(1, 0, 0, 1), 0)};
};

TEST_F(LabelDrawing, TextSitsAtItsAlignmentInTheContent)
{
    struct Case {
        const char* name;
        uint8_t alignment;
        int firstX;  // of the 8-pixel "a"
        int firstY;  // of its 16 rows
    };
    // The content is (8, 4, 48, 40) in a frame (4, 2, 56, 46) with padding.
    const Case cases[] = {
        {"left top", VylFont::AlignLeft | VylFont::AlignTop, 8, 4},
        {"nothing is left top", 0, 8, 4},
        {"right bottom", VylFont::AlignRight | VylFont::AlignBottom, 48, 28},
        {"centre middle", VylFont::AlignCenter | VylFont::AlignMiddle, 28, 16},
        {"left wins over centre", VylFont::AlignLeft | VylFont::AlignCenter, 8, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        VylRef<VylUILabel> label(make(VylRect2F(4, 2, 56, 46), "a", c.alignment));
        label->setPadding(VylMargins4F(4, 4, 2, 4));
        label->drawTree(nullptr, nullptr, 255);
        EXPECT_TRUE(isRed(c.firstX, c.firstY));
        EXPECT_TRUE(isRed(c.firstX + 7, c.firstY + 15));
        EXPECT_FALSE(isRed(c.firstX - 1, c.firstY + 8));
        EXPECT_FALSE(isRed(c.firstX + 8, c.firstY + 8));
        EXPECT_FALSE(isRed(c.firstX + 3, c.firstY - 1));
        EXPECT_FALSE(isRed(c.firstX + 3, c.firstY + 16));
    }
}

TEST_F(LabelDrawing, OnlyTheFirstLinesUpToTheMaximumAreDrawn)
{
    // One word a line in a width of 20: five lines of "ab".
    VylRef<VylUILabel> label(make(VylRect2F(0, 0, 20, 64), "ab ab ab ab ab", 0, 0, 2));
    label->drawTree(nullptr, nullptr, 255);
    EXPECT_TRUE(isRed(2, 2));
    EXPECT_TRUE(isRed(2, 30));
    EXPECT_FALSE(isRed(2, 34));
    EXPECT_FALSE(isRed(2, 60));
    EXPECT_EQ(label->text()->lineCount(), 5u);

    // No limit: all five, the last at rows 64 and beyond, off the screen.
    clear();
    label->setMaxLines(0);
    while (label->updateTree()) {
    }
    label->drawTree(nullptr, nullptr, 255);
    EXPECT_TRUE(isRed(2, 34));
    EXPECT_TRUE(isRed(2, 60));
}

TEST_F(LabelDrawing, TheTickerMovesTheText)
{
    // "abc" (24 wide) in 20, starting one length beyond: at x 20.
    VylRef<VylUILabel> label(make(VylRect2F(0, 0, 20, 16), "abc", 0, VylUILabel::TickerStartsBeyond));
    label->drawTree(nullptr, nullptr, 255);
    EXPECT_FALSE(isRed(19, 8));
    EXPECT_TRUE(isRed(20, 8));
    EXPECT_TRUE(isRed(43, 8));

    // 1 s of pause, then 0.25 s at 40 pixels a second: 10 pixels to the left.
    label->tickTree(1.0);
    label->tickTree(0.25);
    clear();
    label->drawTree(nullptr, nullptr, 255);
    EXPECT_FALSE(isRed(9, 8));
    EXPECT_TRUE(isRed(10, 8));
    EXPECT_TRUE(isRed(33, 8));
    EXPECT_FALSE(isRed(34, 8));
}

TEST_F(LabelDrawing, TheTextStyleOfTheStateColoursTheText)
{
    VylRef<VylUILabel> label(make(VylRect2F(0, 0, 20, 16), "a", 0));
    VylDrawStyle* pressed = red->stateStyleCreate(VylDrawStyle::StatePressed);
    ASSERT_NE(pressed, nullptr);
    pressed->setColor(VylDrawStyle::ColorMain, VylColor4F(0, 1, 0, 1));
    label->drawTree(nullptr, nullptr, VylDrawStyle::StatePressed);
    EXPECT_EQ(at(3, 8), (Rgba{0, 255, 0, 255}));
    clear();
    label->drawTree(nullptr, nullptr, 255);
    EXPECT_TRUE(isRed(3, 8));
}

}  // namespace
