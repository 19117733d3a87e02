/*
 * Tests the display mode value type and the static queries over mode lists. The queries that read
 * host modes get them from a FakeHost built in each test, and its modes, desktop and hasDesktop
 * fields set what the host reports. The list queries take caller vectors and return an index, a
 * count or -1. A null argument gives -1, and so does an empty list where one is searched.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/VylDisplayModes.h"
#include "support/FakeHost.h"

namespace {

// Builds a host mode whose id is derived from its size, so tests can find it again with modeIdFor.
host::ModeInfo mode(uint16_t width, uint16_t height, uint8_t depth)
{
    return host::ModeInfo{host::modeIdFor(width, height), width, height, depth};
}

std::vector<VylDisplayMode> list(std::initializer_list<VylDisplayMode> modes)
{
    return std::vector<VylDisplayMode>(modes);
}

}  // namespace

TEST(VylDisplayMode, ValueAndText)
{
    VylDisplayMode m;
    EXPECT_EQ(m.modeId(), VylDisplayMode::NoMode);
    EXPECT_EQ(m.width(), 0);
    // set takes width, height, depth and id. A depth of 0 leaves the depth out of toString.
    m.set(640, 480, 0, 7);
    EXPECT_EQ(m.toString(" x "), "640 x 480");
    m.setDepth(16);
    EXPECT_EQ(m.toString(" x "), "640 x 480 x 16");
    // A null separator joins the numbers with nothing between them.
    EXPECT_EQ(m.toString(nullptr), "64048016");
    EXPECT_FLOAT_EQ(m.aspect(), 640.0f / 480.0f);
    EXPECT_EQ(&m.size(), reinterpret_cast<const VylSize2US*>(&m)) << "the size is the first member";
    // Copying from null leaves every field unchanged, and copying from itself keeps the values.
    m.copyFrom(nullptr);
    EXPECT_EQ(m.modeId(), 7u);
    VylDisplayMode other(1, 2, 3, 4);
    m.copyFrom(&other);
    EXPECT_EQ(m.height(), 2);
    m.copyFrom(&m);
    EXPECT_EQ(m.depth(), 3);
    m.reset();
    EXPECT_EQ(m.modeId(), VylDisplayMode::NoMode);
}

TEST(VylDisplayModes, DimensionsAndTheDesktopModeComeFromTheHost)
{
    FakeHost host;
    host.modes = {mode(1920, 1080, 24), mode(640, 480, 8)};
    VylDisplayMode out;
    // A known id fills the dimensions and depth and returns 0.
    EXPECT_EQ(VylDisplayModes::modeDimensions(host::modeIdFor(640, 480), &out), 0);
    EXPECT_EQ(out.width(), 640);
    EXPECT_EQ(out.depth(), 8);
    // An unknown id returns -2, zeroes the size and stores the requested id. NoMode and a null
    // output both return -1.
    EXPECT_EQ(VylDisplayModes::modeDimensions(12345, &out), -2);
    EXPECT_EQ(out.width(), 0);
    EXPECT_EQ(out.modeId(), 12345u);
    EXPECT_EQ(VylDisplayModes::modeDimensions(VylDisplayMode::NoMode, &out), -1);
    EXPECT_EQ(VylDisplayModes::modeDimensions(12345, nullptr), -1);

    // The desktop mode is copied from the host, id included. Without a desktop the call fails with
    // -1.
    EXPECT_EQ(VylDisplayModes::workbenchMode(&out), 0);
    EXPECT_EQ(out.modeId(), host.desktop.id);
    EXPECT_EQ(out.width(), 1920);
    EXPECT_EQ(VylDisplayModes::workbenchMode(nullptr), -1);
    host.hasDesktop = false;
    EXPECT_EQ(VylDisplayModes::workbenchMode(&out), -1);
}

TEST(VylDisplayModes, ListingFiltersByDepthAndAspect)
{
    FakeHost host;
    host.modes = {mode(1920, 1080, 24), mode(640, 480, 8), mode(1024, 768, 16), mode(800, 1280, 32),
                  mode(3840, 1080, 32), mode(2160, 720, 32)};
    std::vector<VylDisplayMode> out = list({VylDisplayMode(1, 1, 1, 1)});
    // Keeps modes with a depth of at least 16 and an aspect from 1 to 3, both ends inclusive, and
    // replaces the earlier contents. 640x480 drops on depth 8, 800x1280 on aspect 0.625 and
    // 3840x1080 on aspect 3.56.
    EXPECT_EQ(VylDisplayModes::listModes(16, &out, 1.0f, 3.0f), 3);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].width(), 1920);
    EXPECT_EQ(out[1].width(), 1024);
    EXPECT_EQ(out[2].width(), 2160) << "an aspect of exactly 3 is in";
    EXPECT_EQ(VylDisplayModes::listModes(16, nullptr, 1.0f, 3.0f), -1);
}

TEST(VylDisplayModes, FindingByIdSizeOrNearestArea)
{
    const std::vector<VylDisplayMode> modes = list({
        VylDisplayMode(800, 600, 16, 10),
        VylDisplayMode(1024, 768, 16, 20),
        VylDisplayMode(640, 480, 16, 30),
        VylDisplayMode(1024, 768, 32, 40),
    });
    const VylSize2US exact(1024, 768);
    const VylSize2US near(1000, 700);
    const VylSize2US zeroWidth(0, 600);
    // Matching goes in order: a nonzero id, then the first exact size, then the nearest area.
    EXPECT_EQ(VylDisplayModes::findMode(&modes, &exact, 40), 3) << "the id first";
    EXPECT_EQ(VylDisplayModes::findMode(&modes, &exact, 0), 1) << "id 0 never matches";
    EXPECT_EQ(VylDisplayModes::findMode(&modes, &exact, 99), 1);
    // 1000 by 700 is 700000. 1024 by 768 is off by 86432 and 800 by 600 by 220000, so index 1
    // wins.
    EXPECT_EQ(VylDisplayModes::findMode(&modes, &near, 0), 1);
    // Area 0 is nearest to the smallest mode, 640 by 480.
    EXPECT_EQ(VylDisplayModes::findMode(&modes, &zeroWidth, 0), 2) << "nearest to area 0";
    EXPECT_EQ(VylDisplayModes::findMode(&modes, nullptr, 0), -1);
    EXPECT_EQ(VylDisplayModes::findMode(nullptr, &exact, 0), -1);
    const std::vector<VylDisplayMode> empty;
    EXPECT_EQ(VylDisplayModes::findMode(&empty, &exact, 0), -1);

    const std::vector<VylSize2US> sizes = {VylSize2US(320, 180), VylSize2US(65535, 65535), VylSize2US(640, 360)};
    const VylSize2US wanted(600, 350);
    // 600 by 350 is 210000. 640 by 360 is off by 20400, against 152400 for 320 by 180.
    EXPECT_EQ(VylDisplayModes::findSize(&sizes, &wanted), 2);
    const VylSize2US huge(65535, 65534);
    // Both products here exceed the signed 32-bit range.
    EXPECT_EQ(VylDisplayModes::findSize(&sizes, &huge), 1) << "areas beyond 32 bits compare correctly";
    EXPECT_EQ(VylDisplayModes::findSize(nullptr, &wanted), -1);
}

TEST(VylDisplayModes, LargestIsWidestThenTallest)
{
    const std::vector<VylDisplayMode> modes = list({
        VylDisplayMode(1280, 720, 32, 1),
        VylDisplayMode(1920, 1080, 32, 2),
        VylDisplayMode(1920, 1200, 32, 3),
        VylDisplayMode(1920, 1200, 16, 4),
    });
    // 1920 by 1200 appears twice, and the first one, index 2, wins the tie.
    EXPECT_EQ(VylDisplayModes::largestMode(&modes), 2);
    const std::vector<VylDisplayMode> empty;
    EXPECT_EQ(VylDisplayModes::largestMode(&empty), -1) << "no mode, no index";
    EXPECT_EQ(VylDisplayModes::largestMode(nullptr), -1);
}

TEST(VylDisplayModes, ScaledSizesShrinkAtTheSameAspect)
{
    std::vector<VylSize2US> sizes;
    // Widths step down by 80 from 1920 to the 320 limit, giving (1920 - 320) / 80 + 1 = 21 sizes.
    // Heights keep the aspect: 1840 * 1080 / 1920 = 1035.
    EXPECT_EQ(VylDisplayModes::scaledSizes(VylSize2US(1920, 1080), 80, &sizes, 320.0f), 21);
    EXPECT_TRUE(sizes.front().equals(VylSize2US(1920, 1080)));
    EXPECT_TRUE(sizes[1].equals(VylSize2US(1840, 1035)));
    EXPECT_TRUE(sizes.back().equals(VylSize2US(320, 180)));
    // The call appends and returns the total. 1280 down to 320 adds 13.
    EXPECT_EQ(VylDisplayModes::scaledSizes(VylSize2US(1280, 720), 80, &sizes, 320.0f), 21 + 13)
        << "entries already listed count";
    std::vector<VylSize2US> none;
    // A base narrower than the limit, a step of 0 or a null list yields 0 and adds nothing.
    EXPECT_EQ(VylDisplayModes::scaledSizes(VylSize2US(300, 200), 80, &none, 320.0f), 0);
    EXPECT_EQ(VylDisplayModes::scaledSizes(VylSize2US(1920, 1080), 0, &none, 320.0f), 0);
    EXPECT_EQ(VylDisplayModes::scaledSizes(VylSize2US(1920, 1080), 80, nullptr, 320.0f), 0);
    EXPECT_TRUE(none.empty());
}
