/*
 * Implements the vertex colour layer as one flat float array of count_ × components_ values.
 * Around that array sit the owning alloc/free pair, copy and clone, whole-layer fills and tints,
 * and the per-vertex scaling that the lighting code uses. Each bulk operation checks for values
 * first and walks vertex by vertex with a stride of components_. RGBA layers keep alpha at offset
 * 3, which the alpha setters and scaleVertex rely on.
 */
#include "graphics3d/meshes/VylMeshVertexColorsLayer.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "math/VylColor3F.h"
#include "math/VylColor4F.h"
#include "math/VylPoint3F.h"

VylMeshVertexColorsLayer::~VylMeshVertexColorsLayer()
{
    delete[] values_;
}

int32_t VylMeshVertexColorsLayer::alloc(uint32_t count, uint8_t components)
{
    // Checked before anything is freed, so a request with too many components leaves the current
    // values intact.
    if (components > 4) {
        return -4;
    }
    if (count == 0 || components == 0) {
        free();
        return -1;
    }
    if (values_ && count_ == count && components_ == components) {
        return 2;
    }
    free();
    // Widened to 64 bits so that count times components cannot wrap around in 32 bits; the new
    // values are not initialised, so callers fill them.
    values_ = new (std::nothrow) float[uint64_t(count) * components];
    if (!values_) {
        return -3;
    }
    count_ = count;
    components_ = components;
    return 0;
}

int32_t VylMeshVertexColorsLayer::free()
{
    delete[] values_;
    values_ = nullptr;
    count_ = 0;
    components_ = 0;
    return 0;
}

void VylMeshVertexColorsLayer::setEnabled(bool enabled)
{
    flags_ = enabled ? uint8_t(flags_ & ~FlagDisabled) : uint8_t(flags_ | FlagDisabled);
}

int32_t VylMeshVertexColorsLayer::sameLayout(const VylMeshVertexColorsLayer* other) const
{
    return other && other->count_ == count_ && other->components_ == components_ ? 1 : 0;
}

VylMeshVertexColorsLayer* VylMeshVertexColorsLayer::clone() const
{
    VylMeshVertexColorsLayer* layer = duplicate();
    if (layer) {
        // copyTo carried over the name and flags, so they are reset here to give an unnamed,
        // enabled layer.
        layer->name_.clear();
        layer->flags_ = 0;
    }
    return layer;
}

VylMeshVertexColorsLayer* VylMeshVertexColorsLayer::duplicate() const
{
    VylMeshVertexColorsLayer* layer = new (std::nothrow) VylMeshVertexColorsLayer();
    if (layer) {
        copyTo(layer);
    }
    return layer;
}

int32_t VylMeshVertexColorsLayer::copyTo(VylMeshVertexColorsLayer* target) const
{
    if (!target) {
        return -1;
    }
    if (target == this) {
        return 0;
    }
    if (name()) {
        target->name_.set(name());
    }
    // The target buffer is reused when its layout already matches and replaced otherwise; for an
    // empty source alloc answers -1 and the target ends empty, so memcpy runs only when both sides
    // hold values.
    if (target->alloc(count_, components_) >= 0 && hasValues()) {
        std::memcpy(target->values_, values_, uint64_t(count_) * components_ * sizeof(float));
    }
    target->flags_ = flags_;
    return 0;
}

int32_t VylMeshVertexColorsLayer::fillOnes()
{
    if (!hasValues()) {
        return -1;
    }
    std::fill_n(values_, uint64_t(count_) * components_, 1.0f);
    return 0;
}

int32_t VylMeshVertexColorsLayer::resetBlack()
{
    if (!hasValues()) {
        return -1;
    }
    if (components_ == 4) {
        // An RGBA layer gets opaque black. Every other layout is zero-filled, so a two-component
        // grey-and-alpha layer ends with alpha 0.
        static const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        return fill(black);
    }
    std::fill_n(values_, uint64_t(count_) * components_, 0.0f);
    return 0;
}

