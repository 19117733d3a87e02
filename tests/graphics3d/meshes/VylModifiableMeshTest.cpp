/*
 * Tests the mutable and modifiable mesh kinds. A mutable mesh rebuilds on update only when it is
 * marked modified. A modifiable mesh is built with a parts mask, keeps its own copies of the
 * masked parts and reads every other part from a source mesh it holds a reference to. Each test
 * builds a two-triangle square from JSON through the shared fixture and attaches it with
 * setSource. The checks cover pointer identity, copies, reference counts, and whether
 * texture-coordinate offset messages land on an own layer or on the source.
 */
#include <gtest/gtest.h>

#include "core/VylMessageIds.h"
#include "graphics3d/meshes/VylMeshTextureLayer.h"
#include "graphics3d/meshes/VylModifiableMesh.h"
#include "math/VylPoint2F.h"
#include "math/VylPoint3F.h"
#include "math/VylSphereF.h"
#include "tests/graphics3d/meshes/MeshFixtures.h"

using meshfixtures::meshFromText;

namespace {

// Unit square with four vertices, split into two triangles, with one texture layer whose UVs match
// the corners; the checks below rely on vertex 1 being (1,0,0) and texture coordinate 1 being
// (1,0).
constexpr const char* kModifiableSource = R"({"vertices_xyz": [0,0,0, 1,0,0, 1,1,0, 0,1,0],
    "triangles": [0,1,2, 0,2,3],
    "texture_layers": [{"tex_coords_uv": [0,0, 1,0, 1,1, 0,1]}]})";

TEST(VylMutableMesh, UpdateRebuildsOncePerChange)
{
    VylRef<VylMutableMesh> mesh(new VylMutableMesh());
    EXPECT_EQ(mesh->meshKind(), VylMesh::KindMutable);
    // The first update of a new mesh answers 1 for one rebuild; the second, with nothing changed,
    // answers 0.
    EXPECT_EQ(mesh->updateMesh(0.0f), 1);
    EXPECT_EQ(mesh->updateMesh(0.0f), 0);
    // Marking the mesh modified arms exactly one more rebuild.
    mesh->setModified(true);
    EXPECT_EQ(mesh->updateMesh(0.0f), 1);
    // Adding a part sets its bit in the mask and also leaves the mesh marked modified.
    mesh->addParts(VylMesh::PartVertices);
    EXPECT_EQ(mesh->partsMask(), VylMesh::PartVertices);
    EXPECT_TRUE(mesh->isModified());
}

TEST(VylModifiableMesh, OwnPartsAreCopiesOthersComeFromTheSource)
{
    VylRef<VylMesh> source(meshFromText(kModifiableSource));
    VylRef<VylModifiableMesh> mesh(new VylModifiableMesh(VylMesh::PartVertices));
    // setSource answers 1 when the source changes and 0 for the same source again; the one
    // reference it holds shows as a count of 2 alongside the test's own.
    EXPECT_EQ(mesh->setSource(source.get()), 1);
    EXPECT_EQ(mesh->setSource(source.get()), 0);
    EXPECT_EQ(source->refCount(), 2);

    ASSERT_NE(mesh->vertices(), nullptr);
    // Masked vertices are a separate array, while unmasked triangles are the source's own pointer.
    EXPECT_NE(mesh->vertices(), source->vertices());
    EXPECT_EQ(mesh->triangles(), source->triangles());
    EXPECT_EQ(mesh->triangleCount(), 2u);
    // Writing x = 5 through the copy leaves the source's vertex 1 at x = 1.
    mesh->vertices()[1].setX(5.0f);
    EXPECT_FLOAT_EQ(source->vertices()[1].x(), 1.0f);
    EXPECT_FLOAT_EQ(mesh->vertex(1)->x(), 5.0f);

    // Spheres without own ones are built in the source.
    VylSphereF* sphere = mesh->boundingSphere(true);
    EXPECT_EQ(sphere, source->boundingSphere(false));

    // The flags are the source's, whatever the mask.
    mesh->addParts(VylMesh::PartFlags);
    source->setVisible(false);
    EXPECT_FALSE(mesh->isVisible());

    // Removing a part copies it again and leaves it out of the mask.
    mesh->removeParts(VylMesh::PartVertices);
    EXPECT_FALSE(mesh->partsMask() & VylMesh::PartVertices);
    // The vertices read the source's 1 again, not the 5 written into the dropped copy.
    EXPECT_FLOAT_EQ(mesh->vertices()[1].x(), 1.0f);

    // Detaching answers 1 and releases the reference, so the count falls back to 1; parts that
    // came from the source then read empty: null triangles and zero counts.
    EXPECT_EQ(mesh->setSource(nullptr), 1);
    EXPECT_EQ(source->refCount(), 1);
    EXPECT_EQ(mesh->triangles(), nullptr);
    EXPECT_EQ(mesh->triangleCount(), 0u);
    EXPECT_EQ(mesh->textureLayerCount(), 0);
}

TEST(VylModifiableMesh, ScrollIsAbsoluteOverOwnLayersAndMovesTheSourceOtherwise)
{
    float quarter = 0.25f;
    VylRef<VylMesh> source(meshFromText(kModifiableSource));
    VylRef<VylModifiableMesh> own(new VylModifiableMesh(VylMesh::PartTextureLayers));
    own->setSource(source.get());
    // Two quarter offsets on an own layer are each taken from the source coordinates rather than
    // added up, so u of coordinate 1 is 1 + 0.25 = 1.25, not 1.5, and the source keeps 1.
    own->handleMessage(nullptr, VylMessageId::TexCoordOffsetU, 0, &quarter);
    own->handleMessage(nullptr, VylMessageId::TexCoordOffsetU, 0, &quarter);
    EXPECT_FLOAT_EQ(own->textureLayer(0)->texCoords()[1].x(), 1.25f);
    EXPECT_FLOAT_EQ(source->textureLayer(0)->texCoords()[1].x(), 1.0f);

    VylRef<VylModifiableMesh> shared(new VylModifiableMesh(VylMesh::PartVertices));
    shared->setSource(source.get());
    // Without an own texture layer the same two messages move the source's coordinates in place
    // and add up: 1 + 0.25 + 0.25 = 1.5.
    shared->handleMessage(nullptr, VylMessageId::TexCoordOffsetU, 0, &quarter);
    shared->handleMessage(nullptr, VylMessageId::TexCoordOffsetU, 0, &quarter);
    EXPECT_FLOAT_EQ(source->textureLayer(0)->texCoords()[1].x(), 1.5f);
}

}  // namespace
