/*
 * Tests VylMeshVertexColorsLayer on its own and with meshes: colour application by mode, alpha
 * operations, allocation codes, clone versus duplicate, and lighting baked into the colour values
 * per vertex or per face. valuesOf and setValues read and write the raw float array, count times
 * components long, so each case can compare whole layers at once. The lighting cases pair a
 * VylLightDirectional with a tiny mesh whose vertex or face normals decide each brightness.
 */
#include <gtest/gtest.h>

#include <vector>

#include "graphics3d/lights/VylLightDirectional.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/meshes/VylMeshVertexColorsLayer.h"
#include "math/VylColor4F.h"
#include "math/VylGLMatrix4x4.h"
#include "math/VylPoint3F.h"
#include "tests/graphics3d/meshes/MeshFixtures.h"

using meshfixtures::meshFromText;

namespace {

std::vector<float> valuesOf(const VylMeshVertexColorsLayer& layer)
{
    // count entries of components floats each, stored one vertex after another.
    return std::vector<float>(layer.values(), layer.values() + layer.count() * layer.components());
}

void setValues(VylMeshVertexColorsLayer* layer, const std::vector<float>& values, uint8_t components)
{
    // The count is values.size() divided by components, so values must hold whole entries.
    ASSERT_GE(layer->alloc(uint32_t(values.size() / components), components), 0);
    std::copy(values.begin(), values.end(), layer->values());
}

TEST(VylMeshVertexColorsLayer, ApplyColorByMode)
{
    const VylColor4F red(1, 0, 0, 0.5f);
    struct Case {
        uint8_t mode;
        uint8_t components;
        std::vector<float> before;
        std::vector<float> after;
    };
    const Case cases[] = {
        {VylMeshVertexColorsLayer::ColorBlendOver, 3, {0.5f, 0.5f, 0.5f}, {0.75f, 0.25f, 0.25f}},
        {VylMeshVertexColorsLayer::ColorMultiply, 3, {0.5f, 0.5f, 0.5f}, {0.5f, 0.0f, 0.0f}},
        {1, 3, {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}},
        {VylMeshVertexColorsLayer::ColorBlendOver, 4, {0.5f, 0.5f, 0.5f, 1.0f}, {0.75f, 0.25f, 0.25f, 1.0f}},
        {VylMeshVertexColorsLayer::ColorSet, 4, {0.5f, 0.5f, 0.5f, 1.0f}, {1.0f, 0.0f, 0.0f, 0.5f}},
        {VylMeshVertexColorsLayer::ColorAdd, 4, {0.5f, 0.5f, 0.5f, 0.25f}, {1.5f, 0.5f, 0.5f, 0.75f}},
    };
    // Worked: blend-over gives 0.5 × 0.5 + 1 × 0.5 = 0.75 in red and 0.5 × 0.5 = 0.25 elsewhere,
    // keeping a stored alpha of 1; multiply gives 0.5 × 1 and 0.5 × 0; set copies all four values;
    // add gives 1.5 with no clamping, and alpha 0.25 + 0.5. Mode 1 is expected to leave the values
    // unchanged.
    for (const Case& c : cases) {
        VylMeshVertexColorsLayer layer;
        setValues(&layer, c.before, c.components);
        layer.applyColor(&red, c.mode);
        EXPECT_EQ(valuesOf(layer), c.after) << int(c.mode) << " on " << int(c.components);
    }
}

TEST(VylMeshVertexColorsLayer, AlphaOperationsTouchOnlyRGBALayers)
{
    VylMeshVertexColorsLayer rgb;
    setValues(&rgb, {0.5f, 0.5f, 0.5f}, 3);
    // A three-component layer has no alpha, so both calls leave it unchanged.
    rgb.setAlpha(0.0f);
    rgb.multiplyAlpha(0.5f);
    EXPECT_EQ(valuesOf(rgb), (std::vector<float>{0.5f, 0.5f, 0.5f}));

    VylMeshVertexColorsLayer rgba;
    setValues(&rgba, {0.5f, 0.5f, 0.5f, 0.8f}, 4);
    rgba.multiplyAlpha(1.0f);
    // 0.8 × 1 × 0.5 = 0.4.
    rgba.multiplyAlpha(0.5f);
    EXPECT_FLOAT_EQ(rgba.values()[3], 0.4f);
    EXPECT_EQ(rgba.resetBlack(), 0);
    EXPECT_EQ(valuesOf(rgba), (std::vector<float>{0, 0, 0, 1}));

    VylMeshVertexColorsLayer empty;
    // An empty layer has nothing to fill.
    EXPECT_EQ(empty.fillOnes(), -1);
    EXPECT_EQ(empty.alloc(10, 4), 0);
    // The same shape again returns 2; a different component count returns -4 and keeps the count
    // of 10.
    EXPECT_EQ(empty.alloc(10, 4), 2);
    EXPECT_EQ(empty.alloc(10, 5), -4);
    EXPECT_EQ(empty.count(), 10u);
    // Zero entries frees the values and returns -1.
    EXPECT_EQ(empty.alloc(0, 4), -1);
    EXPECT_EQ(empty.values(), nullptr);
}

TEST(VylMeshVertexColorsLayer, CloneDropsNameAndFlagsDuplicateKeepsThem)
{
    VylMeshVertexColorsLayer layer;
    setValues(&layer, {0.1f, 0.2f, 0.3f}, 3);
    layer.setName("paint");
    layer.setEnabled(false);
    VylRef<VylMeshVertexColorsLayer> clone(layer.clone());
    VylRef<VylMeshVertexColorsLayer> duplicate(layer.duplicate());
    // clone copies the values into a new array but resets the name and the enabled flag; duplicate
    // keeps both.
    EXPECT_EQ(clone->name(), nullptr);
    EXPECT_TRUE(clone->isEnabled());
    EXPECT_STREQ(duplicate->name(), "paint");
    EXPECT_FALSE(duplicate->isEnabled());
    EXPECT_EQ(valuesOf(*clone.get()), valuesOf(layer));
    EXPECT_NE(clone->values(), layer.values());
    EXPECT_EQ(layer.sameLayout(clone.get()), 1);
    EXPECT_EQ(layer.copyTo(nullptr), -1);
}

// The light travels along -z: a normal along +z faces it.
TEST(VylMeshVertexColorsLayer, PerVertexLightingScalesTheColourNotTheAlpha)
{
    VylRef<VylMesh> mesh(meshFromText(R"({"vertices_xyz": [0,0,0, 0,0,0, 0,0,0],
        "vertex_normals_xyz": [0,0,1, 1,0,0, 0,0,-1]})"));
    VylRef<VylLightDirectional> light(new VylLightDirectional());
    light->setDirectionValue(VylPoint3F(0, 0, -1));
    light->setIntensity(0.2f);

    VylMeshVertexColorsLayer layer;
    setValues(&layer, {1, 1, 1, 0.5f, 1, 1, 1, 0.5f, 1, 1, 1, 0.5f}, 4);
    // Normals facing the light, side-on to it and facing away give 1.0, 0.6 and 0.2, falling from
    // full brightness to the intensity of 0.2; only the colour channels change, and alpha stays at
    // 0.5.
    ASSERT_EQ(layer.applyLight(light.get(), mesh.get(), nullptr), 0);
    const float expected[] = {1.0f, 0.6f, 0.2f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(layer.values()[i * 4], expected[i]) << i;
        EXPECT_FLOAT_EQ(layer.values()[i * 4 + 3], 0.5f) << i;
    }

    // A rotation of the object turns the light the other way in its space.
    VylGLMatrix4x4 flip;
    flip.setIdentity();
    // Negating elements 0 and 10 flips x and z, a half turn about y, so normal +z now faces away
    // from the light and -z faces it.
    flip.elements()[0] = -1.0;
    flip.elements()[10] = -1.0;
    layer.fillOnes();
    ASSERT_EQ(layer.applyLight(light.get(), mesh.get(), &flip), 0);
    // Vertex 0's red drops to 0.2, and vertex 2's red, at index 8, rises to 1.0.
    EXPECT_FLOAT_EQ(layer.values()[0], 0.2f);
    EXPECT_FLOAT_EQ(layer.values()[8], 1.0f);

    // -1 for no light, -3 for a mesh without vertex normals, and -2 for an empty layer.
    EXPECT_EQ(layer.applyLight(nullptr, mesh.get(), nullptr), -1);
    VylRef<VylMesh> bare(meshFromText(R"({"vertices_xyz": [0,0,0]})"));
    EXPECT_EQ(layer.applyLight(light.get(), bare.get(), nullptr), -3);
    VylMeshVertexColorsLayer empty;
    EXPECT_EQ(empty.applyLight(light.get(), mesh.get(), nullptr), -2);
}

// Per face, a vertex is multiplied once for every face it belongs to.
TEST(VylMeshVertexColorsLayer, PerFaceLightingMultipliesSharedVertices)
{
    // The two triangles share vertices 1 and 2; vertex 0 belongs only to the first and vertex 3
    // only to the second.
    VylRef<VylMesh> mesh(meshFromText(R"({"vertices_xyz": [0,0,0, 1,0,0, 0,1,0, 1,1,0],
        "triangles": [0,1,2, 1,3,2], "face_normals_xyz": [0,0,1, 0,0.5,0]})"));
    VylRef<VylLightDirectional> light(new VylLightDirectional());
    light->setDirectionValue(VylPoint3F(0, -1, -1));
    VylMeshVertexColorsLayer layer;
    setValues(&layer, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 3);
    ASSERT_EQ(layer.applyLight(light.get(), mesh.get(), nullptr), 0);
    // The first face leaves its vertices at 1.0 and the second scales by 0.5, so vertex 1 gets 1.0
    // × 0.5, and vertex 3, at index 9, gets 0.5.
    EXPECT_FLOAT_EQ(layer.values()[0], 1.0f);
    EXPECT_FLOAT_EQ(layer.values()[3], 0.5f);
    EXPECT_FLOAT_EQ(layer.values()[9], 0.5f);

    // The older variant takes each vertex's first face only.
    layer.fillOnes();
    const VylPoint3F down(0, 0, -1);
    // Here vertex 1 uses only its first face and stays at 1.0, while vertex 3's first face is the
    // second triangle, giving 0.5.
    ASSERT_EQ(layer.applyLightDirection(&down, mesh.get(), VylMeshVertexColorsLayer::NormalsPerFace, 0.0f), 0);
    EXPECT_FLOAT_EQ(layer.values()[3], 1.0f);
    EXPECT_FLOAT_EQ(layer.values()[9], 0.5f);
    // A last argument of 1.0 is answered with 1 rather than 0, and per-vertex mode on this mesh,
    // which has no vertex normals, returns -3.
    EXPECT_EQ(layer.applyLightDirection(&down, mesh.get(), VylMeshVertexColorsLayer::NormalsPerFace, 1.0f), 1);
    EXPECT_EQ(layer.applyLightDirection(&down, mesh.get(), VylMeshVertexColorsLayer::NormalsPerVertex, 0.0f), -3);
}

}  // namespace
