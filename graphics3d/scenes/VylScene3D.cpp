/*
 * A reference-counted 3D scene holding ordered lists of objects, cameras and actions, plus
 * optional properties and a time progress that drives the actions. Objects and cameras being added
 * first go to the delegate, which may substitute its own instance; otherwise the scene retains the
 * given one, and every removal releases what the list held. update advances the time, rewinds when
 * a loop wraps and runs each action with the current position. updateObjects and the draw methods
 * walk the object list in its order, and updateObjects drops objects whose update reports them
 * finished. clear resets everything, the delegate included.
 */
#include "graphics3d/scenes/VylScene3D.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/VylHeld.h"
#include "core/VylProgress.h"
#include "core/VylPropertyDictionary.h"
#include "core/VylStepCode.h"
#include "core/VylTypeId.h"
#include "core/VylUpdateResult.h"
#include "core/VylUpdater.h"
#include "graphics3d/VylCamera.h"
#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/scenes/VylScene3DAction.h"
#include "graphics3d/scenes/VylScene3DDelegate.h"
#include "graphics3d/styles/VylBlending.h"

namespace {

bool sameName(const char* a, const char* b)
{
    // Two nulls do not count as equal, so a lookup never matches an unnamed item, and a null name
    // finds nothing.
    return a && b && std::strcmp(a, b) == 0;
}

// Removes the entry at `index` and releases it.
template <class T>
void releaseAt(VylPointerArray<T>& list, uint32_t index)
{
    // The list's reference leaves with the removed pointer.
    VylObject::releaseObject(list.removeAt(index));
}

template <class T>
void releaseFirst(VylPointerArray<T>& list, T* item)
{
    // Only the first occurrence goes; a pointer that is not in the list changes nothing.
    const int32_t index = list.indexOf(item);
    if (index >= 0) {
        releaseAt(list, static_cast<uint32_t>(index));
    }
}

// Releases every entry in list order, then empties the list.
template <class T>
void releaseAll(VylPointerArray<T>& list)
{
    // The pointers stay in the list while each release runs, and clear empties it afterwards.
    for (uint32_t i = 0; i < list.count(); ++i) {
        VylObject::releaseObject(list[i]);
    }
    list.clear();
}

template <class T>
void insertTaken(VylPointerArray<T>& list, T* item, uint32_t index)
{
    // When insert reports failure, the reference taken for the item is dropped so it does not
    // leak.
    if (item && !list.insert(index, item)) {
        VylObject::releaseObject(item);
    }
}

template <class T>
std::vector<T*> copyOf(const VylPointerArray<T>& list)
{
    // Plain pointers without references: they stay valid only while the scene keeps the items.
    std::vector<T*> copy;
    copy.reserve(list.count());
    for (uint32_t i = 0; i < list.count(); ++i) {
        copy.push_back(list[i]);
    }
    return copy;
}

}  // namespace

VylCamera* VylScene3DDelegate::cameraForLoadedCamera(VylCamera*)
{
    // The base delegate substitutes nothing, so the scene keeps the cameras as loaded.
    return nullptr;
}

VylObject3D* VylScene3DDelegate::objectForLoadedObject(VylObject3D*)
{
    // Likewise for objects: null means keep the loaded one.
    return nullptr;
}

VylScene3D::VylScene3D() = default;

VylScene3D::VylScene3D(const char* path)
{
    // A failed load clears the scene so that no partly read content remains.
    if (loadFile(path) < 0) {
        clear();
    }
}

VylScene3D::~VylScene3D()
{
    clear();
}

int32_t VylScene3D::typeId() const
{
    return VylTypeId::Scene;
}

const char* VylScene3D::description() const
{
    return "VylScene3D";
}

void VylScene3D::clear()
{
    // The delegate is forgotten first, so later adds keep the given objects without substitution.
    delegate_ = nullptr;
    removeProperties();
    removeAllObjects();
    removeAllCameras();
    removeAllActions();
    removeTimeProgress();
    name_.clear();
    fileName_.clear();
}

