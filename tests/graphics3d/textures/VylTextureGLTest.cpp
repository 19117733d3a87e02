/*
 * Exercises VylTexture against a live GL context: which GL format an upload picks, when pixels are
 * freed or kept, how GL errors and refused uploads are reported, the size limit on reading files,
 * what a failed bind leaves bound, mipmaps, the default share mode, screen grabs, and one texture
 * used across two windows. Each fixture test gets a 16 x 16 context and a TextureFiles folder,
 * writes small TGA files, creates textures from them and checks GL state through the helpers
 * below. The last test builds its own SDL libraries, window system and context instead of using
 * the fixture.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/VylDeviceInfo.h"
#include "core/VylUtils.h"
#include "graphics3d/images/VylImage.h"
#include "graphics3d/textures/VylTexture.h"
#include "platform/host/GraphicsContext.h"
#include "platform/host/ImageLimit.h"
#include "platform/host/Libraries.h"
#include "platform/host/SdlWindowSystem.h"
#include "support/GLContext.h"
#include "support/OffscreenVideo.h"
#include "tests/graphics3d/textures/TextureFiles.h"

namespace {

// Shareable mode plus the upload-now bit, so createFromFile uploads while creating; any request
// using it needs a current GL context.
constexpr uint8_t kNow = VylTexture::ShareShareable | VylTexture::ShareUploadNow;

// A size x size square at the origin, drawn with whatever texture is bound
// and texturing on, in pixels of a 16 x 16 view; answers the colour at (1, 1).
std::vector<int> drawTexturedSquare(float size)
{
    usePixelView(16, 16);
    glEnable(GL_TEXTURE_2D);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(0, 0);
    glTexCoord2f(1, 0);
    glVertex2f(size, 0);
    glTexCoord2f(1, 1);
    glVertex2f(size, size);
    glTexCoord2f(0, 1);
    glVertex2f(0, size);
    glEnd();
    glDisable(GL_TEXTURE_2D);
    unsigned char rgba[4] = {};
    // Pixel (1, 1) lies inside the square for every size the tests draw (5 and 16), so it shows
    // the texture rather than the clear colour.
    glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Alpha is dropped and the bytes widen to int so results compare against plain vector<int>
    // literals.
    return {rgba[0], rgba[1], rgba[2]};
}

GLint boundTexture()
{
    // Starts at -1 so a query that wrote nothing can never pass for 0, the "nothing bound" value
    // the tests look for.
    GLint name = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    return name;
}

// Reads a parameter of the texture currently bound to GL_TEXTURE_2D, so callers bind the texture
// under test first.
GLint levelParameter(GLint level, GLenum parameter)
{
    GLint value = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, parameter, &value);
    return value;
}

class VylTextureGLTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VYL_REQUIRE_GL(gl);
        ASSERT_TRUE(files.ok());
    }

    // Matches the 16 x 16 view drawTexturedSquare draws into.
    GLContext gl{16, 16};
    TextureFiles files;
};

TEST_F(VylTextureGLTest, UploadChoosesTheGLFormatsAndReportsTheDerivedCode)
{
    // Each case writes a 2 x 2 file of one pixel value, asks for a format code and checks both the
    // GL internal format and the code the texture reports. The two derived one-byte cases differ
    // only in file name: the `_alpha` one becomes GL_ALPHA and the other GL_LUMINANCE. Code 9 is
    // not a known format and falls back to RGB for three-byte pixels.
    struct Case {
        const char* file;
        std::vector<uint8_t> pixel;
        uint8_t format;
        GLint internalFormat;
        uint8_t reported;
    } cases[] = {
        {"font_alpha.tga", {200}, VylTexture::FormatDerive, GL_ALPHA, VylTexture::FormatAlpha},
        {"grey.tga", {200}, VylTexture::FormatDerive, GL_LUMINANCE, VylTexture::FormatGrey},
        // A colour code on one-byte pixels still uploads, from alpha or luminance bytes.
        {"mask_alpha.tga", {200}, VylTexture::FormatRGBA, GL_RGBA, VylTexture::FormatRGBA},
        {"shade.tga", {200}, VylTexture::FormatRGB, GL_RGB, VylTexture::FormatRGB},
        {"explicit.tga", {200}, VylTexture::FormatAlpha, GL_ALPHA, VylTexture::FormatAlpha},
        {"rgb.tga", {1, 2, 3}, VylTexture::FormatDerive, GL_RGB, VylTexture::FormatRGB},
        {"rgba.tga", {1, 2, 3, 4}, VylTexture::FormatDerive, GL_RGBA, VylTexture::FormatRGBA},
        {"unknown.tga", {1, 2, 3}, 9, GL_RGB, VylTexture::FormatRGB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = files.solid(c.file, 2, 2, c.pixel);
        VylTexture* texture = nullptr;
        // Arguments after the output are share mode, texture flags and the requested format code.
        ASSERT_EQ(VylTexture::createFromFile(path.c_str(), &texture, kNow, 0, c.format), VylTexture::Created);
        VylRef<VylTexture> hold(texture);
        EXPECT_TRUE(texture->isUploaded());
        EXPECT_EQ(texture->pixelFormat(), c.reported);
        ASSERT_EQ(texture->bind(), 0);
        EXPECT_EQ(levelParameter(0, GL_TEXTURE_INTERNAL_FORMAT), c.internalFormat);
        // Without FlagKeepPixels the pixel buffer is released once GL holds the image.
        EXPECT_EQ(texture->pixels(), nullptr) << "freed after the upload";
    }

    // The one-byte value lands in alpha for an alpha texture.
    const std::string path = files.solid("glow_alpha.tga", 1, 1, {77});
    VylTexture* texture = nullptr;
    ASSERT_EQ(VylTexture::createFromFile(path.c_str(), &texture, kNow, 0, 0), VylTexture::Created);
    VylRef<VylTexture> hold(texture);
    texture->bind();
    unsigned char rgba[4] = {};
    // Reading the level back as RGBA shows where the single byte went; with GL_ALPHA only the
    // alpha channel carries it.
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    EXPECT_EQ(rgba[3], 77);
}

TEST_F(VylTextureGLTest, PixelsAreFreedOnlyWhenTheTexturesOwnKeepFlagIsClear)
{
    const std::string path = files.solid("kept.tga", 2, 2, {5, 6, 7});
    VylTexture* keeper = nullptr;
    // Shareable mode without the upload-now bit only reads the file, and FlagKeepPixels is stored
    // on this texture.
    ASSERT_EQ(VylTexture::createFromFile(path.c_str(), &keeper, VylTexture::ShareShareable,
                                         VylTexture::FlagShareable | VylTexture::FlagKeepPixels, 0),
              VylTexture::Created);
    VylRef<VylTexture> holdKeeper(keeper);
    EXPECT_FALSE(keeper->isUploaded()) << "no upload without the upload-now bit";

    // A later request without the keep flag uploads the shared texture but leaves its pixels.
    VylTexture* other = nullptr;
    // Same path and shareable, so this hands back the existing texture, and kNow uploads it; the
    // keep flag that matters is the one the texture already holds, not this request's.
    ASSERT_EQ(VylTexture::createFromFile(path.c_str(), &other, kNow, VylTexture::FlagShareable, 0), VylTexture::Shared);
    VylRef<VylTexture> holdOther(other);
    EXPECT_TRUE(keeper->isUploaded());
    ASSERT_NE(keeper->pixels(), nullptr);
    EXPECT_EQ(keeper->pixels()[0], 5);

    const std::string plain = files.solid("plain.tga", 2, 2, {5, 6, 7});
    VylTexture* texture = nullptr;
    ASSERT_EQ(VylTexture::createFromFile(plain.c_str(), &texture, VylTexture::ShareShareable, VylTexture::FlagShareable,
                                         0),
              VylTexture::Created);
    VylRef<VylTexture> hold(texture);
    EXPECT_NE(texture->pixels(), nullptr) << "kept until the upload";
    EXPECT_EQ(texture->bind(), 0) << "the first bind uploads";
    EXPECT_TRUE(texture->isUploaded());
    EXPECT_EQ(texture->pixels(), nullptr);
    // Argument 0 does not force, so an already uploaded texture answers WasUploaded without work.
    EXPECT_EQ(texture->upload(0), VylTexture::WasUploaded);

    // A request that keeps pixels reads them again for an uploaded texture that let them go.
    VylTexture* keeping = nullptr;
    // The shared texture had freed its pixels; a request carrying FlagKeepPixels reads the file
    // again while leaving the GL texture in place.
    ASSERT_EQ(VylTexture::createFromFile(plain.c_str(), &keeping, kNow,
                                         VylTexture::FlagShareable | VylTexture::FlagKeepPixels, 0),
              VylTexture::Shared);
    VylRef<VylTexture> holdKeeping(keeping);
    ASSERT_NE(texture->pixels(), nullptr);
    EXPECT_EQ(texture->pixels()[2], 7);
    EXPECT_TRUE(texture->isUploaded()) << "the GL texture of the same file stays";

    texture->freePixels();
    // A forced upload (argument 1) with no pixels fails with NoPixels and also clears the uploaded
    // state, as the next line checks.
    EXPECT_EQ(texture->upload(1), VylTexture::NoPixels) << "a forced upload needs the pixels again";
    EXPECT_FALSE(texture->isUploaded());
}

TEST_F(VylTextureGLTest, AGLErrorKeepsThePixelsAndAnswersAFailure)
{
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    ASSERT_GT(largest, 0);
    VylTexture* texture = nullptr;
    // One texel wider than GL_MAX_TEXTURE_SIZE, so the GL rejects the image at upload.
    ASSERT_EQ(VylTexture::createBlank("too_wide", &texture, VylTexture::ShareShareable, 0, largest + 1, 1,
                                      VylTexture::FormatGrey),
              VylTexture::Created);
    VylRef<VylTexture> hold(texture);
    EXPECT_EQ(texture->upload(0), VylTexture::GLFailed);
    EXPECT_NE(texture->pixels(), nullptr);
    EXPECT_FALSE(texture->isUploaded());
    EXPECT_EQ(texture->textureName(), 0u);
    // The upload drains the GL error it caused, so later GL checks start clean.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "the error was taken by the upload";

    VylTexture* now = nullptr;
    // With upload-now, a failed upload makes creation fail as a whole and no texture is handed
    // out.
    EXPECT_EQ(VylTexture::createBlank("too_wide_now", &now, kNow, 0, largest + 1, 1, VylTexture::FormatGrey),
              VylTexture::UploadFailed);
    EXPECT_EQ(now, nullptr);
}

TEST_F(VylTextureGLTest, ARefusedUploadIsNotTriedAgainByEveryBind)
{
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    VylTexture* texture = nullptr;
    ASSERT_EQ(VylTexture::createBlank("refused", &texture, VylTexture::ShareShareable, 0, largest + 1, 1,
                                      VylTexture::FormatGrey),
              VylTexture::Created);
    VylRef<VylTexture> hold(texture);
    EXPECT_EQ(texture->bind(), VylTexture::BindFailed);

    // An upload would take this error as an earlier one before its own
    // calls; a bind that does not try leaves it where it is.
    glEnable(GL_FALSE);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(texture->bind(), VylTexture::BindFailed);
        EXPECT_EQ(boundTexture(), 0);
    }
    EXPECT_EQ(glGetError(), GLenum(GL_INVALID_ENUM)) << "no bind tried the upload again";

    // New pixels are worth a try.
    ASSERT_EQ(texture->allocatePixels(2, 2), 0);
    EXPECT_EQ(texture->bind(), 0);
    EXPECT_TRUE(texture->isUploaded());
}

TEST_F(VylTextureGLTest, ImagesLargerThanTheGLHoldsAreNotRead)
{
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    const uint32_t side = host::largestImageSide();
    // The readable limit is the smaller of the GL's maximum and host::SafeImageSide.
    EXPECT_EQ(side, std::min(uint32_t(largest), host::SafeImageSide));

    const std::string fits = files.solid("fits.tga", side, 1, {1, 2, 3});
    const std::string wide = files.solid("wide.tga", side + 1, 1, {1, 2, 3});
    VylTexture* texture = nullptr;
    ASSERT_EQ(VylTexture::createFromFile(fits.c_str(), &texture, kNow, 0, 0), VylTexture::Created);
    VylRef<VylTexture> hold(texture);
    EXPECT_TRUE(texture->isUploaded());
    VylTexture* refused = nullptr;
    // One pixel past the limit the file is refused before reading, so the result is FileNotRead
    // rather than an upload failure.
    EXPECT_EQ(VylTexture::createFromFile(wide.c_str(), &refused, kNow, 0, 0), VylTexture::FileNotRead);
    EXPECT_EQ(refused, nullptr);
}

TEST_F(VylTextureGLTest, ATextureThatFailsToBindLeavesNoTextureBound)
{
    const std::string red = files.solid("red.tga", 2, 2, {255, 0, 0});
    VylTexture* previous = nullptr;
    ASSERT_EQ(VylTexture::createFromFile(red.c_str(), &previous, kNow, 0, 0), VylTexture::Created);
    VylRef<VylTexture> holdPrevious(previous);
    ASSERT_EQ(previous->bind(), 0);
    // Confirms the red texture is bound and drawn, so the later white result can only come from
    // the failed bind clearing it.
    ASSERT_EQ(drawTexturedSquare(16), (std::vector<int>{255, 0, 0}));

    VylRef<VylTexture> unread(new VylTexture);
    EXPECT_EQ(unread->loadFile(files.missing("missing.tga")), VylTexture::NotLoaded);
    // Rebinding red first means the check below proves the failed bind unbinds, not merely that
    // nothing was bound.
    previous->bind();
    EXPECT_EQ(unread->bind(), VylTexture::BindFailed);
    EXPECT_EQ(boundTexture(), 0);
    // With texture 0 bound the quad takes the current colour, white here.
    EXPECT_EQ(drawTexturedSquare(16), (std::vector<int>{255, 255, 255})) << "untextured, not red";
}

TEST_F(VylTextureGLTest, MipmapsAreBuiltWhenAsked)
{
    // Black and white checks of 8 x 8 pixels drawn 5 pixels wide: a pixel
    // sampled from the full image falls inside one check and stays black or
    // white; from the mipmap level of that size it is the checks' average.
    std::vector<uint8_t> checks;
    // Checks of 8 pixels: (x / 8 + y / 8) & 1 picks white, so x = 8, y = 0 gives 1 and 255, and x
    // = 8, y = 8 gives 0 and black.
    for (uint32_t y = 0; y < 64; ++y) {
        for (uint32_t x = 0; x < 64; ++x) {
            const uint8_t v = ((x / 8 + y / 8) & 1) ? 255 : 0;
            checks.insert(checks.end(), {v, v, v});
        }
    }
    const std::string path = files.write("checks.tga", 64, 64, 3, checks);
    VylTexture* texture = nullptr;
    ASSERT_EQ(VylTexture::createFromFile(path.c_str(), &texture, kNow, VylTexture::FlagMipmaps, 0),
              VylTexture::Created);
    VylRef<VylTexture> hold(texture);
    ASSERT_EQ(texture->bind(), 0);
    GLint filter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    EXPECT_EQ(filter, GL_LINEAR_MIPMAP_NEAREST);
    // 64 halves six times to 1, so level 6 exists only if the whole chain was built.
    EXPECT_EQ(levelParameter(6, GL_TEXTURE_WIDTH), 1) << "the chain goes down to 1 x 1";
    // 64 texels squeezed into 5 pixels, about 12.8 per pixel, makes GL sample a coarse level whose
    // texels mix black and white; 90 to 165 accepts a value near mid grey.
    const std::vector<int> grey = drawTexturedSquare(5);
    for (int channel : grey) {
        EXPECT_GT(channel, 90);
        EXPECT_LT(channel, 165);
    }
}

TEST_F(VylTextureGLTest, TheDefaultRequestUploadsAtOnceUnlessTheDefaultModeIsChanged)
{
    const std::string path = files.solid("default.tga", 4, 4, {0, 255, 0});
    VylTexture* texture = nullptr;
    ASSERT_EQ(VylTexture::createFromFileDefault(path, &texture), VylTexture::Created);
    VylRef<VylTexture> hold(texture);
    EXPECT_TRUE(texture->isUploaded());
    EXPECT_TRUE(texture->isShareable());
    EXPECT_TRUE(texture->flags() & VylTexture::FlagMipmaps);

    // The share mode is global; it is restored on the line after the create, before any assertion
    // could end the test, so later tests see the usual default.
    const uint8_t saved = VylTexture::defaultShareMode();
    VylTexture::setDefaultShareMode(VylTexture::ShareShareable);
    const std::string later = files.solid("preloaded.tga", 4, 4, {0, 0, 255});
    VylTexture* preloaded = nullptr;
    EXPECT_EQ(VylTexture::createFromFileDefault(later, &preloaded), VylTexture::Created);
    VylTexture::setDefaultShareMode(saved);
    VylRef<VylTexture> holdPreloaded(preloaded);
    EXPECT_FALSE(preloaded->isUploaded());
    EXPECT_NE(preloaded->pixels(), nullptr);
    // A texture created without upload-now uploads on its first bind.
    ASSERT_EQ(preloaded->bind(), 0);
    EXPECT_EQ(drawTexturedSquare(16), (std::vector<int>{0, 0, 255}));
}

TEST_F(VylTextureGLTest, TheScreenGrabReadsBlueGreenRedFromTheBottomRow)
{
    glClearColor(10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    VylRef<VylImage> image(VylUtils::grab(0, 0, 3, 2));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 3u);
    EXPECT_EQ(image->height(), 2u);
    EXPECT_EQ(image->bytesPerPixel(), 3);
    // The first grabbed pixel is the clear colour in blue, green, red order: 30, 20, 10.
    EXPECT_EQ(std::vector<uint8_t>(image->pixels(), image->pixels() + 3), (std::vector<uint8_t>{30, 20, 10}));
    // A zero width yields no image.
    EXPECT_EQ(VylUtils::grab(0, 0, 0, 2), nullptr);

    // Saved, the grab loads back in the reader's red, green, blue order.
    const std::string path = files.folder.file("grab.tga");
    ASSERT_EQ(image->saveTGA(path.c_str()), 0);
    VylImage loaded;
    ASSERT_EQ(loaded.loadTGA(path.c_str(), 1), 0);
    EXPECT_EQ(std::vector<uint8_t>(loaded.pixels(), loaded.pixels() + 3), (std::vector<uint8_t>{10, 20, 30}));

    VylDeviceInfo* info = VylDeviceInfo::instance();
    ASSERT_NE(info, nullptr);
    const float width = info->screenWidth();
    const float height = info->screenHeight();
    // A 16 x 8 screen fits inside the 16 x 16 context; the real size is put back before the
    // assertions so a failure cannot leave it changed.
    info->setScreenSize(16.0f, 8.0f);
    VylRef<VylImage> screen(VylUtils::grabScreen());
    info->setScreenSize(width, height);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->width(), 16u);
    EXPECT_EQ(screen->height(), 8u);
}

TEST(VylTextureWindows, ATextureSurvivesASwitchOfWindows)
{
    VYL_REQUIRE_VIDEO();
    TextureFiles files;
    ASSERT_TRUE(files.ok());
    host::SdlLibraries libraries;
    ASSERT_TRUE(libraries.open(host::Library::GL)) << libraries.lastError();
    host::SdlWindowSystem windows;
    host::SdlGraphicsContext gl;
    ASSERT_TRUE(gl.create());
    host::WindowSpec spec;
    spec.innerWidth = 16;
    spec.innerHeight = 16;

    host::Window* first = windows.openWindow(spec);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(gl.attachWindow(first));
    const std::string path = files.solid("lasting.tga", 2, 2, {200, 100, 50});
    VylTexture* texture = nullptr;
    ASSERT_EQ(VylTexture::createFromFile(path.c_str(), &texture, kNow, 0, 0), VylTexture::Created);
    // Recorded to prove the second window reuses this GL texture rather than a new upload.
    const uint32_t name = texture->textureName();
    // The first window is closed while the context and the texture stay alive.
    gl.detachWindow(first);
    windows.closeWindow(first);

    host::Window* second = windows.openWindow(spec);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(gl.attachWindow(second));
    EXPECT_EQ(texture->bind(), 0);
    EXPECT_EQ(texture->textureName(), name) << "not uploaded again";
    EXPECT_EQ(drawTexturedSquare(16), (std::vector<int>{200, 100, 50}));
    // Released by hand, with no VylRef, so it happens before the context is destroyed below.
    VylObject::releaseObject(texture);
    gl.detachWindow(second);
    windows.closeWindow(second);
    gl.destroy();
    libraries.close(host::Library::GL);
}

}  // namespace
