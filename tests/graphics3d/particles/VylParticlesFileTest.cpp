/*
 * Reads particle pools from JSON text and files, then checks what ends up in the pool and its
 * layers. It checks key interpolation on the layers that were read, the fallback for each
 * malformed key, the size limits, and the error codes of failed loads. Reading resets the pool
 * first: each case starts from the full smoke file and then reads its own text, so any value left
 * over from the smoke file would show. A round trip writes a pool, reads it into another pool and
 * compares the printed JSON. Texture names are looked up beside the file and then in the data
 * textures folder.
 */
#include <cjson/cJSON.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "core/VylFileUtils.h"
#include "core/VylParseUtils.h"
#include "graphics3d/images/VylTgaFile.h"
#include "graphics3d/particles/VylParticlesLayer.h"
#include "graphics3d/particles/VylParticlesPool.h"
#include "graphics3d/textures/VylTexture.h"
#include "support/JsonText.h"
#include "support/TempFolder.h"

namespace {

// The capitalised key is still read, because cJSON looks up object keys without regard to case.
// Value names such as sorting types must match exactly, as the capitals case shows.
const char* const kSmoke = R"({
  "vyl_info": {"data_type": "VYLPAR", "version": "2.0"},
  "MAX_NUM_PARTICLES": 64, "num_create_particles": 2, "life_time": 4, "sorting_type": "axis_z",
  "shape_type": "plane_xy", "particles_per_sec": 30, "update_freq": 50, "spread": 0.25,
  "locked_position_axis": "axis_y", "texture_frames_matrix": [4, 2],
  "locked_direction": {"spread": 0.1},
  "layer_1": {"blending": "alpha", "depth_test": false, "depth_mask": true,
              "color_keys_rgb": [1, 0, 0, 0, 1, 0, 0, 0, 1], "color_key_times": [0, 1, 4],
              "size_keys": [1, 2], "size_key_times": [0, 4],
              "texture_keys": [0, 3.9, 7], "texture_key_times": [0, 1, 2]},
  "layer_2": {"blending": "multiply", "disabled": true, "color_keys_alpha": [0.5], "color_key_times": [0]}
})";

// A pool outside the registry, read from JSON text.
class VylParticlesFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(roots.ok());
        // Built with false, which in this file's comments means a pool outside the registry.
        pool = new VylParticlesPool(false);
        savedMode_ = VylTexture::defaultShareMode();
        // No GL context here: textures are made without being uploaded.
        VylTexture::setDefaultShareMode(VylTexture::ShareShareable);
        // Paths in these tests start with PROGDIR:, which is expected to resolve to the program
        // root made by TempRoots.
        VylFileUtils::setDataDirectory("PROGDIR:");
    }
    void TearDown() override
    {
        VylObject::releaseObject(pool);
        VylTexture::setDefaultShareMode(savedMode_);
        // Restores the data directory setting cleared before the next test, as the texture share
        // mode is.
        VylFileUtils::setDataDirectory("");
    }

    int32_t read(const char* text, const char* path = nullptr)
    {
        cJSON* document = cJSON_Parse(text);
        EXPECT_NE(document, nullptr) << text;
        // The path is used only to find a texture named in the document.
        const int32_t result = pool->fromJSON(document, path);
        cJSON_Delete(document);
        return result;
    }

    std::string written(bool header = false) const
    {
        cJSON* document = pool->toJSON(header);
        std::string text = jsontext::print(document);
        cJSON_Delete(document);
        return text;
    }

    bool writeTexture(const std::string& path) const
    {
        // Four RGBA pixels, 4 bytes each, for a 2 × 2 image.
        const uint8_t pixels[4 * 4] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
        return VylTgaFile::writeImage(path.c_str(), 2, 2, 4, pixels, 0) == 0;
    }

    TempRoots roots;
    VylParticlesPool* pool = nullptr;

private:
    uint8_t savedMode_ = 0;
};

}  // namespace

