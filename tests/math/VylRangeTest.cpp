/*
 * Tests the one-dimensional ranges for float, int and byte, the ranged values that clamp into
 * them, and VylRandomizer. For VylRandomizer it checks seeding, draw bounds, the process-wide
 * shared instance and random unit directions on VylPoint3F. The fixture destroys the shared
 * randomizer after each test, since the static draws and setRandomDirection read it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <vector>

#include "math/VylPoint3F.h"
#include "math/VylRandomizer.h"
#include "math/VylRange1B.h"
#include "math/VylRange1F.h"
#include "math/VylRange1I.h"
#include "math/VylRangedValue1B.h"
#include "math/VylRangedValue1F.h"
#include "math/VylRangedValue1I.h"

namespace {

// The shared randomizer is process-wide: every test leaves none behind.
class VylRandomizerTest : public ::testing::Test {
protected:
    void TearDown() override { VylRandomizer::destroyShared(); }
};

TEST(VylRange, OrderingConstructorAndPlainSetters)
{
    // Given min above max, the constructor raises max to min, giving (5,5). It does not swap them.
    const VylRange1F ordered(5, 2);
    EXPECT_EQ(ordered.min(), 5.0f);
    EXPECT_EQ(ordered.max(), 5.0f);
    VylRange1F plain;
    // set stores the values as given, so length = 2 - 5 = -3.
    plain.set(5, 2);
    EXPECT_EQ(plain.max(), 2.0f);
    EXPECT_EQ(plain.length(), -3.0f);
    plain.setOrdered(5, 2);
    EXPECT_EQ(plain.max(), 5.0f);
    // Assigning from null leaves the range unchanged.
    plain.assign(nullptr);
    EXPECT_EQ(plain.max(), 5.0f);

    const VylRange1F r(0, 5);
    struct Case {
        float v, clamped;
        int8_t contained;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Both ends are inclusive for clamp and contains, and contains answers 0 or 1.
    const Case cases[] = {{7, 5, 0}, {-1, 0, 0}, {5, 5, 1}, {0, 0, 1}, {2.5f, 2.5f, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(r.clamp(c.v), c.clamped) << c.v;
        EXPECT_EQ(r.contains(c.v), c.contained) << c.v;
    }
    EXPECT_EQ(r.contains(nan), 0);
    // lerp does not clamp: 0 + 1.5·5 = 7.5.
    EXPECT_EQ(r.lerp(1.5f), 7.5f);
    VylRange1F inverted;
    inverted.set(5, 0);
    // When the range is inverted, clamp returns min: 3 becomes 5.
    EXPECT_EQ(inverted.clamp(3), 5.0f);

    const VylRange1I wide(INT32_MIN, INT32_MAX);
    // The length is a 64-bit value, so the full int32 span 2^32 - 1 does not overflow.
    EXPECT_EQ(wide.length(), 4294967295LL);
    EXPECT_EQ(wide.contains(0), 1);
    EXPECT_EQ(VylRange1I(3, 1).max(), 3);
    const VylRange1B bytes(-128, 127);
    // The byte span of 255 is returned in a type wider than a signed byte.
    EXPECT_EQ(bytes.length(), 255);
    EXPECT_EQ(bytes.contains(-128), 1);
    VylRange1B copy;
    copy.assign(&bytes);
    EXPECT_EQ(copy.min(), -128);
}

TEST(VylRangedValue, SettersClamp)
{
    // The arguments are (min, max, value), and the value 2 is clamped to 1.
    VylRangedValue1F f(0, 1, 2);
    EXPECT_EQ(f.value(), 1.0f);
    f.setValue(-1);
    EXPECT_EQ(f.value(), 0.0f);
    f.set(10, 20, 5);
    EXPECT_EQ(f.value(), 10.0f);
    // Changing the range through range() does not clamp the stored value again.
    f.range().set(0, 1);
    EXPECT_EQ(f.value(), 10.0f);

    const VylRangedValue1F empty;
    EXPECT_EQ(empty.value(), 0.0f);
    EXPECT_EQ(empty.max(), 0.0f);

    // As in the range constructor, max is raised to 5, and the value 0 is clamped up to 5.
    VylRangedValue1I i(5, 1, 0);
    EXPECT_EQ(i.min(), 5);
    EXPECT_EQ(i.max(), 5);
    EXPECT_EQ(i.value(), 5);
    VylRangedValue1B b(-10, 10, 100);
    EXPECT_EQ(b.value(), 10);
    VylRangedValue1B other;
    other.assign(&b);
    EXPECT_EQ(other.value(), 10);
    other.assign(nullptr);
    EXPECT_EQ(other.min(), -10);
}

TEST_F(VylRandomizerTest, SameSeedGivesTheSameSequence)
{
    VylRandomizer first(1234);
    std::vector<int32_t> a;
    for (int n = 0; n < 8; ++n) {
        a.push_back(first.randomInt());
    }
    VylRandomizer second(1234);
    EXPECT_EQ(second.seed(), 1234u);
    for (int n = 0; n < 8; ++n) {
        EXPECT_EQ(first.randomInt(), a[n]) << n;
    }
    second.setSeed(1234);
    // The static random() follows the seed just set, so resetting the seed repeats the draw.
    const float f1 = VylRandomizer::random();
    second.setSeed(1234);
    EXPECT_EQ(VylRandomizer::random(), f1);
    // random() equals the first randomInt of the same seed scaled by this constant.
    EXPECT_EQ(static_cast<float>(a[0]) * 4.656613e-10f, f1);
}

TEST_F(VylRandomizerTest, DrawsStayInTheirBounds)
{
    VylRandomizer r(7);
    for (int n = 0; n < 2000; ++n) {
        const float unit = r.random();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        const float between = r.floatBetween(-2.0f, 3.0f);
        ASSERT_GE(between, -2.0f);
        ASSERT_LE(between, 3.0f);
        const int32_t below = r.intBelow(3);
        ASSERT_TRUE(below >= 0 && below < 3);
        const int32_t wide = r.intBetween(INT32_MIN, INT32_MAX);
        // The upper bound is exclusive, so even the full int32 span never returns INT32_MAX.
        ASSERT_LT(wide, INT32_MAX);
        const int32_t small = r.intBetween(-1, 1);
        ASSERT_TRUE(small == -1 || small == 0);
    }
    // Bounds that are zero, negative or NaN give 0 instead of a draw.
    EXPECT_EQ(r.intBelow(0), 0);
    EXPECT_EQ(r.intBelow(-5), 0);
    EXPECT_EQ(r.random(0.0f), 0.0f);
    EXPECT_EQ(r.random(-1.0f), 0.0f);
    EXPECT_EQ(r.random(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    // Reversed bounds return the first argument, and so does an inverted range.
    EXPECT_EQ(r.floatBetween(2, 1), 2.0f);
    EXPECT_EQ(r.intBetween(5, 5), 5);
    EXPECT_EQ(r.intBetween(5, -5), 5);
    // Null ranges give zero.
    EXPECT_EQ(r.floatInRange(nullptr), 0.0f);
    EXPECT_EQ(r.intInRange(nullptr), 0);
    VylRange1I inverted;
    inverted.set(4, 1);
    EXPECT_EQ(r.intInRange(&inverted), 4);
    const VylRange1F fixed(6, 6);
    EXPECT_EQ(r.floatInRange(&fixed), 6.0f);
}

TEST_F(VylRandomizerTest, RandomRangedValuesNeverReachTheMaximum)
{
    VylRandomizer r(99);
    bool seen[10] = {};
    VylRangedValue1I v;
    for (int n = 0; n < 1000; ++n) {
        // setRandom never gives 10, and over 1000 draws every value from 0 to 9 must appear.
        v.setRandom(0, 10);
        ASSERT_GE(v.value(), 0);
        ASSERT_LT(v.value(), 10);
        seen[v.value()] = true;
    }
    for (bool s : seen) {
        EXPECT_TRUE(s);
    }
    v.setRandom(3, 3);
    EXPECT_EQ(v.value(), 3);

    VylRangedValue1B b;
    b.setRandom(-3, -1);
    // The maximum -1 is excluded, so only -3 or -2 can come back.
    EXPECT_TRUE(b.value() == -3 || b.value() == -2);
    VylRangedValue1F f(1, 2, 1);
    // randomize draws inside the value's own range, [1, 2].
    f.randomize();
    EXPECT_GE(f.value(), 1.0f);
    EXPECT_LE(f.value(), 2.0f);
}

TEST_F(VylRandomizerTest, SharedInstanceLifecycle)
{
    EXPECT_EQ(VylRandomizer::shared(), nullptr);
    VylRandomizer::destroyShared();
    // With false, no instance is made and null comes back.
    EXPECT_EQ(VylRandomizer::createShared(false, 1), nullptr);
    EXPECT_EQ(VylRandomizer::shared(), nullptr);

    VylRandomizer* made = VylRandomizer::createShared(true, 42);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(VylRandomizer::shared(), made);
    EXPECT_EQ(made->seed(), 42u);
    // The shared slot holds one reference.
    EXPECT_EQ(made->refCount(), 1);

    VylRef<VylRandomizer> own(new (std::nothrow) VylRandomizer(5));
    ASSERT_TRUE(own);
    // makeShared adds the slot's reference once. Calling it again on the same instance adds none.
    own->makeShared();
    EXPECT_EQ(VylRandomizer::shared(), own.get());
    EXPECT_EQ(own->refCount(), 2);
    own->makeShared();
    EXPECT_EQ(own->refCount(), 2);

    // Replacing the shared instance releases only the reference it held.
    VylRandomizer::createShared(true, 6);
    EXPECT_EQ(own->refCount(), 1);
    EXPECT_NE(VylRandomizer::shared(), own.get());
    VylRandomizer::destroyShared();
    EXPECT_EQ(VylRandomizer::shared(), nullptr);
}

TEST_F(VylRandomizerTest, RandomDirectionsAreUnitVectors)
{
    // A null randomizer gives the fixed direction +z.
    const VylPoint3F fixed(static_cast<const VylRandomizer*>(nullptr));
    EXPECT_EQ(fixed.z(), 1.0f);
    EXPECT_TRUE(fixed.x() == 0.0f && fixed.y() == 0.0f);

    VylPoint3F p(1, 2, 3);
    // With no shared randomizer, setRandomDirection also falls back to +z.
    p.setRandomDirection();
    EXPECT_EQ(p.z(), 1.0f);

    VylRandomizer* shared = VylRandomizer::createShared(true, 3);
    ASSERT_NE(shared, nullptr);
    bool moved = false;
    for (int n = 0; n < 20; ++n) {
        const VylPoint3F dir(shared);
        EXPECT_NEAR(dir.length(), 1.0f, 1e-5f);
        // Once a shared randomizer exists, setRandomDirection draws from it.
        p.setRandomDirection();
        EXPECT_NEAR(p.length(), 1.0f, 1e-5f);
        moved = moved || p.z() != 1.0f;
    }
    EXPECT_TRUE(moved);

    // Same seed, same direction: x = cos a sin b, y = -sin a, z = cos a cos b.
    shared->setSeed(11);
    // Two draws, scaled by this factor, become the angles a and b in that order, and the
    // constructor repeats them for the same seed.
    const float a = VylRandomizer::random() * 6.2831855f;
    const float b = VylRandomizer::random() * 6.2831855f;
    shared->setSeed(11);
    const VylPoint3F dir(shared);
    EXPECT_NEAR(dir.x(), std::cos(a) * std::sin(b), 1e-5f);
    EXPECT_NEAR(dir.y(), -std::sin(a), 1e-5f);
    EXPECT_NEAR(dir.z(), std::cos(a) * std::cos(b), 1e-5f);
}

} // namespace
