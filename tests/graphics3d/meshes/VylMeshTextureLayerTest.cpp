/*
 * Checks VylMeshTextureLayer alone: how its coordinate and index arrays are allocated, kept or
 * freed, how coordinates are set, offset and scaled, and what copyTo carries into another layer.
 */
#include <gtest/gtest.h>

#include "core/VylObject.h"
#include "graphics3d/meshes/VylMeshTextureLayer.h"
#include "math/VylColor4F.h"
#include "math/VylPoint2F.h"

namespace {

TEST(VylMeshTextureLayer, AllocationsKeepOrFreeTheirArrays)
{
    VylMeshTextureLayer layer;
    EXPECT_EQ(layer.allocTexCoords(2), 0);
    layer.setTexCoord(1, 0.5f, 0.25f);
    // The same count again returns 2 and keeps the stored values, where the first allocation
    // returned 0.
    EXPECT_EQ(layer.allocTexCoords(2), 2);
    EXPECT_FLOAT_EQ(layer.texCoords()[1].x(), 0.5f);
    EXPECT_EQ(layer.setTexCoord(2, 0, 0), -1);
    // A count of 0 frees the array and reports -1.
    EXPECT_EQ(layer.allocTexCoords(0), -1);
    EXPECT_EQ(layer.texCoords(), nullptr);

    EXPECT_EQ(layer.allocTexIndices(3), 0);
    EXPECT_EQ(layer.texIndexAt(2), 0);
    // 40000 - 65536 is -25536, stored as a signed 16-bit index and read back negative.
    EXPECT_EQ(layer.setTexIndexAt(0, int16_t(40000 - 65536)), 0);
    EXPECT_LT(layer.texIndexAt(0), 0);
    EXPECT_EQ(layer.texIndexAt(3), -1);
    EXPECT_EQ(layer.setTexIndexAt(3, 1), -1);
}

TEST(VylMeshTextureLayer, SettingFromASourceIsAbsoluteOffsettingAccumulates)
{
    const VylPoint2F source[2] = {VylPoint2F(0, 0), VylPoint2F(1, 1)};
    VylMeshTextureLayer layer;
    layer.allocTexCoords(2);
    layer.setTexCoordsFrom(source, 0.5f, 0.0f);
    // Setting from a source replaces the values, so a second call still gives 1 + 0.5 = 1.5.
    layer.setTexCoordsFrom(source, 0.5f, 0.0f);
    EXPECT_FLOAT_EQ(layer.texCoords()[1].x(), 1.5f);
    layer.setTexCoordsFromV(source, 0.25f);
    EXPECT_FLOAT_EQ(layer.texCoords()[1].y(), 1.25f);
    layer.offsetTexCoords(0.5f, 0.0f);
    // Offsets add up: 1.5 + 0.5 + 0.5 = 2.5, and scaling u by 2 then gives 5.
    layer.offsetTexCoords(0.5f, 0.0f);
    EXPECT_FLOAT_EQ(layer.texCoords()[1].x(), 2.5f);
    layer.scaleTexCoordsU(2.0f);
    EXPECT_FLOAT_EQ(layer.texCoords()[1].x(), 5.0f);
}

TEST(VylMeshTextureLayer, CopyToReplacesEverythingButAMissingName)
{
    VylMeshTextureLayer target;
    target.setName("kept");
    target.allocTexCoords(4);
    const VylColor4F tint(1, 0, 0, 1);
    target.setColor(&tint);

    VylMeshTextureLayer source;
    source.setWrap(1, 3);
    source.setTexIndex(2);
    source.setEnabled(false);
    source.setSphereMap(true);
    // The source has no name, coordinates or colour, so the target keeps its name but loses its
    // four coordinates and its tint.
    ASSERT_EQ(source.copyTo(&target), 0);
    EXPECT_STREQ(target.name(), "kept");
    EXPECT_EQ(target.texCoords(), nullptr);
    EXPECT_EQ(target.color(), nullptr);
    EXPECT_EQ(target.texIndex(), 2);
    EXPECT_EQ(target.wrap(0), 1);
    EXPECT_EQ(target.wrap(1), 3);
    EXPECT_FALSE(target.isEnabled());
    EXPECT_TRUE(target.isSphereMap());
    target.setEnabled(true);
    // Re-enabling leaves the sphere-map flag set, so the two flags are stored apart.
    EXPECT_TRUE(target.isSphereMap());
    EXPECT_EQ(source.copyTo(nullptr), -1);
}

}  // namespace
