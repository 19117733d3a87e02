/*
 * Tests VylShapedMesh, which takes a source mesh and blends its shapes' offsets into its own
 * vertex and normal arrays by per-shape weights. Weight entries are added in the order shapes are
 * first set, and each setter returns the entry's index or a negative code. The tests cover the
 * blend, the modified mark, lookups and replacing the source.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/VylUtils.h"
#include "graphics3d/meshes/VylMeshShape.h"
#include "graphics3d/objects/VylShapedMesh.h"
#include "math/VylPoint3F.h"
#include "../meshes/MeshFixtures.h"

namespace {

// Three vertices with normals; "up" lifts every vertex by 2 on y and turns
// the normals to +y, "out" moves them by 4 on x and has no normals.
constexpr const char* kFace = R"({
  "vertices_xyz": [0,0,0, 1,0,0, 0,1,0],
  "vertex_normals_xyz": [0,0,1, 0,0,1, 0,0,1],
  "triangles": [0,1,2],
  "shapes": [
    {"name": "up", "vertices_xyz": [0,2,0, 1,2,0, 0,3,0], "vertex_normals_xyz": [0,1,0, 0,1,0, 0,1,0]},
    {"name": "out", "vertices_xyz": [4,0,0, 5,0,0, 4,1,0]}]})";

void expectVertex(const VylMesh* mesh, uint32_t i, float x, float y, float z)
{
    SCOPED_TRACE(i);
    const VylPoint3F& p = mesh->vertices()[i];
    EXPECT_NEAR(p.x(), x, 1e-6f);
    EXPECT_NEAR(p.y(), y, 1e-6f);
    EXPECT_NEAR(p.z(), z, 1e-6f);
}

class ShapedMesh : public ::testing::Test {
protected:
    void SetUp() override
    {
        int32_t result = 0;
        source_ = meshfixtures::meshFromText(kFace, &result);
        ASSERT_EQ(result, 0);
        // A new source returns 1.
        ASSERT_EQ(shaped_->setSource(source_), 1);
    }
    void TearDown() override { VylObject::releaseObject(source_); }

    VylMesh* source_ = nullptr;
    VylRef<VylShapedMesh> shaped_{new VylShapedMesh(VylMesh::PartsAll)};
};

}  // namespace

TEST_F(ShapedMesh, WeightsBlendVerticesAndNormalsFromTheSource)
{
    EXPECT_EQ(shaped_->meshKind(), VylMesh::KindShaped);
    // The shaped mesh blends into its own arrays, not the source's.
    EXPECT_NE(shaped_->vertices(), source_->vertices());
    expectVertex(shaped_.get(), 2, 0, 1, 0);

    struct Case {
        float up, out;
        VylPoint3F vertex2;
        float normalY, normalZ;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Vertex 2 starts at (0, 1, 0); "up" offsets it by (0, 2, 0) and "out" by (4, 0, 0). Weight
    // 0.5 gives y 2, with the normal blended linearly to (0, 0.5, 0.5) and not renormalized. A
    // weight of −1 or NaN adds nothing, while "out" at 0.25 moves x by 4 × 0.25 = 1.
    const Case cases[] = {
        {1.0f, 0.0f, {0, 3, 0}, 1.0f, 0.0f},
        {0.5f, 0.0f, {0, 2, 0}, 0.5f, 0.5f},
        // Offsets of two shapes add up; "out" has no normals and adds none.
        {1.0f, 1.0f, {4, 3, 0}, 1.0f, 0.0f},
        {-1.0f, 0.25f, {1, 1, 0}, 0.0f, 1.0f},
        {nan, 0.0f, {0, 1, 0}, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.up);
        // The returned index is 0 for "up", set first, and 1 for "out".
        EXPECT_EQ(shaped_->setShapeWeightByName("up", c.up), 0);
        EXPECT_EQ(shaped_->setShapeWeightByHash(VylUtils::hashString("out"), c.out), 1);
        expectVertex(shaped_.get(), 2, c.vertex2.x(), c.vertex2.y(), c.vertex2.z());
        EXPECT_NEAR(shaped_->vertexNormals()[0].y(), c.normalY, 1e-6f);
        EXPECT_NEAR(shaped_->vertexNormals()[0].z(), c.normalZ, 1e-6f);
    }
    // The source is never changed by the blend.
    expectVertex(source_, 2, 0, 1, 0);
}

TEST_F(ShapedMesh, OnlyAChangedWeightMarksTheMesh)
{
    EXPECT_EQ(shaped_->setShapeWeightByName("up", 1.0f), 0);
    EXPECT_TRUE(shaped_->isModified());
    // updateMesh returns 1 and clears the mark.
    EXPECT_EQ(shaped_->updateMesh(0.0f), 1);
    EXPECT_FALSE(shaped_->isModified());
    // Setting the same weight again returns the index but leaves the mesh unmarked.
    EXPECT_EQ(shaped_->setShapeWeightByHash(VylUtils::hashString("up"), 1.0f), 0);
    EXPECT_FALSE(shaped_->isModified());
    EXPECT_EQ(shaped_->weightCount(), 1u);
    // Setting by index marks even an equal weight.
    shaped_->setWeightAt(0, 1.0f);
    EXPECT_TRUE(shaped_->isModified());
    // Index 5 is past the single entry and adds none.
    shaped_->setWeightAt(5, 0.0f);
    EXPECT_EQ(shaped_->weightCount(), 1u);
}

TEST_F(ShapedMesh, UnknownShapesAndMissingSourceAreRefused)
{
    // An unknown name or hash gives −2 and a null name −1, with no entry added.
    EXPECT_EQ(shaped_->setShapeWeightByName("absent", 1.0f), -2);
    EXPECT_EQ(shaped_->setShapeWeightByHash(12345u, 1.0f), -2);
    EXPECT_EQ(shaped_->setShapeWeightByName(nullptr, 1.0f), -1);
    EXPECT_EQ(shaped_->weightCount(), 0u);

    VylRef<VylShapedMesh> empty(new VylShapedMesh());
    // Without a source every set is refused with −1, and there are no vertices.
    EXPECT_EQ(empty->setShapeWeightByName("up", 1.0f), -1);
    EXPECT_EQ(empty->vertices(), nullptr);
}

TEST_F(ShapedMesh, LookupsFindEntriesByNameHashAndIndex)
{
    shaped_->setShapeWeightByName("out", 0.5f);
    shaped_->setShapeWeightByName("up", 0.25f);
    // "out" was set first, so "up" is entry 1.
    EXPECT_EQ(shaped_->weightIndexByName("up"), 1);
    EXPECT_EQ(shaped_->weightIndexByName("none"), -1);
    ASSERT_NE(shaped_->weightEntryByHash(VylUtils::hashString("out")), nullptr);
    EXPECT_EQ(shaped_->weightEntryByHash(VylUtils::hashString("out"))->weight, 0.5f);
    EXPECT_EQ(shaped_->weightEntryByName("up"), shaped_->weightEntryAt(1));
    EXPECT_EQ(shaped_->weightEntryByName(nullptr), nullptr);
    // Index 2 is one past the two entries.
    EXPECT_EQ(shaped_->weightEntryAt(2), nullptr);
    shaped_->clearWeights();
    EXPECT_EQ(shaped_->weightCount(), 0u);
}

TEST_F(ShapedMesh, ANewSourceEmptiesTheWeightsAndHoldsOneReference)
{
    shaped_->setShapeWeightByName("up", 1.0f);
    // The shaped mesh holds one reference beside the test's.
    EXPECT_EQ(source_->refCount(), 2);
    // The same source again returns 0 and keeps the weights.
    EXPECT_EQ(shaped_->setSource(source_), 0);
    EXPECT_EQ(shaped_->weightCount(), 1u);

    VylRef<VylMesh> other(meshfixtures::meshFromText(meshfixtures::kQuad));
    // A different source empties the weights, releases the old one and takes the quad's 4
    // vertices.
    EXPECT_EQ(shaped_->setSource(other.get()), 1);
    EXPECT_EQ(shaped_->weightCount(), 0u);
    EXPECT_EQ(source_->refCount(), 1);
    EXPECT_EQ(shaped_->vertexCount(), 4u);
    // The quad has no normals: the old source's copy is gone.
    EXPECT_EQ(shaped_->vertexNormals(), nullptr);
    expectVertex(shaped_.get(), 2, 1, 1, 0);
}
