/*
 * Checks two kinds of process-wide state: the frame clock, which holds the current frame time in
 * seconds and in whole milliseconds, and the device info singleton with its screen, scale and text
 * fields. Both keep static state between tests. The clock test therefore starts and ends with
 * reset, and the singleton test puts the shared instance back before it returns. The other device
 * tests build local VylDeviceInfo objects and check values on those objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/VylDeviceInfo.h"
#include "core/VylFrameClock.h"

namespace {

TEST(FrameClock, HoldsTheFrameStart)
{
    // The clock is static, so resetting first keeps values published earlier from reaching these
    // checks.
    VylFrameClock::reset();
    EXPECT_EQ(VylFrameClock::seconds(), 0.0);
    EXPECT_EQ(VylFrameClock::milliseconds(), 0u);

    // publish sets both views at once: 1.5 s becomes 1500 ms.
    VylFrameClock::publish(1.5);
    EXPECT_EQ(VylFrameClock::seconds(), 1.5);
    EXPECT_EQ(VylFrameClock::milliseconds(), 1500u);
    VylFrameClock::publish(2.0009);
    EXPECT_EQ(VylFrameClock::milliseconds(), 2000u);  // truncated
    // Negative and NaN times both give 0 milliseconds.
    VylFrameClock::publish(-1.0);
    EXPECT_EQ(VylFrameClock::milliseconds(), 0u);
    VylFrameClock::publish(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(VylFrameClock::milliseconds(), 0u);

    // The two setters are independent: setting milliseconds to 99 leaves the 7.25 seconds in
    // place, so the two views can disagree.
    VylFrameClock::setSeconds(7.25);
    VylFrameClock::setMilliseconds(99);
    EXPECT_EQ(VylFrameClock::seconds(), 7.25);
    EXPECT_EQ(VylFrameClock::milliseconds(), 99u);
    // After shutdown, reset still brings both views back to zero.
    VylFrameClock::shutdown();
    VylFrameClock::reset();
    EXPECT_EQ(VylFrameClock::seconds(), 0.0);
    EXPECT_EQ(VylFrameClock::milliseconds(), 0u);
}

TEST(DeviceInfo, StartsUnknownAndIsTheSingletonWhileItLives)
{
    // A shared instance must already exist when the test begins, and it is kept so it can be
    // restored at the end.
    ASSERT_EQ(VylDeviceInfo::instance() != nullptr, true);
    VylDeviceInfo* shared = VylDeviceInfo::instance();
    EXPECT_EQ(VylDeviceInfo::instance(), shared);
    {
        // A second object does not replace a registered instance. Its defaults are -1 for
        // platform, flag and portrait, a null producer, a scale of 1 and zero sizes.
        VylDeviceInfo local;
        EXPECT_EQ(VylDeviceInfo::instance(), shared);  // there already was one
        EXPECT_EQ(local.platform(), -1);
        EXPECT_EQ(local.producer(), nullptr);
        EXPECT_EQ(local.pixelScale(), 1.0f);
        EXPECT_EQ(local.screenWidth(), 0.0f);
        EXPECT_EQ(local.flag(), -1);
        EXPECT_EQ(local.memorySize(), 0u);
        EXPECT_EQ(local.cpuClock(), 0u);
        EXPECT_EQ(local.isPortrait(), -1);
    }
    // With no instance registered, the next constructed object registers itself.
    VylDeviceInfo::setInstance(nullptr);
    {
        VylDeviceInfo first;
        EXPECT_EQ(VylDeviceInfo::instance(), &first);
    }
    // The destructor let go of it; a new one is made on demand.
    VylDeviceInfo::setInstance(shared);
    // Restoring the shared instance leaves the global state as the test found it.
    EXPECT_EQ(VylDeviceInfo::instance(), shared);
}

TEST(DeviceInfo, TextsAndTheirNullRules)
{
    VylDeviceInfo info;
    EXPECT_EQ(info.deviceName(), "");
    // deviceName joins name and model with one space and drops whichever part is empty.
    info.setDeviceModel("Model");
    EXPECT_EQ(info.deviceName(), "Model");  // no leading space
    info.setDeviceName("Maker Box");
    EXPECT_EQ(info.deviceName(), "Maker Box Model");
    info.setDeviceModel(nullptr);  // kept
    EXPECT_EQ(info.deviceName(), "Maker Box Model");
    // An empty model clears the model, unlike null, which keeps the old value.
    info.setDeviceModel("");
    EXPECT_EQ(info.deviceName(), "Maker Box");
    // The name setter treats null differently from the model setter: null clears the name.
    info.setDeviceName(nullptr);  // cleared
    EXPECT_EQ(info.deviceName(), "");

    // Producer, cpu and system name all ignore null and keep what they had.
    info.setProducer("Producer");
    info.setProducer(nullptr);
    EXPECT_STREQ(info.producer(), "Producer");
    info.setCpu("Cpu");
    info.setCpu(nullptr);
    EXPECT_STREQ(info.cpu(), "Cpu");

    // systemDescription is the version alone until a system name exists, and then name, space,
    // version.
    info.setSystemVersion("6.1");
    EXPECT_EQ(info.systemDescription(), "6.1");
    info.setSystemName("Linux");
    info.setSystemName(nullptr);
    EXPECT_STREQ(info.systemName(), "Linux");
    EXPECT_EQ(info.systemDescription(), "Linux 6.1");
    EXPECT_STREQ(info.systemVersion(), "6.1");

    info.setPlatform(2);
    info.setFlag(1);
    // 1 << 34 and three billion both exceed 32 bits, so these values check that the setters keep
    // 64-bit numbers whole.
    info.setMemorySize(1ull << 34);
    info.setCpuClock(3000000000ull);
    EXPECT_EQ(info.platform(), 2);
    EXPECT_EQ(info.flag(), 1);
    EXPECT_EQ(info.memorySize(), 1ull << 34);
    EXPECT_EQ(info.cpuClock(), 3000000000ull);
}

TEST(DeviceInfo, DiagonalAndPortraitCaches)
{
    VylDeviceInfo info;
    EXPECT_EQ(info.isPortrait(), -1);  // 0 x 0: nothing cached
    // 300 by 400 gives a diagonal of sqrt(90000 + 160000) = 500, and height above width makes it
    // portrait.
    info.setScreenSize(300, 400);
    EXPECT_FALSE(info.screenSizeDiffers(300, 400));
    EXPECT_TRUE(info.screenSizeDiffers(300, 401));
    EXPECT_EQ(info.diagonal(), 500.0f);
    EXPECT_EQ(info.isPortrait(), 1);

    // A new size recomputes the diagonal but keeps the cached portrait flag.
    info.setScreenSize(800, 600);
    // 800 by 600 gives sqrt(640000 + 360000) = 1000.
    EXPECT_EQ(info.diagonal(), 1000.0f);
    EXPECT_EQ(info.isPortrait(), 1);
    // After setPortrait(-1) the query answers 0, which matches the landscape 800 by 600 size.
    info.setPortrait(-1);
    EXPECT_EQ(info.isPortrait(), 0);

    info.setPixelScale(2.0f);
    // logicalDiagonal divides the pixel diagonal by the scale: 1000 / 2 = 500.
    EXPECT_EQ(info.logicalDiagonal(), 500.0f);
    info.setPixelScale(1.0f);
    EXPECT_EQ(info.logicalDiagonal(), 1000.0f);
}

TEST(DeviceInfo, ScaleConversions)
{
    VylDeviceInfo info;
    info.setScreenSize(800, 600);

    // At scale 2 logical sizes halve (800 / 2 = 400), toPixels multiplies and fromPixels divides.
    info.setPixelScale(2.0f);
    EXPECT_EQ(info.logicalWidth(), 400.0f);
    EXPECT_EQ(info.logicalHeight(), 300.0f);
    EXPECT_EQ(info.logicalSize().width(), 400.0f);
    EXPECT_EQ(info.toPixels(3.0f), 6.0f);
    EXPECT_EQ(info.fromPixels(3.0f), 1.5f);
    EXPECT_EQ(info.pointToPixels(VylPoint2F(1, 2)).y(), 4.0f);
    EXPECT_EQ(info.pointFromPixels(VylPoint2F(1, 2)).x(), 0.5f);
    // Integer points convert to float pixels: -4 * 2 = -8.
    EXPECT_EQ(info.pointIToPixels(VylPoint2I(3, -4)).y(), -8.0f);
    EXPECT_EQ(info.sizeToPixels(VylSize2F(5, 6)).width(), 10.0f);
    EXPECT_EQ(info.sizeFromPixels(VylSize2F(5, 6)).height(), 3.0f);

    // A scale of 1 leaves values as they are, even NaN ones.
    info.setPixelScale(1.0f);
    float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(std::isnan(info.toPixels(nan)));
    EXPECT_EQ(info.logicalSize().height(), 600.0f);
    EXPECT_EQ(info.sizeFromPixels(VylSize2F(5, 6)).height(), 6.0f);

    // The deliberately different guards at a scale of 0: the width and height
    // stay undivided, the size is divided.
    info.setPixelScale(0.0f);
    EXPECT_EQ(info.logicalWidth(), 800.0f);
    EXPECT_EQ(info.logicalHeight(), 600.0f);
    // 800 / 0 and 600 / 0 give positive infinity under IEEE float rules.
    EXPECT_TRUE(std::isinf(info.logicalSize().width()));
    EXPECT_TRUE(std::isinf(info.logicalSize().height()));
    // Multiplying by a scale of 0 gives 0 pixels: 3 * 0.
    EXPECT_EQ(info.pointIToPixels(VylPoint2I(3, 4)).x(), 0.0f);
}

}  // namespace