TEST_F(VylParticlesFile, AFileSetsThePoolAndItsLayers)
{
    ASSERT_EQ(read(kSmoke), 0);
    EXPECT_EQ(pool->maxParticles(), 64);
    EXPECT_EQ(pool->createMultiplier(), 2);
    EXPECT_EQ(pool->lifeTime(), 4.0f);
    EXPECT_EQ(pool->sortingType(), VylParticlesPool::SortAxisZ);
    EXPECT_EQ(pool->shape(), VylParticlesPool::ShapePlaneXY);
    EXPECT_EQ(pool->particlesPerSecond(), 30.0f);
    EXPECT_EQ(pool->updateFrequency(), 50);
    // 50 updates a second gives 1 / 50 = 0.02 s between steps.
    EXPECT_FLOAT_EQ(pool->updateInterval(), 0.02f);
    EXPECT_EQ(pool->spread(), 0.25f);
    EXPECT_EQ(pool->lockedPositionAxis(), VylParticlesPool::AxisY);
    // A 4 × 2 grid gives 8 frames.
    EXPECT_EQ(pool->textureFrameCount(), 8);
    ASSERT_NE(pool->lockedDirection(), nullptr);
    EXPECT_EQ(pool->lockedDirection()->spread, 0.1f);
    // The file gives only the spread, so the lock time keeps its default of 0.75.
    EXPECT_EQ(pool->lockedDirection()->lockTime, 0.75f);
    EXPECT_EQ(pool->state(), VylParticlesPool::StateStopped);

    const VylParticlesLayer* first = pool->layer(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->blending(), VylBlending::Alpha);
    EXPECT_FALSE(first->depthTest());
    EXPECT_TRUE(first->depthMask());
    EXPECT_EQ(first->colorComponents(), 3);
    EXPECT_EQ(first->colorKeyCount(), 3);
    float rgba[4];
    first->colorAt(rgba, 0.5f);
    // At 0.5 s the colour is halfway between red at 0 and green at 1, so (0.5, 0.5, 0). RGB keys
    // give alpha 1.
    EXPECT_EQ(std::vector<float>(rgba, rgba + 4), (std::vector<float>{0.5f, 0.5f, 0.0f, 1.0f}));
    // At 2 s the size is halfway between 1 at 0 s and 2 at 4 s, so 1.5. At 1 s the texture key is
    // 3.9, which becomes frame 3.
    EXPECT_FLOAT_EQ(first->sizeAt(2.0f), 1.5f);
    EXPECT_EQ(first->textureFrameAt(1.0f), 3) << "frames are truncated";
    const VylParticlesLayer* second = pool->layer(1);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isDisabled());
    EXPECT_EQ(second->blending(), VylBlending::Multiply);
    second->colorAt(rgba, 0.0f);
    // Alpha-only keys leave RGB white and carry just the alpha.
    EXPECT_EQ(std::vector<float>(rgba, rgba + 4), (std::vector<float>{1.0f, 1.0f, 1.0f, 0.5f}));
}

