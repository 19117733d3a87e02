#pragma once

#include <cstdint>

#include "core/VylUpdater.h"
#include "core/keyframes/VylFrameAnim.h"
#include "core/keyframes/VylFrameAnimController.h"

// The base of the key-frame updaters: an updater that owns one controller.
// Subclasses advance the controller in `advance`, turn its position into
// their value and set their value from a key in `applyKey`. The helpers
// below hold the evaluation the float-valued subclasses share, checked
// against the key counts so that a short or empty key from a file is never
// read beyond its values.
class VylFrameAnimUpdater : public VylUpdater {
public:
    // Each makes its controller with progress tracking.
    VylFrameAnimUpdater();
    explicit VylFrameAnimUpdater(uint16_t propertyId);
    VylFrameAnimUpdater(uint16_t propertyId, uint32_t tag);
    ~VylFrameAnimUpdater() override;

    // Answers Running; subclasses replace it.
    int8_t advance(float dt) override;
    // The controller moves to the first key of its direction without stopping.
    void rewind() override;
    // True stops the controller; false plays it with a new first tick.
    void setPaused(bool paused) override;
    bool isPaused() const override;
    // Sets the value from key number `keyIndex`; nothing in the base.
    virtual void applyKey(uint32_t keyIndex);

    VylFrameAnimController* controller() const { return controller_; }
    // 1 when it is the same one, else the old is released, the new retained: 0.
    int32_t setController(VylFrameAnimController* controller);
    // A new controller with progress tracking: 0, or -1 when it cannot be
    // allocated (there is then none).
    int32_t createController();

    // Hands the animation to the controller (made first when missing), then
    // applies the first key of the range.
    void setFrameAnim(VylFrameAnim* animation);
    VylFrameAnim* frameAnim() const;

protected:
    // `n` components of the key's floats from element `first`: the values
    // the key holds, zeros after them. False for a null key or one that holds
    // no floats; `out` is then untouched.
    static bool readKeyFloats(const VylFrameAnimKey* key, uint16_t first, uint16_t n, float* out);

    // The shared evaluation of `n` (at most 4) float components after the
    // controller answered `step`:
    // - at or below None: answers `step`, nothing changes;
    // - Finished, or FirstTick when `exactOnFirstTick`: the current key's
    //   values;
    // - otherwise by the current key's interpolation towards the next key:
    //   linear by the time in the key, Bezier (value, incoming control,
    //   outgoing control per key; a missing control is its end point) by the
    //   progress, step keys only when the key changed (Running answers None).
    // A current key without floats delivers nothing (None), except that
    // Finished is always answered so that the updater ends. A next key
    // without floats holds the current key's values.
    int8_t evaluateFloatKeys(int8_t step, float* value, uint16_t n, bool exactOnFirstTick) const;

    // The step rule of the integer and byte updaters: Running answers None
    // (the value only changes with the key), anything else is answered as is.
    static int8_t stepKeyChanged(int8_t step) { return step == VylStep::Running ? VylStep::None : step; }

private:
    VylFrameAnimController* controller_ = nullptr;
};
