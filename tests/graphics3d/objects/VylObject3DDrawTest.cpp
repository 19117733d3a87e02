/*
 * Draws quad objects in the offscreen scene fixture and reads the middle pixel. The checks cover
 * draw order, the blending modes, depth writes, multi-layer texturing, face culling, the depth
 * function and vertex colours. Each table-driven case makes fresh objects and runs one frame: the
 * update pass, then the draw pass over the roots in list order. The red, green and blue bytes are
 * compared within a small tolerance. After its frame, the layered-texture test also checks that
 * depth testing is on with LESS and depth writes on, and that texture generation and the colour
 * and texture-coordinate arrays are off.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "graphics3d/meshes/VylMeshVertexColorsLayer.h"
#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/styles/VylBlending.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylColor4F.h"
#include "ObjectScene.h"

namespace {

using objectscene::ObjectScene;

// A quad with one texture layer per colour, each a 2x2 texture of that
// colour over the whole quad.
constexpr const char* kLayeredQuad = R"({
  "vertices_xyz": [-1,-1,0, 1,-1,0, 1,1,0, -1,1,0],
  "triangles": [0,1,2, 0,2,3],
  "texture_layers": [
    {"tex_coords_uv": [0,0, 1,0, 1,1, 0,1], "tex_index": 0},
    {"tex_coords_uv": [0,0, 1,0, 1,1, 0,1], "tex_index": 1},
    {"tex_coords_uv": [0,0, 1,0, 1,1, 0,1], "tex_index": 2}]})";

// Answers a new 2x2 RGBA texture under the given name with all four pixels set to the one colour;
// creation is expected to answer Created.
VylTexture* plainTexture(const char* name, const VylColor4F& color)
{
    VylTexture* texture = nullptr;
    EXPECT_EQ(VylTexture::createBlank(name, &texture, VylTexture::ShareNonShareable, 0, 2, 2,
                                      VylTexture::FormatRGBA),
              VylTexture::Created);
    for (uint32_t y = 0; y < 2; ++y) {
        for (uint32_t x = 0; x < 2; ++x) {
            texture->setPixelColor(x, y, &color);
        }
    }
    return texture;
}

}  // namespace

TEST_F(ObjectScene, ChildrenDrawAfterTheirParentInListOrder)
{
    struct Case {
        const char* name;
        bool blueFirst;
        int r, b;
    };
    // With depth testing off on both quads at z 0, the later child paints over the earlier, so the
    // middle shows the second child's colour.
    const Case cases[] = {{"red then blue", false, 0, 255}, {"blue then red", true, 255, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VylRef<VylObject3D> root(new VylObject3D());
        VylRef<VylObject3D> red(quad(0, 1, 0, 0));
        VylRef<VylObject3D> blue(quad(0, 0, 0, 1));
        red->disableDepthTest();
        blue->disableDepthTest();
        root->addChild(c.blueFirst ? blue.get() : red.get());
        root->addChild(c.blueFirst ? red.get() : blue.get());
        frame({root.get()});
        expectMiddle(c.r, 0, c.b);
    }
}

TEST_F(ObjectScene, BlendingModesMixWithWhatIsBehind)
{
    struct Case {
        const char* name;
        uint8_t blending;
        VylColor4F color;
        float alpha;
        int r, g, b;
    };
    // Each front quad at z 0.5 is drawn over a red back quad at z 0. White at object alpha 0.5
    // gives r = 0.5 + 0.5 = 255 and g = b = 0.5 of 255 = 128. Blue with colour alpha 0.25 gives r
    // = 0.75 of 255 = 191 and b = 64. With None, half alpha is ignored and green covers red.
    // Additive green plus red gives (255, 255, 0). Multiplying by (0.5, 1, 1) leaves red at 128.
    const Case cases[] = {
        {"alpha by the object's alpha", VylBlending::Alpha, {1, 1, 1, 1}, 0.5f, 255, 128, 128},
        {"alpha by the colour's alpha", VylBlending::Alpha, {0, 0, 1, 0.25f}, 1.0f, 191, 0, 64},
        {"none ignores alpha", VylBlending::None, {0, 1, 0, 1}, 0.5f, 0, 255, 0},
        {"additive", VylBlending::Additive, {0, 1, 0, 1}, 1.0f, 255, 255, 0},
        {"multiply", VylBlending::Multiply, {0.5f, 1, 1, 1}, 1.0f, 128, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VylRef<VylObject3D> back(quad(0, 1, 0, 0));
        VylRef<VylObject3D> front(quad(0.5f, 0, 0, 0));
        front->setColor(&c.color);
        front->setAlpha(c.alpha);
        front->setBlending(c.blending);
        frame({back.get(), front.get()});
        expectMiddle(c.r, c.g, c.b);
    }
}

TEST_F(ObjectScene, AdditiveObjectsDoNotWriteDepth)
{
    struct Case {
        const char* name;
        uint8_t blending;
        bool maskOff;
        int r, g, b;
    };
    // The glow is drawn first and nearer; the blue quad behind it shows
    // through only when the glow left the depth buffer alone.
    const Case cases[] = {
        {"alpha writes depth", VylBlending::Alpha, false, 0, 255, 0},
        {"additive does not", VylBlending::Additive, false, 0, 0, 255},
        {"depth mask off", VylBlending::Alpha, true, 0, 0, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VylRef<VylObject3D> glow(quad(0.5f, 0, 1, 0));
        glow->setBlending(c.blending);
        if (c.maskOff) {
            // Turning the depth mask off stops depth writes even under Alpha blending, so the blue
            // quad behind still passes the depth test.
            glow->disableDepthMask();
        }
        VylRef<VylObject3D> behind(quad(0, 0, 0, 1));
        frame({glow.get(), behind.get()});
        expectMiddle(c.r, c.g, c.b);
    }
}

TEST_F(ObjectScene, LaterTextureLayersDrawAtEqualDepthAndTheStateIsRestored)
{
    VylRef<VylMesh> mesh(meshfixtures::meshFromText(kLayeredQuad));
    // allocTextures answers 0 on success and makes room for the three textures that are then set
    // by index.
    ASSERT_EQ(mesh->allocTextures(3), 0);
    // Red is opaque, and green and blue carry half alpha, so each later layer blends half over
    // what the earlier ones left.
    const VylColor4F colors[] = {{1, 0, 0, 1}, {0, 1, 0, 0.5f}, {0, 0, 1, 0.5f}};
    const char* names[] = {"red", "green", "blue"};
    for (uint32_t i = 0; i < 3; ++i) {
        VylRef<VylTexture> texture(plainTexture(names[i], colors[i]));
        mesh->setTexture(i, texture.get());
    }
    VylRef<VylObject3D> object(new VylObject3D());
    object->setMesh(mesh.get());

    // Layer 1 (green, half) over layer 0 (red), layer 2 (blue, half) over both:
    // each later pass passes the depth test at its own depth.
    frame({object.get()});
    // Red, then green at half gives (128, 128, 0), then blue at half gives (64, 64, 128); the
    // tolerance is 3 to allow for the two rounding steps.
    expectMiddle(64, 64, 128, 3);

    // The depth function, the depth write mask, depth testing, texture generation and both client
    // arrays are read back after the frame to show the multi-pass drawing put them back.
    GLint depthFunction = 0;
    GLboolean depthMask = GL_FALSE;
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunction);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
    EXPECT_EQ(depthFunction, GL_LESS);
    EXPECT_EQ(depthMask, GL_TRUE);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_S));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_T));
    EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));

    // Without textures the object's white colour is drawn once.
    object->setTexturesDisabled(true);
    frame({object.get()});
    expectMiddle(255, 255, 255);
}

TEST_F(ObjectScene, FaceCullingDepthFunctionAndIgnoredColour)
{
    struct Case {
        const char* name;
        int32_t front, back;
        uint8_t depthFunction;
        bool colorOff;
        int r, g, b;
    };
    // The quad faces the camera; a red quad behind it was drawn first.
    const Case cases[] = {
        {"back culled", 1, 0, VylObject3D::DepthLess, false, 0, 255, 0},
        {"front culled", 0, 1, VylObject3D::DepthLess, false, 255, 0, 0},
        {"depth never", 1, 1, VylObject3D::DepthNever, false, 255, 0, 0},
        {"index past the table tests LESS", 1, 1, 200, false, 0, 255, 0},
        {"colour ignored draws white", 1, 1, VylObject3D::DepthLess, true, 255, 255, 255},
    };
    // setFaceVisibility takes front, then back, with 1 for shown. Hiding the front side of the
    // camera-facing quad lets the red quad show. DepthNever fails every fragment. A depth-function
    // index of 200 acts as LESS. With the object colour disabled the quad draws white, even though
    // blue was left as the current GL colour.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VylRef<VylObject3D> back(quad(0, 1, 0, 0));
        VylRef<VylObject3D> object(quad(0.5f, 0, 1, 0));
        object->setFaceVisibility(c.front, c.back);
        object->setDepthFunction(c.depthFunction);
        if (c.colorOff) {
            object->disableObjectColor();
            // A colour left in force by earlier drawing must not leak in.
            glColor4f(0, 0, 1, 1);
        }
        frame({back.get(), object.get()});
        expectMiddle(c.r, c.g, c.b);
    }
}

TEST_F(ObjectScene, VertexColoursFollowTheMeshShown)
{
    VylRef<VylMesh> colored(meshfixtures::meshFromText(R"({
      "vertices_xyz": [-1,-1,0, 1,-1,0, 1,1,0, -1,1,0], "triangles": [0,1,2, 0,2,3],
      "vertex_colors": [{"format": "float", "components": "rgb", "values": [0,0,1, 0,0,1, 0,0,1, 0,0,1]}]})"));
    VylRef<VylObject3D> object(new VylObject3D());
    object->setMesh(colored.get());
    frame({object.get()});
    expectMiddle(0, 0, 255);
    // Without sharing, the object holds its own vertex-colour layer rather than the mesh's.
    ASSERT_NE(object->vertexColors(), nullptr);
    EXPECT_NE(object->vertexColors(), colored->vertexColorsLayer(0));

    // A mesh without colours drops the old mesh's layer.
    object->setMesh(quad_);
    object->setColorRGB(1, 1, 0);
    frame({object.get()});
    // After the next frame the old layer is gone and the object's yellow is drawn.
    EXPECT_EQ(object->vertexColors(), nullptr);
    expectMiddle(255, 255, 0);

    // Shared colours are drawn as the mesh holds them, never tinted in place.
    object->setMesh(colored.get());
    object->setSharedVertexColors(true);
    object->setAlpha(0.5f);
    frame({object.get()});
    // With sharing on, the object points at the mesh's own layer, and after drawing at alpha 0.5
    // the mesh's values still read blue 1 and red 0.
    EXPECT_EQ(object->vertexColors(), colored->vertexColorsLayer(0));
    EXPECT_EQ(colored->vertexColorsLayer(0)->values()[2], 1.0f);
    EXPECT_EQ(colored->vertexColorsLayer(0)->values()[0], 0.0f);
    expectMiddle(0, 0, 255);
}
