/*
 * Keeps a texture's pixels in memory, turns them into a GL texture object and shares textures
 * through one process-wide container keyed by a string hash. createFromFile and createBlank go
 * through prepare, which asks the container for a shared or new texture, fills its pixels from a
 * TGA file or as zeroed memory, may upload at once, and drops the pixels unless they are kept.
 * bind uploads lazily on first use and remembers a refused upload, so later binds skip it. The
 * pixel accessors map (u, v) fractions to a pixel with pixelOf and to its bytes with pixelAddress,
 * and work only while the pixels are present.
 */
#include "graphics3d/textures/VylTexture.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstring>
#include <new>

#include "core/VylFileUtils.h"
#include "core/VylUtils.h"
#include "graphics3d/images/VylPixelColor.h"
#include "graphics3d/images/VylTgaFile.h"
#include "math/VylValueArith.h"

namespace {

// Mutable defaults read by the shorter overloads at each call, so a change affects only later
// requests, never textures already made.
uint8_t defaultShareModeValue = VylTexture::ShareShareable | VylTexture::ShareUploadNow;
uint8_t defaultFlagsValue = VylTexture::FlagShareable | VylTexture::FlagMipmaps;
uint8_t defaultFormatValue = VylTexture::FormatDerive;

// One row of the format table: what GL is asked to store, and how many bytes allocatePixels gives
// each pixel of a blank texture.
struct FormatEntry {
    GLenum internalFormat;
    int8_t bytesPerPixel;
};

// By format code 1 to 5: the GL internal format and the bytes per pixel of a blank texture.
constexpr FormatEntry formats[] = {
    {GL_RGBA, 4}, {GL_RGB, 3}, {GL_LUMINANCE_ALPHA, 2}, {GL_LUMINANCE, 1}, {GL_ALPHA, 1},
};

// Only codes 1 to 5 may index formats[code - 1]; 0 (derive) and anything above 5 must not.
bool isKnownFormat(uint8_t code)
{
    return code >= VylTexture::FormatRGBA && code <= VylTexture::FormatAlpha;
}

// The code a texture of that pixel format reports once uploaded.
uint8_t derivedFormat(GLenum pixelFormat)
{
    // Walks the table in code order: GL_RGB matches index 1 and so answers code 2, GL_ALPHA
    // answers 5.
    for (uint8_t code = VylTexture::FormatRGBA; code <= VylTexture::FormatAlpha; ++code) {
        if (formats[code - 1].internalFormat == pixelFormat) {
            return code;
        }
    }
    // Reached for pixel format 0, which upload leaves for byte counts other than 1 to 4; the code
    // stays 0 and the internal format becomes 0.
    return VylTexture::FormatDerive;
}

// Whether every pixel of an upload is fully opaque: formats without alpha
// always are, those with it when no alpha byte is below 255.
bool allOpaque(const uint8_t* pixels, uint64_t count, GLenum pixelFormat)
{
    // GL_ALPHA falls to the default, so an alpha-only texture is never reported opaque.
    uint64_t stride = 0;
    switch (pixelFormat) {
    case GL_RGB:
    case GL_LUMINANCE:
        return true;
    case GL_RGBA:
        stride = 4;
        break;
    case GL_LUMINANCE_ALPHA:
        stride = 2;
        break;
    default:
        return false;
    }
    for (uint64_t i = 0; i < count; ++i) {
        // The alpha byte is the last of each pixel: for RGBA, pixel 2 is tested at byte 2 x 4 + 3
        // = 11.
        if (pixels[i * stride + stride - 1] != 255) {
            return false;
        }
    }
    return true;
}

// Indexed by wrap code, so the order must follow WrapRepeat to WrapClip.
const char* const wrapNames[] = {"repeat", "extend", "mirrored_repeat", "clip"};

// Errors left over from earlier calls are not this upload's; the loop is
// bounded because a lost context may answer an error forever.
void clearGLErrors()
{
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

}  // namespace

// A function-local static, built on first call, so it exists before the first texture registers
// itself.
VylSharedContainer<VylTexture>& VylTexture::container()
{
    static VylSharedContainer<VylTexture> textures;
    return textures;
}

VylTexture::VylTexture()
{
    // Each texture, shareable or not, is listed from construction on.
    container().add(this);
}

VylTexture::~VylTexture()
{
    // The pixels and the GL object go before the texture leaves the container; deleteGLTexture
    // does nothing unless the uploaded flag is set.
    freePixels();
    deleteGLTexture();
    container().remove(this);
}

int32_t VylTexture::graphicKind() const
{
    return VylGraphicKind::Texture;
}

int32_t VylTexture::loadFile(const char* path)
{
    if (!path) {
        return NotLoaded;
    }
    const uint32_t pathHash = VylUtils::hashString(path);
    if (pixels_ && pathHash == hash()) {
        return AlreadyLoaded;
    }
    // Also reached without pixels but with another hash. Without pixels and with the same hash
    // nothing is deleted: reloading the path of an uploaded texture whose pixels were freed keeps
    // its GL texture, and a later upload(0) answers WasUploaded.
    if (pixels_ || pathHash != hash()) {
        // Other pixels: the GL texture no longer shows this texture's file.
        freePixels();
        deleteGLTexture();
    }
    uint8_t bytesPerPixel = 0;
    // New pixels may succeed where the old ones were refused, so binds try again.
    uploadRefused_ = false;
    pixels_ = VylTgaFile::read(path, &width_, &height_, &bytesPerPixel, 1);
    bytesPerPixel_ = int8_t(bytesPerPixel);
    // This deletion also covers the same-path case above that kept the GL texture, so a failed
    // read always leaves the texture empty.
    if (!pixels_) {
        deleteGLTexture();
        return NotLoaded;
    }
    // Only a successful read gives the texture the path's hash and name.
    setHash(pathHash);
    setName(VylFileUtils::fileName(path).c_str());
    return Loaded;
}

int32_t VylTexture::allocatePixels(int32_t width, int32_t height)
{
    if (width < 1 || height < 1) {
        return -1;
    }
    // The GL texture is left as it is; new pixels reach GL only through a forced upload.
    freePixels();
    uploadRefused_ = false;
    // Code 0 or an unknown code gives 3 bytes per pixel; a 64 x 32 RGBA texture takes 64 x 32 x 4
    // = 8192 bytes.
    const int8_t bytesPerPixel = isKnownFormat(format_) ? formats[format_ - 1].bytesPerPixel : 3;
    const uint64_t size = uint64_t(width) * uint64_t(height) * uint64_t(bytesPerPixel);
    // Sizes above half of SIZE_MAX are refused without allocating; the trailing () zeroes the
    // bytes, and nothrow turns a failed allocation into null and so -2.
    pixels_ = size <= SIZE_MAX / 2 ? new (std::nothrow) uint8_t[size_t(size)]() : nullptr;
    if (!pixels_) {
        return -2;
    }
    width_ = uint32_t(width);
    height_ = uint32_t(height);
    bytesPerPixel_ = bytesPerPixel;
    return 0;
}

int8_t VylTexture::upload(int32_t force)
{
    if (isUploaded()) {
        if (!force) {
            return WasUploaded;
        }
        deleteGLTexture();
    }
    if (!pixels_) {
        return NoPixels;
    }
    // A name containing "alpha" only matters for one byte per pixel.
    const bool alphaName = name() && strstr(name(), "alpha");
    GLenum pixelFormat = 0;
    switch (bytesPerPixel_) {
    case 4:
        pixelFormat = GL_RGBA;
        break;
    case 3:
        pixelFormat = GL_RGB;
        break;
    case 2:
        pixelFormat = GL_LUMINANCE_ALPHA;
        break;
    case 1:
        // Alpha or luminance whatever colour code the texture has, since any
        // other pixel format fails; the grey and alpha codes name their own.
        pixelFormat = format_ == FormatAlpha || (format_ != FormatGrey && alphaName) ? GL_ALPHA : GL_LUMINANCE;
        break;
    default:
        break;
    }
    // The derived code is stored, so every later upload uses it even if the pixels change.
    if (!isKnownFormat(format_)) {
        format_ = derivedFormat(pixelFormat);
    }
    // The internal format follows the code, not the pixels: code 1 with 3-byte pixels stores
    // GL_RGBA from GL_RGB data, and GL sets alpha to 1.
    const GLint internalFormat = isKnownFormat(format_) ? GLint(formats[format_ - 1].internalFormat) : 0;

    // Clearing first lets the check after the upload see only errors raised by this upload.
    clearGLErrors();
    GLuint object = 0;
    glGenTextures(1, &object);
    textureName_ = object;
    glBindTexture(GL_TEXTURE_2D, object);
    // Rows are tightly packed; a 5-pixel RGB row is 15 bytes, not a multiple of the GL default
    // alignment of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Texels are multiplied by the current colour; this is texture environment state, not part of
    // the texture object.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    // Both axes always repeat here; the wrap codes below are not applied.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    const GLsizei width = GLsizei(width_);
    const GLsizei height = GLsizei(height_);
    bool failed = false;
    if (flags_ & FlagMipmaps) {
        // gluBuild2DMipmaps answers 0 on success and builds every mipmap level, which the mipmap
        // filter set next needs.
        failed = gluBuild2DMipmaps(GL_TEXTURE_2D, internalFormat, width, height, pixelFormat, GL_UNSIGNED_BYTE,
                                   pixels_) != 0;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    } else {
        // Only level 0 exists here, so the minifying filter must not use mipmaps or the texture
        // would be incomplete.
        glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, pixelFormat, GL_UNSIGNED_BYTE, pixels_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Object 0 means glGenTextures gave no name.
    if (glGetError() != GL_NO_ERROR || failed || object == 0) {
        // The pixels stay for another try; no half-made GL texture is kept.
        glBindTexture(GL_TEXTURE_2D, 0);
        glDeleteTextures(1, &object);
        textureName_ = 0;
        // Makes bind skip these pixels until loadFile or allocatePixels clears the mark.
        uploadRefused_ = true;
        return GLFailed;
    }
    uploadRefused_ = false;
    flags_ = uint8_t(flags_ | FlagUploaded);
    // Must run before the pixels are freed below; the product is the pixel count, width times
    // height.
    opaque_ = allOpaque(pixels_, uint64_t(width_) * height_, pixelFormat);
    if (!(flags_ & FlagKeepPixels)) {
        freePixels();
    }
    return Uploaded;
}

int32_t VylTexture::bind()
{
    // Upload is tried only when not uploaded and not refused before; a missing-pixels answer of -2
    // also fails the bind.
    if (!isUploaded() && (uploadRefused_ || upload(0) < 0)) {
        glBindTexture(GL_TEXTURE_2D, 0);
        return BindFailed;
    }
    glBindTexture(GL_TEXTURE_2D, textureName_);
    return 0;
}

int32_t VylTexture::flipVertical()
{
    if (!pixels_) {
        return -1;
    }
    // Only the pixels in memory change; an uploaded GL texture keeps its old rows.
    VylTgaFile::reverseRows(pixels_, height_, size_t(width_) * size_t(bytesPerPixel_));
    return 0;
}

bool VylTexture::pixelOf(float u, float v, uint32_t* x, uint32_t* y) const
{
    // Products truncate toward zero: width 256 and u 0.5 give pixel 128. Only the lower edge is
    // checked here; pixelAddress checks the upper one.
    const int32_t px = vylarith::saturateToInt32(float(width_) * u);
    const int32_t py = vylarith::saturateToInt32(float(height_) * v);
    // A product between -1 and 0 truncates to 0, so the sign of u and v is tested too; !(u >= 0)
    // also rejects NaN.
    if (px < 0 || py < 0 || (px == 0 && !(u >= 0.0f)) || (py == 0 && !(v >= 0.0f))) {
        return false;
    }
    *x = uint32_t(px);
    *y = uint32_t(py);
    return true;
}

uint8_t* VylTexture::pixelAddress(uint32_t x, uint32_t y) const
{
    if (!pixels_ || x >= width_ || y >= height_) {
        return nullptr;
    }
    // Row-major bytes: width 4, 3 bytes per pixel and (1, 2) give 3 x (4 x 2 + 1) = 27.
    return pixels_ + uint64_t(bytesPerPixel_) * (uint64_t(width_) * y + x);
}

int32_t VylTexture::pixelPointerAt(uint8_t** out, float u, float v) const
{
    uint32_t x = 0;
    uint32_t y = 0;
    uint8_t* p = pixelOf(u, v, &x, &y) ? pixelAddress(x, y) : nullptr;
    if (!out || !p) {
        return -1;
    }
    *out = p;
    // The byte count tells the caller how many bytes lie at the pointer.
    return bytesPerPixel_;
}

int32_t VylTexture::pixelColor(uint32_t x, uint32_t y, VylColor4F* color) const
{
    const uint8_t* p = pixelAddress(x, y);
    if (!color || !p) {
        return -1;
    }
    vylpixel::toColor(p, bytesPerPixel_, color);
    return 0;
}

int32_t VylTexture::pixelColorAt(VylColor4F* color, float u, float v) const
{
    uint32_t x = 0;
    uint32_t y = 0;
    return pixelOf(u, v, &x, &y) ? pixelColor(x, y, color) : -1;
}

int32_t VylTexture::copyPixel(uint32_t x, uint32_t y, uint8_t* out) const
{
    const uint8_t* p = pixelAddress(x, y);
    if (!out || !p) {
        return -1;
    }
    // out must hold bytesPerPixel bytes.
    memcpy(out, p, size_t(bytesPerPixel_));
    return 0;
}

int32_t VylTexture::copyPixelAt(float u, float v, uint8_t* out) const
{
    uint32_t x = 0;
    uint32_t y = 0;
    return pixelOf(u, v, &x, &y) ? copyPixel(x, y, out) : -1;
}

int32_t VylTexture::setPixelColor(uint32_t x, uint32_t y, const VylColor4F* color)
{
    uint8_t* p = pixelAddress(x, y);
    if (!color || !p) {
        return -1;
    }
    vylpixel::fromColor(color, bytesPerPixel_, p);
    return 0;
}

int32_t VylTexture::setPixelColorAt(float u, float v, const VylColor4F* color)
{
    uint32_t x = 0;
    uint32_t y = 0;
    return pixelOf(u, v, &x, &y) ? setPixelColor(x, y, color) : -1;
}

int32_t VylTexture::fillChannels(uint32_t first, const uint8_t* source, uint32_t count)
{
    const uint32_t bytesPerPixel = uint32_t(bytesPerPixel_ > 0 ? bytesPerPixel_ : 0);
    // The range is checked as first > bpp - count so nothing overflows; count < bpp comes first so
    // the subtraction cannot wrap. With 4 bytes, first 3 and count 1 pass and write each pixel's
    // byte 3.
    if (!source || count >= bytesPerPixel || first > bytesPerPixel - count) {
        return -1;
    }
    if (!pixels_) {
        return -2;
    }
    const uint64_t pixelCount = uint64_t(width_) * height_;
    for (uint64_t i = 0; i < pixelCount; ++i) {
        memcpy(pixels_ + i * bytesPerPixel + first, source, count);
    }
    return 0;
}

int32_t VylTexture::freePixels()
{
    // Neither the GL texture nor the flags change; delete[] of null does nothing.
    delete[] pixels_;
    pixels_ = nullptr;
    return 0;
}

int32_t VylTexture::deleteGLTexture()
{
    // The refusal mark is left as it is.
    if (!isUploaded()) {
        return 2;
    }
    GLuint name = textureName_;
    glDeleteTextures(1, &name);
    textureName_ = 0;
    flags_ = uint8_t(flags_ & ~FlagUploaded);
    return 0;
}

VylTexture* VylTexture::find(uint32_t hash, uint8_t shareMode)
{
    return container().find(hash, shareMode);
}

int32_t VylTexture::getOrCreate(uint32_t hash, VylTexture** out, uint8_t shareMode, uint8_t flags, uint8_t format)
{
    // The format is set only on a new texture; a shared one keeps its own.
    const int32_t result = container().getOrCreate(hash, out, shareMode, flags);
    if (result == Created) {
        (*out)->format_ = format;
    }
    return result;
}

int32_t VylTexture::getOrCreate(uint32_t hash, VylTexture** out, uint8_t shareMode, uint8_t flags)
{
    return getOrCreate(hash, out, shareMode, flags, defaultFormatValue);
}

int32_t VylTexture::getOrCreate(uint32_t hash, VylTexture** out, uint8_t shareMode)
{
    return getOrCreate(hash, out, shareMode, defaultFlagsValue, defaultFormatValue);
}

int32_t VylTexture::getOrCreate(uint32_t hash, VylTexture** out)
{
    return getOrCreate(hash, out, defaultShareModeValue, defaultFlagsValue, defaultFormatValue);
}

int32_t VylTexture::fillPixels(const char* path, int32_t width, int32_t height)
{
    if (path) {
        return loadFile(path);
    }
    return allocatePixels(width, height);
}

int32_t VylTexture::prepare(const char* key, const char* path, VylTexture** out, uint8_t shareMode, uint8_t flags,
                            uint8_t format, int32_t width, int32_t height)
{
    if (!key) {
        return BadArguments;
    }
    // The key's hash is the sharing identity; createFromFile passes the path as key, so equal
    // paths share.
    const int32_t result = getOrCreate(VylUtils::hashString(key), out, shareMode, flags, format);
    if (result < 0) {
        return result;
    }
    VylTexture* texture = *out;
    const bool now = (shareMode & ShareUploadNow) != 0;
    int32_t answer = result;
    // A new texture is named from the key before filling; loadFile names it again from the path.
    if (result == Created) {
        texture->setName(VylFileUtils::fileName(key).c_str());
        if (texture->fillPixels(path, width, height) < 0) {
            answer = FileNotRead;
        }
    } else if ((flags & FlagKeepPixels) && !texture->pixels_ && texture->fillPixels(path, width, height) < 0) {
        answer = FileNotRead;
    } else if (!(flags & FlagKeepPixels) && now && !texture->isUploaded() && !texture->pixels_ &&
               texture->fillPixels(path, width, height) < 0) {
        answer = FileNotRead;
    }
    // UploadFailed equals NoMemory, so -1 alone cannot tell the two apart.
    if (answer >= 0 && now && !texture->isUploaded() && texture->upload(0) < 0) {
        answer = UploadFailed;
    }
    if (answer >= 0 && !(flags & FlagKeepPixels) && texture->isUploaded() && !(texture->flags_ & FlagKeepPixels)) {
        // A keeping request may have reloaded them; only the texture's own flag keeps them.
        texture->freePixels();
    }
    if (answer < 0) {
        // Nothing half-made is handed out: the caller may try another path.
        *out = nullptr;
        VylObject::releaseObject(texture);
    }
    return answer;
}

int32_t VylTexture::createFromFile(const char* path, VylTexture** out, uint8_t shareMode, uint8_t flags, uint8_t format)
{
    // The path doubles as key; a null path stops at the key check, so the zero size is never used.
    return prepare(path, path, out, shareMode, flags, format, 0, 0);
}

int32_t VylTexture::createFromFile(const char* path, VylTexture** out, uint8_t shareMode, uint8_t flags)
{
    return createFromFile(path, out, shareMode, flags, defaultFormatValue);
}

int32_t VylTexture::createFromFile(const char* path, VylTexture** out, uint8_t shareMode)
{
    return createFromFile(path, out, shareMode, defaultFlagsValue, defaultFormatValue);
}

int32_t VylTexture::createFromFile(const std::string& path, VylTexture** out, uint8_t shareMode, uint8_t flags,
                                   uint8_t format)
{
    return createFromFile(path.c_str(), out, shareMode, flags, format);
}

int32_t VylTexture::createFromFileDefault(const char* path, VylTexture** out)
{
    return createFromFile(path, out, defaultShareModeValue, defaultFlagsValue, defaultFormatValue);
}

int32_t VylTexture::createFromFileDefault(const std::string& path, VylTexture** out)
{
    return createFromFileDefault(path.c_str(), out);
}

int32_t VylTexture::createBlank(const char* name, VylTexture** out, uint8_t shareMode, uint8_t flags, int32_t width,
                                int32_t height, uint8_t format)
{
    // A null path makes fillPixels allocate; zeroed RGBA pixels have alpha 0, so such a texture is
    // not opaque.
    return prepare(name, nullptr, out, shareMode, flags, format, width, height);
}

void VylTexture::printAll(FILE* out)
{
    if (!out) {
        return;
    }
    fprintf(out, "-------- print textures container --------\n");
    VylSharedContainer<VylTexture>& textures = container();
    // Empty slots are listed as NULL instead of skipped.
    for (uint32_t i = 0; i < textures.count(); ++i) {
        const VylTexture* texture = textures.at(i);
        if (!texture) {
            fprintf(out, "%d: ptr=NULL\n", int(i));
            continue;
        }
        fprintf(out, "%d: ptr=%p, hash=%ud, refs=%d, sharing=%d, name=%s, hash=%ud\n", int(i),
                static_cast<const void*>(texture), texture->hash(), texture->refCount(), texture->isShareable() ? 1 : 0,
                texture->name() ? texture->name() : "NULL", texture->hash());
    }
    fprintf(out, "---------------------------------------\n");
}

uint8_t VylTexture::defaultShareMode()
{
    return defaultShareModeValue;
}

void VylTexture::setDefaultShareMode(uint8_t mode)
{
    // Textures already made keep the settings they were made with.
    defaultShareModeValue = mode;
}

uint8_t VylTexture::defaultFlags()
{
    return defaultFlagsValue;
}

void VylTexture::setDefaultFlags(uint8_t flags)
{
    defaultFlagsValue = flags;
}

uint8_t VylTexture::defaultFormat()
{
    return defaultFormatValue;
}

void VylTexture::setDefaultFormat(uint8_t format)
{
    defaultFormatValue = format;
}

int32_t VylTexture::wrapModeFromName(const char* name)
{
    if (!name) {
        return WrapRepeat;
    }
    // The codes are contiguous from 0 and index wrapNames directly.
    for (int32_t code = WrapRepeat; code <= WrapClip; ++code) {
        if (strcmp(name, wrapNames[code]) == 0) {
            return code;
        }
    }
    return WrapRepeat;
}

const char* VylTexture::wrapModeName(int32_t code)
{
    // Negative codes give null as well.
    return code >= WrapRepeat && code <= WrapClip ? wrapNames[code] : nullptr;
}
