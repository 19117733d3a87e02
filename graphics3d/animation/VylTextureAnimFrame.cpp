/*
 * Keeps one sprite-sheet picture's texture, corners, pixel size and pivot consistent. Each change
 * of texture or corners goes through cornersChanged, which recomputes the pixel size and then both
 * pivot axes. The pivot is always settled through pixelPivotFromPixels, so the stored fraction and
 * pixel pivot agree. Binding hands the corner array to GL as packed float pairs.
 */
#include "graphics3d/animation/VylTextureAnimFrame.h"

#include <GL/gl.h>

#include <cmath>
#include <string>

#include "core/VylFileUtils.h"
#include "core/VylHeld.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylValueArith.h"

static_assert(sizeof(VylPoint2F) == 2 * sizeof(float), "corners are handed to GL as packed float pairs");

namespace {

// The whole texture, in the header's corner order: top-left, top-right, bottom-right, bottom-left.
const VylPoint2F kDefaultCorners[4] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
// The pivot settles within a few steps of the last bit; the bound only
// guards against a value no step can reach.
constexpr int kMaxNudges = 8;

// A pixel extent: nearest pixel, 0 for NaN and negative extents, at most 65535.
uint16_t pixelExtent(float value)
{
    // Written as a negated comparison so that NaN also fails it and gives 0.
    if (!(value > 0.0f)) {
        return 0;
    }
    // std::round takes halves away from zero: 12.5 gives 13 and 12.4 gives 12.
    return value >= 65535.0f ? uint16_t(65535) : uint16_t(std::round(value));
}

int16_t clampPixelPivot(int32_t value)
{
    return int16_t(value < INT16_MIN ? INT16_MIN : (value > INT16_MAX ? INT16_MAX : value));
}

// Toward zero, held to the signed 16-bit range; NaN gives 0.
int16_t pixelPivotOf(float value)
{
    return clampPixelPivot(vylarith::saturateToInt32(value));
}

void setAxis(VylPoint2F& point, int axis, float value)
{
    if (axis == 0) {
        point.setX(value);
    } else {
        point.setY(value);
    }
}

void setAxis(VylPoint2S& point, int axis, int16_t value)
{
    if (axis == 0) {
        point.setX(value);
    } else {
        point.setY(value);
    }
}

bool validCorner(int8_t index)
{
    return index >= 0 && index < 4;
}

}  // namespace

VylTextureAnimFrame::VylTextureAnimFrame()
{
    for (int i = 0; i < 4; ++i) {
        corners_[i] = kDefaultCorners[i];
    }
}

VylTextureAnimFrame::~VylTextureAnimFrame()
{
    VylObject::releaseObject(texture_);
}

void VylTextureAnimFrame::setTexture(VylTexture* texture)
{
    // Only a real replacement recomputes the pixel values; the same texture returns early.
    if (!VylHeld::replace(texture_, texture)) {
        return;
    }
    cornersChanged();
}

int32_t VylTextureAnimFrame::loadTexture(const char* path)
{
    if (!path) {
        return NoPath;
    }
    // The old texture is dropped before reading, so a failed load leaves the frame without a
    // texture.
    setTexture(nullptr);
    VylTexture* loaded = nullptr;
    if (VylTexture::createFromFileDefault(path, &loaded) < 0) {
        const std::string fallback = VylFileUtils::joinPath(VylFileUtils::dataDirectory(), "data/textures/",
                                                            VylFileUtils::fileName(path));
        if (VylTexture::createFromFileDefault(fallback, &loaded) < 0) {
            return TextureNotRead;
        }
    }
    // `texture_` is null after setTexture(nullptr), so the loaded texture is stored directly and
    // the pixel values are recomputed from it.
    texture_ = loaded;
    cornersChanged();
    return TextureLoaded;
}

const VylPoint2F* VylTextureAnimFrame::corner(int8_t index) const
{
    return validCorner(index) ? &corners_[index] : nullptr;
}

float VylTextureAnimFrame::cornerU(int8_t index) const
{
    return validCorner(index) ? corners_[index].x() : 0.0f;
}

float VylTextureAnimFrame::cornerV(int8_t index) const
{
    return validCorner(index) ? corners_[index].y() : 0.0f;
}

int32_t VylTextureAnimFrame::setCorner(int8_t index, float u, float v)
{
    if (!validCorner(index)) {
        return BadCorner;
    }
    // An equal value returns before cornersChanged, so the pivot is not re-derived needlessly.
    if (corners_[index].equals(u, v)) {
        return Unchanged;
    }
    corners_[index].set(u, v);
    cornersChanged();
    return Changed;
}

int32_t VylTextureAnimFrame::setCornerU(int8_t index, float u)
{
    // For a bad index cornerV gives 0, and setCorner then rejects the index anyway.
    return setCorner(index, u, cornerV(index));
}

int32_t VylTextureAnimFrame::setCornerV(int8_t index, float v)
{
    return setCorner(index, cornerU(index), v);
}

int32_t VylTextureAnimFrame::setCornerPixels(int8_t index, float x, float y)
{
    // The zero checks keep the divisions below from dividing by a zero size.
    if (!texture_ || texture_->width() == 0 || texture_->height() == 0) {
        return NoTexture;
    }
    return setCorner(index, x / float(texture_->width()), y / float(texture_->height()));
}

int32_t VylTextureAnimFrame::setCornerPixelU(int8_t index, float x)
{
    if (!texture_ || texture_->width() == 0) {
        return NoTexture;
    }
    return setCornerU(index, x / float(texture_->width()));
}

