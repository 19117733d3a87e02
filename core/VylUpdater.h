#pragma once

#include <cstdint>

#include "core/VylEvent.h"
#include "core/VylObject.h"
#include "core/VylPointerArray.h"
#include "core/VylStepCode.h"

class VylObjectUpdateManager;
class VylUpdater;

// A completion callback: a member function of the callback object, called
// with no data and the updater that finished. Subclass members are given as
// static_cast<VylUpdaterCallback>(&MyClass::didFinish).
using VylUpdaterCallback = void (VylObject::*)(void* data, VylUpdater* updater);

// The base of every animator. Each frame it advances its animation by speed
// times the elapsed time and, whenever the animation reports a change,
// delivers its value to every live target through handleMessage (its
// property id as message id, its tag as parameter). When the animation
// finishes it delivers one last time, sends its completion event, calls its
// callback, starts its children and leaves the manager. Targets and the
// callback object are held weakly: an animation never keeps them alive.
class VylUpdater : public VylObject {
public:
    VylUpdater();
    explicit VylUpdater(uint16_t propertyId);
    VylUpdater(uint16_t propertyId, uint32_t tag);
    ~VylUpdater() override;

    // 2 when finished (or every target is gone), else 1.
    int32_t update(VylObject* owner, double dt) override;
    int32_t typeId() const override;

    // A step code (VylStep); the base finishes at once.
    virtual int8_t advance(float dt);
    virtual void rewind();
    virtual void setPaused(bool paused);
    virtual bool isPaused() const;
    // Recomputes the value from the animation without advancing it.
    virtual void updateValue();
    virtual uint16_t propertyId() const;
    // The data delivered to the targets; null in the base.
    virtual void* value();
    // Subclasses choose the speed that makes the animation last this long.
    virtual void setDuration(float seconds);

    void setPropertyId(uint16_t propertyId) { propertyId_ = propertyId; }
    void setTag(uint32_t tag) { tag_ = tag; }
    uint32_t tag() const { return tag_; }
    void setSpeed(float speed) { speed_ = speed; }
    float speed() const { return speed_; }

    // Null or an existing target does nothing.
    void addTarget(VylObject* target);
    // -1 for null, 0 when not a target, 1 when removed; without `erase` the
    // slot stays, empty, until the next update.
    int32_t removeTarget(VylObject* target, bool erase);
    // Drops every target; 0 when there were no slots, else 1.
    int32_t removeAllTargets(bool erase);
    int32_t indexOfTarget(const VylObject* target) const;
    // The live target of a slot, or null.
    VylObject* targetAt(uint32_t index) const;
    // Slots, empty ones included.
    uint32_t targetCount() const { return targets_.count(); }
    // Delivers the current value to every live target without advancing.
    void applyValue();

    // Replaces the event; null when it cannot be allocated.
    VylEvent* setCompletionEvent(uint16_t type, uint32_t value);
    void clearCompletionEvent();
    VylEvent* completionEvent() const { return event_; }
    // A null object leaves no callback.
    void setCallback(VylObject* object, VylUpdaterCallback method);
    // Retained; started in the current manager when this updater finishes.
    void addChild(VylUpdater* child);
    uint32_t childCount() const { return children_.count(); }

    // The manager new animations join: the current activity's (made when
    // missing), else the application's, else none.
    static VylObjectUpdateManager* currentManager();
    // Queues a freshly made updater in the given manager (null: the current
    // one) and gives up the creator's reference: answers it while the
    // manager holds it, else null (the updater is then destroyed).
    static VylUpdater* handOver(VylUpdater* updater, VylObjectUpdateManager* manager = nullptr);
    // A plain updater that calls back (and notifies the target) at its first update.
    static VylUpdater* callLater(VylObject* target, VylObject* object, VylUpdaterCallback method);
    static VylUpdater* callLater(VylObject* object, VylUpdaterCallback method);
    static VylUpdater* callLater(VylObject* target);

private:
    void deliverValue();
    void complete();
    // Drops and erases empty slots and dead targets.
    void pruneTargets();

    uint16_t propertyId_ = 0;
    uint32_t tag_ = 0;
    float speed_ = 1.0f;
    VylEvent* event_ = nullptr;
    VylWeakRef* callbackRef_ = nullptr;
    VylUpdaterCallback callback_ = nullptr;
    VylPointerArray<VylWeakRef> targets_;
    VylPointerArray<VylUpdater> children_;
};
