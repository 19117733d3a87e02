/*
 * Tests the application preferences: the defaults drawn from the host desktop, the command-line
 * options parsed before the show starts, and the JSON preferences file a run reads and writes.
 * FakeHost supplies the desktop mode, and TempRoots supplies the folders behind "ENVARC:" and
 * "PROGDIR:". run() follows a program start: the shared preferences are created and parse the
 * options, and unless parsing answers 1 for help, the show starts, stops and saves. writeSaved and
 * saved write and read the file directly, so each test can set up a previous run and check what
 * this one left.
 */
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/VylFileUtils.h"
#include "demo/AppPreferences.h"
#include "demo/Application.h"
#include "support/FakeHost.h"
#include "support/TempFolder.h"

namespace {

// The default preferences file, which saved() reads unless given another name; the constructors
// below open it under "ENVARC:".
const char* const fileName = "vylane_morvandyle.vpf";

// Preferences in a temporary "ENVARC:" on a fake 1920 x 1080 desktop.
class AppPreferencesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(roots.ok());
        // Files named with "ENVARC:" go to the temporary preferences folder.
        VylFileUtils::setPreferencesDirectory("ENVARC:");
        // No show data: the show's start stops short of anything drawn.
        VylFileUtils::setDataDirectory("PROGDIR:");
    }
    void TearDown() override
    {
        // Releases the shared preferences and restores the directories, so a failing test leaves
        // no state for the next.
        AppPreferences::releaseShared();
        VylFileUtils::setPreferencesDirectory(nullptr);
        VylFileUtils::setDataDirectory(nullptr);
        Application::clearStartFailure();
    }

    // One run of the program up to the show's start: the preferences are
    // created and handed the options; unless the help ended the run, the show
    // records the version and the first start and saves when changed.
    // Answers what parseArguments answered; the printed help goes to `help`.
    int32_t run(const std::vector<std::string>& args, std::string* help = nullptr)
    {
        AppPreferences* prefs = AppPreferences::createShared();
        EXPECT_NE(prefs, nullptr);
        // Standard output is captured so the printed help can be compared exactly.
        testing::internal::CaptureStdout();
        const int32_t result = prefs->parseArguments(&args);
        const std::string printed = testing::internal::GetCapturedStdout();
        if (help) {
            *help = printed;
        }
        // Only 0 lets the show start; help answers 1 and skips it, so nothing is saved.
        if (result == 0) {
            Application show;
            show.start(args);
            show.stop();
        }
        AppPreferences::releaseShared();
        return result;
    }

    // A file as a previous run with "save settings" would have left it.
    void writeSaved(const std::string& name, const std::string& preferences)
    {
        // Writes the header and wraps the given members in a preferences object; an empty string
        // gives an empty object.
        ASSERT_TRUE(roots.preferences.write(name, "{\"vyl_info\":{\"data_type\":\"VYLPRF\",\"version\":\"2.0\"},"
                                                  "\"preferences\":{" + preferences + "}}"));
    }

    // A member of the saved "preferences" object, printed unformatted ("" when absent).
    std::string saved(const std::string& key, const std::string& name = fileName)
    {
        bool found = false;
        const std::string text = roots.preferences.read(name, &found);
        if (!found) {
            // Tells a missing file apart from a missing member, which gives "".
            return "<no file>";
        }
        cJSON* document = cJSON_Parse(text.c_str());
        // cJSON_GetObjectItem returns null for a null object, so a document that does not parse or
        // has no preferences also yields "".
        const cJSON* item = cJSON_GetObjectItem(cJSON_GetObjectItem(document, "preferences"), key.c_str());
        char* printed = item ? cJSON_PrintUnformatted(item) : nullptr;
        const std::string value = printed ? printed : "";
        cJSON_free(printed);
        cJSON_Delete(document);
        return value;
    }

    FakeHost host;
    TempRoots roots;
};

}  // namespace

