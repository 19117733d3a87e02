/*
 * Keeps an object's optional local transform parts, which are position, Euler rotation and scale,
 * as lazily allocated points, along with an optional axis rotation and a saved copy of the parts.
 * Setters create a missing part on first use, filling position and rotation with 0 and scale with
 * 1, and do nothing more if that allocation fails. The update pass reads these parts to build the
 * object's matrix. saveTransform, restoreTransform and clearSavedTransform act on the parts
 * selected by a bit mask.
 */
#include <algorithm>
#include <initializer_list>
#include <new>

#include "graphics3d/objects/VylAxisRotation.h"
#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/objects/VylSavedTransform.h"
#include "math/VylGLMatrix4x4.h"

// Returns null only when allocation fails, and callers test for that before writing. The fill
// matters for partial setters: setScaleX(2) on an object without a scale gives (2, 1, 1).
VylPoint3F* VylObject3D::ensurePoint(VylPoint3F** part, float fill)
{
    if (!*part) {
        *part = new (std::nothrow) VylPoint3F(fill, fill, fill);
    }
    return *part;
}

void VylObject3D::deletePoint(VylPoint3F** part)
{
    delete *part;
    *part = nullptr;
}

// A null position removes the part, so the update pass skips the translation entirely.
void VylObject3D::setPosition(const VylPoint3F* position)
{
    if (!position) {
        deletePoint(&position_);
    } else if (ensurePoint(&position_, 0.0f)) {
        *position_ = *position;
    }
}

void VylObject3D::setPositionValue(const VylPoint3F& position)
{
    if (ensurePoint(&position_, 0.0f)) {
        *position_ = position;
    }
}

void VylObject3D::setPositionXYZ(float x, float y, float z)
{
    if (ensurePoint(&position_, 0.0f)) {
        position_->set(x, y, z);
    }
}

void VylObject3D::setPositionArray(const float* xyz)
{
    if (xyz) {
        setPositionXYZ(xyz[0], xyz[1], xyz[2]);
    }
}

void VylObject3D::setPositionX(float x)
{
    if (ensurePoint(&position_, 0.0f)) {
        position_->setX(x);
    }
}

void VylObject3D::setPositionY(float y)
{
    if (ensurePoint(&position_, 0.0f)) {
        position_->setY(y);
    }
}

void VylObject3D::setPositionZ(float z)
{
    if (ensurePoint(&position_, 0.0f)) {
        position_->setZ(z);
    }
}

void VylObject3D::setPositionXY(float x, float y)
{
    if (ensurePoint(&position_, 0.0f)) {
        position_->setXY(x, y);
    }
}

void VylObject3D::addPosition(const VylPoint3F& vector)
{
    if (ensurePoint(&position_, 0.0f)) {
        *position_ += vector;
    }
}

void VylObject3D::subtractPosition(const VylPoint3F& vector)
{
    if (ensurePoint(&position_, 0.0f)) {
        *position_ -= vector;
    }
}

// Both of these return a default-constructed point when there is no position.
VylPoint2F VylObject3D::positionXY() const
{
    return position_ ? VylPoint2F(position_->x(), position_->y()) : VylPoint2F();
}

VylPoint2F VylObject3D::positionXZ() const
{
    return position_ ? VylPoint2F(position_->x(), position_->z()) : VylPoint2F();
}

// Prefers the world matrix captured by the update pass and falls back to the local position.
VylPoint3F VylObject3D::worldPosition() const
{
    if (matrix_) {
        return matrix_->translation();
    }
    return position_ ? *position_ : VylPoint3F();
}

// Unlike setPosition and setScale, a null rotation leaves the current rotation in place.
void VylObject3D::setRotation(const VylPoint3F* rotation)
{
    if (rotation && ensurePoint(&rotation_, 0.0f)) {
        *rotation_ = *rotation;
    }
}

void VylObject3D::setRotationArray(const float* xyz)
{
    if (xyz) {
        setRotationXYZ(xyz[0], xyz[1], xyz[2]);
    }
}

void VylObject3D::setRotationXYZ(float x, float y, float z)
{
    if (ensurePoint(&rotation_, 0.0f)) {
        rotation_->set(x, y, z);
    }
}

void VylObject3D::setRotationX(float x)
{
    if (ensurePoint(&rotation_, 0.0f)) {
        rotation_->setX(x);
    }
}

void VylObject3D::setRotationY(float y)
{
    if (ensurePoint(&rotation_, 0.0f)) {
        rotation_->setY(y);
    }
}

void VylObject3D::setRotationZ(float z)
{
    if (ensurePoint(&rotation_, 0.0f)) {
        rotation_->setZ(z);
    }
}

// Angles are added component-wise and are not wrapped, so 350 plus 20 gives 370.
void VylObject3D::addRotation(const VylPoint3F& angles)
{
    if (ensurePoint(&rotation_, 0.0f)) {
        *rotation_ += angles;
    }
}

