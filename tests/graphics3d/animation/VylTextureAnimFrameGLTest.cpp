/*
 * Checks on a real GL context which part of a texture each frame selects. A 4 x 4 sheet of four
 * coloured 2 x 2 pictures is drawn over a 16 x 16 view, and the colour of one pixel is read back.
 * SetUp writes the sheet where the frame files look for it; each test then loads a frame list
 * through the fixture folder. draw sets the frame's texture coordinates with applyFrameTexCoords,
 * draws one textured quad and reads a pixel. The second test checks that bindFrame binds the
 * frame's texture and answers its corner array.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "graphics3d/animation/VylTextureAnimFrame.h"
#include "graphics3d/animation/VylTextureAnimFramer.h"
#include "graphics3d/textures/VylTexture.h"
#include "support/GLContext.h"
#include "tests/graphics3d/animation/TextureFrameFixtures.h"

namespace {

using Rgb = std::array<int, 3>;

// Channel values are 0 to 255 so they compare directly with the bytes read back.
constexpr Rgb kRed = {255, 0, 0};
constexpr Rgb kGreen = {0, 255, 0};
constexpr Rgb kBlue = {0, 0, 255};
constexpr Rgb kWhite = {255, 255, 255};

// A 4 x 4 sheet of four 2 x 2 pictures, top row first: red and green at
// the top, blue and white at the bottom.
std::vector<uint8_t> sheetPixels()
{
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Rows 0 and 1 are split red | green at x = 2, rows 2 and 3 blue | white.
            const Rgb& c = y < 2 ? (x < 2 ? kRed : kGreen) : (x < 2 ? kBlue : kWhite);
            // Three bytes per pixel, in R, G, B order, row after row.
            pixels.insert(pixels.end(), {uint8_t(c[0]), uint8_t(c[1]), uint8_t(c[2])});
        }
    }
    return pixels;
}

class VylTextureFrameGL : public ::testing::Test {
protected:
    void SetUp() override
    {
        VYL_REQUIRE_GL(gl_);
        data_.image("data/anims/sheet.tga", 4, 4, sheetPixels());
    }

    // Draws the frame over the whole 16 x 16 view (corners top-left,
    // top-right, bottom-right, bottom-left) and answers the colour at (x, y).
    Rgb draw(VylTextureAnimFramer* list, uint32_t index, int x = 8, int y = 8)
    {
        // The top-left corner is at y = 16, so view y grows upward and a read at y = 13 lands in
        // the upper part of the drawing.
        static const float kSquare[] = {0, 16, 16, 16, 16, 0, 0, 0};
        usePixelView(16, 16);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glVertexPointer(2, GL_FLOAT, 0, kSquare);
        // Must answer 0 for a filled slot; it supplies the texture coordinates that glDrawArrays
        // pairs with kSquare.
        EXPECT_EQ(list->applyFrameTexCoords(index), 0);
        glEnable(GL_TEXTURE_2D);
        glDrawArrays(GL_QUADS, 0, 4);
        glDisable(GL_TEXTURE_2D);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        // Zeroed so that a read which writes nothing shows as black rather than stray bytes.
        unsigned char rgba[4] = {};
        gl_.pixel(x, y, rgba);
        // Any GL error raised by the drawing fails the test as well.
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        return {rgba[0], rgba[1], rgba[2]};
    }

    GLContext gl_ {16, 16};
    texframefixtures::FrameFolder data_;
};

TEST_F(VylTextureFrameGL, FramesSelectTheirPartOfTheTexture)
{
    // Pixel corners are inclusive: 0 to 1 covers two pixels, the red picture, and 2 to 3 the green
    // one. The fractions 0 to 0.5 and 0.5 to 1 pick the lower pictures, and frame 4 without
    // corners uses the whole sheet.
    VylRef<VylTextureAnimFramer> list(data_.load("sheet.vtf", R"({"texture_anim_frames": [
        {"frame_id": 0, "tex_name": "sheet", "pixel_tex_coords_uv": [0,0, 1,0, 1,1, 0,1]},
        {"frame_id": 1, "tex_name": "sheet", "pixel_tex_coords_uv": [2,0, 3,0, 3,1, 2,1]},
        {"frame_id": 2, "tex_name": "sheet", "tex_coords_uv": [0,0.5, 0.5,0.5, 0.5,1, 0,1]},
        {"frame_id": 3, "tex_name": "sheet", "tex_coords_uv": [0.5,0.5, 1,0.5, 1,1, 0.5,1]},
        {"frame_id": 4, "tex_name": "sheet"}]})"));
    ASSERT_EQ(list->count(), 5u);
    struct Case {
        uint32_t frame;
        Rgb color;
    };
    for (const Case& c : {Case {0, kRed}, Case {1, kGreen}, Case {2, kBlue}, Case {3, kWhite}}) {
        EXPECT_EQ(draw(list.get(), c.frame), c.color) << "frame " << c.frame;
        // Both forms come to 2 pixels: two inclusive pixels, or half of 4.
        EXPECT_EQ(list->frame(c.frame)->pixelWidth(), 2);
        EXPECT_EQ(list->frame(c.frame)->pixelHeight(), 2);
    }
    // The whole sheet keeps its top at the top of the drawing.
    EXPECT_EQ(draw(list.get(), 4, 2, 13), kRed);
    EXPECT_EQ(draw(list.get(), 4, 13, 13), kGreen);
    EXPECT_EQ(draw(list.get(), 4, 2, 2), kBlue);
    EXPECT_EQ(draw(list.get(), 4, 13, 2), kWhite);
    EXPECT_TRUE(list->frame(4)->texture()->isUploaded());
}

TEST_F(VylTextureFrameGL, BindingAFrameBindsItsTexture)
{
    VylRef<VylTextureAnimFramer> list(data_.load("one.vtf", R"({"texture_anim_frames": [
        {"frame_id": 0, "tex_name": "sheet"}]})"));
    // bindFrame answers the frame's own corner array, the same pointer as texCoords, and leaves
    // its texture bound to GL_TEXTURE_2D.
    const VylPoint2F* corners = list->bindFrame(0);
    ASSERT_NE(corners, nullptr);
    EXPECT_EQ(corners, list->frame(0)->texCoords());
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(GLuint(bound), list->frame(0)->texture()->textureName());
    EXPECT_EQ(list->frame(0)->bindTexture(), 0);
}

}  // namespace