TEST_F(AppPreferencesTest, DefaultsFollowTheDesktop)
{
    struct Case {
        bool desktop;
        uint16_t width;
        uint16_t height;
        uint8_t depth;
        uint16_t screenWidth, screenHeight, windowWidth, windowHeight;
        uint8_t screenDepth;
    } cases[] = {
        {true, 1920, 1080, 24, 1920, 1080, 960, 540, 24},
        {true, 1366, 768, 8, 1366, 768, 683, 384, 32},
        {false, 0, 0, 0, 800, 450, 400, 225, 32},
    };
    for (const Case& c : cases) {
        host.hasDesktop = c.desktop;
        host.desktop = host::ModeInfo{host::modeIdFor(c.width, c.height), c.width, c.height, c.depth};
        host.modes = {host.desktop};
        // No such file exists, so only the defaults are seen.
        VylRef<AppPreferences> prefs(new AppPreferences("ENVARC:none.vpf"));
        EXPECT_EQ(prefs->screenSize().width(), c.screenWidth);
        EXPECT_EQ(prefs->screenSize().height(), c.screenHeight);
        EXPECT_EQ(prefs->windowSize().width(), c.windowWidth);
        EXPECT_EQ(prefs->windowSize().height(), c.windowHeight);
        EXPECT_EQ(prefs->screenDepth(), c.screenDepth);
        EXPECT_EQ(prefs->screenModeId(), c.desktop ? host.desktop.id : 0u);
        EXPECT_EQ(prefs->sfxVolume(), 100);
        EXPECT_EQ(prefs->soundMode(), 1);
        EXPECT_STREQ(prefs->language(), "en");
        EXPECT_STREQ(prefs->lastVersion(), "2.1.0");
        EXPECT_TRUE(prefs->isFirstStart());
        EXPECT_TRUE(prefs->isFullscreen());
        EXPECT_TRUE(prefs->isReportEnabled());
        EXPECT_TRUE(prefs->isLauncherEnabled());
        EXPECT_FALSE(prefs->isFpsCounterEnabled());
        EXPECT_TRUE(prefs->isReadOnly()) << "no file: a first run";
    }
}

TEST_F(AppPreferencesTest, AFirstRunWritesNothing)
{
    EXPECT_EQ(run({"-window", "-sfxvolume", "50"}), 0);
    // With no saved file the preferences stay read-only, so nothing is written whatever the
    // options.
    EXPECT_EQ(roots.preferences.listing(), "");
}

TEST_F(AppPreferencesTest, EveryFormOfHelpPrintsItAndWritesNothing)
{
    writeSaved(fileName, "\"launcher\":false");
    const std::string before = roots.preferences.read(fileName);
    // Help is matched without regard to case; the options around it still do not lead to a save.
    for (const char* option : {"-help", "-h", "?", "-HELP", "-Help"}) {
        std::string help;
        EXPECT_EQ(run({"-window", option, "-sfxvolume", "3"}, &help), 1) << option;
        EXPECT_EQ(help, AppPreferences::helpText());
        EXPECT_EQ(roots.preferences.read(fileName), before) << option;
    }
}

TEST_F(AppPreferencesTest, TheHelpTextIsTheProgramsOwn)
{
    const std::string help = AppPreferences::helpText();
    // rfind at position 0 matches only at the start, so the banner must be the first line.
    EXPECT_EQ(help.rfind("Morvandyle ver. 2.1.0 (Sep 15 2023)\n", 0), 0u) << help;
    EXPECT_NE(help.find("\ncontact: "), std::string::npos);
    EXPECT_NE(help.find("\nApplication parameters: \n-help, -h - this help\n"), std::string::npos);
    EXPECT_NE(help.find("-sfxvolume <value> - volume level of sound effects (value from 0 to 100)\n"),
              std::string::npos);
    EXPECT_NE(help.find("-launcher <value> - 0 = disable, 1 = enable lanuncher with the application options\n"),
              std::string::npos);
    const std::string end = "\n-report - enable report at the end of demo\n\n";
    // The report line must close the text, followed by one empty line.
    EXPECT_EQ(help.substr(help.size() - end.size()), end);
}

