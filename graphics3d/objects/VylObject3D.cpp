/*
 * Handles the scene node's lifetime, identity, flag switches, mesh and vertex-colour references,
 * bounding-sphere queries and property dictionary. The name, transform parts, colour, properties,
 * saved transform, matrix and spheres are plain heap objects deleted in the destructor. The mesh
 * and the vertex-colour layer are released through setMesh and releaseVertexColors instead.
 * Changing the mesh or the vertex-colour sharing marks the colours dirty, so the next colour
 * update rebuilds them.
 */
#include "graphics3d/objects/VylObject3D.h"

#include <new>

#include "core/VylHeld.h"
#include "core/VylPropertyDictionary.h"
#include "core/VylTypeId.h"
#include "graphics3d/images/VylHashedString.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/meshes/VylMeshVertexColorsLayer.h"
#include "graphics3d/objects/VylAxisRotation.h"
#include "graphics3d/objects/VylSavedTransform.h"
#include "math/VylBoundingSpheres.h"
#include "math/VylColor4F.h"
#include "math/VylGLMatrix4x4.h"

// Only the matrix is made up front; if the allocation fails, it stays null.
VylObject3D::VylObject3D() : matrix_(new (std::nothrow) VylGLMatrix4x4()) {}

VylObject3D::~VylObject3D()
{
    delete name_;
    delete position_;
    delete rotation_;
    delete scale_;
    delete axisRotation_;
    delete color_;
    releaseVertexColors();
    setMesh(nullptr);
    delete properties_;
    delete savedTransform_;
    delete matrix_;
    delete boundingSpheres_;
    removeAllChildren();
    delegate_ = nullptr;
}

int32_t VylObject3D::update(VylObject* context, double time)
{
    return updateTree(context, nullptr, nullptr, time);
}

int32_t VylObject3D::updateTreeNoLights(VylObject* context, VylObjectRenderingManager* renderingManager,
                                        double time)
{
    return updateTree(context, nullptr, renderingManager, time);
}

int32_t VylObject3D::typeId() const
{
    return VylTypeId::Object3D;
}

int32_t VylObject3D::compareOrderToRange(int16_t low, int16_t high) const
{
    // Both bounds are inclusive: with low 0 and high 10, order 10 gives 0 and order 11 gives 1.
    return order_ < low ? -1 : order_ > high ? 1 : 0;
}

void VylObject3D::setName(const char* text)
{
    VylHashedString::setOptional(&name_, text);
}

const char* VylObject3D::name() const
{
    return name_ ? name_->string().c_str() : nullptr;
}

uint32_t VylObject3D::nameHash() const
{
    return name_ ? name_->hash() : 0;
}

void VylObject3D::setDisabled(int32_t disabled)
{
    if (disabled) {
        disable();
    } else {
        enable();
    }
}

void VylObject3D::setVisible(int32_t visible)
{
    // A negative value leaves the Hidden flag as it is.
    if (visible == 0) {
        hide();
    } else if (visible > 0) {
        show();
    }
}

void VylObject3D::setLookAt(bool enabled, bool atCamera)
{
    setFlag(LookAt, enabled);
    setFlag(LookAtCamera, atCamera);
}

bool VylObject3D::isLookingAt(bool atCamera) const
{
    // Looking at the camera needs both bits, while plain look-at needs only LookAt, so it is also
    // true when LookAtCamera is set.
    const uint16_t bits = atCamera ? LookAt | LookAtCamera : LookAt;
    return (flags_ & bits) == bits;
}

void VylObject3D::setFaceVisibility(int32_t front, int32_t back)
{
    // The sides are independent: (1, 0) shows front faces and culls back ones.
    setFlag(CullFront, front == 0);
    setFlag(CullBack, back == 0);
}

void VylObject3D::setSharedVertexColors(bool shared)
{
    // An unchanged setting returns early, so the current layer is kept and the colours stay clean.
    if (sharedVertexColors() == shared) {
        return;
    }
    setFlag(SharedVertexColors, shared);
    releaseVertexColors();
    markColorsDirty();
}

void VylObject3D::releaseVertexColors()
{
    VylMeshVertexColorsLayer* layer = vertexColors_;
    vertexColors_ = nullptr;
    VylObject::releaseObject(layer);
}

int32_t VylObject3D::setMesh(VylMesh* mesh)
{
    // When VylHeld::replace reports no change, such as the same mesh, the call returns 1 and the
    // colours are not marked dirty.
    if (!VylHeld::replace(mesh_, mesh)) {
        return 1;
    }
    markColorsDirty();
    return 0;
}

int32_t VylObject3D::loadMesh(const char* path)
{
    setMesh(nullptr);
    VylMesh* loaded = nullptr;
    // A negative result and a null mesh both count as failure; the old mesh is already dropped, so
    // the object is left with no mesh.
    if (VylMesh::createFromFile(path, &loaded, 1, VylMesh::FlagShareable) < 0 || !loaded) {
        return kMeshNotLoaded;
    }
    mesh_ = loaded;
    markColorsDirty();
    return 0;
}

void VylObject3D::setBoundingSpheres(uint8_t flags)
{
    if (flags == 0) {
        delete boundingSpheres_;
        boundingSpheres_ = nullptr;
        return;
    }
    // The same flags keep the existing spheres. A new set is built first, and the old one is
    // deleted only after allocation succeeds, so a failure keeps the old spheres.
    if (boundingSpheres_ && boundingSpheres_->flags() == flags) {
        return;
    }
    VylBoundingSpheres* spheres = new (std::nothrow) VylBoundingSpheres(flags);
    if (spheres) {
        delete boundingSpheres_;
        boundingSpheres_ = spheres;
    }
}

bool VylObject3D::collides(const VylObject3D* other) const
{
    // Both objects need spheres; without them, no collision is reported.
    return other && boundingSpheres_ && other->boundingSpheres_
           && boundingSpheres_->intersects(other->boundingSpheres_);
}

bool VylObject3D::intersectsSphere(const VylSphereF* sphere) const
{
    return boundingSpheres_ && boundingSpheres_->intersects(sphere);
}

bool VylObject3D::intersectsLine(const VylSegment3F* segment) const
{
    return boundingSpheres_ && boundingSpheres_->intersectsLine(segment);
}

bool VylObject3D::containsPoint(const VylPoint3F* point) const
{
    return boundingSpheres_ && boundingSpheres_->containsPoint(point);
}

int32_t VylObject3D::createProperties()
{
    if (properties_) {
        // An existing dictionary is kept and reported as Present; on NoMemory, properties_ stays
        // null.
        return Present;
    }
    properties_ = new (std::nothrow) VylPropertyDictionary();
    return properties_ ? Created : NoMemory;
}

void VylObject3D::deleteProperties()
{
    delete properties_;
    properties_ = nullptr;
}
