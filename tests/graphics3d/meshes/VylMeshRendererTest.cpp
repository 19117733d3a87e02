/*
 * Draws small meshes through VylMeshRenderer::render and reads framebuffer pixels back to check
 * textures, vertex colours, layered passes, alpha blending, texture fallback and sub-mesh cycles.
 * The meshes come from JSON-like .vms text written into a scratch data folder. The fixture sets an
 * orthographic view in which the quad from quadWith fills the whole viewport, so a pixel position
 * maps directly to a texture coordinate or a corner vertex. Each test writes the textures it needs
 * with writeTexture before load, since a mesh's textures list refers to those files by name. It
 * then renders and compares pixels with near, which allows a small tolerance.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics3d/images/VylTgaFile.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/meshes/VylMeshRenderer.h"
#include "graphics3d/meshes/VylMeshVertexColorsLayer.h"
#include "graphics3d/textures/VylTexture.h"
#include "support/GLContext.h"
#include "tests/graphics3d/meshes/MeshFixtures.h"

using meshfixtures::DataFolder;

namespace {

// One RGBA pixel with a little room for the rasteriser.
struct MeshRgb {
    // Channels on a 0 to 255 scale, held as int so near can subtract its tolerance near 0 without
    // unsigned wrap.
    int r, g, b;
};

::testing::AssertionResult near(const GLContext& gl, int x, int y, MeshRgb expected)
{
    // Only red, green and blue are compared; the alpha byte read here is ignored.
    unsigned char rgba[4];
    gl.pixel(x, y, rgba);
    const int got[3] = {rgba[0], rgba[1], rgba[2]};
    const int want[3] = {expected.r, expected.g, expected.b};
    for (int k = 0; k < 3; ++k) {
        // Each channel may be off by up to 12; for an expected 128, anything from 116 to 140
        // passes, which absorbs rounding from blending and interpolation.
        if (got[k] < want[k] - 12 || got[k] > want[k] + 12) {
            return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << got[0] << ", " << got[1]
                                                 << ", " << got[2] << "; expected " << want[0] << ", " << want[1]
                                                 << ", " << want[2];
        }
    }
    return ::testing::AssertionSuccess();
}

// Full-strength colours; kYellow is also what red plus green gives under additive blending.
constexpr MeshRgb kMeshRed{255, 0, 0};
constexpr MeshRgb kMeshGreen{0, 255, 0};
constexpr MeshRgb kMeshBlue{0, 0, 255};
constexpr MeshRgb kMeshWhite{255, 255, 255};
constexpr MeshRgb kYellow{255, 255, 0};

// A quad over the whole view: u along x, v along y.
std::string quadWith(const std::string& more)
{
    // more is spliced in before the closing brace, so it must start with a comma; vertices 0 to 3
    // are the corners counter-clockwise from the bottom left.
    return R"({"vertices_xyz": [-1,-1,0, 1,-1,0, 1,1,0, -1,1,0], "triangles": [0,1,2, 0,2,3])" + more + "}";
}

class VylMeshRendererDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        VYL_REQUIRE_GL(gl_);
        ASSERT_TRUE(data_.ok());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Maps x and y from -1 to 1 onto the viewport to match the quad's corners, and keeps z 0
        // inside the clip range.
        glOrtho(-1, 1, -1, 1, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // Black background with depth cleared, so each test starts from the same framebuffer.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // An 8 x 8 texture: red, green, blue and white quadrants from the bottom
    // left, or one colour; of the alpha given.
    void writeTexture(const char* name, const MeshRgb* single = nullptr, uint8_t alpha = 255)
    {
        std::vector<uint8_t> pixels;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const MeshRgb quadrants[4] = {kMeshRed, kMeshGreen, kMeshBlue, kMeshWhite};
                // The index adds 2 for the upper half and 1 for the right half; for example x 5, y
                // 2 picks index 1, green, and x 1, y 6 picks index 2, blue.
                const MeshRgb c = single ? *single : quadrants[(y >= 4 ? 2 : 0) + (x >= 4 ? 1 : 0)];
                pixels.insert(pixels.end(), {uint8_t(c.r), uint8_t(c.g), uint8_t(c.b), alpha});
            }
        }
        const std::string path = data_.path(std::string("data/textures/") + name + ".tga");
        // 8 by 8 with 4 bytes per pixel, matching the RGBA bytes pushed above.
        ASSERT_EQ(VylTgaFile::writeImage(path.c_str(), 8, 8, 4, pixels.data(), 0), 0);
    }

    VylMesh* load(const std::string& name, const std::string& text)
    {
        // EXPECT rather than ASSERT because gtest's fatal assertions need a void function; on a
        // failed load, mesh stays null and each caller stops at its own ASSERT_TRUE.
        EXPECT_TRUE(data_.write("data/meshes/" + name + ".vms", text));
        VylMesh* mesh = nullptr;
        EXPECT_EQ(VylMesh::createFromFileDefault(data_.path("data/meshes/" + name + ".vms").c_str(), &mesh), 0);
        return mesh;
    }

    GLContext gl_;
    DataFolder data_;
};

// One UV pair per corner in vertex order, so u runs 0 to 1 from left to right and v 0 to 1 from
// bottom to top.
constexpr const char* kUV = R"(, "tex_coords_uv": [0,0, 1,0, 1,1, 0,1])";

TEST_F(VylMeshRendererDraw, TexturedMeshShowsItsTextureWhereItsCoordinatesSay)
{
    writeTexture("quadrants");
    // Layer 0 points at texture slot 0, which the textures list fills with the file written just
    // above.
    VylRef<VylMesh> mesh(load("textured", quadWith(std::string(R"(, "texture_layers": [{"tex_index": 0)") + kUV
                                                   + R"(}], "textures": [{"name": "quadrants"}])")));
    ASSERT_TRUE(mesh);
    VylMeshRenderer::render(mesh.get(), VylMeshDrawOptions());
    // Pixels 8 and 56 lie well inside opposite halves of the view, one pixel per texture quadrant.
    EXPECT_TRUE(near(gl_, 8, 8, kMeshRed));
    EXPECT_TRUE(near(gl_, 56, 8, kMeshGreen));
    EXPECT_TRUE(near(gl_, 8, 56, kMeshBlue));
    EXPECT_TRUE(near(gl_, 56, 56, kMeshWhite));
}

TEST_F(VylMeshRendererDraw, VertexColoursAreDrawnOnlyWhenTheyFitTheVertices)
{
    // Corner colours in vertex order are red, green, blue, red; the yellow material shows only
    // when the vertex colours go unused.
    VylRef<VylMesh> mesh(load("coloured", quadWith(R"(, "material": {"diffuse_color_rgb": [1, 1, 0]},
        "vertex_colors": [{"values": [1,0,0, 0,1,0, 0,0,1, 1,0,0], "format": "float", "components": "rgb"}])")));
    ASSERT_TRUE(mesh);
    VylMeshDrawOptions options;
    options.colors = mesh->vertexColorsLayer(0);
    VylMeshRenderer::render(mesh.get(), options);
    // At the corners, interpolation barely mixes, so each pixel takes its own vertex's pure
    // colour.
    EXPECT_TRUE(near(gl_, 0, 0, kMeshRed));
    EXPECT_TRUE(near(gl_, 63, 0, kMeshGreen));
    EXPECT_TRUE(near(gl_, 63, 63, kMeshBlue));

    // A layer of another size is never handed to GL: the mesh takes its colour.
    VylRef<VylMeshVertexColorsLayer> shortLayer(new VylMeshVertexColorsLayer());
    // Two colours for a mesh of four vertices.
    shortLayer->alloc(2, 3);
    shortLayer->fillOnes();
    options.colors = shortLayer.get();
    VylMeshRenderer::render(mesh.get(), options);
    EXPECT_TRUE(near(gl_, 32, 32, kYellow));
}

// Later layers are drawn over the first where it was drawn, without
// writing depth: here added to it.
TEST_F(VylMeshRendererDraw, SecondTextureLayerDrawsOverTheFirst)
{
    writeTexture("red", &kMeshRed);
    writeTexture("green", &kMeshGreen);
    VylRef<VylMesh> mesh(load("layered", quadWith(std::string(R"(, "texture_layers": [{"tex_index": 0)") + kUV
                                                  + R"(}, {"tex_index": 1)" + kUV
                                                  + R"(}], "textures": [{"name": "red"}, {"name": "green"}])")));
    ASSERT_TRUE(mesh);
    // Every pass lies at z 0 under GL_LESS; the yellow checked below shows the second pass still
    // reached the pixels the first drew.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_BLEND);
    // Additive blending, so red from layer 0 plus green from layer 1 gives full yellow.
    glBlendFunc(GL_ONE, GL_ONE);
    VylMeshRenderer::render(mesh.get(), VylMeshDrawOptions());
    glDisable(GL_BLEND);
    EXPECT_TRUE(near(gl_, 32, 32, kYellow));
    // Read back after render returns, so this checks the depth-write state the renderer leaves
    // behind.
    GLboolean depthWrites = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    EXPECT_EQ(depthWrites, GL_FALSE);
}

// Under alpha blending, a pass that hides what lies beneath (every alpha 1,
// an opaque texture or none) comes out as blending gives it, and every pass
// with an alpha below 1 anywhere (vertex colours, the object's colour, the
// texture, a lit material) still blends; the caller's blending stays on.
TEST_F(VylMeshRendererDraw, AlphaBlendingGivesTheSamePixelsWhetherOrNotAPassHidesWhatIsBeneath)
{
    const MeshRgb white{255, 255, 255};
    writeTexture("solid", &white);
    writeTexture("half", &white, 128);
    const std::string textured = std::string(R"(, "texture_layers": [{"tex_index": 0)") + kUV + "}], ";
    // name also names the mesh file, more is spliced into the quad, alpha goes to the draw
    // options, lit switches on GL lighting, and expected is the pixel after blending over red.
    struct Case {
        const char* name;
        std::string more;
        float alpha;
        bool lit;
        MeshRgb expected;
    };
    // Worked blend: green at alpha 0.5 over the red clear gives red 255 × 0.5 ≈ 128 and green 255
    // × 0.5 ≈ 128, hence 128, 128, 0; at alpha 1 pure green replaces the red.
    const Case cases[] = {
        {"opaque_colours", R"(, "vertex_colors": [{"values": [0,1,0,1, 0,1,0,1, 0,1,0,1, 0,1,0,1],
            "format": "float", "components": "rgba"}])", 1.0f, false, kMeshGreen},
        {"half_colours", R"(, "vertex_colors": [{"values": [0,1,0,0.5, 0,1,0,1, 0,1,0,0.5, 0,1,0,0.5],
            "format": "float", "components": "rgba"}])", 1.0f, false, MeshRgb{128, 128, 0}},
        {"opaque_object", R"(, "material": {"diffuse_color_rgb": [0, 1, 0]})", 1.0f, false, kMeshGreen},
        {"faded_object", R"(, "material": {"diffuse_color_rgb": [0, 1, 0]})", 0.5f, false, MeshRgb{128, 128, 0}},
        {"opaque_texture", textured + R"("textures": [{"name": "solid"}], "material": {"diffuse_color_rgb": [0, 1, 0]})",
         1.0f, false, kMeshGreen},
        {"half_texture", textured + R"("textures": [{"name": "half"}], "material": {"diffuse_color_rgb": [0, 1, 0]})",
         1.0f, false, MeshRgb{128, 128, 0}},
        {"lit_half_material", R"(, "material": {"diffuse_color_rgb": [0, 1, 0]})", 1.0f, true, MeshRgb{128, 128, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VylRef<VylMesh> mesh(load(c.name, quadWith(c.more)));
        ASSERT_TRUE(mesh);
        // A red background, so any pass that ought to blend at half alpha shows red mixed in.
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        VylMeshDrawOptions options;
        options.colors = mesh->vertexColorsLayer(0);
        options.alpha = c.alpha;
        if (c.lit) {
            // A lit mesh takes its colour from the material, here half transparent.
            const GLfloat material[4] = {0.0f, 1.0f, 0.0f, 0.5f};
            // Black ambient and no light switched on, so the lit colour is the green emission
            // alone; by fixed-function GL rules, its alpha is the diffuse alpha of 0.5.
            const GLfloat light[4] = {0.0f, 0.0f, 0.0f, 1.0f};
            glLightModelfv(GL_LIGHT_MODEL_AMBIENT, light);
            glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, material);
            glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, material);
            glEnable(GL_LIGHTING);
        }
        VylMeshRenderer::render(mesh.get(), options);
        // Both states are switched off so the next case starts clean; blending is switched off
        // only after checking that render left it on.
        glDisable(GL_LIGHTING);
        EXPECT_TRUE(glIsEnabled(GL_BLEND));
        glDisable(GL_BLEND);
        // Away from the one opaque vertex of "half_colours".
        EXPECT_TRUE(near(gl_, 8, 56, c.expected));
    }
}

// A slot whose file is missing, and a texture that cannot be uploaded, draw
// the mesh untextured, never with the texture bound before.
TEST_F(VylMeshRendererDraw, MissingTextureDrawsUntexturedNotThePreviousTexture)
{
    writeTexture("quadrants");
    VylRef<VylMesh> textured(load("first", quadWith(std::string(R"(, "texture_layers": [{"tex_index": 0)") + kUV
                                                    + R"(}], "textures": [{"name": "quadrants"}])")));
    VylRef<VylMesh> missing(load("missing", quadWith(std::string(R"(, "texture_layers": [{"tex_index": 0)") + kUV
                                                     + R"(}], "textures": [{"name": "nowhere"}])")));
    ASSERT_TRUE(textured);
    ASSERT_TRUE(missing);
    // The missing file still leaves one slot, holding null.
    EXPECT_EQ(missing->textureCount(), 1);
    EXPECT_EQ(missing->texture(0), nullptr);

    // This mesh lists a texture layer but no textures, so slot 0 is added by hand below and given
    // a texture with no pixels.
    VylRef<VylMesh> empty(load("empty", quadWith(std::string(R"(, "texture_layers": [{"tex_index": 0)") + kUV
                                                 + R"(}])")));
    ASSERT_TRUE(empty);
    empty->allocTextures(1);
    VylRef<VylTexture> noPixels(new VylTexture());
    empty->setTexture(0, noPixels.get());

    for (VylMesh* mesh : {missing.get(), empty.get()}) {
        // Drawing the textured mesh first leaves its texture bound; the red check confirms that
        // before the mesh under test is drawn over the same pixels.
        VylMeshRenderer::render(textured.get(), VylMeshDrawOptions());
        ASSERT_TRUE(near(gl_, 8, 8, kMeshRed));
        VylMeshRenderer::render(mesh, VylMeshDrawOptions());
        // White at both corners, where the earlier texture showed red and white, means no texture
        // was applied; with no material, the quad draws white.
        EXPECT_TRUE(near(gl_, 8, 8, kMeshWhite)) << mesh->name();
        EXPECT_TRUE(near(gl_, 56, 56, kMeshWhite)) << mesh->name();
    }
}

// Meshes that list each other are each drawn once, not for ever: drawn
// additively at half strength, a mesh drawn twice would show at full.
TEST_F(VylMeshRendererDraw, MeshesThatListEachOtherAreDrawnOnceEach)
{
    // Left covers x from -1 to 0 and right from 0 to 1, each with a diffuse of 0.5, about 128 when
    // drawn once.
    VylRef<VylMesh> left(load("left", R"({"vertices_xyz": [-1,-1,0, 0,-1,0, 0,1,0, -1,1,0],
        "triangles": [0,1,2, 0,2,3], "material": {"diffuse_color_rgb": [0.5, 0, 0]}})"));
    VylRef<VylMesh> right(load("right", R"({"vertices_xyz": [0,-1,0, 1,-1,0, 1,1,0, 0,1,0],
        "triangles": [0,1,2, 0,2,3], "material": {"diffuse_color_rgb": [0, 0.5, 0]}})"));
    ASSERT_TRUE(left);
    ASSERT_TRUE(right);
    // Left lists right and itself, and right lists left: a self loop plus a two-mesh cycle.
    left->addSubMesh(right.get());
    left->addSubMesh(left.get());
    right->addSubMesh(left.get());
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    // Starting from either mesh must reach both meshes and draw each just once; the clear between
    // starts keeps the two runs from adding up.
    for (VylMesh* first : {left.get(), right.get()}) {
        glClear(GL_COLOR_BUFFER_BIT);
        VylMeshRenderer::render(first, VylMeshDrawOptions());
        // x 16 lies in the left half and x 48 in the right; a second additive draw would raise 128
        // to 255.
        EXPECT_TRUE(near(gl_, 16, 32, MeshRgb{128, 0, 0})) << first->name();
        EXPECT_TRUE(near(gl_, 48, 32, MeshRgb{0, 128, 0})) << first->name();
    }
    glDisable(GL_BLEND);
    // The cycle would keep both meshes alive.
    right->clearSubMeshes();
    left->clearSubMeshes();
}

}  // namespace