TEST_F(VylParticlesFile, KeysOfTheWrongFormKeepTheResetValues)
{
    struct Case {
        const char* what;
        const char* text;
        bool (*holds)(const VylParticlesPool*);
    } cases[] = {
        {"no keys", "{}",
         [](const VylParticlesPool* p) {
             // An empty document returns the reset values: no capacity, life 3 s, 10 particles a
             // second, billboard shape and no layer.
             return p->maxParticles() == 0 && p->lifeTime() == 3.0f && p->layer(0) == nullptr &&
                    p->particlesPerSecond() == 10.0f && p->shape() == VylParticlesPool::ShapePlaneBillboard;
         }},
        {"update frequency 0", R"({"update_freq": 0})",
         [](const VylParticlesPool* p) { return p->updateFrequency() == 0 && p->updateInterval() > 1e30f; }},
        {"update frequency saturates", R"({"update_freq": 1e9})",
         [](const VylParticlesPool* p) { return p->updateFrequency() == 65535; }},
        {"sorting true", R"({"sorting_type": true})",
         [](const VylParticlesPool* p) { return p->sortingType() == VylParticlesPool::SortCameraDistance; }},
        {"sorting in capitals", R"({"sorting_type": "CAMERA_DISTANCE"})",
         [](const VylParticlesPool* p) { return p->sortingType() == VylParticlesPool::SortDisabled; }},
        {"unknown shape", R"({"shape_type": "cube"})",
         [](const VylParticlesPool* p) { return p->shape() == VylParticlesPool::ShapePoint; }},
        {"axis naming nothing", R"({"locked_position_axis": "axis_w"})",
         [](const VylParticlesPool* p) { return p->lockedPositionAxis() == VylParticlesPool::AxisNone; }},
        {"life 0", R"({"life_time": 0})", [](const VylParticlesPool* p) { return p->lifeTime() == 3.0f; }},
        {"negative life", R"({"life_time": -2})", [](const VylParticlesPool* p) { return p->lifeTime() == 3.0f; }},
        {"life as text", R"({"life_time": "5"})", [](const VylParticlesPool* p) { return p->lifeTime() == 3.0f; }},
        {"negative capacity", R"({"max_num_particles": -4})",
         [](const VylParticlesPool* p) { return p->maxParticles() == 0; }},
        {"grid of one number", R"({"texture_frames_matrix": [4]})",
         [](const VylParticlesPool* p) { return p->textureFrameCount() == 0; }},
        {"grid with text", R"({"texture_frames_matrix": [4, "2"]})",
         [](const VylParticlesPool* p) { return p->textureFrameCount() == 0; }},
        {"grid of 65536 frames", R"({"texture_frames_matrix": [256, 256]})",
         [](const VylParticlesPool* p) { return p->textureFrameCount() == 0; }},
        {"only the second layer", R"({"layer_2": {}})",
         [](const VylParticlesPool* p) { return p->layer(0) == nullptr && p->layer(1) != nullptr; }},
        {"layer that is no object", R"({"layer_1": [1]})", [](const VylParticlesPool* p) { return !p->layer(0); }},
        {"unknown blending", R"({"layer_1": {"blending": "custom"}})",
         [](const VylParticlesPool* p) { return p->layer(0)->blending() == VylBlending::Additive; }},
        {"six RGB values for three times", R"({"layer_1": {"color_keys_rgb": [1,1,1,0,0,0], "color_key_times": [0,1,2]}})",
         [](const VylParticlesPool* p) { return p->layer(0)->colorKeyCount() == 0; }},
        {"nine RGB values for three times",
         R"({"layer_1": {"color_keys_rgb": [1,1,1,0,0,0,1,0,1], "color_key_times": [0,1,2]}})",
         [](const VylParticlesPool* p) { return p->layer(0)->colorKeyCount() == 3; }},
        {"grey before RGB", R"({"layer_1": {"color_keys_rgb": [1,1,1], "color_keys_gray": [0.5], "color_key_times": [0]}})",
         [](const VylParticlesPool* p) { return p->layer(0)->colorComponents() == 1; }},
        {"size keys without times", R"({"layer_1": {"size_keys": [1, 2]}})",
         [](const VylParticlesPool* p) { return p->layer(0)->sizeKeyCount() == 0; }},
        {"size counts that differ", R"({"layer_1": {"size_keys": [1, 2], "size_key_times": [0]}})",
         [](const VylParticlesPool* p) { return p->layer(0)->sizeKeyCount() == 0; }},
        {"negative texture key", R"({"layer_1": {"texture_keys": [-3], "texture_key_times": [0]}})",
         [](const VylParticlesPool* p) { return p->layer(0)->textureFrameAt(0.0f) == 0; }},
    };
    for (const Case& c : cases) {
        // Reloads the full file before each case, so any value the case fails to reset is still
        // there to be caught.
        ASSERT_EQ(read(kSmoke), 0);
        EXPECT_EQ(read(c.text), 0) << c.what;
        // On a failure, the pool's JSON is printed to show what was actually read.
        EXPECT_TRUE(c.holds(pool)) << c.what << ": " << written();
    }
}

TEST_F(VylParticlesFile, KeyArraysLongerThanTheLayerCountsAreIgnored)
{
    std::string values;
    // 65536 keys is more than the layer counts allow, so the size arrays are dropped whole.
    for (int i = 0; i < 65536; ++i) {
        values += i ? ",1" : "1";
    }
    const std::string text = R"({"layer_1": {"size_keys": [)" + values + R"(], "size_key_times": [)" + values +
                             R"(], "texture_keys": [1], "texture_key_times": [0]}})";
    ASSERT_EQ(read(text.c_str()), 0);
    EXPECT_EQ(pool->layer(0)->sizeKeyCount(), 0);
    EXPECT_EQ(pool->layer(0)->textureKeyCount(), 1) << "the rest of the layer is read";
}

