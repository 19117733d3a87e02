/*
 * Tests the colour transition animators for RGBA, RGB, grey and multi-colour values. Each
 * transition runs between a start colour and an end colour, and its length is the largest change
 * of any single component. An advance by dt moves the position in those units, so with length 0.4
 * an advance of 0.1 reaches fraction 0.25. Components that are equal at both ends are not written.
 * Range, cut, hold and restart calls reshape the run and keep or reset progress as each test
 * checks.
 */
#include <gtest/gtest.h>

#include "math/animators/VylColor1FTrans.h"
#include "math/animators/VylColor3FTrans.h"
#include "math/animators/VylColor4FTrans.h"
#include "math/animators/VylColorMulti4FTrans.h"

namespace {

// Wraps checkColor so a failure reports the calling line; an ASSERT inside the helper returns only
// from the helper, so the test goes on.
#define expectColor(...)                                                                                               \
    do {                                                                                                               \
        SCOPED_TRACE(__LINE__);                                                                                        \
        checkColor(__VA_ARGS__);                                                                                       \
    } while (0)
void checkColor(const VylColor4F* c, float r, float g, float b, float a)
{
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->red(), r, 1e-6f);
    EXPECT_NEAR(c->green(), g, 1e-6f);
    EXPECT_NEAR(c->blue(), b, 1e-6f);
    EXPECT_NEAR(c->alpha(), a, 1e-6f);
}

TEST(ColorTrans, LengthIsTheLargestComponentChange)
{
    const struct {
        VylColor4F from, to;
        float length;
        float advance;
        VylColor4F expected;
    } cases[] = {
        {{0, 0, 0, 1}, {1, 0.5f, 0, 1}, 1.0f, 0.25f, {0.25f, 0.125f, 0, 1}},
        {{0, 0, 0, 0}, {0.2f, 0.2f, 0.2f, 1}, 1.0f, 0.5f, {0.1f, 0.1f, 0.1f, 0.5f}},
        {{1, 1, 1, 1}, {1, 0.6f, 0.8f, 1}, 0.4f, 0.1f, {1, 0.9f, 0.95f, 1}},
    };
    // In the third case green changes most, by 0.4, so an advance of 0.1 is a quarter of the way:
    // green 0.9, blue 0.95.
    for (const auto& c : cases) {
        // The arguments after the colours are the loop count and the mode flags, here one plain
        // pass.
        VylColor4FTrans trans(&c.from, &c.to, 1, 0);
        EXPECT_NEAR(trans.length(), c.length, 1e-6f);
        EXPECT_EQ(trans.advance(c.advance), VylStep::Running);
        expectColor(&trans, c.expected.red(), c.expected.green(), c.expected.blue(), c.expected.alpha());
    }
}

TEST(ColorTrans, ComponentsWithEqualEndsAreNeverWritten)
{
    const VylColor4F from(0, 0, 0, 1);
    const VylColor4F to(1, 0.5f, 0, 1);
    VylColor4FTrans trans(&from, &to, 1, 0);
    // Blue and alpha match at both ends, so the values set here survive the advance while red and
    // green are interpolated.
    trans.setAlpha(0.3f);
    trans.setBlue(0.7f);
    trans.advance(0.5f);
    expectColor(&trans, 0.5f, 0.25f, 0.7f, 0.3f);
}

