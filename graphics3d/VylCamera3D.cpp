/*
 * Holds a perspective camera's placement (a position with an Euler rotation, or a look-at target
 * with an up vector) and its lens (field of view, near and far planes), and turns them into GL
 * projection and modelview matrices. Setters change the stored values and only mark the optional
 * frustums stale through viewChanged and projectionChanged. applyProjection later rebuilds the
 * matrices, recaptures viewMatrix_ and refreshes just the stale frustums, clearing their bits.
 * Optional parts live on the heap: enable makes them, disable frees them, each use null-checks
 * them, and flags_ claims only those that exist. Position and rotation sources, once enabled,
 * drive the same setters through driveSource.
 */
#include "graphics3d/VylCamera3D.h"

#include <GL/gl.h>

#include <cmath>
#include <initializer_list>
#include <new>

#include "core/VylHeld.h"
#include "core/VylMessageIds.h"
#include "math/VylGLUtils.h"
#include "math/VylMatrixStack.h"
#include "math/VylPoint3FTrans.h"
#include "math/VylValueArith.h"
#include "core/VylProgress.h"

VylCamera3D::VylCamera3D() : VylCamera(0)
{
    // With no features enabled, only the view matrix is allocated.
    init(0);
}

VylCamera3D::VylCamera3D(uint16_t flags) : VylCamera(flags)
{
    init(flags);
}

VylCamera3D::~VylCamera3D()
{
    // Frees every optional feature first; the view matrix is not a feature, so disable never
    // touches it and it is deleted here.
    disable(AllFeatures);
    delete viewMatrix_;
}

void VylCamera3D::init(uint16_t flags)
{
    // Allocation may fail; viewMatrix_ then stays null, and multiplyViewMatrix and applyProjection
    // skip it.
    viewMatrix_ = new (std::nothrow) VylGLMatrix4x4();
    if (viewMatrix_) {
        viewMatrix_->setIdentity();
    }
    enable(flags);
}

void VylCamera3D::enable(uint16_t mask)
{
    // A feature is made only when its bit is in the mask and it is absent, so enabling twice keeps
    // the existing object and its state.
    if ((mask & ProjectionFrustum) && !projectionFrustum_) {
        projectionFrustum_ = new (std::nothrow) VylFrustum();
    }
    if ((mask & ViewFrustum) && !viewFrustum_) {
        viewFrustum_ = new (std::nothrow) VylFrustum();
    }
    if ((mask & PositionSource) && !positionSource_) {
        positionSource_ = new (std::nothrow) VylPoint3FTrans();
    }
    if ((mask & RotationSource) && !rotationSource_) {
        rotationSource_ = new (std::nothrow) VylPoint3FTrans();
    }
    // Look-at needs both points; a fresh target is the origin and a fresh up vector is +Y.
    if (mask & LookAt) {
        if (!target_) {
            target_ = new (std::nothrow) VylPoint3F(0.0f, 0.0f, 0.0f);
        }
        if (!up_) {
            up_ = new (std::nothrow) VylPoint3F(0.0f, 1.0f, 0.0f);
        }
    }
    // Sources named in the mask, new or already present, get a loop limit of 1; sources not in the
    // mask are left alone.
    for (VylPoint3FTrans* source : {(mask & PositionSource) ? positionSource_ : nullptr,
                                    (mask & RotationSource) ? rotationSource_ : nullptr}) {
        if (source && source->progress()) {
            source->progress()->setLoopLimit(1);
        }
    }
    flags_ |= mask;
    // A feature that could not be made is not claimed.
    if (!projectionFrustum_) {
        flags_ &= static_cast<uint16_t>(~ProjectionFrustum);
    }
    if (!viewFrustum_) {
        flags_ &= static_cast<uint16_t>(~ViewFrustum);
    }
    if (!positionSource_) {
        flags_ &= static_cast<uint16_t>(~PositionSource);
    }
    if (!rotationSource_) {
        flags_ &= static_cast<uint16_t>(~RotationSource);
    }
    if (!target_ || !up_) {
        flags_ &= static_cast<uint16_t>(~LookAt);
    }
}