TEST_F(VylParticlesFile, WhatTheWriterWritesReadsBackTheSame)
{
    ASSERT_EQ(read(kSmoke), 0);
    const std::string first = written(true);
    cJSON* document = pool->toJSON(true);
    char type[16] = {};
    char version[16] = {};
    EXPECT_EQ(VylParseUtils::getDataType(document, type, sizeof type), 0);
    EXPECT_EQ(VylParseUtils::getVersion(document, version, sizeof version), 0);
    EXPECT_STREQ(type, "VYLPAR");
    EXPECT_STREQ(version, "2.0");
    cJSON_Delete(document);

    const std::string path = roots.program.file("copy.vpa");
    // The true flag writes the header, which the loaded copy then reproduces in its own output.
    ASSERT_EQ(pool->saveToFile(path.c_str(), true), 0);
    VylParticlesPool* other = new VylParticlesPool(false);
    EXPECT_EQ(other->loadFromFile(path.c_str()), 0);
    cJSON* again = other->toJSON(true);
    EXPECT_EQ(jsontext::print(again), first);
    cJSON_Delete(again);
    VylObject::releaseObject(other);
    // A null path returns -1. A missing folder returns -2.
    EXPECT_EQ(pool->saveToFile(nullptr, false), -1);
    EXPECT_EQ(pool->saveToFile(roots.program.file("no/folder/x.vpa").c_str(), false), -2);

    ASSERT_EQ(read(R"({"layer_2": {}})"), 0);
    EXPECT_NE(written().find("\"layer_2\""), std::string::npos);
    EXPECT_EQ(written().find("\"layer_1\""), std::string::npos);
    // An unlocked axis is written as false, not left out.
    EXPECT_NE(written().find("\"locked_position_axis\":false"), std::string::npos);
}

TEST_F(VylParticlesFile, BadFilesLeaveThePoolAsItWas)
{
    // A folder named like a file must fail to load with the missing-file code, -2.
    ASSERT_EQ(mkdir(roots.program.file("folder").c_str(), 0700), 0);
    ASSERT_TRUE(roots.program.write("broken.vpa", "{\"max_num_particles\": "));
    ASSERT_TRUE(roots.program.write("empty.vpa", ""));
    // A capacity of 2147483647 parses but is refused with -1, and the smoke values remain.
    ASSERT_TRUE(roots.program.write("huge.vpa", "{\"max_num_particles\": 2147483647, \"life_time\": 9}"));
    ASSERT_EQ(read(kSmoke), 0);
    struct Case {
        const char* path;
        int32_t result;
    } cases[] = {
        {nullptr, -1},
        {"PROGDIR:missing.vpa", -2},
        {"PROGDIR:folder", -2},
        {"PROGDIR:broken.vpa", -1},
        {"PROGDIR:empty.vpa", -1},
        {"PROGDIR:huge.vpa", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pool->loadFromFile(c.path), c.result) << (c.path ? c.path : "null");
        // Every failed load leaves the smoke file's values in place, unlike fromJSON, which resets
        // the pool before it reads.
        EXPECT_EQ(pool->maxParticles(), 64) << (c.path ? c.path : "null");
        EXPECT_EQ(pool->lifeTime(), 4.0f) << (c.path ? c.path : "null");
    }
    EXPECT_EQ(pool->fromJSON(nullptr, nullptr), -1);
}