void VylScene3D::setName(const char* name)
{
    if (name) {
        name_.set(name);
    }
}

void VylScene3D::setFileName(const char* name)
{
    if (name) {
        fileName_.set(name);
    }
}

int32_t VylScene3D::update(VylObject*, double dt)
{
    // Without a time progress, or with one at its end, no action runs, yet the answer is still
    // GoOn.
    if (!time_ || time_->isAtEnd()) {
        return VylUpdateResult::GoOn;
    }
    const int8_t step = time_->advance(static_cast<float>(dt));
    // A step no greater than VylStep::None runs no action this frame.
    if (step <= VylStep::None) {
        return VylUpdateResult::GoOn;
    }
    if (step == VylStep::Wrapped) {
        // The part of dt past the loop's end is dropped: every loop plays
        // its actions from time 0 exactly.
        rewind(0);
    }
    // Every action gets the same position for this frame, in list order.
    const double position = time_->position();
    for (uint32_t i = 0; i < actions_.count(); ++i) {
        actions_[i]->run(this, dt, position);
    }
    return VylUpdateResult::GoOn;
}

VylProgress* VylScene3D::setTimeProgress(uint16_t loopLimit, uint8_t flags, float length)
{
    // The old progress is removed first, so the scene has at most one.
    removeTimeProgress();
    // Null without memory, which update then treats as having no time.
    time_ = new (std::nothrow) VylProgress(loopLimit, flags, length);
    return time_;
}

void VylScene3D::removeTimeProgress()
{
    VylHeld::clear(time_);
}

void VylScene3D::rewind(int32_t pause)
{
    if (time_) {
        time_->rewind();
        // Only a positive pause pauses; the actions are reset in every case, even with no time
        // progress.
        if (pause > 0) {
            time_->pause();
        }
    }
    resetActions();
}

void VylScene3D::resetActions()
{
    for (uint32_t i = 0; i < actions_.count(); ++i) {
        actions_[i]->reset();
    }
}

VylObject3D* VylScene3D::takeObject(VylObject3D* object)
{
    // A replacement from the delegate is stored as returned, without a retain here; otherwise the
    // given object is retained.
    VylObject3D* replacement = delegate_ ? delegate_->objectForLoadedObject(object) : nullptr;
    return replacement ? replacement : object->retain();
}

VylCamera* VylScene3D::takeCamera(VylCamera* camera)
{
    VylCamera* replacement = delegate_ ? delegate_->cameraForLoadedCamera(camera) : nullptr;
    if (replacement) {
        return replacement;
    }
    camera->retain();
    return camera;
}

void VylScene3D::addObject(VylObject3D* object)
{
    if (object) {
        insertTaken(objects_, takeObject(object), objects_.count());
    }
}

void VylScene3D::insertObject(VylObject3D* object, uint32_t index)
{
    // index must name an existing slot, so appending at count is refused here and addObject is the
    // way to append; an index out of range does nothing.
    if (object && index < objects_.count()) {
        insertTaken(objects_, takeObject(object), index);
    }
}

void VylScene3D::removeObject(VylObject3D* object)
{
    releaseFirst(objects_, object);
}

void VylScene3D::removeObjectAt(uint32_t index)
{
    releaseAt(objects_, index);
}

void VylScene3D::removeAllObjects()
{
    releaseAll(objects_);
}

template <class Pick>
void VylScene3D::removeObjectsWhere(Pick pick)
{
    // i advances only when nothing was removed, because a removal shifts the next object into slot
    // i.
    for (uint32_t i = 0; i < objects_.count();) {
        if (pick(objects_[i])) {
            releaseAt(objects_, i);
        } else {
            ++i;
        }
    }
}

void VylScene3D::removeObjectsWithNamePrefix(const char* prefix)
{
    if (!prefix) {
        return;
    }
    const size_t length = std::strlen(prefix);
    removeObjectsWhere([&](const VylObject3D* object) {
        // Only the prefix's length is compared: prefix "tree" removes "tree" and "tree_02", and an
        // empty prefix matches every named object.
        return object->name() && std::strncmp(object->name(), prefix, length) == 0;
    });
}

