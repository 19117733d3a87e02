#pragma once

#include <cstdint>

#include "core/VylObject.h"
#include "graphics3d/meshes/VylOptionalName.h"

class VylUpdater;

// Starts one updater at a given time of its scene and runs it, once per
// frame, until it finishes. The scene resets its actions whenever its time
// starts again, which rewinds the updaters.
class VylScene3DAction : public VylObject {
public:
    enum State : int8_t { Waiting = 0, Running = 1, Finished = 2 };

    VylScene3DAction() = default;
    explicit VylScene3DAction(uint32_t userValue) : userValue_(userValue) {}
    // The updater is retained (null allowed).
    explicit VylScene3DAction(VylUpdater* updater);
    // The name is copied (null: none), the updater retained.
    VylScene3DAction(const char* name, uint32_t userValue, VylUpdater* updater);
    ~VylScene3DAction() override;

    VylScene3DAction* retain() { VylObject::retain(); return this; }

    // One frame at scene time `time`: 0 without an updater, once finished,
    // or while the start time lies ahead; else the updater's answer. The
    // first run advances the updater by the time since the start time, so
    // a late start catches up.
    int8_t run(VylObject* owner, double dt, double time);
    // Rewinds and restarts the updater, and waits again.
    void reset();

    void setStartTime(double seconds) { startTime_ = static_cast<float>(seconds); }
    double startTime() const { return startTime_; }
    // The same updater changes nothing; else the old is released, the new retained.
    void setUpdater(VylUpdater* updater);
    VylUpdater* updater() const { return updater_; }
    // Null changes nothing.
    void setName(const char* name);
    const char* name() const { return name_.get(); }
    void setUserValue(uint32_t value) { userValue_ = value; }
    uint32_t userValue() const { return userValue_; }
    int8_t state() const { return state_; }

private:
    int8_t runUpdater(VylObject* owner, double dt);

    int8_t state_ = Waiting;
    VylUpdater* updater_ = nullptr;
    float startTime_ = 0.0f;
    VylOptionalName name_;
    uint32_t userValue_ = 0;
};