// Every living record is stepped and drawn each frame: a pool of a million
// at a high rate kept the frame from ever ending.
TEST_F(VylParticlesFile, APoolLargerThanAFrameCanDrawIsRefused)
{
    const std::string largest = std::to_string(VylParticlesPool::kMaxRecords);
    ASSERT_TRUE(roots.program.write("stall.vpa", R"({"max_num_particles": 1048576, "particles_per_sec": 1e6})"));
    ASSERT_TRUE(roots.program.write(
        "above.vpa", "{\"max_num_particles\": " + std::to_string(VylParticlesPool::kMaxRecords + 1) + "}"));
    ASSERT_TRUE(roots.program.write("largest.vpa", "{\"max_num_particles\": " + largest + "}"));
    ASSERT_EQ(read(kSmoke), 0);
    for (const char* path : {"PROGDIR:stall.vpa", "PROGDIR:above.vpa"}) {
        EXPECT_EQ(pool->loadFromFile(path), VylParticlesPool::NotParsed) << path;
        EXPECT_EQ(pool->maxParticles(), 64) << path;
    }
    EXPECT_EQ(pool->loadFromFile("PROGDIR:largest.vpa"), VylParticlesPool::Read);
    EXPECT_EQ(pool->maxParticles(), VylParticlesPool::kMaxRecords);
}

TEST_F(VylParticlesFile, TheTextureIsFoundBesideTheFileOrInTheDataTextures)
{
    ASSERT_EQ(mkdir(roots.program.file("parts").c_str(), 0700), 0);
    ASSERT_EQ(mkdir(roots.program.file("data").c_str(), 0700), 0);
    ASSERT_EQ(mkdir(roots.program.file("data/textures").c_str(), 0700), 0);
    ASSERT_TRUE(writeTexture(roots.program.file("parts/beside.tga")));
    ASSERT_TRUE(writeTexture(roots.program.file("data/textures/shared.tga")));
    const char* file = "PROGDIR:parts/smoke.vpa";

    // The name has no extension. .tga is added and the file is first looked for in the folder of
    // the pool file, parts.
    ASSERT_EQ(read(R"({"texture_file_name": "beside"})", file), 0);
    ASSERT_NE(pool->texture(), nullptr);
    EXPECT_STREQ(pool->texture()->name(), "beside.tga");
    EXPECT_NE(written().find("\"texture_file_name\":\"beside\""), std::string::npos);

    // No shared.tga exists beside the file, so the data textures folder is searched next.
    ASSERT_EQ(read(R"({"texture_file_name": "shared"})", file), 0);
    ASSERT_NE(pool->texture(), nullptr);
    EXPECT_STREQ(pool->texture()->name(), "shared.tga");

    // A texture that is not found leaves no texture and no name in the pool's JSON.
    ASSERT_EQ(read(R"({"texture_file_name": "nowhere"})", file), 0);
    EXPECT_EQ(pool->texture(), nullptr);
    EXPECT_EQ(written().find("texture_file_name"), std::string::npos);
    EXPECT_EQ(pool->setTextureFromFile(nullptr), -1);
    EXPECT_EQ(pool->setTextureFromFile("PROGDIR:parts/beside.tga"), 0);
    // 0 means found at the path given. 1 means found only in the data textures, because elsewhere
    // does not exist. -2 means found nowhere.
    EXPECT_EQ(pool->setTextureFromFile("PROGDIR:elsewhere/shared.tga"), 1);
    EXPECT_EQ(pool->setTextureFromFile("PROGDIR:nowhere.tga"), -2);
}

TEST(VylParticlesPoolNames, NamesOfSortingTypesAndShapes)
{
    // Name lookups go both ways between names and values. A null name parses as SortDisabled.
    EXPECT_EQ(VylParticlesPool::sortingTypeFromName("camera_distance_y"), VylParticlesPool::SortCameraDistanceY);
    EXPECT_EQ(VylParticlesPool::sortingTypeFromName(nullptr), VylParticlesPool::SortDisabled);
    EXPECT_STREQ(VylParticlesPool::sortingTypeName(8), "disabled");
    EXPECT_STREQ(VylParticlesPool::sortingTypeName(VylParticlesPool::SortAxisX), "axis_x");
    EXPECT_EQ(VylParticlesPool::shapeFromName("object_3d"), VylParticlesPool::ShapeObject3D);
    EXPECT_STREQ(VylParticlesPool::shapeName(6), "point");
    EXPECT_STREQ(VylParticlesPool::shapeName(VylParticlesPool::ShapePlaneZY), "plane_zy");
}
