#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/VylObject.h"
#include "core/VylProgress.h"
#include "graphics3d/VylCamera.h"
#include "graphics3d/resources/VylResourceEntry.h"
#include "graphics3d/resources/VylResourceKind.h"
#include "graphics3d/resources/VylResourceManager.h"
#include "graphics3d/scenes/VylScene3D.h"
#include "graphics3d/textures/VylTexture.h"
#include "tests/support/GLContext.h"
#include "tests/tools/showdata/ShowDataRoot.h"
#include "ui/text/VylFont.h"

namespace {

// The kind each of the show's 31 resources must have for the part that
// fetches it.
constexpr int32_t kKinds[VylResourceManager::kResourceCount] = {
    VylResourceKind::Font,    VylResourceKind::Font,      VylResourceKind::Font,    VylResourceKind::Font,
    VylResourceKind::Texture, VylResourceKind::Font,      VylResourceKind::Music,   VylResourceKind::Scene,
    VylResourceKind::Scene,   VylResourceKind::Texture,   VylResourceKind::Scene,   VylResourceKind::Scene,
    VylResourceKind::Texture, VylResourceKind::Scene,     VylResourceKind::Texture, VylResourceKind::Scene,
    VylResourceKind::Texture, VylResourceKind::Scene,     VylResourceKind::Texture, VylResourceKind::Particles,
    VylResourceKind::Texture, VylResourceKind::Texture,   VylResourceKind::Scene,   VylResourceKind::Scene,
    VylResourceKind::Texture, VylResourceKind::Scene,     VylResourceKind::Scene,   VylResourceKind::Texture,
    VylResourceKind::Scene,   VylResourceKind::Texture,   VylResourceKind::Texture,
};

class ShowResources : public ::testing::Test {
protected:
    void SetUp() override
    {
        VYL_REQUIRE_GL(gl_);
        ASSERT_EQ(manager_.loadList(), VylResourceManager::ListLoaded);
    }

    GLContext gl_;
    ShowDataRoot root_;
    VylResourceManager manager_;
};

// Every entry has the kind its part expects and loads (and uploads) through
// the resource manager, as the show's preload and the parts' fetches do.
TEST_F(ShowResources, EveryEntryHasItsKindAndLoads)
{
    for (uint32_t id = 0; id < VylResourceManager::kResourceCount; ++id) {
        VylResourceEntry* entry = manager_.entry(id);
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_EQ(entry->kind(), kKinds[id]) << id;
        VylRef<VylObject> object(manager_.getPrepared(id));
        EXPECT_NE(object.get(), nullptr) << "resource " << id << ": " << VylResourceManager::resourcePath(*entry);
    }
}

// Textures are power-of-two sized and no larger than 1024 on a side.
TEST_F(ShowResources, TexturesArePowerOfTwoSized)
{
    for (uint32_t id = 0; id < VylResourceManager::kResourceCount; ++id) {
        if (kKinds[id] != VylResourceKind::Texture) {
            continue;
        }
        VylRef<VylObject> object(manager_.get(id));
        auto* texture = static_cast<VylTexture*>(object.get());
        ASSERT_NE(texture, nullptr) << id;
        for (uint32_t side : {texture->width(), texture->height()}) {
            EXPECT_TRUE(side >= 1 && side <= 1024 && (side & (side - 1)) == 0) << "resource " << id << ": " << side;
        }
    }
}

// Every scene has the camera each part sets up by name, and a time that
// ends inside the part's window (the title switches scenes at the first
// one's end; no part's scene may wrap around and restart its actions).
TEST_F(ShowResources, ScenesHaveTheirCameraAndAFiniteTime)
{
    struct Window {
        uint32_t id;
        float seconds;
    };
    const Window windows[] = {{7, 63.5f}, {8, 64.0f},  {10, 20.0f}, {11, 36.5f}, {13, 25.8f}, {15, 18.0f},
                              {17, 32.0f}, {22, 37.5f}, {23, 37.0f}, {25, 17.2f}, {26, 36.5f}, {28, 18.3f}};
    for (const Window& window : windows) {
        VylRef<VylObject> object(manager_.get(window.id));
        auto* scene = static_cast<VylScene3D*>(object.get());
        ASSERT_NE(scene, nullptr) << window.id;
        EXPECT_NE(scene->cameraByName("camera_1"), nullptr) << window.id;
        const VylProgress* time = scene->timeProgress();
        ASSERT_NE(time, nullptr) << window.id;
        EXPECT_FALSE(time->isEndless()) << window.id;
        EXPECT_GT(time->length(), 0.0f) << window.id;
        // Lengths are whole milliseconds read into floats.
        EXPECT_LE(time->length(), window.seconds + 0.001f) << window.id;
    }
    // The title's second scene starts at the field of view its widening starts from.
    VylRef<VylObject> second(manager_.get(8));
    auto* scene = static_cast<VylScene3D*>(second.get());
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->cameraAt(0), nullptr);
    EXPECT_STREQ(scene->cameraAt(0)->name(), "camera_1");
    EXPECT_FLOAT_EQ(scene->cameraAt(0)->fov(), 28.0f);
}

// The fonts carry every character their texts use: printable ASCII for all,
// and the end scroller also the accented letters of its paragraphs.
TEST_F(ShowResources, FontsCoverTheirTexts)
{
    for (uint32_t id : {0u, 1u, 2u, 3u, 5u}) {
        VylRef<VylObject> object(manager_.get(id));
        auto* font = static_cast<VylFont*>(object.get());
        ASSERT_NE(font, nullptr) << id;
        EXPECT_GT(font->height(), 0) << id;
        for (uint16_t code = 32; code <= 126; ++code) {
            EXPECT_TRUE(font->hasChar(code) > 0) << "font " << id << " lacks " << code;
        }
    }
    VylRef<VylObject> object(manager_.get(5));
    auto* end = static_cast<VylFont*>(object.get());
    ASSERT_NE(end, nullptr);
    for (uint16_t code : {0xE9, 0xF3, 0xE8, 0xFC, 0xC9}) {
        EXPECT_TRUE(end->hasChar(code) > 0) << code;
    }
}

}  // namespace
