#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/VylSharedContainer.h"
#include "graphics3d/images/VylGraphicData.h"

class VylColor4F;

// A GL texture: pixels read from a TGA file (rows bottom first, red, green,
// blue(, alpha)) or made blank, uploaded once to a GL texture object and
// bound by whatever draws textured geometry. Textures are shared through one
// process-wide container keyed by the hash of their load path. The upload
// waits for the first bind unless the request asks for it at once, and
// frees the pixels unless the texture keeps them.
class VylTexture : public VylGraphicData {
public:
    // The texture's flags.
    enum : uint8_t { FlagShareable = 1, FlagUploaded = 2, FlagMipmaps = 4, FlagKeepPixels = 8 };
    // Share modes: which existing textures a request may reuse, and whether
    // it uploads at once.
    enum : uint8_t { ShareShareable = 1, ShareNonShareable = 2, ShareAny = 3, ShareUploadNow = 4 };
    // Format codes: 0 derives the format from the bytes per pixel.
    enum : uint8_t { FormatDerive = 0, FormatRGBA = 1, FormatRGB = 2, FormatGreyAlpha = 3, FormatGrey = 4, FormatAlpha = 5 };
    // Wrap modes as mesh texture layers store them.
    enum : int32_t { WrapRepeat = 0, WrapExtend = 1, WrapMirroredRepeat = 2, WrapClip = 3 };

    // Results of loadFile.
    enum : int32_t { Loaded = 0, AlreadyLoaded = 1, NotLoaded = -1 };
    // Results of upload; bind answers BindFailed when the upload fails.
    enum : int8_t { Uploaded = 0, WasUploaded = 1, NoPixels = -2, GLFailed = -3 };
    enum : int32_t { BindFailed = -5 };
    // Results of the container operations.
    enum : int32_t { Shared = 1, Created = 0, NoMemory = -1, UploadFailed = -1, BadArguments = -2, FileNotRead = -3 };

    // Empty, and listed in the container.
    VylTexture();
    // Frees the pixels and the GL texture and leaves the container.
    ~VylTexture() override;

    int32_t graphicKind() const override;

    // Reads the pixels of a TGA file, bottom row first. 1 when the pixels of
    // that path are already present; -1 for a null path or a file that does
    // not read (the texture is then empty, its GL texture deleted).
    int32_t loadFile(const char* path);
    int32_t loadFile(const std::string& path) { return loadFile(path.c_str()); }
    // Zeroed pixels of that size, bytes per pixel from the format code: -1 for
    // a size below 1 (nothing changes), -2 without memory (empty), else 0.
    int32_t allocatePixels(int32_t width, int32_t height);
    // Makes the GL texture from the pixels: 1 when already uploaded and not
    // forced, -2 without pixels, -3 when the GL refused them (the pixels stay,
    // no GL texture is kept), else 0. The pixels are freed afterwards unless
    // the texture keeps them (flag 8).
    int8_t upload(int32_t force = 0);
    // Uploads when needed, then binds to GL_TEXTURE_2D: 0. When the upload
    // fails the answer is -5 and no texture is left bound (texture object 0),
    // so what follows draws untextured rather than with the texture bound
    // before. An upload the GL refused is not tried again by later binds,
    // which would repeat its cost every frame, until new pixels are loaded
    // or made (an explicit upload still tries). Enabling texturing is the
    // caller's.
    int32_t bind();
    // Exchanges the rows top to bottom: -1 without pixels, else 0.
    int32_t flipVertical();

    uint32_t width() const { return width_; }
    uint32_t height() const { return height_; }
    int8_t bytesPerPixel() const { return bytesPerPixel_; }
    // Null after an upload that did not keep them.
    uint8_t* pixels() const { return pixels_; }
    // The format code; after the first upload of a code-0 texture, the derived one.
    uint8_t pixelFormat() const { return format_; }
    void setPixelFormat(uint8_t format) { format_ = format; }
    uint8_t flags() const { return flags_; }
    void setFlags(uint8_t flags) { flags_ = flags; }
    bool isShareable() const { return (flags_ & FlagShareable) != 0; }
    bool isUploaded() const { return (flags_ & FlagUploaded) != 0; }
    // Uploaded with no pixel less than fully opaque: a draw of it at full
    // colour alpha hides what lies beneath, blended or not.
    bool isOpaque() const { return isUploaded() && opaque_; }
    // The GL texture object, valid while uploaded.
    uint32_t textureName() const { return textureName_; }
    VylTexture* retain()
    {
        VylObject::retain();
        return this;
    }