TEST(ColorTrans, EndsCutsAndNewRanges)
{
    const VylColor4F black(0, 0, 0, 1);
    const VylColor4F white(1, 1, 1, 1);
    VylColor4FTrans trans(&black, &white, 1, 0);
    trans.advance(0.5f);
    trans.rewind();
    expectColor(&trans, 0, 0, 0, 1);
    trans.toEnd();
    expectColor(&trans, 1, 1, 1, 1);
    trans.rewind();
    // finish goes straight to the end colour, even from the rewound start.
    trans.finish();
    expectColor(&trans, 1, 1, 1, 1);

    VylColor4FTrans cut(&black, &white, 1, 0);
    cut.advance(0.5f);
    // The end becomes the current colour and the length shrinks to the 0.5 already covered, so the
    // next advance finishes.
    cut.cutAtPosition();
    EXPECT_NEAR(cut.length(), 0.5f, 1e-6f);
    expectColor(cut.to(), 0.5f, 0.5f, 0.5f, 1);
    EXPECT_EQ(cut.advance(0.1f), VylStep::Finished);
    expectColor(&cut, 0.5f, 0.5f, 0.5f, 1);

    // A null from starts at the current colour; the fraction reached stays.
    VylColor4FTrans ranged(&black, &white, 1, 0);
    ranged.advance(0.5f);
    const VylColor4F red(1, 0, 0, 1);
    ranged.setRange(nullptr, &red);
    expectColor(ranged.from(), 0.5f, 0.5f, 0.5f, 1);
    EXPECT_NEAR(ranged.progress()->fraction(), 0.5f, 1e-6f);
    EXPECT_NEAR(ranged.length(), 0.5f, 1e-6f);
    // Current = from + 0.5 × (red - from) = (0.75, 0.25, 0.25); the length is 0.5 because red and
    // green each change by 0.5.
    expectColor(&ranged, 0.75f, 0.25f, 0.25f, 1);

    // restart: from the current colour, first loop, position 0.
    VylColor4FTrans looping(&black, &white, 3, VylProgress::PingPong);
    // With length 1, an advance of 1.5 has turned at the end and come back halfway, counting one
    // loop.
    looping.advance(1.5f);
    EXPECT_EQ(looping.progress()->loopCount(), 1);
    const float target[4] = {0.5f, 0, 0, 1};
    // The target is a plain float array; from the current grey, green and blue change by 0.5 and
    // red not at all, so the length is 0.5.
    looping.restart(nullptr, target);
    EXPECT_EQ(looping.progress()->loopCount(), 0);
    EXPECT_EQ(looping.progress()->position(), 0.0f);
    expectColor(looping.from(), 0.5f, 0.5f, 0.5f, 1);
    EXPECT_NEAR(looping.length(), 0.5f, 1e-6f);

    const float grey[4] = {0.2f, 0.2f, 0.2f, 0.2f};
    // hold makes both ends the given colour, so the length becomes 0.
    looping.hold(grey);
    expectColor(&looping, 0.2f, 0.2f, 0.2f, 0.2f);
    EXPECT_EQ(looping.length(), 0.0f);
    // With null, the end is still the grey.
    looping.hold(nullptr);
    expectColor(looping.to(), 0.2f, 0.2f, 0.2f, 0.2f);

    VylColor4FTrans copy;
    copy.assign(&ranged);
    expectColor(&copy, 0.75f, 0.25f, 0.25f, 1);
    EXPECT_NEAR(copy.progress()->fraction(), 0.5f, 1e-6f);
    // Assigning to itself leaves the end colour unchanged.
    copy.assign(&copy);
    expectColor(copy.to(), 1, 0, 0, 1);
}

TEST(ColorTrans, RGBAndGreyFollowTheSameRules)
{
    const VylColor3F from(0, 1, 0.5f);
    const VylColor3F to(0.5f, 0, 0.5f);
    VylColor3FTrans rgb(&from, &to, 1, 0);
    EXPECT_NEAR(rgb.length(), 1.0f, 1e-6f);
    rgb.advance(0.5f);
    EXPECT_NEAR(rgb.red(), 0.25f, 1e-6f);
    EXPECT_NEAR(rgb.green(), 0.5f, 1e-6f);
    VylColor3FTrans white;
    // A default RGB transition has length 0 and red 1, and it finishes on the first advance.
    EXPECT_EQ(white.length(), 0.0f);
    EXPECT_EQ(white.advance(1.0f), VylStep::Finished);
    EXPECT_EQ(white.red(), 1.0f);

    // Start 0.2 and end 0.8 give length 0.6, and grey() starts at 0.2.
    VylColor1FTrans grey(1, 0, 0.2f, 0.8f);
    EXPECT_NEAR(grey.length(), 0.6f, 1e-6f);
    EXPECT_EQ(grey.grey(), 0.2f);
    // setFraction places the value halfway, at 0.5.
    grey.setFraction(0.5f);
    EXPECT_NEAR(grey.grey(), 0.5f, 1e-6f);
    // After setRange the value is still 0.5 and the length is the new range's full 1.
    grey.setRange(0.0f, 1.0f);
    EXPECT_NEAR(grey.grey(), 0.5f, 1e-6f);
    EXPECT_NEAR(grey.length(), 1.0f, 1e-6f);
    // Cutting at the current 0.5 makes that value the end.
    grey.cutAtPosition();
    EXPECT_NEAR(grey.to(), 0.5f, 1e-6f);
    grey.rewind();
    EXPECT_EQ(grey.grey(), 0.0f);
}

