#pragma once

#include <cstdint>

#include "core/VylProgress.h"
#include "core/VylUpdater.h"

class VylObjectUpdateManager;

// The engine's timer: an updater whose animation is a progress over a number
// of seconds. Each frame it delivers the remaining time (message Timer) to
// its targets; when the time is up it delivers 0, sends its completion
// event, calls its callback and leaves its update manager.
class VylTimeUpdater : public VylUpdater {
public:
    VylTimeUpdater();
    explicit VylTimeUpdater(float seconds);
    VylTimeUpdater(uint16_t loopLimit, uint8_t progressFlags, float seconds);
    ~VylTimeUpdater() override;

    int8_t advance(float dt) override;
    void rewind() override;
    void setPaused(bool paused) override;
    bool isPaused() const override;
    // The remaining seconds.
    void* value() override;
    // The speed that makes the timer last `seconds` (d <= 0: the length).
    void setDuration(float seconds) override;

    float remainingTime() const { return remaining_; }
    VylProgress* progress() const { return progress_; }

    // A timer with the target and callback (either may be null), queued in
    // the manager (null: the current activity's). Answers the timer while
    // the manager holds it, else null.
    static VylTimeUpdater* create(VylObjectUpdateManager* manager, uint16_t loopLimit, uint8_t progressFlags,
                                  VylObject* target, VylObject* callbackObject, VylUpdaterCallback method,
                                  float seconds);
    // One loop in the current activity's manager:
    // the remaining time every frame to the target, no callback;
    static VylTimeUpdater* notifyAfter(VylObject* target, float seconds);
    // the callback when the time is up, no target;
    static VylTimeUpdater* callAfter(VylObject* callbackObject, VylUpdaterCallback method, float seconds);
    // both.
    static VylTimeUpdater* callAfter(VylObject* target, VylObject* callbackObject, VylUpdaterCallback method,
                                     float seconds);
    static VylTimeUpdater* callAfter(uint16_t loopLimit, uint8_t progressFlags, VylObject* target,
                                     VylObject* callbackObject, VylUpdaterCallback method, float seconds);

private:
    void updateRemaining();

    float remaining_ = 0.0f;
    VylProgress* progress_ = nullptr;
};