void VylCamera3D::disable(uint16_t mask)
{
    // Stale bits are not in AllFeatures, so they can outlast a freed frustum; applyProjection
    // ignores them while the frustum is null.
    if (mask & ProjectionFrustum) {
        VylHeld::clear(projectionFrustum_);
    }
    if (mask & ViewFrustum) {
        VylHeld::clear(viewFrustum_);
    }
    if (mask & PositionSource) {
        delete positionSource_;
        positionSource_ = nullptr;
    }
    if (mask & RotationSource) {
        delete rotationSource_;
        rotationSource_ = nullptr;
    }
    // Target and up vector are freed together, even an up vector that setUpXYZ made without
    // LookAt.
    if (mask & LookAt) {
        delete target_;
        target_ = nullptr;
        delete up_;
        up_ = nullptr;
    }
    flags_ &= static_cast<uint16_t>(~mask);
}

// fov_ spans the shorter viewport side, and the half-angle tangent scales with side length. With
// fov_ 60 and an 800 by 600 viewport: tan 30° is 0.577, times 800/600 gives 0.770, atan of that is
// 37.6°, so fovOther_ is about 75.2°.
void VylCamera3D::updateOtherFov()
{
    const float width = viewport_.width();
    const float height = viewport_.height();
    const float longer = width > height ? width : height;
    const float shorter = width > height ? height : width;
    // Without a viewport there is no other side to derive: both fields agree.
    if (!(shorter > 0.0f)) {
        fovOther_ = fov_;
        return;
    }
    // Degrees go in, radians go to tan and atan, and degrees come back out.
    const double halfTan = std::tan(fov_ * 0.5 * vylarith::kDegToRad);
    fovOther_ = static_cast<float>(2.0 * std::atan(halfTan * longer / shorter) * vylarith::kRadToDeg);
}

// The aspect changed, so the derived field of view is redone first and both frustums are marked
// for refresh at the next applyProjection.
void VylCamera3D::viewportSizeChanged()
{
    updateOtherFov();
    viewChanged();
    projectionChanged();
}

// Messages are mapped to their canonical id first. data must point at the value the message names:
// a float for single axes and the field of view, or a VylPoint2F or VylPoint3F for whole points.
// Null data and unknown messages are ignored.
void VylCamera3D::handleMessage(VylObject*, uint16_t message, uint32_t, void* data)
{
    if (!data) {
        return;
    }
    const float* value = static_cast<const float*>(data);
    switch (VylMessageId::canonical(message)) {
    // A 2D position sets x and y only; z keeps its value.
    case VylMessageId::Position2D: {
        const VylPoint2F* point = static_cast<const VylPoint2F*>(data);
        setPositionX(point->x());
        setPositionY(point->y());
        break;
    }
    case VylMessageId::Position3D:
        setPosition(*static_cast<const VylPoint3F*>(data));
        break;
    case VylMessageId::X:
        setPositionX(*value);
        break;
    case VylMessageId::Y:
        setPositionY(*value);
        break;
    case VylMessageId::Z:
        setPositionZ(*value);
        break;
    case VylMessageId::RotationX:
        setRotationX(*value);
        break;
    case VylMessageId::RotationY:
        setRotationY(*value);
        break;
    case VylMessageId::RotationZ:
        setRotationZ(*value);
        break;
    case VylMessageId::Rotation:
        setRotation(*static_cast<const VylPoint3F*>(data));
        break;
    case VylMessageId::FieldOfViewY:
        setFov(*value);
        break;
    default:
        break;
    }
}

bool VylCamera3D::is3D()
{
    return true;
}

// Only a frustum that exists is marked; applyProjection clears the bit when it refreshes that
// frustum.
void VylCamera3D::projectionChanged()
{
    if (projectionFrustum_) {
        flags_ |= ProjectionFrustumStale;
    }
}

// Position, rotation, target, up vector and lens changes all mark the view frustum, since it
// depends on both matrices.
void VylCamera3D::viewChanged()
{
    if (viewFrustum_) {
        flags_ |= ViewFrustumStale;
    }
}

void VylCamera3D::setPositionXYZ(float x, float y, float z)
{
    position_.set(x, y, z);
    viewChanged();
}

void VylCamera3D::setPositionArray(const float* xyz)
{
    // A null array leaves the position as it was but still marks the view changed.
    if (xyz) {
        position_.set(xyz[0], xyz[1], xyz[2]);
    }
    viewChanged();
}

void VylCamera3D::setPositionX(float x)
{
    position_.setX(x);
    viewChanged();
}

void VylCamera3D::setPositionY(float y)
{
    position_.setY(y);
    viewChanged();
}

void VylCamera3D::setPositionZ(float z)
{
    position_.setZ(z);
    viewChanged();
}

