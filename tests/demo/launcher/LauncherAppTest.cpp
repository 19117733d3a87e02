/*
 * Drives LauncherApp frame by frame in a 600 × 320 offscreen GL context, using a fixture that
 * fakes the machine's screen modes and keeps data and preferences in temporary roots. The helpers
 * publish an advancing frame clock before each frame, click a view at its centre followed by one
 * frame, and send key codes. The tests cover the startup sequence and the layout, that each
 * control flips its preference without writing a file, the mode and window-size lists, how Return,
 * Escape and the buttons end the launcher and when they save, the timing of the picture
 * cross-fade, and the failure when the data is missing. TearDown stops any launcher before the
 * shared preferences are released and the directories cleared.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "core/VylDeviceInfo.h"
#include "core/VylFileUtils.h"
#include "core/VylFrameClock.h"
#include "core/VylKeyState.h"
#include "demo/AppPreferences.h"
#include "demo/LauncherApp.h"
#include "demo/fixtures/GeneratedData.h"
#include "demo/launcher/Launcher.h"
#include "math/VylPoint2I.h"
#include "support/FakeHost.h"
#include "support/GLContext.h"
#include "support/TempFolder.h"
#include "ui/controls/VylUIButton.h"
#include "ui/controls/VylUICheckBox.h"
#include "ui/controls/VylUICycleButton.h"
#include "ui/labels/VylUILabel.h"
#include "ui/text/VylStringU16.h"
#include "ui/views/VylUIBitmapImage.h"
#include "ui/views/VylUIScrollView.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "math/VylColor4F.h"

namespace {

// The preferences file inside the temporary "ENVARC:"; tests read it to see what was saved.
const char* const kPreferencesFile = "vylane_morvandyle.vpf";

// The launcher in a 600 x 320 offscreen context on a fake machine with two
// screen modes, reading the show's generated data, its preferences in a
// temporary "ENVARC:".
class LauncherRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        VYL_REQUIRE_GL(gl);
        ASSERT_TRUE(roots.ok());
        // Links the generated data into the program root; the missing-resources test removes this
        // "data" entry again.
        ASSERT_TRUE(generateddata::link(roots.program));
        // The first mode, 1920 × 1080 × 24, is the one the mode button first shows, and the
        // widest, so it sets the window-size list.
        host.modes = {fakeMode(1920, 1080, 24), fakeMode(1280, 720, 32)};
        VylFileUtils::setPreferencesDirectory("ENVARC:");
        VylFileUtils::setDataDirectory("PROGDIR:");
        // Matches the 600 × 320 context, so the layout figures below hold: the panel at x 300 and
        // a height of 320.
        VylDeviceInfo::instance()->setScreenSize(600.0f, 320.0f);
    }
    void TearDown() override
    {
        // Stops the launcher while the shared preferences still exist, then clears the
        // process-wide settings and the start failure so the next test starts fresh.
        finish();
        AppPreferences::releaseShared();
        VylFileUtils::setPreferencesDirectory(nullptr);
        VylFileUtils::setDataDirectory(nullptr);
        LauncherApp::clearStartFailure();
    }

    // Stops the launcher; the next start makes a new one.
    void finish()
    {
        // Does nothing when no launcher runs, so TearDown can call it after a test has already
        // finished.
        if (app) {
            app->stop();
            app.reset();
        }
    }

    int32_t frame(double dt = 0.02)
    {
        // The clock starts at 50 s and only moves forward; the fade test relies on large steps to
        // cross its thresholds.
        time += dt;
        VylFrameClock::publish(time);
        return app->frame();
    }

    // Started, with the screen built and laid out.
    Launcher* startScreen()
    {
        app = std::make_unique<LauncherApp>();
        EXPECT_EQ(app->start({}), 0);
        // In practice the third frame reaches Screen (blank, CreateScreen, Screen); one more frame
        // lays the screen out.
        for (int i = 0; i < 4 && app->state() != LauncherApp::Screen; ++i) {
            frame();
        }
        frame();
        return app->launcher();
    }

    void click(const VylUIView* view)
    {
        ASSERT_NE(view, nullptr);
        const VylPoint2F origin = view->absoluteOrigin();
        // The centre of the view's frame, measured from its absolute origin, truncated to whole
        // pixels.
        const VylPoint2I at(int32_t(origin.x() + view->frame().width() * 0.5f),
                            int32_t(origin.y() + view->frame().height() * 0.5f));
        app->mouseDown(0, at);
        app->mouseUp(0, at);
        // One frame lets the click take effect before the caller's checks.
        frame();
    }

    int32_t key(uint32_t code)
    {
        VylKeyState state(code, 0, uint16_t(code), false);
        // Returns keyDown's result; the tests expect 1 for codes 13 (Return) and 27 (Escape).
        return app->keyDown(&state);
    }

    static std::string text(const VylUILabel* label)
    {
        // A missing label or text reads as an empty string, so the comparisons still run.
        return label && label->text() ? label->text()->toText8(0) : std::string();
    }

    FakeHost host;
    GLContext gl{600, 320};
    TempRoots roots;
    std::unique_ptr<LauncherApp> app;
    double time = 50.0;
};

}  // namespace

TEST_F(LauncherRun, ABlankFrameThenTheScreenBuiltOnce)
{
    AppPreferences::createShared();
    app = std::make_unique<LauncherApp>();
    ASSERT_EQ(app->start({}), 0);
    // Frame results run 0 (blank), then 1 (the activity is built), and then 0 again once the
    // screen stands.
    EXPECT_EQ(frame(), 0) << "the blank frame";
    EXPECT_EQ(frame(), 1) << "state 1 builds the activity and draws nothing";
    EXPECT_EQ(app->state(), LauncherApp::CreateScreen);
    frame();
    ASSERT_EQ(app->state(), LauncherApp::Screen);
    Launcher* screen = app->launcher();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(frame(), 0);

    // The panel's colour beside the controls, the pictures on the left.
    unsigned char panel[4];
    // Two pixels right of the panel's left edge at x 300, at mid-height.
    gl.pixel(302, 160, panel);
    EXPECT_EQ(panel[0], 38);
    EXPECT_EQ(panel[1], 51);
    EXPECT_EQ(panel[2], 64);
    // START shows the theme's dark button, not the fill of its label's empty background.
    const VylPoint2F start = screen->startButton()->absoluteOrigin();
    unsigned char button[4];
    // The y coordinate is flipped against the 320-pixel height, with 6 pixels in from START's left
    // edge.
    gl.pixel(int(start.x()) + 6, 320 - int(start.y() + screen->startButton()->frame().height() * 0.5f), button);
    EXPECT_LT(button[0], 128);
    EXPECT_FLOAT_EQ(screen->topArea()->frame().width(), 300.0f);
    EXPECT_FLOAT_EQ(screen->panel()->frame().x(), 300.0f);
    EXPECT_FLOAT_EQ(screen->panel()->outerHeight(), 320.0f);
    EXPECT_FLOAT_EQ(screen->startButton()->frame().width(), screen->panel()->contentWidth() * 0.47f);
    // The column is centred and START and QUIT stand below it, QUIT on the right.
    const VylUIView* column[] = {screen->modeButton(), screen->displayButton(), screen->musicButton(),
                                 screen->fpsCounterBox(), screen->reportBox(), screen->loopedEndScrollerBox(),
                                 screen->saveSettingsBox()};
    // Each of the seven column controls starts below the previous one's outer bottom, allowing
    // half a pixel.
    for (size_t i = 1; i < 7; ++i) {
        EXPECT_GT(column[i]->y(), column[i - 1]->outerMaxY() - 0.5f) << i;
    }
    EXPECT_GE(screen->startButton()->y(), screen->saveSettingsBox()->outerMaxY());
    EXPECT_LE(screen->startButton()->outerMaxY(), screen->panel()->contentHeight() + 0.5f);
    EXPECT_NEAR(screen->quitButton()->outerMaxX(), screen->panel()->contentWidth(), 0.5f);

    EXPECT_EQ(text(screen->modeButton()->label()), "1920 x 1080 x 24") << "the desktop's mode, as listed";
    EXPECT_EQ(screen->screenModeList()->contentView()->subviewCount(), 2u);
    // Widths run from 1920 down to 320 in steps of 80: (1920 − 320) / 80 + 1 = 21 entries; entry 1
    // is 1840 wide and 1840 × 9 / 16 = 1035 high.
    EXPECT_EQ(screen->windowSizeList()->contentView()->subviewCount(), 21u);
    EXPECT_EQ(text(static_cast<VylUIButton*>(screen->windowSizeList()->contentView()->subviewAt(1))->label()),
              "1840 x 1035 (95%)");
    EXPECT_FALSE(screen->saveSettingsBox()->isChecked()) << "a first run is read-only";
    EXPECT_EQ(screen->start(false), 0);
    // Starting again leaves the list at 21 entries rather than adding to it.
    EXPECT_EQ(screen->windowSizeList()->contentView()->subviewCount(), 21u);
}

TEST_F(LauncherRun, EveryControlChangesItsPreference)
{
    AppPreferences* prefs = AppPreferences::createShared();
    Launcher* screen = startScreen();
    ASSERT_NE(screen, nullptr);
    // Each case pairs a control with a getter for the preference it drives and the value expected
    // before the click.
    struct Case {
        const char* name;
        VylUIView* control;
        bool (*value)(const AppPreferences*);
        bool before;
    } cases[] = {
        {"display", screen->displayButton(), [](const AppPreferences* p) { return p->isFullscreen(); }, true},
        {"music", screen->musicButton(), [](const AppPreferences* p) { return p->soundMode() == 1; }, true},
        {"fps counter", screen->fpsCounterBox(), [](const AppPreferences* p) { return p->isFpsCounterEnabled(); },
         false},
        {"report", screen->reportBox(), [](const AppPreferences* p) { return p->isReportEnabled(); }, true},
        {"looped end scroller", screen->loopedEndScrollerBox(),
         [](const AppPreferences* p) { return p->isLoopedEndScroller(); }, true},
        {"save settings", screen->saveSettingsBox(), [](const AppPreferences* p) { return !p->isReadOnly(); },
         false},
    };
    // The clicks build on each other: after "display" turns fullscreen off, the mode button shows
    // a window size, as checked below.
    for (const Case& c : cases) {
        EXPECT_EQ(c.value(prefs), c.before) << c.name;
        click(c.control);
        EXPECT_EQ(c.value(prefs), !c.before) << c.name;
    }
    // The music control is a cycle button; one click moves sound mode from 1 to 2, which is why
    // its "== 1" test flips.
    EXPECT_EQ(prefs->soundMode(), 2);
    EXPECT_EQ(screen->musicButton()->selectedIndex(), 2);
    // The display kind decides what the mode button shows and opens.
    EXPECT_EQ(text(screen->modeButton()->label()), "960 x 540");
    // Not even the save-settings box writes the file by itself.
    EXPECT_EQ(roots.preferences.listing(), "") << "the controls write no file";
}

TEST_F(LauncherRun, TheModeButtonOpensTheListOfTheDisplayKindAndAnEntryChoosesFromIt)
{
    AppPreferences* prefs = AppPreferences::createShared();
    Launcher* screen = startScreen();
    ASSERT_NE(screen, nullptr);
    // Fullscreen is on at first, so the mode button opens the screen-mode list.
    click(screen->modeButton());
    ASSERT_FALSE(screen->screenModeList()->isHidden());
    EXPECT_TRUE(screen->windowSizeList()->isHidden());
    // While it is open the other controls do not answer.
    click(screen->reportBox());
    EXPECT_TRUE(prefs->isReportEnabled());
    click(screen->modeButton());
    EXPECT_TRUE(screen->screenModeList()->isHidden()) << "closed again without a choice";
    click(screen->reportBox());
    EXPECT_FALSE(prefs->isReportEnabled());

    click(screen->modeButton());
    // Entry 1 is the host's second mode, 1280 × 720.
    click(screen->screenModeList()->contentView()->subviewAt(1));
    EXPECT_TRUE(screen->screenModeList()->isHidden());
    EXPECT_EQ(prefs->screenSize().width(), 1280);
    EXPECT_EQ(prefs->screenModeId(), host.modes[1].id);
    EXPECT_EQ(text(screen->modeButton()->label()), "1280 x 720 x 24") << "the depth stays the stored one";

    // Switching to a window makes the mode button open the window-size list instead.
    click(screen->displayButton());
    click(screen->modeButton());
    ASSERT_FALSE(screen->windowSizeList()->isHidden());
    EXPECT_TRUE(screen->screenModeList()->isHidden());
    click(screen->windowSizeList()->contentView()->subviewAt(2));
    // Entry 2 is 1920 − 2 × 80 = 1760 wide and 1760 × 9 / 16 = 990 high.
    EXPECT_EQ(prefs->windowSize().width(), 1760);
    EXPECT_EQ(prefs->windowSize().height(), 990);
    EXPECT_EQ(text(screen->modeButton()->label()), "1760 x 990");
    EXPECT_TRUE(screen->windowSizeList()->isHidden());
}

TEST_F(LauncherRun, ReturnStartsTheShowAndWritesThePreferencesOnlyWithSaveSettings)
{
    // Each pass builds fresh preferences and a fresh launcher, then stops and releases both at its
    // end.
    for (bool save : {false, true}) {
        SCOPED_TRACE(save);
        AppPreferences* prefs = AppPreferences::createShared();
        Launcher* screen = startScreen();
        ASSERT_NE(screen, nullptr);
        click(screen->displayButton());
        if (save) {
            click(screen->saveSettingsBox());
        }
        // Return reports 1; the next frame moves to StartShow and releases the screen, and the
        // frame after returns 2.
        EXPECT_EQ(key(13), 1);
        EXPECT_EQ(frame(), 1);
        EXPECT_EQ(app->state(), LauncherApp::StartShow);
        EXPECT_EQ(app->launcher(), nullptr) << "the screen is released first";
        EXPECT_EQ(frame(), 2);
        EXPECT_EQ(AppPreferences::shared(), prefs) << "the show reads the same preferences";
        EXPECT_FALSE(prefs->isFullscreen());
        const std::string saved = roots.preferences.read(kPreferencesFile);
        if (save) {
            // The saved text has a tab after the colon, so the search strings include it.
            EXPECT_NE(saved.find("\"fullscreen\":\tfalse"), std::string::npos) << saved;
        } else {
            EXPECT_EQ(roots.preferences.listing(), "");
        }
        app->stop();
        AppPreferences::releaseShared();
    }
}

TEST_F(LauncherRun, EscapeQuitsWithoutTheShowAndTheButtonsSaveWhenChanged)
{
    // With a stored file present, the report change below does reach the file when Escape quits.
    ASSERT_TRUE(roots.preferences.write(kPreferencesFile, "{\"preferences\":{\"report\":true}}"));
    AppPreferences::createShared();
    Launcher* screen = startScreen();
    ASSERT_NE(screen, nullptr);
    click(screen->reportBox());
    // Escape reports 1; one frame later the state is QuitProgram, and the following frame returns
    // 2.
    EXPECT_EQ(key(27), 1);
    frame();
    EXPECT_EQ(app->state(), LauncherApp::QuitProgram);
    EXPECT_EQ(frame(), 2);
    EXPECT_NE(roots.preferences.read(kPreferencesFile).find("\"report\":\tfalse"), std::string::npos);
    finish();

    // The two cases run in order on the same file: START saves the fps counter as true, so the
    // QUIT case loads true, and its click saves false.
    struct Button {
        VylUIButton* (Launcher::*button)() const;
        int32_t state;
        const char* fps;
    } buttons[] = {
        {&Launcher::startButton, LauncherApp::StartShow, "\"fps_counter\":\ttrue"},
        {&Launcher::quitButton, LauncherApp::QuitProgram, "\"fps_counter\":\tfalse"},
    };
    for (const Button& b : buttons) {
        AppPreferences::createShared();
        screen = startScreen();
        ASSERT_NE(screen, nullptr);
        click(screen->fpsCounterBox());
        // The click saves at once; the state saves again after the screen is gone.
        click((screen->*b.button)());
        EXPECT_NE(roots.preferences.read(kPreferencesFile).find(b.fps), std::string::npos);
        EXPECT_EQ(app->state(), b.state);
        // After either button, the next frame returns 2.
        EXPECT_EQ(frame(), 2);
        finish();
        AppPreferences::releaseShared();
    }
}

TEST_F(LauncherRun, TheSecondPictureFadesInAfterSixSecondsAndOutAgain)
{
    AppPreferences::createShared();
    Launcher* screen = startScreen();
    ASSERT_NE(screen, nullptr);
    auto alpha = [&]() { return screen->secondPicture()->imageStyle()->colorAt(VylDrawStyle::ColorMain)->alpha(); };
    EXPECT_TRUE(screen->secondPicture()->isHidden());
    // At 5.9 s the second picture is still hidden.
    frame(5.9);
    EXPECT_TRUE(screen->secondPicture()->isHidden());
    frame(0.2);
    // The steps cross 6 s; 1.5 s into the fade the alpha is near one half, and 1.7 s later it is 1
    // with the first picture hidden.
    frame(1.5);
    EXPECT_FALSE(screen->secondPicture()->isHidden());
    EXPECT_FALSE(screen->firstPicture()->isHidden());
    EXPECT_NEAR(alpha(), 0.5f, 0.1f);
    frame(1.6);
    frame(0.1);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    EXPECT_TRUE(screen->firstPicture()->isHidden()) << "hidden once the fade is over";
    // Six seconds on, the fade runs back: the first picture shows again, and at its end the second
    // is hidden with alpha 0.
    frame(6.0);
    frame(0.1);
    frame(1.5);
    EXPECT_FALSE(screen->firstPicture()->isHidden());
    EXPECT_NEAR(alpha(), 0.5f, 0.1f);
    frame(1.6);
    frame(0.1);
    EXPECT_TRUE(screen->secondPicture()->isHidden());
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
}

TEST_F(LauncherRun, WithoutTheResourcesListTheLauncherEndsNamingIt)
{
    // Removes the data link made in SetUp. start still returns 0 but records a failure naming the
    // resources list, and the next frame goes to QuitProgram.
    ASSERT_EQ(unlink(roots.program.file("data").c_str()), 0);
    AppPreferences::createShared();
    app = std::make_unique<LauncherApp>();
    EXPECT_EQ(app->start({}), 0);
    EXPECT_NE(LauncherApp::startFailure().find("data/res.vrs"), std::string::npos) << LauncherApp::startFailure();
    frame();
    EXPECT_EQ(app->state(), LauncherApp::QuitProgram);
    EXPECT_EQ(frame(), 2);
}
