/*
 * Tests the mesh primitives and shape operations by measuring the shapes they return rather than
 * by inspecting how they are built. Two helpers read a Shape's flat index list three entries per
 * triangle: one sums the signed enclosed volume, the other checks that vertex normals agree with
 * each face's winding. Table-driven cases build closed solids, transform them, merge them, take
 * their bounds and bake light into them, then compare the results against volumes and bounds
 * worked out by hand. The last test writes a shape with writeMesh and reads it back through
 * VylMesh, which needs a GL context.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/meshes/VylMeshTextureLayer.h"
#include "graphics3d/meshes/VylMeshVertexColorsLayer.h"
#include "tests/support/GLContext.h"
#include "tests/support/Pi.h"
#include "tests/support/TempFolder.h"
#include "tools/showdata/meshes/MeshFile.h"
#include "tools/showdata/meshes/Primitives.h"
#include "tools/showdata/meshes/ShapeOps.h"

namespace {

using namespace showdata::meshes;

// The enclosed volume by the divergence theorem: positive only when every
// triangle faces out, and the size of the solid when it is closed.
float signedVolume(const Shape& shape)
{
    // Each term a·(b×c) is six times the signed volume of the tetrahedron from the origin to the
    // triangle, so the origin's position cancels out over a closed mesh; the sum is kept in double
    // and divided by six only at the end.
    double sum = 0.0;
    // The i + 2 bound stops at the last whole triangle, so one or two trailing indices are ignored
    // and an empty index list gives a volume of zero.
    for (size_t i = 0; i + 2 < shape.triangles.size(); i += 3) {
        const Vec3 a = shape.positions[shape.triangles[i]], b = shape.positions[shape.triangles[i + 1]],
                   c = shape.positions[shape.triangles[i + 2]];
        sum += dot(a, cross(b, c));
    }
    return float(sum / 6.0);
}

// Normals agree with the winding: each vertex normal points to the same
// side as the faces that use it.
bool normalsFollowWinding(const Shape& shape)
{
    for (size_t i = 0; i + 2 < shape.triangles.size(); i += 3) {
        const uint32_t a = shape.triangles[i], b = shape.triangles[i + 1], c = shape.triangles[i + 2];
        // By the right-hand rule the face vector points along the a→b→c winding, and its length is
        // twice the triangle's area.
        const Vec3 face = cross(shape.positions[b] - shape.positions[a], shape.positions[c] - shape.positions[a]);
        // Triangles of near-zero area have no reliable direction, so they are skipped rather than
        // failing the check.
        if (length(face) < 1e-7f) {
            continue;
        }
        for (uint32_t v : {a, b, c}) {
            // The small negative slack lets a normal lying in the face plane pass, so only a
            // normal clearly behind the face fails.
            if (dot(shape.normals[v], face) < -1e-6f) {
                return false;
            }
        }
    }
    return true;
}

// One closed solid: its builder, the volume it must enclose, and the allowed error as a fraction
// of that volume.
struct SolidCase {
    const char* name;
    std::function<Shape()> make;
    float volume;
    float tolerance;
};

TEST(SceneMeshPrimitives, ClosedSolidsFaceOutAndEncloseTheirVolume)
{
    const std::vector<std::pair<float, float>> square{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    // Expected volumes by formula: cylinder πr²h = π·0.25·2, torus 2π²Rr² = 2π²·1·0.0625, cone
    // πr²h/3 = π·1·3/3, and capsule a length-2 cylinder plus a whole sphere of radius 0.5 (π/6).
    // Flat-faced solids are exact and get 0.1 %, while faceted curved ones get 1 % or more.
    const SolidCase cases[] = {
        {"box", [] { return box(1.0f, 2.0f, 3.0f); }, 6.0f, 0.001f},
        {"cylinder", [] { return cylinder(0.5f, 2.0f, 64); }, kPi * 0.25f * 2.0f, 0.01f},
        {"sphere", [] { return sphere(1.0f, 64, 32); }, 4.0f / 3.0f * kPi, 0.01f},
        {"torus", [] { return torus(1.0f, 0.25f, 64, 32); }, 2.0f * kPi * kPi * 0.0625f, 0.01f},
        {"cone", [] { return cone(1.0f, 3.0f, 64); }, kPi, 0.01f},
        {"extruded square", [&] { return extrude(square, 0.5f); }, 2.0f, 0.001f},
        {"capsule", [] { return capsule({0, 0, 0}, {0, 0, 2}, 0.5f, 48); }, kPi * 0.25f * 2.0f + kPi / 6.0f, 0.03f},
    };
    for (const SolidCase& c : cases) {
        SCOPED_TRACE(c.name);
        Shape shape = c.make();
        // The tolerance is relative: for the sphere it is 4.18879 × 0.01 ≈ 0.042.
        EXPECT_NEAR(signedVolume(shape), c.volume, c.volume * c.tolerance);
        EXPECT_TRUE(normalsFollowWinding(shape));
        // Texture coordinates are stored flat, two floats per vertex, while colors hold one entry
        // per vertex.
        EXPECT_EQ(shape.uvs.size(), 2 * shape.positions.size());
        EXPECT_EQ(shape.colors.size(), shape.positions.size());
    }
}

TEST(SceneMeshPrimitives, TransformsKeepSolidsFacingOutAndFlipTurnsThemInside)
{
    struct Case {
        const char* name;
        std::function<void(Shape*)> change;
        float volume;
    };
    // The box encloses 1·2·3 = 6. Moving, turning and aligning keep that volume, and the stretch
    // by 2·1·0.5 has determinant 1. The x mirror must also reverse the winding for the volume to
    // stay positive, while flip alone turns the box inside out.
    const Case cases[] = {
        {"moved", [](Shape* s) { translate(s, {3, -2, 5}); }, 6.0f},
        {"turned about every axis", [](Shape* s) { rotateX(s, 30); rotateY(s, 70); rotateZ(s, -45); }, 6.0f},
        {"aligned", [](Shape* s) { alignY(s, {1, 1, 1}); }, 6.0f},
        {"mirrored in x", [](Shape* s) { scale(s, {-1, 1, 1}); }, 6.0f},
        {"stretched", [](Shape* s) { scale(s, {2, 1, 0.5f}); }, 6.0f},
        {"flipped", [](Shape* s) { flip(s); }, -6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shape shape = box(1.0f, 2.0f, 3.0f);
        c.change(&shape);
        EXPECT_NEAR(signedVolume(shape), c.volume, 0.01f);
        EXPECT_TRUE(normalsFollowWinding(shape));
    }
}

TEST(SceneMeshPrimitives, MergedShapesKeepTheirOwnTrianglesAndVolumes)
{
    Shape shape = box(1, 1, 1);
    Shape other = box(2, 2, 2);
    translate(&other, {5, 0, 0});
    // Each box contributes 24 vertices and 12 triangles. The total of 9 = 1 + 2³ below only comes
    // out if the appended indices point at the appended vertices.
    merge(&shape, other);
    EXPECT_EQ(shape.vertexCount(), 48u);
    EXPECT_EQ(shape.triangleCount(), 24u);
    EXPECT_NEAR(signedVolume(shape), 9.0f, 0.001f);
    Vec3 low, high;
    bounds(shape, &low, &high);
    // The unit box is centred and reaches -0.5; the size-2 box moved to x = 5 reaches 5 + 1 = 6.
    EXPECT_FLOAT_EQ(low.x, -0.5f);
    EXPECT_FLOAT_EQ(high.x, 6.0f);
}

TEST(SceneMeshPrimitives, FigureAndSpikeBallStandWhereTheyAreMeant)
{
    Shape figure = lyingFigure(1.7f);
    Vec3 low, high;
    bounds(figure, &low, &high);
    // The figure lies on the floor: its lowest point is at y = 0, its length along x is near the
    // height passed in, and its top stays below 0.6.
    EXPECT_NEAR(low.y, 0.0f, 1e-4f);
    EXPECT_NEAR(high.x - low.x, 1.7f, 0.25f);
    EXPECT_LT(high.y, 0.6f);

    Shape ball = spikeBall(1.0f, 0.5f, 20);
    bounds(ball, &low, &high);
    // The spikes push the top past 1.3 and add volume to the unit sphere's 4π/3.
    EXPECT_GT(high.y, 1.3f);
    EXPECT_GT(signedVolume(ball), 4.0f / 3.0f * kPi);
}

TEST(SceneMeshPrimitives, BakedLightIsBrightestFacingTheKeyAndDarkAtTheFloor)
{
    Shape shape = box(1, 1, 1);
    // Raised by 0.5, the unit box spans y from 0 to 1, so its bottom sits at the floor, where the
    // occlusion is deepest.
    translate(&shape, {0, 0.5f, 0});
    Lighting light;
    // The key direction points straight down, so upward normals face the light.
    light.key = {0, -1, 0};
    light.aoHeight = 1.0f;
    bakeLight(&shape, {1, 0.5f, 0.25f}, light);
    float top = 0.0f, bottom = 1.0f;
    for (size_t i = 0; i < shape.positions.size(); ++i) {
        EXPECT_LE(shape.colors[i].r, 1.0f);
        // Green stays exactly half of red, so lighting scales the base color {1, 0.5, 0.25} by a
        // single factor per vertex.
        EXPECT_FLOAT_EQ(shape.colors[i].g, shape.colors[i].r * 0.5f);
        if (shape.normals[i].y > 0.5f) {
            top = std::max(top, shape.colors[i].r);
        } else if (shape.normals[i].y < -0.5f) {
            bottom = std::min(bottom, shape.colors[i].r);
        }
    }
    EXPECT_FLOAT_EQ(top, 1.0f);
    // The darkest bottom red equals ambient times the occlusion depth, with nothing of the key
    // light added.
    EXPECT_NEAR(bottom, light.ambient * light.aoDepth, 1e-5f);
}

// Reading a mesh uploads its texture, so this runs in a GL context.
TEST(SceneMeshFile, AWrittenShapeReadsBackThroughTheEngine)
{
    GLContext context;
    VYL_REQUIRE_GL(context);
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    Shape shape = torus(1.0f, 0.3f, 12, 6);
    bakeLight(&shape, {0.5f, 0.6f, 0.7f}, Lighting());
    MeshLook look;
    look.texture = "scene_stone";
    look.wrapS = look.wrapT = VylMeshTextureLayer::WrapMirroredRepeat;
    const std::string path = folder.file("torus.vms");
    ASSERT_TRUE(writeMesh(shape, look, path));
    VylRef<VylMesh> mesh(new VylMesh());
    ASSERT_EQ(mesh->loadFile(path.c_str()), 0);
    EXPECT_EQ(mesh->vertexCount(), shape.vertexCount());
    EXPECT_EQ(mesh->triangleCount(), shape.triangleCount());
    EXPECT_EQ(mesh->vertexNormalCount(), shape.vertexCount());
    ASSERT_EQ(mesh->textureLayerCount(), 1);
    EXPECT_EQ(mesh->textureLayer(0)->texCoordCount(), shape.vertexCount());
    EXPECT_EQ(mesh->textureLayer(0)->wrap(0), VylMeshTextureLayer::WrapMirroredRepeat);
    ASSERT_EQ(mesh->vertexColorsLayerCount(), 1);
    // Vertex colors come back as a flat RGB array, so index 3·7 + 2 is the blue of vertex 7.
    EXPECT_NEAR(mesh->vertexColorsLayer(0)->values()[3 * 7 + 2], shape.colors[7].b, 1e-5f);

    Shape broken = shape;
    // An index equal to vertexCount points one past the last vertex, and writeMesh refuses it
    // rather than writing the file.
    broken.triangles.back() = shape.vertexCount();
    EXPECT_FALSE(writeMesh(broken, look, folder.file("broken.vms")));
    // A shape with no vertices or triangles is refused as well.
    EXPECT_FALSE(writeMesh(Shape(), look, folder.file("empty.vms")));
}

}  // namespace
