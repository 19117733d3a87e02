/*
 * Tests the float 2D and 3D sizes and the int32 and uint16 sizes. It covers emptiness,
 * aspect-preserving fitting, clamping, exact, rounded and floored comparison, text formatting, and
 * integer wrap-around and area width. Null arguments are expected to leave a size unchanged or to
 * compare as unequal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "math/VylSize2F.h"
#include "math/VylSize2I.h"
#include "math/VylSize2US.h"
#include "math/VylSize3F.h"

namespace {

TEST(VylSize2F, MinSideDiagonalAndEmptiness)
{
    EXPECT_EQ(VylSize2F(3, 3).minSide(), 3.0f);
    EXPECT_EQ(VylSize2F(4, 2).minSide(), 2.0f);
    EXPECT_FLOAT_EQ(VylSize2F(3, 4).diagonal(), 5.0f);

    struct Case {
        VylSize2F size;
        int8_t empty;
    };
    // Only an exact zero side makes a size empty. A width of -1 or 0.0001 does not.
    const Case cases[] = {{{0, 5}, 1}, {{5, 0}, 1}, {{-1, 5}, 0}, {{0.0001f, 1}, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.size.isEmpty(), c.empty) << c.size.width() << "x" << c.size.height();
    }
    EXPECT_EQ(VylSize3F(1, 1, 0).isEmpty(), 1);
    EXPECT_EQ(VylSize3F(1, 1, 1).isEmpty(), 0);
    EXPECT_EQ(VylSize2I(0, 3).isEmpty(), 1);
    EXPECT_EQ(VylSize2US(3, 3).isEmpty(), 0);
}

TEST(VylSize2F, ScaleToFitKeepsAspect)
{
    struct Case {
        VylSize2F size, box, expected;
    };
    // The scale factor is the smaller of the two ratios box/size. For 200x100 this is min(0.5, 1)
    // = 0.5, giving 100x50, and for 10x20 it is min(10, 5) = 5, giving 50x100. So sizes are
    // enlarged as well as shrunk.
    const Case cases[] = {
        {{200, 100}, {100, 100}, {100, 50}},
        {{50, 100}, {100, 100}, {50, 100}},
        {{100, 100}, {100, 100}, {100, 100}},
        {{10, 20}, {100, 100}, {50, 100}},
    };
    for (Case c : cases) {
        c.size.scaleToFit(&c.box);
        EXPECT_TRUE(c.size.equals(c.expected)) << c.size.width() << "x" << c.size.height();
    }
    VylSize2F size(4, 4);
    size.scaleToFit(nullptr);
    EXPECT_TRUE(size.equals(VylSize2F(4, 4)));
}

TEST(VylSize2F, ClampPrefersTheMinimum)
{
    VylSize2F size(10, 500);
    size.clamp(20, 20, 400, 400);
    EXPECT_TRUE(size.equals(VylSize2F(20, 400)));
    size.set(5, 50);
    // When the minimum exceeds the maximum, width 5 is raised to the minimum of 10, and height 50,
    // which is not below 10, is cut to the maximum of 8.
    size.clamp(10, 10, 8, 8);
    EXPECT_TRUE(size.equals(VylSize2F(10, 8)));
}

TEST(VylSize2F, ComparisonsAndNulls)
{
    const VylSize2F a(2.5f, 3.49f);
    const VylSize2F b(3, 3);
    // a rounds to (3, 3), but floors to (2, 3).
    EXPECT_EQ(a.equalsRounded(&b), 1);
    EXPECT_EQ(a.equalsFloored(&b), 0);
    EXPECT_EQ(VylSize2F(3.9f, 3.1f).equalsFloored(b), 1);
    EXPECT_EQ(a.equals(nullptr), 0);
    EXPECT_EQ(a.equalsRounded(nullptr), 0);

    VylSize2F c(static_cast<const VylSize2F*>(nullptr));
    EXPECT_TRUE(c.isEmpty());
    // set returns the object, so setWidth can be chained after it.
    c.set(1, 2)->setWidth(4);
    c.assign(nullptr);
    c.scale(nullptr);
    EXPECT_TRUE(c.equals(VylSize2F(4, 2)));
    // The steps give (4,2) → (12,6) → (12,5) → (6,2.5).
    c.scale(&b);
    c.subtractHeight(1);
    c.divide(2);
    EXPECT_TRUE(c.equals(VylSize2F(6, 2.5f)));

    std::unique_ptr<VylSize2F> copy(c.clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->equals(c));
}

TEST(VylSize2US, TextFormIsCutAfter31Characters)
{
    EXPECT_EQ(VylSize2US(640, 480).toString(" x "), "640 x 480");
    const std::string longSeparator(40, '-');
    // The output is cut to 31 characters: "640" plus 28 dashes, with no room left for the height.
    // A null separator joins the numbers directly.
    const std::string text = VylSize2US(640, 480).toString(longSeparator.c_str());
    EXPECT_EQ(text.size(), 31u);
    EXPECT_EQ(text, "640" + std::string(28, '-'));
    EXPECT_EQ(VylSize2US(1, 2).toString(nullptr), "12");
}

TEST(VylSizeIntegers, ArithmeticWrapsAndAreaUses64Bits)
{
    VylSize2US u(65535, 2);
    // uint16 sides wrap modulo 65536: 65535 + 2 = 1 and 2 - 3 = 65535.
    u.addWidth(2);
    u.subtractHeight(3);
    EXPECT_EQ(u.width(), 1);
    EXPECT_EQ(u.height(), 65535);
    u.set(65535, 65535);
    // 65535² = 4294836225 is larger than INT32_MAX, so the product cannot be computed in the int
    // that uint16 operands promote to. Dividing by 0 leaves the size unchanged.
    EXPECT_EQ(u.area(), 4294836225u);
    u.divide(0);
    EXPECT_EQ(u.width(), 65535);

    VylSize2US other;
    other.assign(&u);
    EXPECT_EQ(other.equals(u), 1);
    other.assign(nullptr);
    EXPECT_EQ(other.equals(&u), 1);

    VylSize2I i(100000, 100000);
    EXPECT_EQ(i.area(), 10000000000LL);
    // 100000 × 100000 = 10^10, so the expected width is that product reduced to int32_t, which is
    // 1410065408.
    i.scale(100000);
    EXPECT_EQ(i.width(), static_cast<int32_t>(10000000000LL));
    i.set(9, -9);
    // Integer division truncates toward zero, so 9 and -9 become 4 and -4.
    i.divide(2);
    EXPECT_TRUE(i.equals(VylSize2I(4, -4)));
    EXPECT_EQ(i.equals(nullptr), 0);
}

TEST(VylSize3F, ArithmeticForms)
{
    VylSize3F s(static_cast<const VylSize3F*>(nullptr));
    s.set(1, 2, 3);
    s.set(4, 5);
    EXPECT_TRUE(s.equals(VylSize3F(4, 5, 3)));
    // scale(2, 2) leaves depth unchanged and subtract(1) applies to all three sides: (4,5,3) →
    // (5,6,4) → (10,12,4) → (9,11,3) → (9,11,1).
    s.add(1, 1, 1);
    s.scale(2, 2);
    s.subtract(1);
    s.divide(1, 1, 3);
    EXPECT_TRUE(s.equals(VylSize3F(9, 11, 1)));
    VylSize3F t;
    t.assign(&s);
    EXPECT_EQ(t.equals(&s), 1);
    EXPECT_EQ(t.equals(nullptr), 0);
}

} // namespace