void VylCamera3D::setPositionXY(float x, float y)
{
    position_.setXY(x, y);
    viewChanged();
}

void VylCamera3D::setPosition(const VylPoint3F& position)
{
    position_ = position;
    viewChanged();
}

void VylCamera3D::addPositionX(float dx)
{
    position_.addX(dx);
    viewChanged();
}

void VylCamera3D::addPositionY(float dy)
{
    position_.addY(dy);
    viewChanged();
}

void VylCamera3D::addPositionZ(float dz)
{
    position_.addZ(dz);
    viewChanged();
}

void VylCamera3D::addPositionXY(float dx, float dy)
{
    position_.add(dx, dy);
    viewChanged();
}

void VylCamera3D::addPosition(const VylPoint3F& delta)
{
    position_.add(delta);
    viewChanged();
}

// Points into the camera itself, so the pointer lives only as long as the camera and shows later
// changes.
const VylPoint3F* VylCamera3D::position() const
{
    return &position_;
}

float VylCamera3D::positionX() const
{
    return position_.x();
}

float VylCamera3D::positionY() const
{
    return position_.y();
}

float VylCamera3D::positionZ() const
{
    return position_.z();
}

VylPoint2F VylCamera3D::positionXZ() const
{
    return VylPoint2F(position_.x(), position_.z());
}

void VylCamera3D::setRotationXYZ(float x, float y, float z)
{
    rotation_.set(x, y, z);
    viewChanged();
}

void VylCamera3D::setRotationArray(const float* xyz)
{
    // A null array leaves the rotation as it was but still marks the view changed.
    if (xyz) {
        rotation_.set(xyz[0], xyz[1], xyz[2]);
    }
    viewChanged();
}

void VylCamera3D::setRotationX(float x)
{
    rotation_.setX(x);
    viewChanged();
}

void VylCamera3D::setRotationY(float y)
{
    rotation_.setY(y);
    viewChanged();
}

void VylCamera3D::setRotationZ(float z)
{
    rotation_.setZ(z);
    viewChanged();
}

void VylCamera3D::setRotation(const VylPoint3F& rotation)
{
    rotation_ = rotation;
    viewChanged();
}

void VylCamera3D::addRotationX(float dx)
{
    rotation_.addX(dx);
    viewChanged();
}

void VylCamera3D::addRotationY(float dy)
{
    rotation_.addY(dy);
    viewChanged();
}

void VylCamera3D::addRotationZ(float dz)
{
    rotation_.addZ(dz);
    viewChanged();
}

void VylCamera3D::addRotation(const VylPoint3F& delta)
{
    rotation_.add(delta);
    viewChanged();
}

const VylPoint3F* VylCamera3D::rotation() const
{
    return &rotation_;
}

float VylCamera3D::rotationX() const
{
    return rotation_.x();
}

float VylCamera3D::rotationY() const
{
    return rotation_.y();
}

float VylCamera3D::rotationZ() const
{
    return rotation_.z();
}

void VylCamera3D::setTargetXYZ(float x, float y, float z)
{
    // Without a target the value is dropped, yet the view is still marked.
    if (target_) {
        target_->set(x, y, z);
    }
    viewChanged();
}

void VylCamera3D::setTarget(const VylPoint3F& target)
{
    if (target_) {
        *target_ = target;
    }
    viewChanged();
}

const VylPoint3F* VylCamera3D::target() const
{
    return target_;
}

void VylCamera3D::setUpXYZ(float x, float y, float z)
{
    // Unlike setTarget, an absent up vector is made here, without setting the LookAt bit; a failed
    // allocation drops the value.
    if (!up_) {
        up_ = new (std::nothrow) VylPoint3F();
    }
    if (up_) {
        up_->set(x, y, z);
    }
    viewChanged();
}

void VylCamera3D::setUp(const VylPoint3F& up)
{
    setUpXYZ(up.x(), up.y(), up.z());
}

const VylPoint3F* VylCamera3D::up() const
{
    return up_;
}

// A new field of view changes the projection, so the derived field and both frustums are
// refreshed.
void VylCamera3D::setFov(float fov)
{
    fov_ = fov;
    updateOtherFov();
    viewChanged();
    projectionChanged();
}

float VylCamera3D::fov() const
{
    return fov_;
}

float VylCamera3D::fovOther() const
{
    return fovOther_;
}

