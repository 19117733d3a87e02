/*
 * Exercises VylMesh without drawing: bounding and collision spheres and their caching, triangle
 * access and normals, texture slots, texture-coordinate scroll messages, copies with blend shapes,
 * allocation results, sub-mesh lists and the VylMeshContents summary. Meshes come from
 * meshFromText or are built empty. Reference counts are read back to see which object holds each
 * texture or sub-mesh. Return codes are checked alongside values, so the tests also fix which
 * calls report -1 or -2.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/VylMessageIds.h"
#include "core/VylPropertyDictionary.h"
#include "core/VylUtils.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/meshes/VylMeshContents.h"
#include "graphics3d/meshes/VylMeshShape.h"
#include "graphics3d/meshes/VylMeshTextureLayer.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylBoundingSpheres.h"
#include "math/VylBox3F.h"
#include "math/VylGLMatrix4x4.h"
#include "math/VylPoint2F.h"
#include "math/VylPoint3F.h"
#include "math/VylPoint3I.h"
#include "math/VylSphereF.h"
#include "math/VylTriangle3F.h"
#include "tests/graphics3d/meshes/MeshFixtures.h"

using meshfixtures::meshFromText;
using meshfixtures::written;

namespace {

TEST(VylMesh, SpheresAreBuiltOnRequestAndThenCached)
{
    // The lone vertex 3, 4, 0 lies 5 from the origin, as the collision radius expects, while the
    // bounding sphere shrinks onto that point with radius 0.
    VylRef<VylMesh> single(meshFromText(R"({"vertices_xyz": [3, 4, 0]})"));
    // With false, the sphere is only read, not built, so nothing exists yet.
    EXPECT_EQ(single->boundingSphere(false), nullptr);
    VylSphereF* bounding = single->boundingSphere(true);
    ASSERT_NE(bounding, nullptr);
    EXPECT_FLOAT_EQ(bounding->radius(), 0.0f);
    EXPECT_FLOAT_EQ(bounding->centerX(), 3.0f);
    ASSERT_NE(single->collisionSphere(true), nullptr);
    EXPECT_FLOAT_EQ(single->collisionSphere(true)->radius(), 5.0f);

    // Moving the vertex after the spheres are built does not rebuild them.
    single->vertices()[0].set(30, 40, 0);
    EXPECT_EQ(single->boundingSphere(true), bounding);
    EXPECT_FLOAT_EQ(bounding->centerX(), 3.0f) << "the cache outlives vertex changes";

    VylRef<VylMesh> scaled(meshFromText(R"({"vertices_xyz": [-1,-1,0, 3,1,0],
        "properties": {"collision_sphere_scale": 2}})"));
    // Vertex 3, 1, 0 lies farthest from the origin at sqrt 10, doubled by collision_sphere_scale;
    // the bounding centre 1, 0, 0 is the midpoint of the two vertices, and sqrt(4 + 1) is its
    // distance to either one.
    EXPECT_FLOAT_EQ(scaled->collisionSphere(true)->radius(), 2.0f * std::sqrt(10.0f));
    EXPECT_FLOAT_EQ(scaled->boundingSphere(true)->radius(), std::sqrt(5.0f));
    EXPECT_FLOAT_EQ(scaled->boundingSphere(true)->centerX(), 1.0f);

    VylRef<VylMesh> empty(new VylMesh());
    // A mesh without vertices yields no sphere, even when asked to build one.
    EXPECT_EQ(empty->boundingSphere(true), nullptr);
    EXPECT_EQ(empty->collisionSphere(true), nullptr);
}

TEST(VylMesh, BoundingSpheresOfAnObjectComeFromItsMesh)
{
    VylRef<VylMesh> mesh(meshFromText(R"({"vertices_xyz": [-1,0,0, 1,0,0]})"));
    VylGLMatrix4x4 matrix;
    matrix.setIdentity();
    // Element 12 is the x translation in GL's column-major layout, so the object sits one unit
    // along x.
    matrix.elements()[12] = 1.0;

    VylBoundingSpheres spheres(3);
    // The mesh's bounding radius of 1 is scaled by 2.0, and its centre at 0 is moved by the matrix
    // to 1.
    spheres.update(mesh.get(), &matrix, 2.0f);
    ASSERT_NE(spheres.boundingSphere(), nullptr);
    ASSERT_NE(spheres.collisionSphere(), nullptr);
    EXPECT_FLOAT_EQ(spheres.boundingSphere()->radius(), 2.0f);
    EXPECT_FLOAT_EQ(spheres.boundingSphere()->centerX(), 1.0f);

    VylRef<VylMesh> empty(new VylMesh());
    spheres.update(empty.get(), nullptr, 1.0f);
    EXPECT_EQ(spheres.sphere(), nullptr);
}

TEST(VylMesh, TrianglesAreReadOnlyWithinTheMesh)
{
    VylRef<VylMesh> mesh(meshFromText(meshfixtures::kQuad));
    VylTriangle3F untouched;
    VylTriangle3F* out = &untouched;
    // Index triangleCount is one past the end, so the call fails and leaves out pointing at the
    // local triangle.
    EXPECT_EQ(mesh->newTriangle(mesh->triangleCount(), &out), -1);
    EXPECT_EQ(out, &untouched);
    // On success, the call allocates a new triangle, which the caller owns and deletes.
    ASSERT_EQ(mesh->newTriangle(1, &out), 0);
    EXPECT_FLOAT_EQ(out->vertexX(2), -1.0f);
    delete out;

    ASSERT_EQ(mesh->computeFaceNormals(), 0);
    ASSERT_EQ(mesh->faceNormalCount(), 2u);
    EXPECT_FLOAT_EQ(mesh->faceNormals()[0].z(), 1.0f);
    VylTriangle3F triangle;
    ASSERT_EQ(mesh->getTriangle(0, &triangle), 0);
    EXPECT_FLOAT_EQ(triangle.vertexX(1), 1.0f);
    // A null destination is rejected rather than written.
    EXPECT_EQ(mesh->getTriangle(0, nullptr), -1);

    // A triangle set by hand outside the vertices is never followed.
    mesh->triangles()[1].set(0, 2, 99);
    // Vertex 99 does not exist, so building this triangle reports -1.
    EXPECT_EQ(mesh->getTriangle(1, &triangle), -1);

    // Flipping reverses each triangle's winding; flipping twice restores the original first index.
    mesh->flipTriangles();
    EXPECT_EQ(mesh->triangles()[0].x(), 1);
    mesh->flipTriangles();
    EXPECT_EQ(mesh->triangles()[0].x(), 0);

    VylPoint3F max;
    // Either bound may be null when only the other one is wanted.
    mesh->vertexBounds(nullptr, &max);
    EXPECT_FLOAT_EQ(max.x(), 1.0f);
    VylBox3F box;
    mesh->boundingBox(&box);
    EXPECT_FLOAT_EQ(box.min()->y(), -1.0f);
}

TEST(VylMesh, TextureSlotsHoldOneReferenceEach)
{
    VylRef<VylMesh> mesh(new VylMesh());
    VylRef<VylTexture> texture(new VylTexture());
    // No slots exist yet, so index 0 is out of range.
    EXPECT_EQ(mesh->setTexture(0, texture.get()), -1);
    mesh->allocTextures(2);
    EXPECT_EQ(mesh->setTexture(2, texture.get()), -1);
    // 1 reports a changed slot and 0 a texture already in place; the repeat takes no extra
    // reference, so the count stays at 2, one held by the local ref and one by the slot.
    EXPECT_EQ(mesh->setTexture(1, texture.get()), 1);
    EXPECT_EQ(mesh->setTexture(1, texture.get()), 0);
    EXPECT_EQ(texture->refCount(), 2);
    EXPECT_EQ(mesh->texture(5), nullptr);

    // Copying the textures shares them; copying none empties the target.
    VylRef<VylMesh> target(new VylMesh());
    // The target's slot shares the same texture object and adds a reference.
    mesh->copyPartsTo(VylMesh::PartTextures, target.get());
    EXPECT_EQ(target->texture(1), texture.get());
    EXPECT_EQ(texture->refCount(), 3);
    VylRef<VylMesh> bare(new VylMesh());
    // Copying from a mesh with no textures releases the target's slots.
    bare->copyPartsTo(VylMesh::PartTextures, target.get());
    EXPECT_EQ(target->textureCount(), 0);
    EXPECT_EQ(texture->refCount(), 2);
    // clear drops the source mesh's slot reference, leaving only the local one.
    mesh->clear();
    EXPECT_EQ(texture->refCount(), 1);
}

TEST(VylMesh, ScrollMessagesMoveTheLayerTheyName)
{
    VylRef<VylMesh> mesh(meshFromText(R"({"vertices_xyz": [0,0,0, 1,0,0],
        "texture_layers": [{"tex_coords_uv": [0,0, 1,1]}]})"));
    float quarter = 0.25f;
    // Layer 0 holds UV 0, 0 and 1, 1; each quarter offset is added to every coordinate.
    mesh->handleMessage(nullptr, VylMessageId::TexCoordOffsetU, 0, &quarter);
    mesh->handleMessage(nullptr, VylMessageId::TexCoordOffsetV, 0, &quarter);
    // There is no layer 1, and the next call has no payload; had either moved layer 0, the totals
    // below would differ.
    mesh->handleMessage(nullptr, VylMessageId::TexCoordOffsetU, 1, &quarter);
    mesh->handleMessage(nullptr, VylMessageId::TexCoordOffsetU, 0, nullptr);
    VylPoint2F both(1.0f, 2.0f);
    mesh->handleMessage(nullptr, VylMessageId::TexCoordOffset, 0x10000, &both);
    const VylPoint2F* uv = mesh->textureLayer(0)->texCoords();
    // 1 + 0.25 + 1 for u and 1 + 0.25 + 2 for v, so the combined message also shifted layer 0, by
    // the point's two values.
    EXPECT_FLOAT_EQ(uv[1].x(), 2.25f);
    EXPECT_FLOAT_EQ(uv[1].y(), 3.25f);
}

TEST(VylMesh, CopiesAreUnshareableAndKeepTheirBlendShapes)
{
    VylRef<VylMesh> source(meshFromText(R"({"name": "blob", "vertices_xyz": [0,0,0, 1,0,0],
        "vertex_normals_xyz": [0,0,1, 0,0,1],
        "shapes": [{"name": "smile", "vertices_xyz": [0,1,0, 1,1,0], "vertex_normals_xyz": [0,1,0, 0,1,0]}]})"));
    source->setFlags(VylMesh::FlagShareable | VylMesh::FlagHidden);
    source->setHash(77);

    VylRef<VylMesh> copy(source->copy(VylMesh::PartsAll));
    ASSERT_TRUE(copy);
    // The copy loses shareability but stays hidden and keeps the hash.
    EXPECT_FALSE(copy->isShareable());
    EXPECT_FALSE(copy->isVisible());
    EXPECT_EQ(copy->hash(), 77u);
    char expected[64];
    // The copy is named after the source, with -copy_ and its own address appended.
    std::snprintf(expected, sizeof expected, "blob-copy_%p", static_cast<void*>(copy.get()));
    EXPECT_STREQ(copy->name(), expected);

    ASSERT_EQ(copy->shapeCount(), 1);
    const VylMeshShape* shape = copy->shapeByName("smile");
    ASSERT_NE(shape, nullptr);
    // The shape is a separate object that carries the same vertices and normals.
    EXPECT_NE(shape, source->shape(0));
    EXPECT_FLOAT_EQ(shape->vertices()[1].y(), 1.0f);
    EXPECT_FLOAT_EQ(shape->vertexNormals()[1].y(), 1.0f);
    // Names match case-sensitively, and -2 means not found.
    EXPECT_EQ(copy->shapeIndexByName("Smile"), -2);
    EXPECT_EQ(copy->shapeIndexByHash(VylUtils::hashString("smile")), 0);

    source->copyPartsTo(VylMesh::PartName, source.get());
    EXPECT_STREQ(source->name(), "blob") << "copying into itself changes nothing";
}

TEST(VylMesh, LayerAndShapeAllocationsAnswerWhatTheyDid)
{
    VylRef<VylMesh> mesh(new VylMesh());
    // Made on the first allocation, Kept for the same count, OtherCount for a different count with
    // the old count of 2 left in place, and Released for 0.
    EXPECT_EQ(mesh->allocTextureLayers(2), VylMesh::AllocMade);
    EXPECT_EQ(mesh->allocTextureLayers(2), VylMesh::AllocKept);
    EXPECT_EQ(mesh->allocTextureLayers(3), VylMesh::AllocOtherCount);
    EXPECT_EQ(mesh->textureLayerCount(), 2);
    EXPECT_EQ(mesh->allocTextureLayers(0), VylMesh::AllocReleased);
    EXPECT_EQ(mesh->textureLayerCount(), 0);
    EXPECT_EQ(mesh->allocShapes(1), VylMesh::AllocMade);
    EXPECT_EQ(mesh->shapeIndexByHash(0), 0) << "an unnamed shape has the hash 0";
    // The not-found value differs by kind: -2 for shapes, -1 for vertex colour layers.
    EXPECT_EQ(mesh->shapeIndexByName(nullptr), -2);
    EXPECT_EQ(mesh->vertexColorsLayerIndexByName("paint"), -1);
}

TEST(VylMesh, SubMeshesAreRetainedInOrder)
{
    VylRef<VylMesh> mesh(new VylMesh());
    VylRef<VylMesh> a(new VylMesh()), b(new VylMesh());
    mesh->addSubMesh(a.get());
    mesh->insertSubMesh(b.get(), 0);
    // A null sub-mesh is not added, so the count stays at 2.
    mesh->addSubMesh(nullptr);
    EXPECT_EQ(mesh->subMeshCount(), 2u);
    EXPECT_EQ(mesh->subMesh(0), b.get());
    EXPECT_EQ(mesh->lastSubMesh(), a.get());
    EXPECT_EQ(a->refCount(), 2);
    // A mesh that is not a child, itself here, gives -2.
    EXPECT_EQ(mesh->subMeshIndex(mesh.get()), -2);
    mesh->removeSubMesh(b.get());
    EXPECT_EQ(b->refCount(), 1);
    mesh->removeSubMesh(a.get());
    // Removing the last child frees the list, which then reads null.
    EXPECT_EQ(mesh->subMeshes(), nullptr);
    EXPECT_EQ(a->refCount(), 1);
}

TEST(VylMesh, ContentsListThePartsPresent)
{
    VylRef<VylMesh> mesh(meshFromText(R"({"vertices_xyz": [0,0,0, 1,0,0, 0,1,0], "triangles": [0,1,2],
        "vertex_colors": [{"values": [1,1,1,1, 1,1,1,1, 1,1,1,1], "format": "float", "components": "rgba"}],
        "texture_layers": [{"tex_index": 0}, {"name": "detail"}], "textures": [{}]})"));
    // Each member records presence as 0 or 1, with one vector entry per vertex colour layer,
    // texture layer or texture.
    const VylMeshContents contents(mesh.get());
    EXPECT_EQ(contents.vertices, 1);
    EXPECT_EQ(contents.triangles, 1);
    EXPECT_EQ(contents.vertexNormals, 0);
    EXPECT_EQ(contents.name, 0);
    ASSERT_EQ(contents.vertexColorComponents.size(), 1u);
    EXPECT_EQ(contents.vertexColorComponents[0], (std::vector<uint8_t>{1, 1, 1, 1}));
    EXPECT_EQ(contents.textureLayers, (std::vector<uint8_t>{0, 1}));
    EXPECT_EQ(contents.someTextureLayerNamed, 1);
    EXPECT_EQ(contents.someTextureLayerMapped, 0);
    EXPECT_EQ(contents.textures, (std::vector<uint8_t>{0}));
    EXPECT_EQ(contents.properties, 0);
}

}  // namespace
