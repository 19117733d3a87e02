/*
 * Tests ReportText::compose, which builds the report's text from a device description, a camera
 * viewport, a sound mode and the reporter's records. The fixture fills a device and a camera with
 * fixed values and enables records on the reporter. run files one record per part, and inputs
 * bundles these pointers. Of the three flags passed to compose, the first two pick the system and
 * performance sections and the third controls the blank separator lines between groups.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/VylDeviceInfo.h"
#include "core/timing/VylAppReporter.h"
#include "demo/report/ReportText.h"
#include "graphics3d/VylCamera.h"

namespace {

// True when text ends with end. An end longer than the text gives false before any compare is
// made.
bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// One part's run: its show state id, its seconds and its frame count.
struct PartRun {
    int32_t id;
    double seconds;
    uint32_t frames;
};

// A fixed machine, so the report is the same on every host.
class ReportTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        device.setDeviceName("Bench");
        device.setDeviceModel("X1");
        device.setProducer("Acme");
        device.setCpu("Quadcore");
        device.setCpuClock(3400000000ull);
        // 16 GB of memory, which is printed as 16.00 GB.
        device.setMemorySize(16ull * 1024 * 1024 * 1024);
        device.setSystemName("Linux");
        device.setSystemVersion("6.1");
        device.setScreenSize(1920.0f, 1080.0f);
        // The fractional viewport size is printed cut to whole numbers, 1280 x 720.
        camera.setViewport(0.0f, 60.0f, 1280.7f, 720.2f);
        ASSERT_EQ(reporter.enable(VylAppReporter::Records, true), 0);
    }

    void run(const PartRun& part)
    {
        // Fills the reporter's current record and commits it. commitRecord answers 1 when the
        // record is filed.
        VylAppReporter::Record* record = reporter.currentRecord();
        ASSERT_NE(record, nullptr);
        record->id = part.id;
        record->seconds = part.seconds;
        record->frames = part.frames;
        ASSERT_EQ(reporter.commitRecord(), 1);
    }

    ReportText::Inputs inputs()
    {
        ReportText::Inputs in;
        in.device = &device;
        in.camera = &camera;
        in.reporter = &reporter;
        in.fullscreen = false;
        // Sound mode 2 prints "streamed from file".
        in.soundMode = 2;
        return in;
    }

    VylDeviceInfo device;
    VylCamera camera;
    VylAppReporter reporter;
};

const char* const kSystemSection =
    "Morvandyle 2.1.0 (Sep 15 2023)\n"
    "Copyright (c) 2026 the Morvandyle team\n"
    " \n"
    "Vylane Engine 4.7.0\n"
    "Copyright (c) 2026 the Vylane Engine team\n"
    " \n"
    "device: Bench X1\n"
    "producer: Acme\n"
    "cpu: Quadcore 3.40 GHz \n"
    "ram: 16.00 GB\n"
    "system: Linux 6.1\n"
    " \n"
    "window size: 1920 x 1080\n"
    "viewport size: 1280 x 720\n"
    "sound: streamed from file\n";

TEST_F(ReportTextTest, WholeReportAfterAShowEndedInPartThree)
{
    // Parts 1 to 3 ran; the average weighs them by their time.
    run({4, 64.0, 3840});
    run({5, 20.0, 600});
    run({6, 16.0, 160});
    const std::string expected = std::string(kSystemSection) +
                                 " \n"
                                 "performance:\n \n"
                                 "part 1 (title): 60.0 fps\n"
                                 "part 2 (temple): 30.0 fps\n"
                                 "part 3 (room): 10.0 fps\n"
                                 "part 4 (orlith logo): none\n"
                                 "part 5 (pipe): none\n"
                                 "part 6 (good trip): none\n"
                                 "part 7 (good bad): none\n"
                                 "part 8 (bad trip): none\n"
                                 "part 9 (vylane logo): none\n"
                                 "part 10 (greetings): none\n"
                                 "part 11 (sleeping man): none\n"
                                 "part 12 (end part): none\n"
                                 " \naverage: 46.0 fps\n";
    // Parts without a record read "none".
    EXPECT_EQ(ReportText::compose(inputs(), true, true, true), expected);
}

TEST_F(ReportTextTest, SectionsAsTheReportScreenAsksForThem)
{
    // State 12 is part 9 and state 7 is part 4: 500/10 = 50 fps and 600/30 = 20 fps. Together,
    // 1100 frames over 40 s give 27.5.
    run({12, 10.0, 500});
    run({7, 30.0, 600});
    const std::string system = ReportText::compose(inputs(), true, false, true);
    EXPECT_EQ(system, kSystemSection);
    const std::string performance = ReportText::compose(inputs(), false, true, true);
    // Records are listed in show order whatever order they were filed in,
    // and two parts of 50 and 20 fps over 10 s and 30 s average 27.5.
    EXPECT_EQ(performance.rfind("performance:\n \n", 0), 0u) << performance;
    EXPECT_NE(performance.find("part 4 (orlith logo): 20.0 fps\n"), std::string::npos);
    EXPECT_NE(performance.find("part 9 (vylane logo): 50.0 fps\n"), std::string::npos);
    EXPECT_LT(performance.find("part 4 ("), performance.find("part 9 ("));
    EXPECT_TRUE(endsWith(performance, " \naverage: 27.5 fps\n")) << performance;
    // With neither section asked for, the text is empty.
    EXPECT_EQ(ReportText::compose(inputs(), false, false, true), "");
}

TEST_F(ReportTextTest, OptionalMachineLinesAndBlankLines)
{
    VylDeviceInfo bare;
    bare.setDeviceName("Box");
    bare.setCpu("Unclocked");
    // 800.9 is cut to 800. Because the screen is fullscreen, the line reads "screen size" instead
    // of "window size", and with no camera there is no viewport line.
    bare.setScreenSize(800.9f, 600.0f);
    ReportText::Inputs in;
    in.device = &bare;
    in.fullscreen = true;
    // Mode 7 has no name and prints "unknown". A missing producer or system drops its line, a
    // missing model leaves the device name alone, and zero memory prints 0 B.
    in.soundMode = 7;
    const std::string text = ReportText::compose(in, true, true, false);
    const std::string expected =
        "Morvandyle 2.1.0 (Sep 15 2023)\n"
        "Copyright (c) 2026 the Morvandyle team\n"
        "Vylane Engine 4.7.0\n"
        "Copyright (c) 2026 the Vylane Engine team\n"
        "device: Box\n"
        "cpu: Unclocked \n"
        "ram: 0 B\n"
        "screen size: 800 x 600\n"
        "sound: unknown\n"
        "performance:\n \n";
    // No reporter: every part reads none and there is no average.
    ASSERT_EQ(text.substr(0, expected.size()), expected);
    EXPECT_EQ(text.find("fps"), std::string::npos);
    EXPECT_TRUE(endsWith(text, "\npart 12 (end part): none\n")) << text;
}

TEST_F(ReportTextTest, SoundLinesAndLongLinesCut)
{
    const struct {
        int32_t mode;
        const char* line;
    } cases[] = {{0, "sound: disabled\n"}, {1, "sound: played from memory\n"}, {2, "sound: streamed from file\n"}};
    for (const auto& c : cases) {
        ReportText::Inputs in = inputs();
        in.soundMode = c.mode;
        const std::string text = ReportText::compose(in, true, false, true);
        EXPECT_TRUE(endsWith(text, c.line)) << c.mode;
    }
    // A 400-character producer overruns the limit. 10 characters of label plus 244 of name fill
    // 254, the newline is dropped, and the cpu line follows directly.
    device.setProducer(std::string(400, 'p').c_str());
    const std::string text = ReportText::compose(inputs(), true, false, true);
    const std::string cut = "producer: " + std::string(244, 'p');
    EXPECT_NE(text.find(cut + "cpu: "), std::string::npos) << "a line is cut to 254 characters, its break lost";
}

TEST_F(ReportTextTest, RecordWithoutFramesCountsNothing)
{
    // A record of -1 s and 0 frames shows 0.0 fps and adds nothing to the average, which stays at
    // 300 / 10 = 30.
    run({4, -1.0, 0});
    run({5, 10.0, 300});
    const std::string text = ReportText::compose(inputs(), false, true, true);
    EXPECT_NE(text.find("part 1 (title): 0.0 fps\n"), std::string::npos);
    EXPECT_NE(text.find(" \naverage: 30.0 fps\n"), std::string::npos) << text;
}

}  // namespace