void VylScene3D::removeObjectsWithTag(uint32_t tag)
{
    removeObjectsWhere([tag](const VylObject3D* object) { return object->tag() == tag; });
}

uint32_t VylScene3D::visibleObjectCount() const
{
    uint32_t count = 0;
    for (uint32_t i = 0; i < objects_.count(); ++i) {
        // Objects that are disabled or hidden are left out of the count.
        count += objects_[i]->isDisabledOrHidden() ? 0 : 1;
    }
    return count;
}

VylObject3D* VylScene3D::objectByName(const char* name) const
{
    for (uint32_t i = 0; name && i < objects_.count(); ++i) {
        if (sameName(objects_[i]->name(), name)) {
            return objects_[i];
        }
    }
    return nullptr;
}

VylObject3D* VylScene3D::objectByTag(uint32_t tag) const
{
    for (uint32_t i = 0; i < objects_.count(); ++i) {
        if (objects_[i]->tag() == tag) {
            return objects_[i];
        }
    }
    return nullptr;
}

void VylScene3D::sortObjectsByOrder()
{
    if (objects_.count() < 2) {
        return;
    }
    std::vector<VylObject3D*> sorted = copyOf(objects_);
    // The sort works on a copy and the result is written back slot by slot; removeAt and insert
    // move pointers without releasing them, so each reference stays with its object.
    std::sort(sorted.begin(), sorted.end(), VylObject3D::compareOrderAscending);
    for (uint32_t i = 0; i < sorted.size(); ++i) {
        objects_.removeAt(i);
        objects_.insert(i, sorted[i]);
    }
}

void VylScene3D::applyObjectProperties()
{
    for (uint32_t i = 0; i < objects_.count(); ++i) {
        objects_[i]->applyProperties();
    }
}

void VylScene3D::configureAdditiveObjects(bool depthWrites, bool depthTest, bool moveToEnd)
{
    std::vector<VylObject3D*> additive;
    for (uint32_t i = 0; i < objects_.count(); ++i) {
        VylObject3D* object = objects_[i];
        if (object->blending() != VylBlending::Additive) {
            continue;
        }
        // Only additive objects change; all others keep their depth settings.
        depthWrites ? object->enableDepthMask() : object->disableDepthMask();
        depthTest ? object->enableDepthTest() : object->disableDepthTest();
        additive.push_back(object);
    }
    if (!moveToEnd) {
        return;
    }
    // The references move with the pointers.
    for (VylObject3D* object : additive) {
        // indexOf finds each object because it was taken from this list above; appending in the
        // collected order keeps the additive objects' relative order at the end.
        objects_.removeAt(static_cast<uint32_t>(objects_.indexOf(object)));
        objects_.append(object);
    }
}

void VylScene3D::addCamera(VylCamera* camera)
{
    if (camera) {
        insertTaken(cameras_, takeCamera(camera), cameras_.count());
    }
}

void VylScene3D::insertCamera(VylCamera* camera, uint32_t index)
{
    if (camera && index < cameras_.count()) {
        insertTaken(cameras_, takeCamera(camera), index);
    }
}

void VylScene3D::removeCamera(VylCamera* camera)
{
    releaseFirst(cameras_, camera);
}

void VylScene3D::removeCameraAt(uint32_t index)
{
    releaseAt(cameras_, index);
}

void VylScene3D::removeAllCameras()
{
    releaseAll(cameras_);
}

std::vector<VylCamera*> VylScene3D::cameras() const
{
    return copyOf(cameras_);
}

VylCamera* VylScene3D::cameraByName(const char* name) const
{
    for (uint32_t i = 0; name && i < cameras_.count(); ++i) {
        if (sameName(cameras_[i]->name(), name)) {
            return cameras_[i];
        }
    }
    return nullptr;
}

void VylScene3D::addAction(VylScene3DAction* action)
{
    if (action) {
        // Actions do not pass through the delegate: the scene retains them directly.
        insertTaken(actions_, action->retain(), actions_.count());
    }
}

