/*
 * Checks how bitmap and vector image views place their picture and draw it. A layout test traces
 * the picture rectangle and size-to-fit through settle with no screen. The drawing tests render
 * into the UIScreenGL fixture and sample single pixels. Each picture has halves or an inside of
 * known colour, so one sampled pixel shows both where the picture landed and how it was tinted.
 */
#include <gtest/gtest.h>

#include "graphics3d/styles/VylDrawStyle.h"
#include "graphics3d/textures/VylTexture.h"
#include "graphics3d/vertexarrays/VylVertexArrayData.h"
#include "math/VylColor4F.h"
#include "support/TempFolder.h"
#include "ui/UIFixtureTheme.h"
#include "ui/UIScreenGL.h"
#include "ui/UITree.h"
#include "ui/views/VylUIBitmapImage.h"
#include "ui/views/VylUIVectorImage.h"

namespace {

// A texture of `width` x `height`, green on its left half and yellow on its right.
VylTexture* halvesTexture(const char* name, int32_t width, int32_t height)
{
    VylTexture* texture = nullptr;
    EXPECT_EQ(VylTexture::createBlank(name, &texture, VylTexture::ShareNonShareable, 0, width, height,
                                      VylTexture::FormatRGBA),
              VylTexture::Created);
    const VylColor4F green(0, 1, 0, 1), yellow(1, 1, 0, 1);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            // Columns below width / 2 are green: a 64-wide texture is green in columns 0 to 31,
            // and the 2 x 1 texture has one green pixel and one yellow pixel.
            texture->setPixelColor(static_cast<uint32_t>(x), static_cast<uint32_t>(y), x < width / 2 ? &green : &yellow);
        }
    }
    return texture;
}

using uitree::settle;

TEST(ImageLayout, PictureRectangleAndSizeToFit)
{
    VylRef<VylTexture> texture(halvesTexture("image-64x32", 64, 32));
    struct Case {
        uint8_t imageFlags;
        uint32_t viewFlags;
        VylRect2F image;
        float width, height;
    };
    // A 100 x 100 content area behind a padding of 2, at (10, 10).
    const Case cases[] = {
        {VylUIImage::KeepAspect, 0, {12, 37, 100, 50}, 104, 104},
        {0, 0, {12, 12, 100, 100}, 104, 104},
        {VylUIImage::KeepAspect, VylUIView::SizeToFitBits, {12, 12, 64, 32}, 68, 36},
    };
    // Worked rows. With KeepAspect the 2:1 picture scales to 100 x 50 and is centred, so y = 12 +
    // (100 − 50) / 2 = 37. Without it the picture stretches over the whole content. With
    // SizeToFitBits the frame shrinks to the 64 x 32 texture plus padding: 64 + 2 + 2 = 68 by 32 +
    // 2 + 2 = 36.
    for (const Case& c : cases) {
        VylRef<VylUIBitmapImage> view(new VylUIBitmapImage(c.imageFlags, c.viewFlags));
        VylRect2F frame(10, 10, 104, 104);
        view->setFrame(&frame);
        view->setPadding(VylMargins4F(2, 2, 2, 2));
        view->setTexture(texture.get());
        settle(view.get());
        EXPECT_EQ(view->imageRect().x(), c.image.x());
        EXPECT_EQ(view->imageRect().y(), c.image.y());
        EXPECT_EQ(view->imageRect().width(), c.image.width());
        EXPECT_EQ(view->imageRect().height(), c.image.height());
        EXPECT_EQ(view->frame().width(), c.width);
        EXPECT_EQ(view->frame().height(), c.height);
        // The same texture again is no change.
        view->setTexture(texture.get());
        // needsUpdate stays false after a repeated setTexture, so setting the same texture must
        // not mark the view for update.
        EXPECT_FALSE(view->needsUpdate());
    }
    VylRef<VylUIBitmapImage> view(new VylUIBitmapImage());
    view->setTexCoords(0, 1, 0, 1);
    // Four (u, v) pairs, one per corner, as setTexCoords(0, 1, 0, 1) is expected to lay them out.
    const float corners[8] = {0, 1, 1, 1, 1, 0, 0, 0};
    ASSERT_NE(view->texCoords(), nullptr);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(view->texCoords()[i], corners[i]);
    }
    // A null rectangle drops the coordinates altogether rather than keeping the last ones.
    view->setTexCoordsFromRect(nullptr);
    EXPECT_EQ(view->texCoords(), nullptr);
}

// Gives the drawing tests a GL screen: after clear, unpainted pixels read opaque black, and at
// reads back one pixel.
class ImageDrawing : public UIScreenGL {};

