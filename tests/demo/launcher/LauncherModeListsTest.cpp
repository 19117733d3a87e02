/*
 * Tests LauncherModeLists on a FakeHost: which screen modes are listed, how window sizes step down
 * by 80 pixels from the widest mode or the desktop, how a stored screen mode and window size snap
 * to listed entries, and that choosing an entry stores it while an index past the end changes
 * nothing. Preferences come from a JSON file in a temporary "ENVARC:", so they start unmodified
 * and any change marks them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/VylFileUtils.h"
#include "demo/AppPreferences.h"
#include "demo/launcher/LauncherModeLists.h"
#include "support/FakeHost.h"
#include "support/TempFolder.h"

namespace {

// Preferences read from a saved file (so nothing is marked modified yet)
// on a fake machine with a 1920 x 1080 desktop.
class LauncherModeListsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(roots.ok());
        VylFileUtils::setPreferencesDirectory("ENVARC:");
    }
    void TearDown() override
    {
        AppPreferences::releaseShared();
        VylFileUtils::setPreferencesDirectory(nullptr);
    }

    AppPreferences* preferences(const std::string& keys)
    {
        // The given keys go inside the "preferences" object.
        EXPECT_TRUE(roots.preferences.write("vylane_morvandyle.vpf", "{\"preferences\":{" + keys + "}}"));
        AppPreferences* prefs = AppPreferences::createShared();
        EXPECT_FALSE(prefs->isModified());
        return prefs;
    }

    FakeHost host;
    TempRoots roots;
};

}  // namespace

TEST_F(LauncherModeListsTest, ModesOfSixteenBitsAndWideAspectAreListedAndSizesShrinkByEightyPixels)
{
    // Only 1280 × 720 × 32, 1920 × 1080 × 24, 1024 × 768 × 16 and 1920 × 1200 × 32 are listed; the
    // 8-bit 800 × 600, the portrait 1080 × 1920 and the 3840 × 1080 are dropped.
    host.modes = {fakeMode(1280, 720, 32), fakeMode(1920, 1080, 24), fakeMode(1024, 768, 16), fakeMode(800, 600, 8),
                  fakeMode(1080, 1920, 32), fakeMode(3840, 1080, 32), fakeMode(1920, 1200, 32)};
    LauncherModeLists lists;
    lists.build(nullptr);

    std::vector<std::string> modes;
    for (uint32_t i = 0; i < lists.modes().size(); ++i) {
        modes.push_back(lists.modeText(i));
    }
    EXPECT_EQ(modes, (std::vector<std::string>{"1280 x 720 x 32", "1920 x 1080 x 24", "1024 x 768 x 16",
                                               "1920 x 1200 x 32"}));
    // The widest mode, the taller of equally wide ones, gives 1920 x 1080.
    ASSERT_EQ(lists.sizes().size(), 21u);
    // Percentages are truncated: 1840 / 1920 is 95.8, shown as 95%, and 320 / 1920 is 16.7, shown
    // as 16%.
    EXPECT_EQ(lists.sizeText(0), "1920 x 1080 (100%)");
    EXPECT_EQ(lists.sizeText(1), "1840 x 1035 (95%)");
    EXPECT_EQ(lists.sizeText(2), "1760 x 990 (91%)");
    EXPECT_EQ(lists.sizeText(20), "320 x 180 (16%)");
    // An index past the end gives empty text.
    EXPECT_EQ(lists.sizeText(21), "");
    EXPECT_EQ(lists.modeText(4), "");
}

TEST_F(LauncherModeListsTest, AModeWithoutDepthReadsAsItsSize)
{
    LauncherModeLists lists;
    // With depth 0 the text leaves out the depth; the sizes start from the wider mode, 1366 × 768.
    lists.build({VylDisplayMode(1366, 768, 0, 7), VylDisplayMode(1024, 768, 32, 8)}, nullptr, nullptr);
    EXPECT_EQ(lists.modeText(0), "1366 x 768");
    EXPECT_EQ(lists.modeText(1), "1024 x 768 x 32");
    EXPECT_EQ(lists.sizeText(0), "1366 x 768 (100%)");
}

TEST_F(LauncherModeListsTest, StoredModeAndWindowSizeSnapToListedOnes)
{
    host.modes = {fakeMode(1920, 1080, 24), fakeMode(1280, 720, 24)};
    const uint32_t smallId = host.modes[1].id;
    struct Case {
        const char* keys;
        uint16_t screenWidth, screenHeight;
        uint32_t modeId;
        uint16_t windowWidth, windowHeight;
        bool modified;
    } cases[] = {
        // Listed: nothing changes, nothing is marked.
        {"\"screen_size\":[1280,720],\"window_size\":[1040,585]", 1280, 720, smallId, 1040, 585, false},
        // Not listed: the nearest in area.
        {"\"screen_size\":[1300,700],\"window_size\":[1000,600]", 1280, 720, smallId, 1040, 585, true},
        // No id: the mode of that size gives its id.
        {"\"screen_size\":[1280,720],\"screen_mode_id\":0,\"window_size\":[960,540]", 1280, 720, smallId, 960,
         540, true},
    };
    // Where the file names no id, the preferences hold the small mode's.
    for (const Case& c : cases) {
        // Where the file names no id, the small mode's id is stored and saved, so the only change
        // left is the snapping.
        AppPreferences* prefs = preferences(c.keys);
        if (std::string(c.keys).find("screen_mode_id") == std::string::npos) {
            prefs->setScreenModeId(smallId);
            prefs->save();
        }
        ASSERT_FALSE(prefs->isModified());
        LauncherModeLists lists;
        lists.build(prefs);
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(prefs->screenSize().width(), c.screenWidth);
        EXPECT_EQ(prefs->screenSize().height(), c.screenHeight);
        EXPECT_EQ(prefs->screenModeId(), c.modeId);
        EXPECT_EQ(prefs->windowSize().width(), c.windowWidth);
        EXPECT_EQ(prefs->windowSize().height(), c.windowHeight);
        EXPECT_EQ(prefs->isModified(), c.modified);
        AppPreferences::releaseShared();
    }
}

TEST_F(LauncherModeListsTest, WithoutModesTheWindowSizesFollowTheDesktop)
{
    host.modes = {fakeMode(800, 600, 8)};
    // The only host mode is 8-bit, so nothing is listed and the sizes come from the desktop:
    // widths 1366 − 80k down to 326, 14 entries.
    host.desktop = host::ModeInfo{host::modeIdFor(1366, 768), 1366, 768, 24};
    AppPreferences* prefs = preferences("\"window_size\":[683,384],\"fullscreen\":false");
    LauncherModeLists lists;
    lists.build(prefs);
    EXPECT_TRUE(lists.modes().empty());
    ASSERT_EQ(lists.sizes().size(), 14u);
    EXPECT_EQ(lists.sizeText(0), "1366 x 768 (100%)");
    // Area 683 × 384 = 262272; 646 × 363 = 234498 is 27774 away, closer than 726 × 408 = 296208.
    EXPECT_EQ(prefs->windowSize().width(), 646) << "683 x 384 is not listed; 646 x 363 is nearest";
    EXPECT_FALSE(lists.selectScreenMode(prefs, 0));

    // Without a desktop either, the stored screen size gives them; a size
    // narrower than 320 pixels gives none and changes nothing.
    lists.build({}, nullptr, prefs);
    EXPECT_EQ(lists.sizes().size(), 14u);
    // A width of 300 is below the 320 floor, so the next build lists no sizes and leaves the
    // window size alone.
    prefs->setScreenSize(300, 200);
    prefs->save();
    lists.build({}, nullptr, prefs);
    EXPECT_TRUE(lists.sizes().empty());
    EXPECT_EQ(prefs->windowSize().width(), 646);
    EXPECT_FALSE(lists.selectWindowSize(prefs, 0));
}

TEST_F(LauncherModeListsTest, ChoosingAnEntryStoresItAndAnIndexPastTheEndChangesNothing)
{
    host.modes = {fakeMode(1920, 1080, 24), fakeMode(1280, 720, 32)};
    AppPreferences* prefs = preferences("\"screen_size\":[1920,1080],\"window_size\":[960,540]");
    LauncherModeLists lists;
    lists.build(prefs);
    prefs->save();
    // There are two modes and 21 sizes, so both indices are one past the end.
    EXPECT_FALSE(lists.selectScreenMode(prefs, 2));
    EXPECT_FALSE(lists.selectWindowSize(prefs, 21));
    EXPECT_FALSE(prefs->isModified());

    EXPECT_TRUE(lists.selectScreenMode(prefs, 1));
    EXPECT_TRUE(lists.selectWindowSize(prefs, 3));
    EXPECT_EQ(prefs->screenModeId(), host.modes[1].id);
    EXPECT_EQ(prefs->screenSize().width(), 1280);
    // Entry 3 is 1920 − 3 × 80 = 1680 wide and 1680 × 9 / 16 = 945 high: the sizes still come from
    // the widest mode, not the chosen 1280 × 720.
    EXPECT_EQ(prefs->windowSize().width(), 1680);
    EXPECT_EQ(prefs->windowSize().height(), 945);
    EXPECT_TRUE(prefs->isModified());

    // The next start finds the same mode again by its id.
    prefs->save();
    LauncherModeLists again;
    again.build(prefs);
    EXPECT_EQ(prefs->screenModeId(), host.modes[1].id);
    EXPECT_FALSE(prefs->isModified());
}