void VylScene3D::insertAction(VylScene3DAction* action, uint32_t index)
{
    if (action && index < actions_.count()) {
        insertTaken(actions_, action->retain(), index);
    }
}

void VylScene3D::removeAction(VylScene3DAction* action)
{
    releaseFirst(actions_, action);
}

void VylScene3D::removeActionAt(uint32_t index)
{
    releaseAt(actions_, index);
}

void VylScene3D::removeAllActions()
{
    releaseAll(actions_);
}

std::vector<VylScene3DAction*> VylScene3D::actions() const
{
    return copyOf(actions_);
}

template <class Pick>
VylScene3DAction* VylScene3D::findAction(Pick pick) const
{
    for (uint32_t i = 0; i < actions_.count(); ++i) {
        // Actions without an updater are skipped by every search made through findAction.
        VylUpdater* updater = actions_[i]->updater();
        if (updater && pick(actions_[i], updater)) {
            return actions_[i];
        }
    }
    return nullptr;
}

VylScene3DAction* VylScene3D::actionByName(const char* name, uint16_t propertyId) const
{
    if (!name) {
        return nullptr;
    }
    return findAction([&](const VylScene3DAction* action, VylUpdater* updater) {
        // Both the updater's property id and the action's name must match.
        return updater->propertyId() == propertyId && sameName(action->name(), name);
    });
}

VylScene3DAction* VylScene3D::actionByName(const char* name) const
{
    // Unlike the overload with a property id, this one also finds actions that have no updater.
    for (uint32_t i = 0; name && i < actions_.count(); ++i) {
        if (sameName(actions_[i]->name(), name)) {
            return actions_[i];
        }
    }
    return nullptr;
}

VylScene3DAction* VylScene3D::actionByTarget(const VylObject* target, uint16_t propertyId) const
{
    if (!target) {
        return nullptr;
    }
    return findAction([&](const VylScene3DAction*, VylUpdater* updater) {
        return updater->propertyId() == propertyId && updater->indexOfTarget(target) >= 0;
    });
}

VylScene3DAction* VylScene3D::actionByTarget(const VylObject* target) const
{
    if (!target) {
        return nullptr;
    }
    return findAction(
        [&](const VylScene3DAction*, VylUpdater* updater) { return updater->indexOfTarget(target) >= 0; });
}

int32_t VylScene3D::createProperties()
{
    // Existing properties are kept, never replaced.
    if (properties_) {
        return PropertiesPresent;
    }
    properties_ = new (std::nothrow) VylPropertyDictionary();
    return properties_ ? PropertiesCreated : PropertiesNoMemory;
}

void VylScene3D::removeProperties()
{
    delete properties_;
    properties_ = nullptr;
}

int32_t VylScene3D::updateObjects(VylObject* context, VylLightingManager* lightingManager,
                                  VylObjectRenderingManager* renderingManager, double dt)
{
    for (uint32_t i = 0; i < objects_.count();) {
        // A finished object is released and removed; i stays put so the object that moves into
        // slot i is not skipped.
        if (objects_[i]->updateTree(context, lightingManager, renderingManager, dt) == VylUpdateResult::Finished) {
            releaseAt(objects_, i);
        } else {
            ++i;
        }
    }
    // Always answers 1, whatever the objects reported.
    return 1;
}

void VylScene3D::drawObjects()
{
    for (uint32_t i = 0; i < objects_.count(); ++i) {
        objects_[i]->drawTree();
    }
}

void VylScene3D::drawObjectsInOrderRange(int16_t lowest, int16_t highest)
{
    for (uint32_t i = 0; i < objects_.count(); ++i) {
        // Expects the list sorted by order, as sortObjectsByOrder leaves it: objects below the
        // range are skipped and the first above it ends the loop. With orders 1, 3, 5, 7 and range
        // 3 to 5, objects 3 and 5 are drawn and 7 stops the loop.
        const int32_t place = objects_[i]->compareOrderToRange(lowest, highest);
        if (place > 0) {
            return;
        }
        if (place == 0) {
            objects_[i]->drawTree();
        }
    }
}
