/*
 * Manages an object's list of child objects, which is created on first add, along with the walks
 * that operate on it. A child is retained only when it actually enters the list, and each removal
 * path gives that reference back through VylObject::releaseObject. The recursive setters and
 * clearVisible descend depth first through the list. Cloning copies the object's own state field
 * by field and then either clones the children or shares them.
 */
#include <new>
#include <string>

#include "core/VylPropertyDictionary.h"
#include "graphics3d/images/VylHashedString.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/meshes/VylMeshVertexColorsLayer.h"
#include "graphics3d/objects/VylAxisRotation.h"
#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/objects/VylSavedTransform.h"
#include "math/VylBoundingSpheres.h"
#include "math/VylGLMatrix4x4.h"

bool VylObject3D::ensureChildren()
{
    if (!children_) {
        children_ = new (std::nothrow) VylPointerArray<VylObject3D>();
    }
    return children_ != nullptr;
}

void VylObject3D::addChild(VylObject3D* child)
{
    // The child is retained only if append succeeds, so a failed append leaves its reference count
    // unchanged.
    if (child && ensureChildren() && children_->append(child)) {
        child->retain();
    }
}

void VylObject3D::insertChild(VylObject3D* child, uint32_t index)
{
    if (!child) {
        return;
    }
    // With no list yet, the index is ignored and the child is appended.
    if (!children_) {
        addChild(child);
    } else if (children_->insert(index, child)) {
        child->retain();
    }
}

// A kept position becomes an offset from this object's position: a parent at (5,0,0) and a child
// at (7,0,0) gives (2,0,0), and a child without a position gets (-5,0,0). A kept rotation is
// offset in the same way, by subtraction.
void VylObject3D::attachChild(VylObject3D* child, int32_t keepPosition, int32_t keepRotation)
{
    if (!child) {
        return;
    }
    addChild(child);
    if (keepPosition && position_) {
        child->subtractPosition(*position_);
    }
    if (keepRotation && rotation_) {
        child->subtractRotation(*rotation_);
    }
}

void VylObject3D::removeChild(VylObject3D* child)
{
    if (!child || !children_) {
        return;
    }
    const int32_t index = children_->indexOf(child);
    if (index < 0) {
        return;
    }
    VylObject3D* removed = children_->removeAt(uint32_t(index));
    // An emptied list is deleted here, unlike in removeChildAt.
    if (children_->isEmpty()) {
        delete children_;
        children_ = nullptr;
    }
    VylObject::releaseObject(removed);
}

void VylObject3D::removeChildAt(uint32_t index)
{
    // The emptied list stays: an object with an empty list is one whose
    // children were all removed, and cloning copies that too.
    if (index < childCount()) {
        VylObject::releaseObject(children_->removeAt(index));
    }
}

void VylObject3D::removeChildrenWithTag(uint32_t tag)
{
    // Walks from the end, so removing index i does not shift the indices still to be checked.
    for (uint32_t i = childCount(); i-- > 0;) {
        if (childAt(i)->tag() == tag) {
            removeChildAt(i);
        }
    }
}

void VylObject3D::removeAllChildren()
{
    // children_ is null before any release, so the object already reports no children while they
    // are being let go.
    VylPointerArray<VylObject3D>* children = children_;
    children_ = nullptr;
    if (!children) {
        return;
    }
    for (uint32_t i = 0; i < children->count(); ++i) {
        VylObject::releaseObject((*children)[i]);
    }
    delete children;
}

VylObject3D* VylObject3D::childWithTag(uint32_t tag) const
{
    for (uint32_t i = 0; i < childCount(); ++i) {
        if (childAt(i)->tag() == tag) {
            return childAt(i);
        }
    }
    return nullptr;
}

VylObject3D* VylObject3D::lastChild() const
{
    return childCount() ? childAt(childCount() - 1) : nullptr;
}

// Returns -1 for a null child, and -2 for a child that is not in the list, including when there is
// no list at all.
int32_t VylObject3D::indexOfChild(const VylObject3D* child) const
{
    if (!child) {
        return -1;
    }
    const int32_t index = children_ ? children_->indexOf(child) : -1;
    return index >= 0 ? index : -2;
}

void VylObject3D::setLayerRecursive(uint8_t layer)
{
    layer_ = layer;
    for (uint32_t i = 0; i < childCount(); ++i) {
        childAt(i)->setLayerRecursive(layer);
    }
}

void VylObject3D::setFaceVisibility(int32_t front, int32_t back, int32_t recursive)
{
    setFaceVisibility(front, back);
    for (uint32_t i = 0; recursive && i < childCount(); ++i) {
        childAt(i)->setFaceVisibility(front, back, recursive);
    }
}

void VylObject3D::enableLighting()
{
    flags_ |= Lit;
    for (uint32_t i = 0; i < childCount(); ++i) {
        childAt(i)->enableLighting();
    }
}

void VylObject3D::disableLighting()
{
    flags_ &= uint16_t(~Lit);
    for (uint32_t i = 0; i < childCount(); ++i) {
        childAt(i)->disableLighting();
    }
}

