/*
 * Tests reading frame lists from JSON frame files, writing them back, and the sums a
 * VylTextureAnimFrame does between fractions and pixels. The fixture folder writes blank images of
 * set sizes, and load builds a VylTextureAnimFramer with one slot per id up to the highest.
 * Corners come as fractions ("tex_coords_uv") or inclusive pixels ("pixel_tex_coords_uv"), and
 * pivots the same way. Pixel forms depend on the frame's texture size, so a frame without a
 * texture ignores them. The last test works a frame on blank textures directly, without files or
 * GL.
 */
#include <gtest/gtest.h>

#include <string>

#include "graphics3d/animation/VylTextureAnimFrame.h"
#include "graphics3d/animation/VylTextureAnimFramer.h"
#include "graphics3d/textures/VylTexture.h"
#include "support/JsonText.h"
#include "tests/graphics3d/animation/TextureFrameFixtures.h"

namespace {

// The list runs u0, v0, u1, v1, and so on: even places are checked against cornerU and odd ones
// against cornerV of corner i / 2, so a shorter list checks fewer corners.
void expectCorners(const VylTextureAnimFrame* frame, std::initializer_list<float> uv, const char* what)
{
    // An ASSERT in a void helper only leaves the helper; the calling test goes on.
    ASSERT_NE(frame, nullptr) << what;
    int i = 0;
    for (float value : uv) {
        const float got = i % 2 == 0 ? frame->cornerU(int8_t(i / 2)) : frame->cornerV(int8_t(i / 2));
        EXPECT_FLOAT_EQ(got, value) << what << ", value " << i;
        ++i;
    }
}

// A frame on a blank texture of the given size (no file, no GL).
class FrameOnTexture {
public:
    FrameOnTexture(int32_t width, int32_t height)
    {
        // The name is built from the size, so blanks of different sizes get different names.
        const std::string name = "blank " + std::to_string(width) + "x" + std::to_string(height);
        // createBlank hands out the texture through the pointer, and the destructor releases it.
        EXPECT_EQ(VylTexture::createBlank(name.c_str(), &texture, 0, 0, width, height, VylTexture::FormatRGB), 0);
        frame.setTexture(texture);
    }
    ~FrameOnTexture() { VylObject::releaseObject(texture); }

    VylTexture* texture = nullptr;
    VylTextureAnimFrame frame;
};

class VylTextureFrameFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Beside the frame files, and in the shared texture folder.
        data_.image("data/anims/sheet.tga", 256, 128);
        data_.image("data/textures/small.tga", 64, 64);
        data_.image("data/anims/odd.tga", 33, 33);
        data_.image("data/anims/thin.tga", 13, 3);
    }

    texframefixtures::FrameFolder data_;
};

TEST_F(VylTextureFrameFile, CornersAndPivotsInBothForms)
{
    VylRef<VylTextureAnimFramer> list(data_.load("frames.vtf", R"({"texture_anim_frames": [
        {"frame_id": 0, "tex_name": "sheet", "tex_coords_uv": [0,0, 0.5,0, 0.5,0.5, 0,0.5]},
        {"frame_id": 2, "tex_name": "small", "pixel_tex_coords_uv": [0,0, 31,0, 31,15, 0,15]},
        {"frame_id": 3, "tex_name": "odd", "pivot_point": [0.5, 0.5], "pixel_pivot_point": [1, 1]},
        {"frame_id": 4, "tex_name": "odd", "pixel_pivot_point": [10, 20.7]},
        {"frame_id": 5, "tex_name": "thin", "pixel_tex_coords_uv": [7,0, 12,0, 12,2, 7,2]},
        {"frame_id": 6, "tex_name": "thin", "pixel_tex_coords_uv": [12,2, 7,2, 7,0, 12,0]},
        {"frame_id": 7, "tex_coords_uv": [0.25], "pivot_point": ["x", 0.5]}]})"));
    // Eight slots because the highest id is 7; id 1 is absent, so its slot stays empty.
    ASSERT_EQ(list->count(), 8u);
    EXPECT_EQ(list->frame(1), nullptr);

    // Stored v counts from the other edge: file v 0 and 0.5 become 1 and 0.5. The size is 0.5 ×
    // 256 = 128 by 0.5 × 128 = 64.
    expectCorners(list->frame(0), {0, 1, 0.5f, 1, 0.5f, 0.5f, 0, 0.5f}, "fractions on 256 x 128");
    EXPECT_EQ(list->frame(0)->pixelWidth(), 128);
    EXPECT_EQ(list->frame(0)->pixelHeight(), 64);

    // A texture not beside the file comes from data/textures/.
    expectCorners(list->frame(2), {0, 1, 0.5f, 1, 0.5f, 0.75f, 0, 0.75f}, "pixels on 64 x 64");
    EXPECT_EQ(list->frame(2)->pixelWidth(), 32);
    EXPECT_EQ(list->frame(2)->pixelHeight(), 16);

    // The fraction wins over pixels; half of 33 is pixel 16, and the pivot
    // becomes what that pixel is.
    const VylTextureAnimFrame* odd = list->frame(3);
    EXPECT_EQ(odd->pixelPivotX(), 16);
    EXPECT_EQ(odd->pixelPivotY(), 16);
    EXPECT_FLOAT_EQ(odd->pivotX(), 16.0f / 33.0f);
    EXPECT_FLOAT_EQ(odd->pivotY(), 16.0f / 33.0f);
    const VylTextureAnimFrame* pixels = list->frame(4);
    EXPECT_EQ(pixels->pixelPivotX(), 10);
    // A pixel pivot of 20.7 is cut to 20.
    EXPECT_EQ(pixels->pixelPivotY(), 20);
    EXPECT_FLOAT_EQ(pixels->pivotX(), 10.0f / 33.0f);

    // Seven columns 7..12 of a 13-pixel row, three rows 0..2: no pixel lost
    // to rounding; reversed corners give no size instead of a wrapped one.
    EXPECT_EQ(list->frame(5)->pixelWidth(), 6);
    EXPECT_EQ(list->frame(5)->pixelHeight(), 3);
    // Frame 6 gives its corners in reverse, and its size comes out as 0 by 0 rather than a wrapped
    // value.
    EXPECT_EQ(list->frame(6)->pixelWidth(), 0);
    EXPECT_EQ(list->frame(6)->pixelHeight(), 0);

    // Short arrays set what they hold; a frame without texture keeps its size.
    expectCorners(list->frame(7), {0.25f, 1, 1, 1}, "short array");
    EXPECT_EQ(list->frame(7)->pixelWidth(), 0);
    EXPECT_FLOAT_EQ(list->frame(7)->pivotY(), 0.5f);
    EXPECT_EQ(list->frame(7)->pixelPivotY(), 0);

    // An empty slot inside the list answers −2, an index past the count −1, and bindFrame on an
    // empty slot answers null.
    EXPECT_EQ(list->applyFrameTexCoords(1), -2);
    EXPECT_EQ(list->applyFrameTexCoords(8), -1);
    EXPECT_EQ(list->bindFrame(1), nullptr);
}