// Near and far are stored as given; nothing here checks their order or sign.
void VylCamera3D::setNearFar(float nearPlane, float farPlane)
{
    near_ = nearPlane;
    far_ = farPlane;
    viewChanged();
    projectionChanged();
}

void VylCamera3D::setNear(float nearPlane)
{
    near_ = nearPlane;
    viewChanged();
    projectionChanged();
}

float VylCamera3D::nearPlane() const
{
    return near_;
}

void VylCamera3D::setFar(float farPlane)
{
    far_ = farPlane;
    viewChanged();
    projectionChanged();
}

float VylCamera3D::farPlane() const
{
    return far_;
}

VylFrustum* VylCamera3D::projectionFrustum() const
{
    return projectionFrustum_;
}

VylFrustum* VylCamera3D::viewFrustum() const
{
    return viewFrustum_;
}

void VylCamera3D::drawAxes()
{
    // Four vertices: the origin and one point at distance far_ along each axis. Each index pair
    // draws one axis out from the origin.
    const float points[12] = {0, 0, 0, far_, 0, 0, 0, far_, 0, 0, 0, far_};
    static const uint16_t xAxis[2] = {0, 1};
    static const uint16_t yAxis[2] = {0, 2};
    static const uint16_t zAxis[2] = {0, 3};
    // Texturing is turned off so the flat colours show. After the call, texturing stays disabled
    // and the vertex array client state stays enabled.
    glDisable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, points);
    // Red, green and blue mark x, y and z.
    glColor4f(1.0f, 0.0f, 0.0f, 1.0f);
    glDrawElements(GL_LINES, 2, GL_UNSIGNED_SHORT, xAxis);
    glColor4f(0.0f, 1.0f, 0.0f, 1.0f);
    glDrawElements(GL_LINES, 2, GL_UNSIGNED_SHORT, yAxis);
    glColor4f(0.0f, 0.0f, 1.0f, 1.0f);
    glDrawElements(GL_LINES, 2, GL_UNSIGNED_SHORT, zAxis);
}

void VylCamera3D::multiplyViewMatrix()
{
    // Multiplies the view captured by the last applyProjection onto GL's modelview, unless the
    // view is off or the matrix could not be allocated.
    if (!(flags_ & ViewOff) && viewMatrix_) {
        viewMatrix_->multGLModelview();
    }
}