// Sets Lit where the mesh has the requested normals but never clears it. Children are visited
// whether or not this object has a mesh.
void VylObject3D::enableLightingWhereNormals(int32_t vertexNormals, int32_t faceNormals)
{
    if (mesh_) {
        if ((vertexNormals && mesh_->vertexNormalCount() > 0) || (faceNormals && mesh_->faceNormalCount() > 0)) {
            flags_ |= Lit;
        }
    }
    for (uint32_t i = 0; i < childCount(); ++i) {
        childAt(i)->enableLightingWhereNormals(vertexNormals, faceNormals);
    }
}

void VylObject3D::clearVisible(int32_t recursive)
{
    state_ &= uint8_t(~Visible);
    for (uint32_t i = 0; recursive && i < childCount(); ++i) {
        childAt(i)->clearVisible(recursive);
    }
}

// The comparators are strict, so equal keys compare false both ways; each descending variant just
// swaps the operands.
bool VylObject3D::compareOrderAscending(const VylObject3D* a, const VylObject3D* b)
{
    return a->order_ < b->order_;
}

bool VylObject3D::compareOrderDescending(const VylObject3D* a, const VylObject3D* b)
{
    return b->order_ < a->order_;
}

bool VylObject3D::compareSortDepthAscending(const VylObject3D* a, const VylObject3D* b)
{
    return a->sortDepth_ < b->sortDepth_;
}

bool VylObject3D::compareSortDepthDescending(const VylObject3D* a, const VylObject3D* b)
{
    return a->sortDepth_ > b->sortDepth_;
}

// Returns null if the new object cannot be allocated, since cloneInto ignores a null target. The
// name is not kept, so "Box" becomes "Box copy".
VylObject3D* VylObject3D::clone(uint16_t meshCopyMask, int32_t withChildren) const
{
    VylObject3D* copy = new (std::nothrow) VylObject3D();
    cloneInto(meshCopyMask, 0, withChildren, copy);
    return copy;
}

void VylObject3D::cloneInto(uint16_t meshCopyMask, int32_t keepName, int32_t withChildren,
                            VylObject3D* target) const
{
    // A null target, or a target that is this object, is ignored.
    if (!target || target == this) {
        return;
    }
    target->flags_ = flags_;
    target->state_ = state_;
    if (name_) {
        const std::string text = keepName ? name_->string() : name_->string() + " copy";
        target->setName(text.c_str());
    }
    target->tag_ = tag_;
    target->order_ = order_;
    target->layer_ = layer_;
    target->setSortDepth(sortDepth_);
    if (position_) {
        target->setPosition(position_);
    }
    if (rotation_) {
        target->setRotation(rotation_);
    }
    if (scale_) {
        target->setScale(scale_);
    }
    if (axisRotation_ && target->ensureAxisRotation()) {
        target->axisRotation_->copyFrom(axisRotation_);
    }
    if (mesh_) {
        // A mask of 0 shares the mesh. Any other mask makes a copy, which is held by a VylRef
        // while setMesh runs.
        if (meshCopyMask == 0) {
            target->setMesh(mesh_);
        } else {
            VylRef<VylMesh> copy(mesh_->copy(meshCopyMask));
            target->setMesh(copy.get());
        }
    }
    target->setBlending(blending_);
    target->setAlpha(alpha_);
    // A null colour removes the target's colour, so the target always ends with exactly this
    // object's colour.
    target->setColor(color());
    target->setColorMode(colorMode_);
    if (vertexColors_) {
        if (VylMeshVertexColorsLayer* layer = vertexColors_->clone()) {
            target->releaseVertexColors();
            target->vertexColors_ = layer;
        }
    }
    target->setVertexColorsLayerIndex(vertexColorsLayerIndex_);
    if (properties_) {
        VylPropertyDictionary::copy(properties_, &target->properties_);
    }
    if (boundingSpheres_) {
        if (VylBoundingSpheres* spheres = new (std::nothrow) VylBoundingSpheres(boundingSpheres_)) {
            delete target->boundingSpheres_;
            target->boundingSpheres_ = spheres;
        }
    }
    if (savedTransform_) {
        if (VylSavedTransform* saved = new (std::nothrow) VylSavedTransform(*savedTransform_)) {
            delete target->savedTransform_;
            target->savedTransform_ = saved;
        }
    }
    // The matrix is copied only into a target that already has one.
    if (matrix_ && target->matrix_) {
        *target->matrix_ = *matrix_;
    }
    // The delegate pointer is shared, and neither object owns it.
    target->delegate_ = delegate_;
    if (!children_) {
        return;
    }
    if (withChildren) {
        // The clones join whatever children the target has.
        for (uint32_t i = 0; i < children_->count(); ++i) {
            // Each clone is held by a VylRef while addChild retains it.
            VylRef<VylObject3D> child((*children_)[i]->clone(meshCopyMask, withChildren));
            target->addChild(child.get());
        }
        return;
    }
    // The target's list is replaced by one sharing these children; its own
    // children are let go with it, not leaked.
    target->removeAllChildren();
    if (!target->ensureChildren()) {
        return;
    }
    for (uint32_t i = 0; i < children_->count(); ++i) {
        target->addChild((*children_)[i]);
    }
}