void VylObject3D::addRotationX(float x)
{
    addRotation(VylPoint3F(x, 0.0f, 0.0f));
}

void VylObject3D::addRotationY(float y)
{
    addRotation(VylPoint3F(0.0f, y, 0.0f));
}

void VylObject3D::addRotationZ(float z)
{
    addRotation(VylPoint3F(0.0f, 0.0f, z));
}

void VylObject3D::subtractRotation(const VylPoint3F& angles)
{
    if (ensurePoint(&rotation_, 0.0f)) {
        *rotation_ -= angles;
    }
}

void VylObject3D::setScale(const VylPoint3F* scale)
{
    if (!scale) {
        deletePoint(&scale_);
    } else if (ensurePoint(&scale_, 1.0f)) {
        *scale_ = *scale;
    }
}

void VylObject3D::setScaleXYZ(float x, float y, float z)
{
    if (ensurePoint(&scale_, 1.0f)) {
        scale_->set(x, y, z);
    }
}

void VylObject3D::setScaleArray(const float* xyz)
{
    if (xyz) {
        setScaleXYZ(xyz[0], xyz[1], xyz[2]);
    }
}

void VylObject3D::setScaleX(float x)
{
    if (ensurePoint(&scale_, 1.0f)) {
        scale_->setX(x);
    }
}

void VylObject3D::setScaleY(float y)
{
    if (ensurePoint(&scale_, 1.0f)) {
        scale_->setY(y);
    }
}

void VylObject3D::setScaleZ(float z)
{
    if (ensurePoint(&scale_, 1.0f)) {
        scale_->setZ(z);
    }
}

// Returns the largest component, so (2, 0.5, 3) gives 3, and returns 1 when there is no scale
// part.
float VylObject3D::scaleFactor() const
{
    return scale_ ? std::max({scale_->x(), scale_->y(), scale_->z()}) : 1.0f;
}

VylAxisRotation* VylObject3D::ensureAxisRotation()
{
    if (!axisRotation_) {
        axisRotation_ = new (std::nothrow) VylAxisRotation();
    }
    return axisRotation_;
}

// Disabling deletes the axis rotation and its values, so enabling it again starts from a new
// default one.
void VylObject3D::setAxisRotationEnabled(bool enabled)
{
    if (enabled) {
        ensureAxisRotation();
    } else {
        delete axisRotation_;
        axisRotation_ = nullptr;
    }
}

// Position, scale and the axis rotation are removed, but rotation_ is kept.
void VylObject3D::clearTransform()
{
    setPosition(nullptr);
    deletePoint(&scale_);
    setAxisRotationEnabled(false);
}

// Returns Present when a saved transform already exists, Created after allocating one, and
// NoMemory when allocation fails.
int32_t VylObject3D::createSavedTransform()
{
    if (savedTransform_) {
        return Present;
    }
    savedTransform_ = new (std::nothrow) VylSavedTransform();
    return savedTransform_ ? Created : NoMemory;
}

// Any bit other than Position or Rotation selects scale.
VylPoint3F** VylObject3D::transformPart(uint8_t bit)
{
    return bit == VylSavedTransform::Position ? &position_
           : bit == VylSavedTransform::Rotation ? &rotation_
                                                : &scale_;
}

// A part is saved only when it is in the mask and present on the object; the other parts keep
// whatever was saved before.
void VylObject3D::saveTransform(uint8_t mask)
{
    if (createSavedTransform() == NoMemory) {
        return;
    }
    for (uint8_t bit : {VylSavedTransform::Position, VylSavedTransform::Rotation, VylSavedTransform::Scale}) {
        VylPoint3F* own = *transformPart(bit);
        if ((mask & bit) && own) {
            savedTransform_->setPart(bit, own);
        }
    }
}

// Saved values are copied into the object's existing parts, and a part the object lacks is not
// created.
void VylObject3D::restoreTransform(uint8_t mask)
{
    if (!savedTransform_) {
        return;
    }
    for (uint8_t bit : {VylSavedTransform::Position, VylSavedTransform::Rotation, VylSavedTransform::Scale}) {
        VylPoint3F* own = *transformPart(bit);
        const VylPoint3F* saved = savedTransform_->part(bit);
        // A part that was never saved leaves the object's part as it is.
        if ((mask & bit) && own && saved) {
            *own = *saved;
        }
    }
}

// Clears the selected saved parts but keeps the saved-transform object; deleteSavedTransform is
// what removes it.
void VylObject3D::clearSavedTransform(uint8_t mask)
{
    if (!savedTransform_) {
        return;
    }
    for (uint8_t bit : {VylSavedTransform::Position, VylSavedTransform::Rotation, VylSavedTransform::Scale}) {
        if (mask & bit) {
            savedTransform_->setPart(bit, nullptr);
        }
    }
}

void VylObject3D::deleteSavedTransform()
{
    delete savedTransform_;
    savedTransform_ = nullptr;
}