int32_t VylMeshVertexColorsLayer::fill(const float* value)
{
    if (!hasValues() || !value) {
        return -1;
    }
    for (uint32_t i = 0; i < count_; ++i) {
        // Copies components_ floats per vertex from value, so value must hold at least that many.
        std::memcpy(values_ + uint64_t(i) * components_, value, components_ * sizeof(float));
    }
    return 0;
}

void VylMeshVertexColorsLayer::setGrey(float grey)
{
    const VylColor3F color(grey, grey, grey);
    setRGB(&color);
}

void VylMeshVertexColorsLayer::setRGB(const VylColor3F* color)
{
    if (!color || !values_ || components_ < 3) {
        return;
    }
    for (uint32_t i = 0; i < count_; ++i) {
        float* v = values_ + uint64_t(i) * components_;
        v[0] = color->red();
        v[1] = color->green();
        v[2] = color->blue();
    }
}

void VylMeshVertexColorsLayer::setAlpha(float alpha)
{
    if (!values_ || components_ != 4) {
        return;
    }
    for (uint32_t i = 0; i < count_; ++i) {
        values_[uint64_t(i) * 4 + 3] = alpha;
    }
}

void VylMeshVertexColorsLayer::multiplyAlpha(float factor)
{
    // The negated test also rejects NaN; factors of 1 or more leave alpha unchanged.
    if (!values_ || components_ != 4 || !(factor < 1.0f)) {
        return;
    }
    for (uint32_t i = 0; i < count_; ++i) {
        values_[uint64_t(i) * 4 + 3] *= factor;
    }
}

void VylMeshVertexColorsLayer::applyColor(const VylColor4F* color, uint8_t mode)
{
    if (!color || !values_ || components_ < 3) {
        return;
    }
    VylColor4F premultiplied(*color);
    premultiplied.premultiply();
    // keep is 1 minus the premultiplied alpha; for an alpha of 0.25 it is 0.75, so each existing
    // value is scaled by 0.75 before the premultiplied channel is added.
    const float keep = 1.0f - premultiplied.alpha();
    const float c[4] = {color->red(), color->green(), color->blue(), color->alpha()};
    const float p[4] = {premultiplied.red(), premultiplied.green(), premultiplied.blue(),
                        premultiplied.alpha()};
    for (uint32_t i = 0; i < count_; ++i) {
        float* v = values_ + uint64_t(i) * components_;
        // k never goes above 3 because components_ is at most 4, so the four-entry c and p arrays
        // cover every channel; an RGB layer uses only the first three.
        for (uint8_t k = 0; k < components_; ++k) {
            switch (mode) {
            case ColorSet: v[k] = c[k]; break;
            case ColorBlendOver: v[k] = v[k] * keep + p[k]; break;
            case ColorAdd: v[k] += c[k]; break;
            case ColorMultiply: v[k] *= c[k]; break;
            // An unknown mode returns on the very first value, so the layer stays unchanged.
            default: return;
            }
        }
    }
}

void VylMeshVertexColorsLayer::scaleVertex(uint32_t vertex, float factor)
{
    // Callers keep vertex below count_; colorComponents stops at 3, so an RGBA vertex keeps its
    // alpha unscaled.
    float* v = values_ + uint64_t(vertex) * components_;
    for (uint8_t k = 0; k < colorComponents(); ++k) {
        v[k] *= factor;
    }
}

void VylMeshVertexColorsLayer::lightVertices(const VylPoint3F& direction, const VylPoint3F* normals,
                                             uint32_t count, float ambient)
{
    // Clamped so that a mesh with more normals than colour values never indexes past the layer.
    count = std::min(count, count_);
    for (uint32_t i = 0; i < count; ++i) {
        const float d = direction.dot(normals[i]);
        // Maps d from -1 to 1 onto a factor from 1 down to ambient; with ambient 0.2 and d = 0,
        // the factor is 0.2 + 0.8 × 0.5 = 0.6.
        scaleVertex(i, ambient + (1.0f - ambient) * (1.0f - d) / 2.0f);
    }
}
