/*
 * Runs a frame-id flip-book each tick: the controller advances, and only a step beyond Running
 * selects the frame of its current id, while Running itself reports None.
 */
#include "graphics3d/animation/VylFrameIdAnimUpdater.h"

int8_t VylFrameIdAnimUpdater::advance(float dt)
{
    VylFrameAnimController* clock = controller();
    if (!clock || !hasFrameList()) {
        return VylStep::None;
    }
    const int8_t step = clock->advance(dt);
    if (step == VylStep::Running) {
        return VylStep::None;
    }
    // Steps below Running are passed back without selecting a frame.
    if (step > VylStep::Running) {
        selectFrame(clock->currentFrameId());
    }
    return step;
}

void VylFrameIdAnimUpdater::rewind()
{
    VylFrameAnimUpdater::rewind();
    if (controller() && hasFrameList()) {
        selectFrame(controller()->currentFrameId());
        applyValue();
    }
}
