#include <gtest/gtest.h>

#include <cmath>

#include "ui/labels/VylUILabel.h"
#include "ui/text/BlockFont.h"
#include "ui/text/TextUnits.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylSplitStringU16.h"
#include "ui/text/VylStringU16.h"

// Layout, sizing and the ticker of labels, measured with the block font:
// "a" 8, "b" 9, "c" 7 and the space 4 pixels wide, lines 16 high.
namespace {

using textunits::units;
using textunits::unitsOf;

class Labels : public ::testing::Test {
protected:
    // A label `width` wide in the block font, laid out once.
    VylUILabel* make(const char* text, float width, uint16_t labelFlags = 0, uint32_t viewFlags = 0,
                     uint32_t maxLines = 1)
    {
        auto* label = new VylUILabel(VylRect2F(0, 0, width, 16), labelFlags, viewFlags);
        label->setMaxLines(maxLines);
        label->setFont(font.get());
        label->setText(text, 0);
        label->layoutSubviews();
        label->setNeedsUpdate(false);
        return label;
    }

    VylRef<VylFont> font{blockfont::make()};
};

TEST_F(Labels, ASingleLineTurnsLineBreaksIntoSpaces)
{
    VylRef<VylUILabel> label(make("ab\ncc\r\na", 100));
    ASSERT_NE(label->text(), nullptr);
    EXPECT_FALSE(label->text()->isSplit());
    EXPECT_EQ(unitsOf(*label->text()), units("ab cc  a"));

    // The same through a 16-bit string.
    VylRef<VylStringU16> broken(new VylStringU16("c\na", 0));
    label->setString(broken.get());
    EXPECT_EQ(unitsOf(*label->text()), units("c a"));

    // Allowing more lines turns the text into a split string.
    label->setMaxLines(0);
    EXPECT_TRUE(label->text()->isSplit());
    EXPECT_EQ(unitsOf(*label->text()), units("c a"));
}

TEST_F(Labels, EmptyTextsAndRepeatedSettersDoNotMark)
{
    VylRef<VylUILabel> label(new VylUILabel());
    label->setNeedsUpdate(false);
    label->setText("", 0);
    label->setText(nullptr, 0);
    EXPECT_FALSE(label->needsUpdate());

    label->setFont(font.get());
    EXPECT_TRUE(label->needsUpdate());
    const int32_t references = font->refCount();
    label->setNeedsUpdate(false);
    label->setFont(font.get());
    EXPECT_FALSE(label->needsUpdate());
    EXPECT_EQ(font->refCount(), references);

    VylRef<VylDrawTextStyle> style(new VylDrawTextStyle());
    label->setTextStyle(style.get());
    label->setNeedsUpdate(false);
    label->setTextStyle(style.get());
    EXPECT_FALSE(label->needsUpdate());

    // A text that goes away marks.
    label->setText("a", 0);
    label->setNeedsUpdate(false);
    label->setText("", 0);
    EXPECT_EQ(label->text(), nullptr);
    EXPECT_TRUE(label->needsUpdate());
}

TEST_F(Labels, WrapsToItsWidthAndKeepsEveryLine)
{
    // "ab" is 17 wide, "ab ab" 38: a width of 20 holds one word a line.
    VylRef<VylUILabel> label(make("ab ab ab ab ab", 20, 0, 0, 2));
    ASSERT_TRUE(label->text()->isSplit());
    EXPECT_EQ(label->text()->lineCount(), 5u);
    EXPECT_EQ(label->textExtent(), 17.0f);

    // Without word wrap only line breaks split, and the line is too wide:
    // the ticker measures it.
    label->setWordWrap(false);
    label->layoutSubviews();
    EXPECT_EQ(label->text()->lineCount(), 1u);
    ASSERT_NE(label->ticker(), nullptr);
    EXPECT_EQ(label->ticker()->extent, 17.0f * 5 + 4.0f * 4);
}

TEST_F(Labels, SizesToItsTextWithinItsMaximum)
{
    // Fitting its width, a wrapping label splits only at line breaks.
    VylRef<VylUILabel> label(make("ab ab\nc", 5, 0, VylUIView::SizeToFitBits, 0));
    EXPECT_TRUE(label->sizeToFit());
    EXPECT_EQ(label->frame().width(), 38.0f);
    EXPECT_EQ(label->frame().height(), 32.0f);
    EXPECT_FALSE(label->sizeToFit());

    label->setPadding(VylMargins4F(1, 2, 3, 4));
    label->setMaximumWidth(30);
    EXPECT_TRUE(label->sizeToFit());
    EXPECT_EQ(label->frame().width(), 33.0f);
    EXPECT_EQ(label->frame().height(), 39.0f);

    // Without a font nothing is measured.
    label->setFont(nullptr);
    label->setMaximumWidth(0);
    EXPECT_FALSE(label->sizeToFit());
}

TEST_F(Labels, ATickerIsSetUpOnlyWhenTheTextDoesNotFit)
{
    struct Case {
        const char* name;
        const char* text;
        uint16_t flags;
        bool ticker;
        float position;
        float offset;
    };
    // "abc" is 24 wide in a label 20 wide; "a" 8.
    const Case cases[] = {
        {"fits", "a", 0, false, 0, 0},
        {"fits, always", "a", VylUILabel::TickerAlways, true, 20, 0},
        {"too long", "abc", 0, true, 20, 0},
        {"too long, from beyond", "abc", VylUILabel::TickerStartsBeyond, true, 0, -20},
        {"too long, no ticker", "abc", VylUILabel::NoTicker, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VylRef<VylUILabel> label(make(c.text, 20, c.flags));
        ASSERT_EQ(label->ticker() != nullptr, c.ticker);
        if (c.ticker) {
            EXPECT_EQ(label->ticker()->position, c.position);
            EXPECT_EQ(label->ticker()->drawOffset, c.offset);
            EXPECT_EQ(label->ticker()->pauseLeft, 1.0f);
            // 2.5 lines of 16 pixels a second.
            EXPECT_EQ(label->ticker()->speed, 40.0f);
        }
    }
}

TEST_F(Labels, ATickerKeepsItsPlaceWhenTheTextChanges)
{
    VylRef<VylUILabel> label(make("abc", 20));
    ASSERT_NE(label->ticker(), nullptr);
    label->setScrollPause(0);
    label->tick(1.0);   // the pause it started with
    label->tick(0.25);  // 10 pixels on
    EXPECT_EQ(label->ticker()->position, 30.0f);

    // The text doubles in width: the place along it doubles too.
    label->setText("abcabc", 0);
    label->layoutSubviews();
    EXPECT_EQ(label->ticker()->extent, 48.0f);
    EXPECT_EQ(label->ticker()->position, 60.0f);

    // A text of no measured width leaves nothing to keep: position 0.
    label->setText("xyz", 0);
    label->setTickerAlways(true);
    label->layoutSubviews();
    EXPECT_EQ(label->ticker()->extent, 0.0f);
    label->setText("xy", 0);
    label->layoutSubviews();
    EXPECT_EQ(label->ticker()->position, 0.0f);
    EXPECT_FALSE(std::isnan(label->ticker()->drawOffset));

    // A text that fits again drops a ticker nobody asked for.
    label->setTickerAlways(false);
    label->resetScrollPause();
    label->setText("a", 0);
    label->layoutSubviews();
    EXPECT_EQ(label->ticker(), nullptr);
}

TEST_F(Labels, TheLinearTickerPausesAtItsPlaceAndStartsAgainFromBeyond)
{
    // 24 wide in 20, from one length beyond, 40 pixels a second, pause 1 s.
    VylRef<VylUILabel> label(make("abc", 20, VylUILabel::TickerStartsBeyond));
    label->tick(1.0);  // the first pause
    EXPECT_EQ(label->ticker()->position, 0.0f);
    label->tick(0.25);
    EXPECT_EQ(label->ticker()->position, 10.0f);
    EXPECT_EQ(label->ticker()->drawOffset, -10.0f);
    label->tick(0.5);  // arrives at its place: stops there
    EXPECT_EQ(label->ticker()->position, 20.0f);
    EXPECT_EQ(label->ticker()->drawOffset, 0.0f);
    EXPECT_EQ(label->ticker()->pauseLeft, 1.0f);
    label->tick(0.5);
    label->tick(0.5);
    EXPECT_EQ(label->ticker()->position, 20.0f);
    EXPECT_EQ(label->hasScrolledOut(), 0);
    label->tick(0.75);  // 30 pixels on: the text has run out
    EXPECT_EQ(label->ticker()->drawOffset, 30.0f);
    EXPECT_EQ(label->hasScrolledOut(), 1);
    label->tick(0.25);
    EXPECT_EQ(label->ticker()->position, 0.0f);
    EXPECT_EQ(label->ticker()->drawOffset, -20.0f);
}

TEST_F(Labels, ATickerThatStopsAtTheEndCanHideTheLabel)
{
    for (uint16_t hide : {uint16_t(0), uint16_t(VylUILabel::TickerHidesAtEnd)}) {
        VylRef<VylUILabel> label(make("abc", 20, VylUILabel::TickerStopsAtEnd | hide));
        label->setScrollPause(0);
        label->tick(1.0);  // the pause it started with
        label->tick(1.0);  // 40 on: the offset passes the extent
        label->tick(0.1);
        EXPECT_EQ(label->isHidden(), hide != 0);
        EXPECT_GT(label->ticker()->position, 40.0f);
    }
}

TEST_F(Labels, TheEasedTickerPausesHalfWay)
{
    // a 20, e 24: total 44, half 22.
    VylRef<VylUILabel> label(make("abc", 20, VylUILabel::TickerEased));
    label->setScrollPause(0.5f);
    label->setScrollSpeed(44.0f);
    label->tick(1.0);  // the first pause
    label->tick(0.5);  // from 20 past half: held there
    EXPECT_EQ(label->ticker()->position, 22.0f);
    EXPECT_NEAR(label->ticker()->drawOffset, 24.0f, 1e-4f);
    EXPECT_EQ(label->ticker()->pauseLeft, 0.5f);

    // With nothing to run along the eased ticker stays at its start.
    VylRef<VylUILabel> empty(make("xyz", 0, VylUILabel::TickerEased | VylUILabel::TickerAlways));
    empty->setScrollPause(0);
    empty->tick(1.0);
    empty->tick(1.0);
    EXPECT_EQ(empty->ticker()->position, 0.0f);
    EXPECT_EQ(empty->ticker()->drawOffset, 0.0f);
}

TEST_F(Labels, ScrollSpeedFollowsTheFontUnlessSet)
{
    VylRef<VylUILabel> label(make("abc", 20, VylUILabel::VerticalTicker | VylUILabel::TickerAlways));
    ASSERT_NE(label->ticker(), nullptr);
    EXPECT_EQ(label->ticker()->speed, 16.0f);
    EXPECT_EQ(label->setScrollSpeedInLines(3), 0);
    EXPECT_EQ(label->ticker()->speed, 48.0f);
    EXPECT_EQ(label->dropIdleTicker(), 1);
    label->resetScrollSpeed();
    EXPECT_EQ(label->ticker()->speed, 16.0f);
    label->setTickerAlways(false);
    EXPECT_EQ(label->dropIdleTicker(), 0);
    EXPECT_EQ(label->ticker(), nullptr);
    EXPECT_EQ(label->hasScrolledOut(), -1);

    label->setFont(nullptr);
    EXPECT_EQ(label->setScrollSpeedInLines(1), -1);
}

}  // namespace