TEST(ColorMultiTrans, AnimatesTheBaseAndTheColoursBothEndsHold)
{
    VylColorMulti4F from;
    from.set(0, 0, 0, 1);
    from.setColor(0, 0, 0, 0, 1);
    from.setColor(1, 1, 1, 1, 1);
    from.setColor(2, 0.3f, 0.3f, 0.3f, 1);
    VylColorMulti4F to;
    to.set(0.5f, 0, 0, 1);
    to.setColor(0, 0.2f, 0, 0, 1);
    to.setColor(1, 0, 1, 1, 1);

    // The length takes the largest change over the base and the colour indices that both ends
    // hold.
    VylColorMulti4FTrans trans(&from, &to, 1, 0);
    EXPECT_NEAR(trans.length(), 1.0f, 1e-6f);  // index 1's red
    EXPECT_EQ(trans.colorCount(), 3);
    trans.advance(0.5f);
    // At fraction 0.5 the base red is 0.25, index 0's red 0.1 and index 1's red 0.5.
    expectColor(&trans, 0.25f, 0, 0, 1);
    expectColor(trans.colorAt(0), 0.1f, 0, 0, 1);
    expectColor(trans.colorAt(1), 0.5f, 1, 1, 1);
    expectColor(trans.colorAt(2), 0.3f, 0.3f, 0.3f, 1);  // only the start holds it

    // Only the base differs: its change is the length.
    const VylColor4F plain(0.5f, 0.5f, 0.5f, 1);
    VylColorMulti4FTrans baseOnly(&from, &plain, 1, 0);
    EXPECT_NEAR(baseOnly.length(), 0.5f, 1e-6f);
    baseOnly.toEnd();
    expectColor(&baseOnly, 0.5f, 0.5f, 0.5f, 1);
    EXPECT_EQ(baseOnly.colorAt(1), nullptr);  // the end, copied whole, holds none

    // Cutting keeps the colour list, and index 0 stays at its halfway 0.1.
    trans.cutAtPosition();
    EXPECT_EQ(trans.advance(0.1f), VylStep::Finished);
    expectColor(trans.colorAt(0), 0.1f, 0, 0, 1);

    VylColorMulti4FTrans copy;
    // assign copies the colour list with its current values.
    copy.assign(&trans);
    EXPECT_EQ(copy.colorCount(), 3);
    expectColor(copy.colorAt(1), 0.5f, 1, 1, 1);
    // With a null start, the start becomes the current value, colours included.
    copy.setRange(nullptr, &from);
    expectColor(copy.from()->colorAt(1), 0.5f, 1, 1, 1);
    copy.rewind();
    expectColor(copy.colorAt(1), 0.5f, 1, 1, 1);

    // A new start taken from one of the start's own colours.
    copy.setRange(copy.from()->colorAt(0), nullptr);
    // Taking a plain colour as the start leaves the start with no indexed colours.
    expectColor(copy.from(), 0.1f, 0, 0, 1);
    EXPECT_EQ(copy.from()->colorCount(), 0);
}

}  // namespace