TEST_F(AppPreferencesTest, CommandLinesAndTheFileTheyLeave)
{
    struct Case {
        std::vector<std::string> args;
        const char* key;
        const char* value;
    } cases[] = {
        {{}, "first_app_start", "false"},
        {{}, "last_app_version", "\"2.1.0\""},
        {{"-sfxvolume", "150"}, "sfx_volume", "100"},
        {{"-musicvolume", "-5"}, "music_volume", "0"},
        {{"-sfxvolume", "42abc"}, "sfx_volume", "42"},
        {{"-sfxvolume", "loud"}, "sfx_volume", "0"},
        {{"-sound", "9"}, "sound", "2"},
        {{"-window", "-width", "640", "-height", "360"}, "window_size", "[640,360]"},
        {{"-width", "640", "-height", "360", "-window"}, "window_size", "[640,360]"},
        {{"-width", "1280", "-height", "720", "-SCREEN"}, "screen_size", "[1280,720]"},
        {{"-width", "640", "-width", "800", "-window"}, "window_size", "[800,540]"},
        {{"-window", "-width", "0"}, "window_size", "[960,540]"},
        {{"-window", "-width", "70000"}, "window_size", "[960,540]"},
        {{"-depth", "16"}, "screen_depth", "16"},
        {{"-depth", "64"}, "screen_depth", "24"},
        {{"-screenmodeid", "4294967295"}, "screen_mode_id", "4294967295"},
        {{"-screenmodeid", "-1"}, "screen_mode_id", "4294967295"},
        {{"-window"}, "fullscreen", "false"},
        {{"-launcher", "0"}, "launcher", "false"},
        {{"-noloop"}, "looped_end_scroller", "false"},
        {{"-fps"}, "fps_counter", "true"},
        {{"-language", "PL"}, "language_code", "\"PL\""},
        {{"-window", "-sfxvolume"}, "fullscreen", "false"},
        {{"-config"}, "sfx_volume", "100"},
        {{"-unknown", "-report"}, "report", "true"},
    };
    // Each case rewrites the file first, so it sees only its own options. Volumes clamp (150 to
    // 100, -5 to 0), take their leading digits (42abc gives 42) or read as 0 ("loud"). Sizes go to
    // the window or screen by whether -window or -screen appears anywhere, in any case. A repeated
    // -width keeps the last, with height 540. Widths 0 and 70000 are ignored and depth 64 gives
    // 24. -1 becomes the 32-bit pattern 4294967295. A missing value, a bare -config or an unknown
    // option leaves the rest applied.
    for (const Case& c : cases) {
        writeSaved(fileName, "\"report\":false,\"screen_size\":[1920,1080],\"screen_depth\":24,"
                             "\"window_size\":[960,540],\"fullscreen\":true");
        std::string args;
        for (const std::string& a : c.args) {
            args += a + " ";
        }
        EXPECT_EQ(run(c.args), 0) << args;
        EXPECT_EQ(saved(c.key), c.value) << args;
    }
}

TEST_F(AppPreferencesTest, ConfigFileMissingInvalidOrValid)
{
    writeSaved(fileName, "\"sfx_volume\":10");

    // Missing: it becomes where the settings go.
    EXPECT_EQ(run({"-config", roots.preferences.file("new.vpf"), "-sfxvolume", "20"}), 0);
    EXPECT_EQ(saved("sfx_volume", "new.vpf"), "20");
    EXPECT_EQ(saved("sfx_volume"), "10") << "the default file is left alone";

    // Invalid: never overwritten; the default file takes the settings.
    ASSERT_TRUE(roots.preferences.write("broken.vpf", "{ not json"));
    EXPECT_EQ(run({"-config", roots.preferences.file("broken.vpf"), "-sfxvolume", "30"}), 0);
    // A file that cannot be parsed is left as it was, and the settings go to the default file.
    EXPECT_EQ(roots.preferences.read("broken.vpf"), "{ not json");
    EXPECT_EQ(saved("sfx_volume"), "30");

    // Valid: read after the default file, and written back there.
    writeSaved("other.vpf", "\"music_volume\":7,\"sfx_volume\":8");
    // -CONFIG matches regardless of case. The other file is read after the default file, so it
    // keeps its music_volume of 7, and its sfx_volume becomes 9.
    EXPECT_EQ(run({"-CONFIG", roots.preferences.file("other.vpf"), "-sfxvolume", "9"}), 0);
    EXPECT_EQ(saved("music_volume", "other.vpf"), "7");
    EXPECT_EQ(saved("sfx_volume", "other.vpf"), "9");
    EXPECT_EQ(saved("sfx_volume"), "30");
}

