/*
 * Tests the show's resource groups: which resource ids each part state uses, how preloading and
 * releasing groups move each entry's use count, and how the music entry's kind follows the sound
 * mode. The fixture writes show data with the music and a chosen set of textures but no scene
 * files. It then makes a ResourcesManager loaded from that list the shared manager. A group array
 * starts with its id count, followed by the ids.
 */
#include <gtest/gtest.h>

#include "core/VylFileUtils.h"
#include "demo/AppPreferences.h"
#include "demo/resources/ResourcesManager.h"
#include "demo/resources/ShowResources.h"
#include "graphics3d/resources/VylResourceEntry.h"
#include "graphics3d/resources/VylResourceKind.h"
#include "graphics3d/textures/VylTexture.h"
#include "platform/VylAudioManager.h"
#include "demo/fixtures/ShowDataFixture.h"
#include "support/TempFolder.h"

namespace {

// Every texture of the groups present as a file, the scenes missing.
class ShowResourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(roots.ok());
        VylFileUtils::setDataDirectory("PROGDIR:");
        showfixture::Options data;
        data.music = true;
        // Only these texture ids get files, so the scene entries in the groups fail to load.
        data.textures = {9, 12, 14, 16, 18, 20, 21, 24, 27, 29, 30};
        ASSERT_TRUE(showfixture::write(roots.program, data));
        manager = new ResourcesManager();
        VylResourceManager::setShared(manager);
        ASSERT_EQ(manager->loadList(), VylResourceManager::ListLoaded);
    }
    void TearDown() override
    {
        VylResourceManager::setShared(nullptr);
        delete manager;
        VylFileUtils::setDataDirectory(nullptr);
    }

    // Use count of the entry with this id in the shared manager.
    int32_t uses(uint32_t id) const { return manager->entry(id)->useCount(); }

    TempRoots roots;
    ResourcesManager* manager = nullptr;
};

TEST_F(ShowResourcesTest, GroupsHoldEachResourceUntilItsLastPartEnds)
{
    manager->setSoundMode(1);
    // Mode 5 is set first so the test can check that preloadAll puts back the mode it found.
    VylTexture::setDefaultShareMode(5);
    ShowResources::preloadAll();
    EXPECT_EQ(VylTexture::defaultShareMode(), 5) << "the share mode is restored";

    // Ids 0 and 6 make up the preload group. The rest are the fixture's textures except 20 and 21.
    const uint32_t loaded[] = {0, 6, 9, 12, 14, 16, 18, 24, 27, 29, 30};
    for (uint32_t id : loaded) {
        EXPECT_EQ(uses(id), 1) << id;
        EXPECT_NE(manager->entry(id)->object(), nullptr) << id;
    }
    // The overlays 20 and 21 are in the groups of states 8, 9 and 10, so each is held three times.
    for (uint32_t id : {20u, 21u}) {
        EXPECT_EQ(uses(id), 3) << id;
    }
    auto* overlay = static_cast<VylTexture*>(manager->entry(20)->object());
    EXPECT_FALSE(overlay->isUploaded()) << "read during the preload, uploaded by its part";
    EXPECT_NE(overlay->pixels(), nullptr);
    // None of ids 1 to 4 is in the preload group or in any part group.
    for (uint32_t id : {1u, 2u, 3u, 4u}) {
        EXPECT_EQ(uses(id), 0) << "the launcher's resources are not the show's: " << id;
        EXPECT_EQ(manager->entry(id)->object(), nullptr) << id;
    }
    for (uint32_t id : {7u, 10u, 17u}) {
        EXPECT_EQ(manager->entry(id)->object(), nullptr) << "a scene that does not load is not held: " << id;
    }

    // The pair of overlays serves parts 5 to 7.
    const struct {
        int32_t state;
        int32_t overlayUses;
    } ends[] = {{8, 2}, {9, 1}, {10, 0}};
    for (const auto& end : ends) {
        ShowResources::releasePart(end.state);
        EXPECT_EQ(uses(20), end.overlayUses) << end.state;
        EXPECT_EQ(uses(21), end.overlayUses) << end.state;
    }
    EXPECT_EQ(manager->entry(20)->object(), nullptr) << "destroyed after the last part that shows it";
    // Id 18 is only in state 8's group, so ending that state released it.
    EXPECT_EQ(uses(18), 0);
    EXPECT_EQ(uses(0), 1) << "the preload group stays to the end";

    // releaseAll drops the remaining uses, including the preload group's. A second call finds
    // nothing held, and the counts stay at 0.
    ShowResources::releaseAll();
    for (uint32_t id : loaded) {
        EXPECT_EQ(uses(id), 0) << id;
    }
    ShowResources::releaseAll();
    EXPECT_EQ(uses(0), 0) << "a second release changes nothing";
}

TEST_F(ShowResourcesTest, TheMusicFollowsTheSoundMode)
{
    const struct {
        int32_t mode;
        int32_t kind;
        bool loaded;
    } cases[] = {{1, VylResourceKind::Music, true}, {2, VylResourceKind::MusicStream, true},
                 {0, VylResourceKind::Music, false}};
    for (const auto& c : cases) {
        ResourcesManager own;
        ASSERT_EQ(own.loadList(), VylResourceManager::ListLoaded);
        own.setSoundMode(c.mode);
        // A group of one: its count 1 followed by the music id.
        const uint32_t group[] = {1, ShowResources::Music};
        own.preloadArray(group);
        const VylResourceEntry* music = own.entry(ShowResources::Music);
        // Mode 1 makes a Music entry and mode 2 a MusicStream entry. Mode 0 loads nothing and
        // holds no use.
        EXPECT_EQ(music->kind(), c.kind) << c.mode;
        EXPECT_EQ(music->object() != nullptr, c.loaded) << c.mode;
        EXPECT_EQ(music->useCount(), c.loaded ? 1 : 0) << c.mode;
        // Releasing the group returns the count to 0 before the local manager is destroyed.
        own.releaseArray(group);
    }
}

TEST(ShowResourceGroupsTest, PartGroupsByState)
{
    const struct {
        int32_t state;
        std::vector<uint32_t> ids;
    } cases[] = {
        {4, {7, 8, 9}},      {5, {10}},           {6, {11, 12}},          {7, {13, 14}},
        {8, {17, 18, 19, 20, 21}}, {9, {22, 20, 21}}, {10, {25, 20, 21}}, {11, {23, 24}},
        {12, {15, 16}},      {13, {26, 27}},      {14, {28}},             {15, {5, 29, 30}},
    };
    for (const auto& c : cases) {
        const uint32_t* group = ShowResources::partGroup(c.state);
        ASSERT_NE(group, nullptr) << c.state;
        // group[0] is the number of ids that follow it.
        EXPECT_EQ(std::vector<uint32_t>(group + 1, group + 1 + group[0]), c.ids) << c.state;
    }
    // States 3 and 16, just outside the range 4 to 15, have no group.
    EXPECT_EQ(ShowResources::partGroup(3), nullptr);
    EXPECT_EQ(ShowResources::partGroup(16), nullptr);
    const uint32_t* preload = ShowResources::preloadGroup();
    // The preload group holds two ids, 0 and 6.
    EXPECT_EQ(std::vector<uint32_t>(preload, preload + 3), (std::vector<uint32_t>{2, 0, 6}));
}

}  // namespace
