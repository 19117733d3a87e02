/*
 * Checks VylMeshMorphSrcDst, a mesh that blends a source mesh into a destination mesh by the
 * fraction of its progress. It also checks VylMorphedMeshUpdater, which drives such a morph as the
 * mesh of a target object. For each part named in its mask, the morph computes its own values when
 * both meshes can be blended for that part. Otherwise it shows the parts of its reference mesh:
 * the source below a fraction of one half, the destination from then on. The tests trace blended
 * values at several fractions, the fallback on mismatched parts, sphere blending, setter change
 * reports and progress restarts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/VylMessageIds.h"
#include "core/VylProgress.h"
#include "graphics3d/animation/VylMeshMorphSrcDst.h"
#include "graphics3d/animation/VylMeshUpdater.h"
#include "graphics3d/meshes/VylMeshTextureLayer.h"
#include "graphics3d/meshes/VylMeshVertexColorsLayer.h"
#include "graphics3d/objects/VylObject3D.h"
#include "math/VylColor4F.h"
#include "math/VylPoint2F.h"
#include "math/VylPoint3F.h"
#include "math/VylSphereF.h"
#include "tests/graphics3d/animation/AnimationFixtures.h"
#include "tests/graphics3d/meshes/MeshFixtures.h"

using meshfixtures::meshFromText;

namespace {

// Two vertices with a normal each, a grey colour layer and a texture layer;
// the destination has every value elsewhere.
constexpr const char* kSource = R"({"vertices_xyz": [0,0,0, 4,0,0], "vertex_normals_xyz": [1,0,0, 1,0,0],
    "vertex_colors": [{"values": [0,0,0, 0,0,0], "format": "float", "components": "rgb"}],
    "texture_layers": [{"tex_coords_uv": [0,0, 0,0]}]})";
// Vertex 1 moves from (4,0,0) to (0,8,0). Its colour goes from (0,0,0) to (1,0.5,0) and its
// texture coordinate from (0,0) to (0.5,0.5), the values the first test traces.
constexpr const char* kDestination = R"({"vertices_xyz": [4,4,0, 0,8,0], "vertex_normals_xyz": [0,1,0, 0,1,0],
    "vertex_colors": [{"values": [1,1,1, 1,0.5,0], "format": "float", "components": "rgb"}],
    "texture_layers": [{"tex_coords_uv": [1,1, 0.5,0.5]}]})";

void expectPoint(const VylPoint3F& p, float x, float y, float z, const char* what)
{
    // Each coordinate is compared on its own, within 1e-6.
    EXPECT_NEAR(p.x(), x, 1e-6f) << what;
    EXPECT_NEAR(p.y(), y, 1e-6f) << what;
    EXPECT_NEAR(p.z(), z, 1e-6f) << what;
}

class MeshMorph : public ::testing::Test {
protected:
    // gtest builds a new fixture for every test, so changes a test makes to these meshes, such as
    // a diffuse colour or spheres, do not carry over.
    VylRef<VylMesh> source_ {meshFromText(kSource)};
    VylRef<VylMesh> destination_ {meshFromText(kDestination)};
};

TEST_F(MeshMorph, BlendsEveryMaskedPartByTheProgress)
{
    VylRef<VylMeshMorphSrcDst> morph(new VylMeshMorphSrcDst(VylMesh::PartVertices | VylMesh::PartVertexNormals
                                                            | VylMesh::PartVertexColors | VylMesh::PartTextureLayers));
    morph->setSource(source_.get());
    morph->setDestination(destination_.get());
    struct Step {
        float elapsed, t;
    };
    // Fractions 0, 0.25, 0.5 and 1 of the default one-second progress.
    for (Step step : {Step {0.0f, 0.0f}, Step {0.25f, 0.25f}, Step {0.25f, 0.5f}, Step {0.5f, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << "t = " << step.t);
        // Even the first update, with no time elapsed, answers 1 because it computes the initial
        // values.
        EXPECT_EQ(morph->updateMesh(step.elapsed), 1);
        ASSERT_EQ(morph->vertexCount(), 2u);
        const float t = step.t;
        expectPoint(morph->vertices()[0], 4 * t, 4 * t, 0, "vertex 0");
        expectPoint(morph->vertices()[1], 4 - 4 * t, 8 * t, 0, "vertex 1");
        // Normals between (1, 0, 0) and (0, 1, 0), of unit length.
        const float length = std::sqrt((1 - t) * (1 - t) + t * t);
        expectPoint(morph->vertexNormals()[1], (1 - t) / length, t / length, 0, "normal");
        const float* colors = morph->vertexColorsLayer(0)->values();
        // Entries 3 and 4 are the red and green of vertex 1 in the rgb layer, which go from 0 to 1
        // and from 0 to 0.5.
        EXPECT_NEAR(colors[3], t, 1e-6f);
        EXPECT_NEAR(colors[4], 0.5f * t, 1e-6f);
        const VylPoint2F& from = source_->textureLayer(0)->texCoords()[1];
        const VylPoint2F& to = destination_->textureLayer(0)->texCoords()[1];
        EXPECT_NEAR(morph->textureLayer(0)->texCoords()[1].y(), from.y() + (to.y() - from.y()) * t, 1e-6f);
        // The reference switches at exactly one half.
        EXPECT_EQ(morph->reference(), t >= 0.5f ? destination_.get() : source_.get());
    }
    // The own parts stay the morph's: the meshes it blends are untouched.
    expectPoint(source_->vertices()[0], 0, 0, 0, "source");
    // A second update with nothing moved changes nothing.
    EXPECT_EQ(morph->updateMesh(0.0f), 0);
    EXPECT_TRUE(morph->isFinished());
}

TEST_F(MeshMorph, PartsThatDoNotMatchComeFromTheReference)
{
    VylRef<VylMesh> other(meshFromText(R"({"vertices_xyz": [9,9,9, 9,9,9, 9,9,9]})"));
    VylRef<VylMeshMorphSrcDst> morph(new VylMeshMorphSrcDst(VylMesh::PartVertices | VylMesh::PartVertexColors));
    morph->setSource(source_.get());
    morph->setDestination(other.get());
    source_->setDiffuseColorRGBA(1, 0, 0, 1);
    // 0.25 is below one half, so the reference is the source.
    EXPECT_EQ(morph->updateMesh(0.25f), 1);
    // Different vertex counts leave no own vertices; without colours on one
    // side no own layers.
    EXPECT_EQ(morph->vertices(), source_->vertices());
    EXPECT_EQ(morph->vertexCount(), 2u);
    EXPECT_EQ(morph->vertexColorsLayers(), source_->vertexColorsLayers());
    // The diffuse colour set on the source after setDestination still shows, because it is read
    // from the reference at update time.
    EXPECT_EQ(morph->diffuseColor(), source_->diffuseColor());
    EXPECT_EQ(morph->meshKind(), VylMesh::KindMutable);

    // 0.25 + 0.5 = 0.75 passes one half, so every part now comes from `other`, which has three
    // vertices and no diffuse colour.
    EXPECT_EQ(morph->updateMesh(0.5f), 1);
    EXPECT_EQ(morph->vertices(), other->vertices());
    EXPECT_EQ(morph->vertexCount(), 3u);
    EXPECT_EQ(morph->diffuseColor(), nullptr);
}

TEST_F(MeshMorph, SpheresBlendWhenBothMeshesHaveThem)
{
    const VylSphereF small(0, 0, 0, 1);
    const VylSphereF big(4, 0, 0, 3);
    source_->setBoundingSphere(&small);
    source_->setCollisionSphere(&small);
    destination_->setBoundingSphere(&big);
    destination_->setCollisionSphere(&big);
    VylRef<VylMeshMorphSrcDst> morph(new VylMeshMorphSrcDst(VylMesh::PartSpheres));
    morph->setSource(source_.get());
    morph->setDestination(destination_.get());
    // At t = 0.25 the bounding radius is 1 + (3 − 1) × 0.25 = 1.5 and its centre x is 4 × 0.25 =
    // 1. The collision sphere is expected with the same radius and a centre x of 0.
    morph->updateMesh(0.25f);
    const VylSphereF* bounds = morph->boundingSphere(false);
    ASSERT_NE(bounds, nullptr);
    EXPECT_FLOAT_EQ(bounds->radius(), 1.5f);
    EXPECT_FLOAT_EQ(bounds->centerX(), 1.0f);
    ASSERT_NE(morph->collisionSphere(false), nullptr);
    EXPECT_FLOAT_EQ(morph->collisionSphere(false)->radius(), 1.5f);
    EXPECT_FLOAT_EQ(morph->collisionSphere(false)->centerX(), 0.0f);

    // Without a sphere on one side the morph answers the reference's.
    destination_->setBoundingSphere(nullptr);
    // The destination is cleared and set again so the morph sees a new destination; setting the
    // mesh already held answers 0, as the setter test shows.
    morph->setDestination(nullptr);
    morph->setDestination(destination_.get());
    morph->updateMesh(0.0f);
    // Progress is still at 0.25, so the reference is the source, and the morph answers the
    // source's own sphere pointer.
    EXPECT_EQ(morph->boundingSphere(false), source_->boundingSphere(false));
}

TEST_F(MeshMorph, SettersMarkOnlyChangesAndChangesAfterTheEndStillApply)
{
    VylRef<VylMeshMorphSrcDst> morph(new VylMeshMorphSrcDst(VylMesh::PartVertices));
    // setSource answers 1 when the mesh changes and 0 when it is the one already held.
    EXPECT_EQ(morph->setSource(source_.get()), 1);
    EXPECT_EQ(morph->updateMesh(0.0f), 1);
    // Without a destination the source shows as it is.
    EXPECT_EQ(morph->reference(), source_.get());
    EXPECT_EQ(morph->setSource(source_.get()), 0);
    EXPECT_FALSE(morph->isModified());

    morph->setDestination(destination_.get());
    // 2 s is past the default 1 s length, so the fraction stops at 1 and the vertices sit at the
    // destination.
    EXPECT_EQ(morph->updateMesh(2.0f), 1);
    ASSERT_TRUE(morph->isFinished());
    expectPoint(morph->vertices()[0], 4, 4, 0, "at the end");

    // A destination set after the end is shown at the next update.
    VylRef<VylMesh> later(meshFromText(R"({"vertices_xyz": [7,0,0, 7,0,0]})"));
    EXPECT_EQ(morph->setDestination(later.get()), 1);
    EXPECT_EQ(morph->updateMesh(0.1f), 1);
    // The progress stays at its end, so after 0.1 s the new destination shows in full.
    expectPoint(morph->vertices()[0], 7, 0, 0, "new destination");

    EXPECT_EQ(morph->resetProgress(), 1);
    EXPECT_FALSE(morph->isFinished());
    morph->progress()->setLength(2.0f);
    EXPECT_EQ(morph->updateMesh(1.0f), 1);
    // 1 s is half of the 2 s length, so vertex 0 is 0 + (7 − 0) × 0.5 = 3.5.
    expectPoint(morph->vertices()[0], 3.5f, 0, 0, "half of two seconds");
}

TEST_F(MeshMorph, MorphedMeshUpdaterDrivesTheMorphUntilItsEnd)
{
    VylRef<VylObject3D> object(new VylObject3D());
    VylRef<VylMorphedMeshUpdater> updater(new VylMorphedMeshUpdater());
    EXPECT_EQ(updater->propertyId(), VylMessageId::Mesh);
    EXPECT_EQ(updater->createMorph(VylMesh::PartVertices), 1);
    VylMeshMorphSrcDst* morph = updater->morph();
    ASSERT_NE(morph, nullptr);
    EXPECT_EQ(morph->partsMask(), 0);
    morph->setSource(source_.get());
    morph->setDestination(destination_.get());
    updater->addTarget(object.get());

    // With parts mask 0 the morph shows the source, then the destination.
    EXPECT_EQ(updater->update(nullptr, 0.25), 1);
    EXPECT_EQ(object->mesh(), morph);
    EXPECT_EQ(object->mesh()->vertices(), source_->vertices());
    EXPECT_EQ(updater->update(nullptr, 0.5), 1);
    EXPECT_EQ(object->mesh()->vertices(), destination_->vertices());
    // 1.25 s passes the end, so update answers 2.
    EXPECT_EQ(updater->update(nullptr, 0.5), 2);

    updater->releaseMesh();
    EXPECT_EQ(updater->mesh(), nullptr);
    // With the mesh released, advance reports Finished.
    EXPECT_EQ(updater->advance(0.1f), VylStep::Finished);
    EXPECT_EQ(updater->createMorph(0), 0);
    EXPECT_NE(updater->mesh(), nullptr);
}

}  // namespace