TEST_F(AppPreferencesTest, ValuesOfTheFileAreCheckedOneByOne)
{
    struct Case {
        const char* member;
        int32_t (*read)(const AppPreferences&);
        int32_t expected;
    } cases[] = {
        {"\"fullscreen\":1", [](const AppPreferences& p) { return int32_t(p.isFullscreen()); }, 0},
        {"\"fullscreen\":true", [](const AppPreferences& p) { return int32_t(p.isFullscreen()); }, 1},
        {"\"sound\":true", [](const AppPreferences& p) { return p.soundMode(); }, 1},
        {"\"sound\":\"2\"", [](const AppPreferences& p) { return p.soundMode(); }, 0},
        {"\"sound\":7", [](const AppPreferences& p) { return p.soundMode(); }, 2},
        {"\"music_volume\":250", [](const AppPreferences& p) { return p.musicVolume(); }, 100},
        {"\"sfx_volume\":-3", [](const AppPreferences& p) { return p.sfxVolume(); }, 0},
        {"\"sfx_volume\":\"50\"", [](const AppPreferences& p) { return p.sfxVolume(); }, 100},
        {"\"sfx_volume\":1e300", [](const AppPreferences& p) { return p.sfxVolume(); }, 100},
        {"\"window_size\":[0,70000]", [](const AppPreferences& p) { return int32_t(p.windowSize().width()); }, 960},
        {"\"window_size\":[0,70000]", [](const AppPreferences& p) { return int32_t(p.windowSize().height()); }, 540},
        {"\"window_size\":[\"a\",600]", [](const AppPreferences& p) { return int32_t(p.windowSize().height()); },
         600},
        {"\"window_size\":640", [](const AppPreferences& p) { return int32_t(p.windowSize().width()); }, 960},
        {"\"screen_depth\":0", [](const AppPreferences& p) { return int32_t(p.screenDepth()); }, 24},
        {"\"screen_depth\":33", [](const AppPreferences& p) { return int32_t(p.screenDepth()); }, 24},
        {"\"screen_depth\":16", [](const AppPreferences& p) { return int32_t(p.screenDepth()); }, 16},
        {"\"first_app_start\":1", [](const AppPreferences& p) { return int32_t(p.isFirstStart()); }, 0},
        {"\"launcher\":null", [](const AppPreferences& p) { return int32_t(p.isLauncherEnabled()); }, 0},
        // Mode ids as 32-bit patterns: -1 and 4294967295 both mean none.
        {"\"screen_mode_id\":-1", [](const AppPreferences& p) { return int32_t(p.screenModeId()); }, -1},
        {"\"screen_mode_id\":4294967295", [](const AppPreferences& p) { return int32_t(p.screenModeId()); }, -1},
        {"\"screen_mode_id\":65537", [](const AppPreferences& p) { return int32_t(p.screenModeId()); }, 65537},
    };
    // Each member is checked alone. Booleans count only as JSON true: 1 and null read as false.
    // Sound true reads as 1, the string "2" as 0, and 7 clamps to 2. Volumes clamp, and a string
    // volume keeps the default. Each size element is checked on its own, and a non-array size
    // keeps the default. Depths 0 and 33 give 24 while 16 is kept. Mode ids keep their 32-bit
    // pattern.
    for (const Case& c : cases) {
        writeSaved(fileName, c.member);
        VylRef<AppPreferences> prefs(new AppPreferences("ENVARC:vylane_morvandyle.vpf"));
        // A file with a preferences object makes the preferences writable.
        EXPECT_FALSE(prefs->isReadOnly()) << c.member;
        EXPECT_EQ(c.read(*prefs.get()), c.expected) << c.member;
    }
}