// Order matters. The projection frustum is read while the modelview is still identity. The view
// frustum is read after the view is applied on top. viewMatrix_ is captured between push and pop.
void VylCamera3D::applyProjection()
{
    applyViewport();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The field of view always spans the shorter side.
    const float fovY = aspect() > 1.0f ? fov() : fovOther();
    VylGLUtils::perspective(fovY, aspect(), near_, far_);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The projection frustum is rebuilt only when a lens change has marked it.
    if (projectionFrustum_ && (flags_ & ProjectionFrustumStale)) {
        projectionFrustum_->updateFromGL();
        flags_ &= static_cast<uint16_t>(~ProjectionFrustumStale);
    }
    if (!(flags_ & ViewOff)) {
        VylMatrixStack::pushCurrent();
        applyView();
        if (viewMatrix_) {
            // viewMatrix_ is refreshed on every call, stale or not, so multiplyViewMatrix always
            // uses the latest view.
            viewMatrix_->readGLModelview();
        }
        if (viewFrustum_ && (flags_ & ViewFrustumStale)) {
            viewFrustum_->updateFromGL();
            flags_ &= static_cast<uint16_t>(~ViewFrustumStale);
        }
        VylMatrixStack::popCurrent();
        // Without a current stack that saves the modelview the view would
        // stay on it and reach every world matrix of the update pass.
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    projectionMode_ = ProjectionPerspective;
}

void VylCamera3D::applyView()
{
    // Look-at is used only when the flag and both points are present; otherwise the Euler rotation
    // applies even if a target exists.
    if ((flags_ & LookAt) && target_ && up_) {
        VylGLUtils::lookAt(position_.x(), position_.y(), position_.z(), target_->x(), target_->y(),
                           target_->z(), up_->x(), up_->y(), up_->z());
        return;
    }
    // Negated angles in X, Z, Y order and then the negated translation undo placing an object by
    // translation and Y, Z, X rotation; changing one order without the other breaks that inverse.
    glRotatef(-rotation_.x(), 1.0f, 0.0f, 0.0f);
    glRotatef(-rotation_.z(), 0.0f, 0.0f, 1.0f);
    glRotatef(-rotation_.y(), 0.0f, 1.0f, 0.0f);
    glTranslatef(-position_.x(), -position_.y(), -position_.z());
}

void VylCamera3D::setPositionSourceRange(const VylPoint3F* from, const VylPoint3F* to)
{
    if (positionSource_) {
        positionSource_->setRange(from, to);
    }
}

// setTime picks setFraction or setPosition instead of advanceByFraction or advance. A nonzero step
// means the source moved, and its value is pushed through apply, which marks the view changed. The
// step comes back narrowed to int8_t; a missing source gives -1 and calls nothing.
int8_t VylCamera3D::driveSource(VylPoint3FTrans* source, bool setTime, int8_t asFraction, float amount,
                                void (VylCamera3D::*apply)(const VylPoint3F&))
{
    if (!source) {
        return -1;
    }
    int32_t step = 0;
    if (setTime) {
        step = asFraction ? source->setFraction(amount) : source->setPosition(amount);
    } else {
        step = asFraction ? source->advanceByFraction(amount) : source->advance(amount);
    }
    // A zero step leaves the camera and its stale bits untouched.
    if (step != 0) {
        (this->*apply)(*source->value());
    }
    return static_cast<int8_t>(step);
}

int8_t VylCamera3D::advancePositionSource(int8_t byFraction, float amount)
{
    return driveSource(positionSource_, false, byFraction, amount, &VylCamera3D::setPosition);
}

int8_t VylCamera3D::setPositionSourceTime(int8_t asFraction, float value)
{
    return driveSource(positionSource_, true, asFraction, value, &VylCamera3D::setPosition);
}

void VylCamera3D::setRotationSourceRange(const VylPoint3F* from, const VylPoint3F* to)
{
    if (rotationSource_) {
        rotationSource_->setRange(from, to);
    }
}

int8_t VylCamera3D::advanceRotationSource(int8_t byFraction, float amount)
{
    return driveSource(rotationSource_, false, byFraction, amount, &VylCamera3D::setRotation);
}

int8_t VylCamera3D::setRotationSourceTime(int8_t asFraction, float value)
{
    return driveSource(rotationSource_, true, asFraction, value, &VylCamera3D::setRotation);
}

// A source that is absent or has no progress counts as finished; the result is 0 as soon as one
// still runs.
int8_t VylCamera3D::animationsFinished()
{
    if (positionSource_ && positionSource_->progress() && !positionSource_->progress()->isFinished()) {
        return 0;
    }
    if (rotationSource_ && rotationSource_->progress() && !rotationSource_->progress()->isFinished()) {
        return 0;
    }
    return 1;
}

// The copy is made before the old frustum is released, so an allocation failure keeps the target's
// frustum unchanged.
void VylCamera3D::replaceFrustum(VylFrustum** own, const VylFrustum* source)
{
    VylFrustum* copy = new (std::nothrow) VylFrustum();
    if (!copy) {
        return;
    }
    source->copyTo(copy);
    VylObject::releaseObject(*own);
    *own = copy;
}

// The same order holds for sources, but the old source is deleted directly rather than through
// releaseObject.
void VylCamera3D::replaceSource(VylPoint3FTrans** own, const VylPoint3FTrans* source)
{
    VylPoint3FTrans* copy = new (std::nothrow) VylPoint3FTrans();
    if (!copy) {
        return;
    }
    copy->assign(source);
    delete *own;
    *own = copy;
}

// Null or self is ignored. Going through the target's setters refreshes its derived field of view
// and stale bits. The target point is written only if the target already has one, while setUp
// makes an up vector when needed. Sources and frustums absent here leave the target's in place.
void VylCamera3D::copyTo3D(int8_t keepName, VylCamera3D* target) const
{
    if (!target || target == this) {
        return;
    }
    copyTo(keepName, target);
    target->setFov(fov_);
    target->setPosition(position_);
    target->setRotation(rotation_);
    if (target_) {
        target->setTarget(*target_);
    }
    if (up_) {
        target->setUp(*up_);
    }
    target->setNearFar(near_, far_);
    if (positionSource_) {
        replaceSource(&target->positionSource_, positionSource_);
    }
    if (rotationSource_) {
        replaceSource(&target->rotationSource_, rotationSource_);
    }
    if (viewFrustum_) {
        replaceFrustum(&target->viewFrustum_, viewFrustum_);
    }
    if (projectionFrustum_) {
        replaceFrustum(&target->projectionFrustum_, projectionFrustum_);
    }
}