TEST_F(VylTextureFrameFile, BadFilesAnswerTheirCodesOrPlaySafely)
{
    int8_t answer = 0;
    // Cut-off JSON and empty text both answer −4; a null path answers −1, a missing file −2, and a
    // null JSON object −1.
    VylRef<VylTextureAnimFramer> broken(data_.load("broken.vtf", "{\"texture_anim_frames\": [", &answer));
    EXPECT_EQ(answer, -4);
    VylRef<VylTextureAnimFramer> empty(data_.load("empty.vtf", "", &answer));
    EXPECT_EQ(answer, -4);
    EXPECT_EQ(empty->load(nullptr), -1);
    EXPECT_EQ(empty->load(data_.path("data/anims/none.vtf").c_str()), -2);
    EXPECT_EQ(empty->fromJSON(nullptr, "x"), -1);

    // Huge, negative and missing ids are skipped and never size the list;
    // a texture found nowhere leaves the frame without one, pixel
    // coordinates are then ignored and the size stays 0 x 0.
    VylRef<VylTextureAnimFramer> list(data_.load("bad.vtf", R"({"texture_anim_frames": [
        {"frame_id": 4294967296, "tex_name": "sheet"}, {"frame_id": -1, "tex_name": "sheet"},
        {"frame_id": 70000}, {"tex_name": "sheet"},
        {"frame_id": 1, "tex_name": "nowhere", "pixel_tex_coords_uv": [0,0, 3,0, 3,3, 0,3],
         "pixel_pivot_point": [1e12, -1e12]}]})"));
    ASSERT_EQ(list->count(), 2u);
    EXPECT_EQ(list->frame(0), nullptr);
    const VylTextureAnimFrame* lost = list->frame(1);
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->texture(), nullptr);
    // With no texture found, the pixel corners and the pivot of 1e12 are ignored; the corners stay
    // default and both pivot forms stay 0.
    EXPECT_TRUE(lost->isDefaultCorners());
    EXPECT_EQ(lost->pixelWidth(), 0);
    EXPECT_EQ(lost->pixelPivotX(), 0);
    EXPECT_EQ(lost->pivotX(), 0.0f);

    // No array, an empty array and a non-array all load as zero frames.
    for (const char* text : {"{}", R"({"texture_anim_frames": []})", R"({"texture_anim_frames": 3})"}) {
        VylRef<VylTextureAnimFramer> none(data_.load("none.vtf", text));
        EXPECT_EQ(none->count(), 0u) << text;
    }
}

