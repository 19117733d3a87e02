/*
 * Implements the texture layer. Flag bits are toggled in place. Two owned arrays, the texture
 * coordinate pairs and the per-triangle texture indices, are sized and freed through one shared
 * pair of helpers. The tint lives on the heap and is made, overwritten or deleted on demand.
 * copyTo copies the layer member by member into another layer. Every coordinate edit loops over
 * texCoordCount_ and does nothing while the array is absent, and the destructor frees both arrays
 * and the tint.
 */
#include "graphics3d/meshes/VylMeshTextureLayer.h"

#include <algorithm>
#include <new>

#include "math/VylColor4F.h"
#include "math/VylPoint2F.h"

namespace {

// The array family's allocation: 0 made, 2 kept, -1 n = 0 (freed), -3 no memory.
template <class T>
int32_t allocArray(T** array, uint32_t* count, uint32_t n)
{
    // Sizing again to the same non-zero count keeps the contents, so a caller that sizes twice
    // does not lose data; any other count discards the old entries first.
    if (n != 0 && *array && *count == n) {
        return 2;
    }
    delete[] *array;
    *array = nullptr;
    *count = 0;
    // For example, a layer holding 8 pairs that is asked for 0 ends with a null array, a zero
    // count and a result of -1.
    if (n == 0) {
        return -1;
    }
    *array = new (std::nothrow) T[n]();
    if (!*array) {
        return -3;
    }
    *count = n;
    return 0;
}

template <class T>
void freeArray(T** array, uint32_t* count)
{
    delete[] *array;
    *array = nullptr;
    *count = 0;
}

}  // namespace

VylMeshTextureLayer::~VylMeshTextureLayer()
{
    delete tint_;
    delete[] texCoords_;
    delete[] texIndices_;
}

void VylMeshTextureLayer::setEnabled(bool enabled)
{
    flags_ = enabled ? uint8_t(flags_ & ~FlagDisabled) : uint8_t(flags_ | FlagDisabled);
}

void VylMeshTextureLayer::setSphereMap(bool sphereMap)
{
    flags_ = sphereMap ? uint8_t(flags_ | FlagSphereMap) : uint8_t(flags_ & ~FlagSphereMap);
}

int32_t VylMeshTextureLayer::allocTexCoords(uint32_t n)
{
    return allocArray(&texCoords_, &texCoordCount_, n);
}

int32_t VylMeshTextureLayer::freeTexCoords()
{
    freeArray(&texCoords_, &texCoordCount_);
    return 0;
}

int32_t VylMeshTextureLayer::setTexCoord(uint32_t index, float u, float v)
{
    if (!texCoords_ || index >= texCoordCount_) {
        return -1;
    }
    texCoords_[index].set(u, v);
    return 0;
}

void VylMeshTextureLayer::offsetTexCoords(float du, float dv)
{
    for (uint32_t i = 0; texCoords_ && i < texCoordCount_; ++i) {
        texCoords_[i].add(du, dv);
    }
}

void VylMeshTextureLayer::scaleTexCoords(float su, float sv)
{
    for (uint32_t i = 0; texCoords_ && i < texCoordCount_; ++i) {
        texCoords_[i].scale(su, sv);
    }
}

void VylMeshTextureLayer::setTexCoordsFrom(const VylPoint2F* source, float du, float dv)
{
    for (uint32_t i = 0; source && texCoords_ && i < texCoordCount_; ++i) {
        texCoords_[i].set(source[i].x() + du, source[i].y() + dv);
    }
}

void VylMeshTextureLayer::setTexCoordsFromU(const VylPoint2F* source, float du)
{
    for (uint32_t i = 0; source && texCoords_ && i < texCoordCount_; ++i) {
        texCoords_[i].setX(source[i].x() + du);
    }
}

void VylMeshTextureLayer::setTexCoordsFromV(const VylPoint2F* source, float dv)
{
    for (uint32_t i = 0; source && texCoords_ && i < texCoordCount_; ++i) {
        texCoords_[i].setY(source[i].y() + dv);
    }
}

int32_t VylMeshTextureLayer::allocTexIndices(uint32_t n)
{
    return allocArray(&texIndices_, &texIndexCount_, n);
}

int32_t VylMeshTextureLayer::freeTexIndices()
{
    freeArray(&texIndices_, &texIndexCount_);
    return 0;
}

int16_t VylMeshTextureLayer::texIndexAt(uint32_t index) const
{
    // Answers -1 both for an out-of-range index and for a stored -1, which is also the value
    // texIndex_ starts with to mean no index.
    return texIndices_ && index < texIndexCount_ ? texIndices_[index] : int16_t(-1);
}

int32_t VylMeshTextureLayer::setTexIndexAt(uint32_t index, int16_t value)
{
    if (!texIndices_ || index >= texIndexCount_) {
        return -1;
    }
    texIndices_[index] = value;
    return 0;
}

VylColor4F* VylMeshTextureLayer::assignColor(const VylColor4F& color)
{
    if (tint_) {
        tint_->assign(&color);
    } else {
        // Builds a fresh colour channel by channel; if the nothrow allocation fails, tint_ stays
        // null and null is returned.
        tint_ = new (std::nothrow) VylColor4F(color.red(), color.green(), color.blue(), color.alpha());
    }
    return tint_;
}

VylColor4F* VylMeshTextureLayer::setColor(const VylColor4F* color)
{
    if (!color) {
        delete tint_;
        tint_ = nullptr;
        return nullptr;
    }
    return assignColor(*color);
}

int32_t VylMeshTextureLayer::copyTo(VylMeshTextureLayer* target) const
{
    if (!target) {
        return -1;
    }
    if (target == this) {
        return 0;
    }
    // When this layer has no name, the target keeps whatever name it already had rather than
    // having it cleared.
    if (name()) {
        target->name_.set(name());
    }
    // A zero count makes allocArray free the target's array and answer -1, so an empty source
    // empties the target. A target of the same size keeps its buffer (answer 2), and the copy
    // overwrites it.
    if (target->allocTexCoords(texCoordCount_) >= 0 && texCoords_) {
        std::copy_n(texCoords_, texCoordCount_, target->texCoords_);
    }
    if (target->allocTexIndices(texIndexCount_) >= 0 && texIndices_) {
        std::copy_n(texIndices_, texIndexCount_, target->texIndices_);
    }
    // A null tint deletes the target's tint, so the target ends with a tint exactly when this
    // layer has one, unless the allocation fails.
    target->setColor(tint_);
    target->texIndex_ = texIndex_;
    target->wrapS_ = wrapS_;
    target->wrapT_ = wrapT_;
    target->flags_ = flags_;
    return 0;
}
