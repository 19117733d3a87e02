/*
 * Keeps a fixed number of render lists, each holding one reference to every object it lists.
 * Objects reach a list through add, by their layer index. sortAll reorders the lists marked for
 * sorting, and drawAll draws every list and then releases its objects. Before depth sorting and
 * before drawing, any object that only its list still holds, with a reference count below 2, is
 * released and removed. sortAll reads the current camera's frustum, so it belongs after the camera
 * is set up and before drawAll empties the lists.
 */
#include "graphics3d/objects/VylObjectRenderingManager.h"

#include <algorithm>
#include <new>
#include <vector>

#include "graphics3d/VylCamera.h"
#include "graphics3d/objects/VylObject3D.h"
#include "math/VylFrustum.h"

// If the array cannot be allocated, count_ becomes 0, so list() answers null for every index and
// add ignores every object.
VylObjectRenderingManager::VylObjectRenderingManager(uint8_t count)
    : lists_(new (std::nothrow) List[count]), count_(lists_ ? count : 0)
{
}

VylObjectRenderingManager::~VylObjectRenderingManager()
{
    // The held references are released before the array and its pointer arrays are destroyed.
    clearAll();
    delete[] lists_;
}

void VylObjectRenderingManager::add(VylObject3D* object)
{
    if (object) {
        addToList(list(object->layer()), object);
    }
}

void VylObjectRenderingManager::addToList(List* list, VylObject3D* object)
{
    if (!list || !object) {
        return;
    }
    // The reference is taken only when the append succeeds, so a failed append leaves the object's
    // count unchanged.
    if (list->objects.append(object)) {
        object->retain();
    }
}

void VylObjectRenderingManager::dropUnheld(List* list)
{
    // Walks backward so that removeAt never shifts an entry still to be visited; a count of 3
    // visits 2, 1, 0.
    for (uint32_t i = list->objects.count(); i-- > 0;) {
        VylObject3D* object = list->objects[i];
        // A count under 2 means the list's own reference is the only one left.
        if (object->refCount() < 2) {
            list->objects.removeAt(i);
            VylObject::releaseObject(object);
        }
    }
}

void VylObjectRenderingManager::sortAll()
{
    VylCamera* camera = VylCamera::current();
    const VylFrustum* frustum = camera ? camera->viewFrustum() : nullptr;
    for (uint8_t l = 0; l < count_; ++l) {
        List& current = lists_[l];
        if (!(current.flags & Sort)) {
            continue;
        }
        // Both depth bits must be set; either one alone computes no depth.
        if ((current.flags & (DepthFromCamera | DepthFromNearPlane)) == (DepthFromCamera | DepthFromNearPlane)) {
            dropUnheld(&current);
            for (uint32_t i = 0; i < current.objects.count(); ++i) {
                VylObject3D* object = current.objects[i];
                // Without a 3D camera's frustum there is no depth to sort by.
                const VylPoint3F place = object->worldPosition();
                object->setSortDepth(frustum ? frustum->distanceToPlane(&place, VylFrustum::kNear) : 0.0f);
            }
        }
        // With no comparison or fewer than two objects the order stays as it is; std::sort is not
        // stable, so objects that compare equal may trade places.
        if (current.compare && current.objects.count() > 1) {
            std::vector<VylObject3D*> items;
            for (uint32_t i = 0; i < current.objects.count(); ++i) {
                items.push_back(current.objects[i]);
            }
            std::sort(items.begin(), items.end(), current.compare);
            // Removing keeps the storage, so appending the same number back cannot fail.
            while (!current.objects.isEmpty()) {
                current.objects.removeAt(current.objects.count() - 1);
            }
            for (VylObject3D* object : items) {
                current.objects.append(object);
            }
        }
        // After one pass SortOnce clears Sort, so later calls skip this list until Sort is set
        // again.
        if (current.flags & SortOnce) {
            current.flags &= ~uint32_t(Sort);
        }
    }
}

void VylObjectRenderingManager::drawAll()
{
    for (uint8_t l = 0; l < count_; ++l) {
        dropUnheld(&lists_[l]);
        for (uint32_t i = 0; i < lists_[l].objects.count(); ++i) {
            lists_[l].objects[i]->draw();
        }
    }
    // Releasing after drawing gives back every reference add took, so the next update pass starts
    // from empty lists.
    clearAll();
}

void VylObjectRenderingManager::clearAll()
{
    for (uint8_t l = 0; l < count_; ++l) {
        VylPointerArray<VylObject3D>& objects = lists_[l].objects;
        while (!objects.isEmpty()) {
            VylObject::releaseObject(objects.removeAt(objects.count() - 1));
        }
    }
}