TEST_F(VylTextureFrameFile, WrittenFramesReadBackTheSame)
{
    VylRef<VylTextureAnimFramer> list(data_.load("frames.vtf", R"({"texture_anim_frames": [
        {"frame_id": 0, "tex_name": "sheet"},
        {"frame_id": 1, "tex_name": "sheet", "tex_coords_uv": [0,0, 1,0.25, 1,1, 0,1], "pivot_point": [0.25, 0.5]},
        {"frame_id": 3}]})"));
    // Only settings that differ from the defaults are written, after a vyl_info header. A frame
    // with no texture is written with tex_name "-", and empty slot 2 is left out.
    cJSON* document = list->toJSON();
    EXPECT_EQ(jsontext::print(document),
              R"({"vyl_info":{"data_type":"VYLTFR","version":"2.0"},"texture_anim_frames":[)"
              R"({"frame_id":0,"tex_name":"sheet"},)"
              R"({"frame_id":1,"tex_name":"sheet","tex_coords_uv":[0,0,1,0.25,1,1,0,1],"pivot_point":[0.25,0.5]},)"
              R"({"frame_id":3,"tex_name":"-"}]})");
    // The document from toJSON is the caller's to delete.
    cJSON_Delete(document);

    const std::string path = data_.path("data/anims/written.vtf");
    ASSERT_EQ(list->save(path.c_str(), false), 0);
    VylRef<VylTextureAnimFramer> back(new VylTextureAnimFramer());
    ASSERT_EQ(back->load(path.c_str()), 0);
    // Four slots again, from the highest id 3; slot 2 comes back empty.
    ASSERT_EQ(back->count(), 4u);
    // Reading the same name again gives back the same texture object.
    EXPECT_EQ(back->frame(0)->texture(), list->frame(0)->texture());
    // File v values 0, 0.25, 1 and 1 are read back as 1, 0.75, 0 and 0, as on the first load.
    expectCorners(back->frame(1), {0, 1, 1, 0.75f, 1, 0, 0, 0}, "read back");
    EXPECT_EQ(back->frame(1)->pixelPivotX(), list->frame(1)->pixelPivotX());
    // The fraction 0.5 on the 128-pixel sheet is pixel 64.
    EXPECT_EQ(back->frame(1)->pixelPivotY(), 64);
    EXPECT_EQ(back->frame(3)->texture(), nullptr);
    EXPECT_EQ(list->save(nullptr, false), -1);
}

TEST(VylTextureAnimFrame, PixelPivotsSurviveAndZeroSizesNeverDivide)
{
    // A width of 1549 checks that pixel 861 comes back exactly from its fraction 861 / 1549.
    FrameOnTexture wide(1549, 1);
    ASSERT_NE(wide.texture, nullptr);
    EXPECT_EQ(wide.frame.pixelWidth(), 1549);
    wide.frame.setPixelPivotX(861);
    EXPECT_EQ(wide.frame.pixelPivotX(), 861);
    EXPECT_NEAR(wide.frame.pivotX(), 861.0f / 1549.0f, 1e-6f);
    wide.frame.setPixelPivotX(100000);
    // Pixel pivots are held to 32767, the int16 limit, so 100000 is clamped.
    EXPECT_EQ(wide.frame.pixelPivotX(), 32767);

    // Corners that meet give a zero size: the pivot keeps its fraction and
    // its pixel is 0.
    FrameOnTexture square(8, 8);
    // On 8 × 8, the fractions 0.5 and 0.25 give pixels 4 and 2.
    square.frame.setPivot(0.5f, 0.25f);
    EXPECT_EQ(square.frame.pixelPivotX(), 4);
    EXPECT_EQ(square.frame.pixelPivotY(), 2);
    // Moving corner 1 onto u = 0 makes the width 0; the pixel pivot becomes 0, and setting a pixel
    // then leaves the fraction alone rather than dividing by zero.
    EXPECT_EQ(square.frame.setCornerU(1, 0.0f), 1);
    EXPECT_EQ(square.frame.pixelWidth(), 0);
    EXPECT_EQ(square.frame.pixelPivotX(), 0);
    EXPECT_EQ(square.frame.pivotX(), 0.5f);
    square.frame.setPixelPivotX(3);
    EXPECT_EQ(square.frame.pivotX(), 0.5f);
    // The size comes back with the corner, and the pixel with it.
    square.frame.resetCorners();
    EXPECT_EQ(square.frame.pixelPivotX(), 4);

    // Pixel (6, 2) on an 8 × 8 texture is 6 / 8 = 0.75 and 2 / 8 = 0.25. The call answers 1 for a
    // change and 0 when the values are already set.
    EXPECT_EQ(square.frame.setCornerPixels(2, 6, 2), 1);
    EXPECT_FLOAT_EQ(square.frame.cornerU(2), 0.75f);
    EXPECT_FLOAT_EQ(square.frame.cornerV(2), 0.25f);
    EXPECT_EQ(square.frame.setCornerPixels(2, 6, 2), 0);
    // Corner indexes outside 0 to 3 are refused.
    EXPECT_EQ(square.frame.setCorner(4, 0, 0), -1);
    EXPECT_EQ(square.frame.corner(-1), nullptr);

    VylTextureAnimFrame bare;
    // Without a texture there is no pixel size, so pixel corners, binding and loading all answer
    // −1.
    EXPECT_EQ(bare.setCornerPixels(0, 1, 1), -1);
    EXPECT_EQ(bare.bindTexture(), -1);
    EXPECT_EQ(bare.loadTexture(nullptr), -1);
}

}  // namespace