TEST_F(AppPreferencesTest, AFileWithoutPreferencesCountsAsNone)
{
    ASSERT_TRUE(roots.preferences.write(fileName, "{\"vyl_info\":{},\"settings\":{\"sfx_volume\":3}}"));
    VylRef<AppPreferences> prefs(new AppPreferences("ENVARC:vylane_morvandyle.vpf"));
    // Without a preferences member the file counts as no file: read-only, first start, defaults.
    EXPECT_TRUE(prefs->isReadOnly());
    EXPECT_TRUE(prefs->isFirstStart());
    EXPECT_EQ(prefs->sfxVolume(), 100);
}

TEST_F(AppPreferencesTest, SavedSettingsComeBackTheSame)
{
    VylRef<AppPreferences> prefs(new AppPreferences("ENVARC:vylane_morvandyle.vpf"));
    // No file exists yet, so read-only is turned off to let save write.
    prefs->setReadOnly(false);
    prefs->setScreenModeId(0xFFFFFFFFu);
    prefs->setSfxVolumeFactor(0.257f);
    prefs->setMusicVolumeFactor(3.0f);
    prefs->setLanguage("pl");
    prefs->setWindowSize(1024, 576);
    prefs->setFpsCounterEnabled(true);
    // 1 means the file was written.
    EXPECT_EQ(prefs->save(), 1);
    VylRef<AppPreferences> again(new AppPreferences("ENVARC:vylane_morvandyle.vpf"));
    EXPECT_EQ(again->screenModeId(), 0xFFFFFFFFu);
    // 0.257 × 100 = 25.7 is stored as 25, and 3.0 clamps to 100.
    EXPECT_EQ(again->sfxVolume(), 25);
    EXPECT_EQ(again->musicVolume(), 100);
    EXPECT_STREQ(again->language(), "pl");
    EXPECT_EQ(again->windowSize().width(), 1024);
    EXPECT_TRUE(again->isFpsCounterEnabled());
    // A freshly read file starts unmodified.
    EXPECT_FALSE(again->isModified());
    // The all-ones mode id is written as an unsigned number.
    EXPECT_EQ(saved("screen_mode_id"), "4294967295");
}

// Empty texts are never saved, so taking them would make the next run read
// other settings than this one used; an empty language names no string
// tables either.
TEST_F(AppPreferencesTest, EmptyTextsKeepTheLanguageAndVersion)
{
    writeSaved(fileName, "\"language_code\":\"\",\"last_app_version\":\"\"");
    VylRef<AppPreferences> prefs(new AppPreferences("ENVARC:vylane_morvandyle.vpf"));
    EXPECT_STREQ(prefs->language(), "en");
    EXPECT_STREQ(prefs->lastVersion(), "2.1.0");
    // An empty version is refused, answering 0.
    EXPECT_EQ(prefs->setLastVersion(""), 0);
    EXPECT_EQ(run({"-language", ""}), 0);
    // An empty -language leaves "en", which is what gets saved.
    EXPECT_EQ(saved("language_code"), "\"en\"");
}

TEST_F(AppPreferencesTest, SettersChangeAndMarkOnlyOnADifference)
{
    VylRef<AppPreferences> prefs(new AppPreferences("ENVARC:none.vpf"));
    prefs->save();  // read-only: nothing written, still modified
    ASSERT_TRUE(prefs->isModified());
    writeSaved(fileName, "");
    // An empty preferences object still gives a writable, unmodified set.
    VylRef<AppPreferences> loaded(new AppPreferences("ENVARC:vylane_morvandyle.vpf"));
    ASSERT_FALSE(loaded->isModified());
    loaded->setSfxVolume(100);
    loaded->setLanguage("en");
    loaded->setLastVersion("2.1.0");
    loaded->setWindowSize(960, 540);
    loaded->setFullscreen(true);
    // Each setter received the value already held, so nothing is marked.
    EXPECT_FALSE(loaded->isModified());
    // A different value answers 1 and marks the set modified.
    EXPECT_EQ(loaded->setLastVersion("2.2.0"), 1);
    EXPECT_TRUE(loaded->isModified());
    loaded->setSoundMode(-4);
    // A negative sound mode clamps to 0.
    EXPECT_EQ(loaded->soundMode(), 0);
}
