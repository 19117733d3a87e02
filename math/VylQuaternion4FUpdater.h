#pragma once

#include <cstdint>

#include "core/VylUpdater.h"
#include "math/VylQuaternion4FTrans.h"

// Turns a quaternion about one axis over a duration and delivers it (the
// transition's address, which is its quaternion) under property id 28.
class VylQuaternion4FUpdater : public VylUpdater {
public:
    VylQuaternion4FUpdater();
    VylQuaternion4FUpdater(const VylPoint3F* axis, float duration, float from, float to);
    VylQuaternion4FUpdater(const VylPoint3F* axis, uint16_t loopLimit, uint8_t flags, float duration, float from,
                           float to);
    ~VylQuaternion4FUpdater() override;

    int8_t advance(float distance) override;
    // Back to the start angle, delivered at once.
    void rewind() override;
    void setPaused(bool paused) override;
    bool isPaused() const override;
    void updateValue() override;
    void* value() override;
    // speed = angle / seconds; 1 when either is 0 (or the seconds are negative).
    void setDuration(float seconds) override;

    // Replaces the transition, then sets the duration.
    void setup(const VylPoint3F* axis, uint16_t loopLimit, uint8_t flags, float duration, float from, float to);
    VylQuaternion4FTrans* transition() const { return trans_; }

    // Make an updater for the target, queue it in the current manager and
    // answer it while the manager holds it (null otherwise).
    static VylQuaternion4FUpdater* animate(const VylPoint3F* axis, VylObject* target, uint16_t loopLimit,
                                           uint8_t flags, VylObject* callbackObject, VylUpdaterCallback callback,
                                           float duration, float from, float to);
    static VylQuaternion4FUpdater* animate(const VylPoint3F* axis, VylObject* target, float duration, float from,
                                           float to);
    static VylQuaternion4FUpdater* animate(const VylPoint3F* axis, VylObject* target, VylObject* callbackObject,
                                           VylUpdaterCallback callback, float duration, float from, float to);
    static VylQuaternion4FUpdater* animate(const VylPoint3F* axis, VylObject* target, uint16_t loopLimit,
                                           uint8_t flags, float duration, float from, float to);

private:
    VylQuaternion4FTrans* trans_ = nullptr;
};