TEST_F(ImageDrawing, BitmapTakesTheStateOfItsImageStyle)
{
    VylRef<VylTexture> texture(halvesTexture("image-2x1", 2, 1));
    VylRef<VylUIBitmapImage> view(new VylUIBitmapImage(VylRect2F(0, 0, 64, 64)));
    view->setTexture(texture.get());
    VylRef<VylDrawStyle> style(new VylDrawStyle(VylDrawStyle::FillFlat, VylColor4F(0, 1, 1, 1)));
    style->stateStyleCreate(VylDrawStyle::StatePressed)->setColor(VylDrawStyle::ColorMain, VylColor4F(1, 0, 1, 1));
    view->setImageStyle(style.get());
    settle(view.get());

    struct Case {
        const char* what;
        uint8_t state;
        Rgba left, right;
    };
    // The expected colours are texel times tint. With the cyan style, green and yellow both come
    // out green. With the magenta pressed colour, green gives black and yellow (1, 1, 0) gives red
    // (1, 0, 0). State 2 has no sub-style, so the texture shows untinted.
    const Case cases[] = {
        {"the style itself tints", VylUIView::StateNormal, {0, 255, 0, 255}, {0, 255, 0, 255}},
        {"the pressed sub-style tints", 1, {0, 0, 0, 255}, {255, 0, 0, 255}},
        {"no sub-style: the plain texture", 2, {0, 255, 0, 255}, {255, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        view->drawTree(nullptr, nullptr, c.state);
        // Kept to its aspect, the 2 x 1 picture fills 64 x 32 in the middle of the square, rows 16
        // to 47. So x = 10 samples the left texel and x = 54 the right one.
        EXPECT_EQ(at(10, 32), c.left);
        EXPECT_EQ(at(54, 32), c.right);
        // The picture keeps its aspect: nothing above or below it.
        EXPECT_EQ(at(32, 8), (Rgba{0, 0, 0, 255}));
        EXPECT_EQ(at(32, 56), (Rgba{0, 0, 0, 255}));
    }
}

TEST_F(ImageDrawing, VectorPicturesFromFilesCentreLikeBitmaps)
{
    TempRoots roots;
    ASSERT_TRUE(roots.ok());
    // The fixture data supplies the tick picture loaded below; painted.vva is written beside it.
    ASSERT_TRUE(uifixture::writeData(roots.program));
    // Two triangles, 0-1-2 and 0-2-3, cover the rectangle from (0, 0) to (4, 2), and every vertex
    // is opaque red.
    ASSERT_TRUE(roots.program.write("data/vectors/painted.vva", R"({
      "indices": {"primitive_type": "GL_TRIANGLES", "data": [0, 1, 2, 0, 2, 3]},
      "vertices": {"num_coords": 2, "data_type": "GL_FLOAT", "data": [0, 0, 4, 0, 4, 2, 0, 2]},
      "vertex_colors_0": {"num_coords": 4, "data_type": "GL_FLOAT",
                          "data": [1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1]}})"));
    VylRef<VylDrawStyle> cyan(new VylDrawStyle(VylDrawStyle::FillFlat, VylColor4F(0, 1, 1, 1)));
    struct Case {
        const char* file;
        Rgba inside;
    };
    // The tick comes out in the cyan of the style, while the painted picture keeps its red vertex
    // colours over the style.
    const Case cases[] = {
        {"PROGDIR:data/vectors/tick.vva", {0, 255, 255, 255}},
        {"PROGDIR:data/vectors/painted.vva", {255, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        VylRef<VylVertexArrayData> data(new VylVertexArrayData());
        ASSERT_GE(data->loadFromFile(c.file), 0);
        VylRef<VylUIVectorImage> view(new VylUIVectorImage(VylRect2F(0, 0, 64, 64), VylUIImage::KeepAspect, 0));
        view->setVectorData(data.get());
        view->setImageStyle(cyan.get());
        // The natural size is known before any layout and matches the painted picture's vertex
        // extent of 4 x 2.
        EXPECT_EQ(view->naturalSize().width(), 4.0f);
        EXPECT_EQ(view->naturalSize().height(), 2.0f);
        settle(view.get());
        clear();
        view->drawTree(nullptr, nullptr, VylUIView::StateNormal);
        // The 4 x 2 picture fills the middle band of the square, not its top.
        EXPECT_EQ(at(32, 32), c.inside);
        // Scaled by 16, the picture spans rows 16 to 47. So (2, 18) lies just inside its corner,
        // and rows 10 and 54 lie outside it.
        EXPECT_EQ(at(2, 18), c.inside);
        EXPECT_EQ(at(32, 10), (Rgba{0, 0, 0, 255}));
        EXPECT_EQ(at(32, 54), (Rgba{0, 0, 0, 255}));
    }
    // Sets the data directory back to empty once the PROGDIR: loads are done, so later tests start
    // without it.
    VylFileUtils::setDataDirectory("");
}

}  // namespace
