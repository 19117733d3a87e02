/*
 * Tests the report screen. Its labels type text at a fixed rate, its S key saves the whole report
 * through a host file requester, and its static save call reports how writing went.
 * ReportTextLabel is tested alone, fed the time left on its timer. The ReportScreen fixture sets
 * up the data, resources, a modelview stack and a camera, makes a Report with a fixed text source
 * the current activity, and drives it with frame. Saves go through FakeHost, whose fields set the
 * requester's answer and record what was asked.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "core/VylActivity.h"
#include "core/VylDeviceInfo.h"
#include "core/VylFileUtils.h"
#include "core/VylKeyState.h"
#include "core/VylObjectUpdateManager.h"
#include "demo/fixtures/GeneratedData.h"
#include "demo/report/Report.h"
#include "demo/report/ReportTextLabel.h"
#include "demo/resources/ResourcesManager.h"
#include "graphics3d/VylCamera.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "math/VylColor4F.h"
#include "math/VylMatrixStack.h"
#include "support/FakeHost.h"
#include "support/GLContext.h"
#include "support/TempFolder.h"
#include "ui/text/VylStringU16.h"

namespace {

std::string shownText(const VylUILabel* label)
{
    // Returns the label's text as 8-bit text, or an empty string when the label or its text is
    // null.
    return label && label->text() ? label->text()->toText8(0) : std::string();
}

TEST(ReportTextLabelTest, TypesFiftyCharactersASecondSinceTheTimerStarted)
{
    // Elapsed time is 86400 minus the time left, so 86399.5 means 0.5 s and types 25 characters at
    // 50 a second.
    ReportTextLabel label(VylUILabel::CachesGeometry, 0);
    label.setFullText(std::string(1000, 'x'));
    struct Step {
        float remaining;
        int32_t answer;
        uint32_t shown;
    } steps[] = {
        {86400.0f, 0, 0},         // nothing typed yet
        {86399.5f, 0, 25},        // 0.5 s
        {86399.495f, 0, 25},      // the same count changes nothing
        {0.0f, 0, 25},            // no time left: nothing new
        {-3.0f, 0, 25},
        {86390.0f, 0, 500},       // 10 s
        {86380.0f, 1, 1000},      // 20 s: complete
        {86370.0f, 1, 1000},      // and stays so
    };
    // reveal answers 1 once the whole text is shown and 0 before that. A time left of 0 or less
    // adds nothing, and 86399.495 gives 25.25 characters, which stays 25.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.remaining);
        EXPECT_EQ(label.reveal(step.remaining), step.answer);
        EXPECT_EQ(label.shown(), step.shown);
        EXPECT_EQ(shownText(&label).size(), step.shown);
    }
}

// The report screen as the current activity, in a 640 x 360 offscreen
// context on a fake host, with the show's generated font.
class ReportScreen : public ::testing::Test {
protected:
    // The report source returns kFirst for the system part and kSecond for the performance part,
    // so each column's length is known to the tests.
    static constexpr const char* kFirst = "Morvandyle 2.1.0 (Sep 15 2023)\n \nsound: disabled\n";
    static constexpr const char* kSecond = "performance:\n \npart 1 (title): 59.9 fps\n";

    void SetUp() override
    {
        VYL_REQUIRE_GL(gl);
        ASSERT_TRUE(roots.ok());
        // The generated data is linked into the program root so that the show's font and resources
        // can load.
        ASSERT_TRUE(generateddata::link(roots.program));
        VylFileUtils::setDataDirectory("PROGDIR:");
        VylDeviceInfo::instance()->setScreenSize(640.0f, 360.0f);
        manager = new ResourcesManager();
        VylResourceManager::setShared(manager);
        ASSERT_GE(manager->loadList(), 0);
        // The show's modelview stack, which the views' drawing pushes and pops.
        VylMatrixStack::createCurrent(2);
        camera = new VylCamera(0);
        VylCamera::setCurrent(camera);
        report = new Report("report.txt");
        report->setSource([](bool system, bool performance) {
            return std::string(system ? kFirst : "") + (performance ? kSecond : "");
        });
        VylActivity::setCurrent(report);
        // A frame of 0 s runs before each test.
        frame(0.0);
    }
    void TearDown() override
    {
        // Tear-down clears the activity before releasing the report, and unsets the camera before
        // releasing its object.
        VylActivity::setCurrent(nullptr);
        VylObject::releaseObject(report);
        VylCamera::releaseCurrent();
        VylObject::releaseObject(camera);
        VylMatrixStack::releaseCurrent();
        VylResourceManager::setShared(nullptr);
        delete manager;
        VylFileUtils::setDataDirectory(nullptr);
    }

    void frame(double dt) { report->frame(dt); }

    // Sends a key-up of the save key with the character 's' and returns the report's answer, which
    // is 1 when the key was handled.
    int32_t pressS()
    {
        VylKeyState key(Report::kKeySave, 0, 's', false);
        return report->keyUp(&key);
    }

    // The saved file holds both sections with a line of 16 dashes between them and a closing
    // newline.
    std::string whole() const { return std::string(kFirst) + "\n----------------\n\n" + kSecond + "\n"; }

    FakeHost host;
    GLContext gl{640, 360};
    TempRoots roots;
    ResourcesManager* manager = nullptr;
    VylCamera* camera = nullptr;
    Report* report = nullptr;
};

}  // namespace

TEST_F(ReportScreen, TheFirstColumnTypesThenTheDividerFadesInAndTheSecondColumnTypes)
{
    const size_t first = std::string(kFirst).size();
    const size_t second = std::string(kSecond).size();
    frame(0.5);
    // At 50 characters a second, 0.5 s shows the first 25 characters of kFirst.
    EXPECT_EQ(shownText(report->column(0)), std::string(kFirst).substr(0, 25));
    EXPECT_EQ(shownText(report->column(1)), "");
    // The first column is complete after first / 50 s; the next frame starts
    // the second from nothing.
    frame(double(first) * 0.02 - 0.5 + 0.01);
    EXPECT_EQ(report->column(0)->shown(), first);
    EXPECT_EQ(report->column(1)->shown(), 0u);
    frame(0.2);
    // 0.2 s of typing at 50 characters a second gives 10 characters.
    EXPECT_EQ(report->column(1)->shown(), 10u);
    frame(1.5);
    // The divider is still fading in, at about alpha 0.14 here, on its way to 0.25.
    EXPECT_NEAR(report->divider()->drawStyle()->colorAt(VylDrawStyle::ColorMain)->alpha(), 0.14f, 0.02f);
    frame(double(second) * 0.02);
    EXPECT_EQ(shownText(report->column(1)), kSecond);
    frame(2.0);
    EXPECT_FLOAT_EQ(report->divider()->drawStyle()->colorAt(VylDrawStyle::ColorMain)->alpha(), 0.25f);
    // Once both columns are complete, the typing timer has been removed from the update manager.
    EXPECT_EQ(report->updateManager(false)->activeCount(), 0u) << "the typing timer is gone";

    unsigned char rgba[4];
    // Pixel (5,180) is plain screen background, while (5,3) lies in the hint line's band near the
    // edge.
    gl.pixel(5, 180, rgba);
    EXPECT_EQ(rgba[0], 0);
    EXPECT_EQ(rgba[1], 38) << "the dark green screen";
    gl.pixel(5, 3, rgba);
    EXPECT_EQ(rgba[1], 26) << "the hint line's band";
}

TEST_F(ReportScreen, SSavesTheWholeReportWhileTyping)
{
    frame(0.5);
    // The fake host will accept the requester and return the preferences folder and the name
    // saved.txt.
    host.fileAnswer = true;
    host.chosenDrawer = roots.preferences.path();
    host.chosenFile = "saved.txt";
    EXPECT_EQ(pressS(), 1);
    EXPECT_EQ(host.requestTitle, "Select the report file path");
    EXPECT_EQ(host.requestInitial, "|report.txt") << "no drawer, the default name";
    // A save made while the text is still typing writes the whole report, not just the part shown
    // so far.
    EXPECT_EQ(roots.preferences.read("saved.txt"), whole());
    EXPECT_EQ(shownText(report->hint()), "report saved to " + roots.preferences.file("saved.txt"));

    // A folder that does not exist: nothing written, and the hint says so.
    host.chosenDrawer = roots.preferences.file("missing/");
    EXPECT_EQ(pressS(), 1);
    EXPECT_EQ(shownText(report->hint()), "cannot save the report to " + roots.preferences.file("missing/saved.txt"));
    // Any other key is not handled and answers 0.
    VylKeyState other(100, 0, 'd', false);
    EXPECT_EQ(report->keyUp(&other), 0);
}

TEST_F(ReportScreen, ACancelledRequesterSavesUnderTheDefaultNameInTheCurrentFolder)
{
    char previous[PATH_MAX] = {};
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    // The working directory moves to the preferences folder so that the default name lands there.
    // It is restored right after the key press.
    ASSERT_EQ(chdir(roots.preferences.path().c_str()), 0);
    host.fileAnswer = false;
    pressS();
    ASSERT_EQ(chdir(previous), 0);
    EXPECT_EQ(roots.preferences.read("report.txt"), whole());
    // The requester was asked once, and its cancel still led to a save.
    EXPECT_EQ(host.fileRequests, 1);
}

TEST(ReportSaveTest, AnswersWhetherTheFileWasWritten)
{
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    ASSERT_TRUE(folder.write("old.txt", "an older and longer report"));
    // Each case gives a path, whether to pass null instead of it, and the expected answer.
    struct Case {
        std::string path;
        bool nullPath;
        int32_t answer;
    } cases[] = {
        {"", true, Report::NoPath},
        {"", false, Report::NoPath},
        {folder.file("missing/report.txt"), false, Report::NotOpened},
        {folder.file("old.txt"), false, Report::Written},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A null path and an empty path both answer NoPath. A path in a missing folder answers
        // NotOpened, and an existing file is overwritten and answers Written.
        EXPECT_EQ(Report::saveToFile(c.nullPath ? nullptr : c.path.c_str(), "report\n"), c.answer);
    }
    // The older and longer content is gone entirely, not just overwritten at its start.
    EXPECT_EQ(folder.read("old.txt"), "report\n");
    {
        // A 4-byte file size limit makes the longer write fail. Leaving the scope lifts the limit.
        FileSizeLimit limit(4);
        ASSERT_TRUE(limit.ok());
        EXPECT_EQ(Report::saveToFile(folder.file("old.txt").c_str(), "a report longer than the limit\n"),
                  Report::WriteFailed);
    }
    EXPECT_EQ(folder.read("old.txt"), "report\n") << "a failed save leaves the old file";
}