int32_t VylTextureAnimFrame::setCornerPixelV(int8_t index, float y)
{
    if (!texture_ || texture_->height() == 0) {
        return NoTexture;
    }
    return setCornerV(index, y / float(texture_->height()));
}

void VylTextureAnimFrame::resetCorners()
{
    for (int i = 0; i < 4; ++i) {
        corners_[i] = kDefaultCorners[i];
    }
    cornersChanged();
}

bool VylTextureAnimFrame::isDefaultCorners() const
{
    for (int i = 0; i < 4; ++i) {
        if (!corners_[i].equals(kDefaultCorners[i].x(), kDefaultCorners[i].y())) {
            return false;
        }
    }
    return true;
}

void VylTextureAnimFrame::updatePixelSize()
{
    if (!texture_) {
        return;
    }
    // The width spans the top edge (corner 0 to 1) and the height spans the left edge (top v minus
    // bottom v). For example, a 256-wide texture with u from 0.25 to 0.5 gives 64 pixels.
    pixelSize_.set(pixelExtent(float(texture_->width()) * (corners_[1].x() - corners_[0].x())),
                   pixelExtent(float(texture_->height()) * (corners_[0].y() - corners_[3].y())));
}

void VylTextureAnimFrame::setPivot(float x, float y)
{
    setPivotX(x);
    setPivotY(y);
}

void VylTextureAnimFrame::setPivotX(float x)
{
    // Compared with the stored, possibly nudged fraction, so a repeat of the same value does
    // nothing.
    if (x != pivot_.x()) {
        pivotFromFraction(0, x);
    }
}

void VylTextureAnimFrame::setPivotY(float y)
{
    if (y != pivot_.y()) {
        pivotFromFraction(1, y);
    }
}

void VylTextureAnimFrame::setPivot(const VylPoint2F* pivot)
{
    if (pivot) {
        setPivot(pivot->x(), pivot->y());
    }
}

void VylTextureAnimFrame::setPixelPivot(int32_t x, int32_t y)
{
    setPixelPivotX(x);
    setPixelPivotY(y);
}

void VylTextureAnimFrame::setPixelPivotX(int32_t x)
{
    // The clamped value is compared, so 40000 matches a stored 32767 and changes nothing.
    if (clampPixelPivot(x) != pixelPivot_.x()) {
        pivotFromPixels(0, x);
    }
}

void VylTextureAnimFrame::setPixelPivotY(int32_t y)
{
    if (clampPixelPivot(y) != pixelPivot_.y()) {
        pivotFromPixels(1, y);
    }
}

void VylTextureAnimFrame::setPixelPivot(const VylPoint2S* pivot)
{
    if (pivot) {
        setPixelPivot(pivot->x(), pivot->y());
    }
}

void VylTextureAnimFrame::pivotFromFraction(int axis, float fraction)
{
    // Along a side of size 0 the fraction is kept as given and the pixel pivot is 0.
    const float size = float(sideLength(axis));
    if (size == 0.0f) {
        setAxis(pivot_, axis, fraction);
        setAxis(pixelPivot_, axis, 0);
        return;
    }
    // The fraction is turned into pixels first, so it snaps to a pixel: size 64 and fraction 0.3
    // give 19.2, truncated to 19, and the stored pivot becomes 19/64 = 0.296875.
    pivotFromPixels(axis, pixelPivotOf(size * fraction));
}

void VylTextureAnimFrame::pivotFromPixels(int axis, int32_t pixels)
{
    const int16_t target = clampPixelPivot(pixels);
    const float size = float(sideLength(axis));
    if (size == 0.0f) {
        setAxis(pixelPivot_, axis, 0);
        return;
    }
    // The quotient can land one bit low, so that size times fraction truncates to target - 1. The
    // first loop steps up one bit at a time until the pixels reach the target; the second steps
    // down if they overshoot.
    float fraction = float(target) / size;
    for (int i = 0; i < kMaxNudges && pixelPivotOf(size * fraction) < target; ++i) {
        fraction = std::nextafter(fraction, INFINITY);
    }
    for (int i = 0; i < kMaxNudges && pixelPivotOf(size * fraction) > target; ++i) {
        fraction = std::nextafter(fraction, -INFINITY);
    }
    setAxis(pivot_, axis, fraction);
    setAxis(pixelPivot_, axis, target);
}

void VylTextureAnimFrame::refreshPivot()
{
    // After a size change, each axis is re-derived from its stored fraction rather than its pixel
    // value.
    pivotFromFraction(0, pivot_.x());
    pivotFromFraction(1, pivot_.y());
}

void VylTextureAnimFrame::cornersChanged()
{
    // The size comes first because both pivot axes are derived from it.
    updatePixelSize();
    refreshPivot();
}

const VylPoint2F* VylTextureAnimFrame::bind()
{
    if (texture_) {
        texture_->bind();
    }
    // The corners are returned even without a texture.
    return corners_;
}

int32_t VylTextureAnimFrame::bindTexture()
{
    return texture_ ? texture_->bind() : NoTexture;
}

int32_t VylTextureAnimFrame::applyTexCoords()
{
    bind();
    setTexCoordPointer();
    // Answers 0 whether or not a texture was bound.
    return 0;
}

void VylTextureAnimFrame::setTexCoordPointer() const
{
    // A stride of 0 means tightly packed (u, v) pairs, which the static_assert on VylPoint2F
    // guarantees.
    glTexCoordPointer(2, GL_FLOAT, 0, corners_);
}
