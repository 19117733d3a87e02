#include <gtest/gtest.h>

#include <set>

#include "tools/showdata/Random.h"

namespace {

using showdata::Random;

// Each file's generator depends on its name alone: the same name gives the
// same stream in every run, and neighbouring names give unrelated ones.
TEST(ShowDataRandom, StreamsFollowTheFileNameOnly)
{
    Random a = Random::forFile("textures/logo.tga");
    Random b = Random::forFile("textures/logo.tga");
    Random c = Random::forFile("textures/logo2.tga");
    int same = 0;
    int shared = 0;
    for (int i = 0; i < 100; ++i) {
        uint64_t x = a.next();
        same += x == b.next();
        shared += x == c.next();
    }
    EXPECT_EQ(same, 100);
    EXPECT_EQ(shared, 0);
    EXPECT_EQ(showdata::hashName(""), 0xcbf29ce484222325ull);
}

TEST(ShowDataRandom, DrawsStayInTheirRanges)
{
    Random random(1);
    std::set<uint32_t> seen;
    for (int i = 0; i < 10000; ++i) {
        double unit = random.unit();
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
        double between = random.between(-2.0, 3.0);
        ASSERT_GE(between, -2.0);
        ASSERT_LT(between, 3.0);
        uint32_t below = random.below(6);
        ASSERT_LT(below, 6u);
        seen.insert(below);
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(random.below(0), 0u);
    EXPECT_EQ(random.below(1), 0u);
}

}  // namespace