    // Pixel access. (u, v) are fractions of the width and height; their
    // pixel is (width x u, height x v) rounded toward zero (negative or NaN
    // products are outside). Each answers -1 outside the image, without
    // pixels or with a null output.
    int32_t pixelPointerAt(uint8_t** out, float u, float v) const;
    int32_t pixelColor(uint32_t x, uint32_t y, VylColor4F* color) const;
    int32_t pixelColorAt(VylColor4F* color, float u, float v) const;
    int32_t copyPixel(uint32_t x, uint32_t y, uint8_t* out) const;
    int32_t copyPixelAt(float u, float v, uint8_t* out) const;
    int32_t setPixelColor(uint32_t x, uint32_t y, const VylColor4F* color);
    int32_t setPixelColorAt(float u, float v, const VylColor4F* color);
    // Copies `count` bytes to every pixel from its byte `first` on: -1 for a
    // null source or a range past the pixel, -2 without pixels, else 0.
    int32_t fillChannels(uint32_t first, const uint8_t* source, uint32_t count);
    int32_t freePixels();
    // 2 when there is no GL texture; else deletes it: 0.
    int32_t deleteGLTexture();

    // The container. Results: 1 shared, 0 new, -1 no memory (or, from
    // createFromFile, a failed upload), -2 a null path or an `out` that is
    // null or already set, -3 the file was not read (or the blank pixels not
    // made). On any negative answer `*out` is left null, so a caller can
    // try another path with the same pointer.
    static VylSharedContainer<VylTexture>& container();
    static VylTexture* find(uint32_t hash, uint8_t shareMode);
    static int32_t getOrCreate(uint32_t hash, VylTexture** out, uint8_t shareMode, uint8_t flags, uint8_t format);
    static int32_t getOrCreate(uint32_t hash, VylTexture** out, uint8_t shareMode, uint8_t flags);
    static int32_t getOrCreate(uint32_t hash, VylTexture** out, uint8_t shareMode);
    static int32_t getOrCreate(uint32_t hash, VylTexture** out);
    static int32_t createFromFile(const char* path, VylTexture** out, uint8_t shareMode, uint8_t flags, uint8_t format);
    static int32_t createFromFile(const char* path, VylTexture** out, uint8_t shareMode, uint8_t flags);
    static int32_t createFromFile(const char* path, VylTexture** out, uint8_t shareMode);
    static int32_t createFromFile(const std::string& path, VylTexture** out, uint8_t shareMode, uint8_t flags,
                                  uint8_t format);
    // With the default share mode, flags and format as they are at the call.
    static int32_t createFromFileDefault(const char* path, VylTexture** out);
    static int32_t createFromFileDefault(const std::string& path, VylTexture** out);
    // As createFromFile, with zeroed pixels of that size instead of a file.
    static int32_t createBlank(const char* name, VylTexture** out, uint8_t shareMode, uint8_t flags, int32_t width,
                               int32_t height, uint8_t format);
    // Debug listing of the container; the program never calls it.
    static void printAll(FILE* out = stdout);

    // The process-wide defaults of createFromFileDefault and the resource
    // manager: share mode 5, flags 5 and format 0 at start.
    static uint8_t defaultShareMode();
    static void setDefaultShareMode(uint8_t mode);
    static uint8_t defaultFlags();
    static void setDefaultFlags(uint8_t flags);
    static uint8_t defaultFormat();
    static void setDefaultFormat(uint8_t format);

    // "repeat" 0, "extend" 1, "mirrored_repeat" 2, "clip" 3, compared exactly;
    // anything else (null included) 0. The name of a code, or null above 3.
    static int32_t wrapModeFromName(const char* name);
    static const char* wrapModeName(int32_t code);

private:
    bool pixelOf(float u, float v, uint32_t* x, uint32_t* y) const;
    uint8_t* pixelAddress(uint32_t x, uint32_t y) const;
    // loadFile of the path, or allocatePixels of the size when there is no path.
    int32_t fillPixels(const char* path, int32_t width, int32_t height);
    // The steps of createFromFile and createBlank after getOrCreate.
    static int32_t prepare(const char* key, const char* path, VylTexture** out, uint8_t shareMode, uint8_t flags,
                           uint8_t format, int32_t width, int32_t height);

    uint32_t textureName_ = 0;
    uint8_t* pixels_ = nullptr;
    uint32_t width_ = 0;
    uint32_t height_ = 0;
    int8_t bytesPerPixel_ = 0;
    uint8_t format_ = FormatDerive;
    uint8_t flags_ = 0;
    // The GL refused these pixels; binds do not try them again.
    bool uploadRefused_ = false;
    bool opaque_ = false;
};
