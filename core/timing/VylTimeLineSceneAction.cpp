/*
 * Holds the time-line builder that depends on scene actions: the updater's key-frame animation
 * when it plays one, its first target and the action's start time go to buildFromFrameAnim.
 */
#include "core/timing/VylTimeLine.h"

#include "core/keyframes/VylFrameAnimUpdater.h"
#include "graphics3d/scenes/VylScene3DAction.h"

int32_t VylTimeLine::buildFromSceneAction(const VylScene3DAction* action)
{
    if (!action) {
        return NoAction;
    }
    const VylUpdater* updater = action->updater();
    if (!updater) {
        return NoUpdater;
    }
    const auto* keyed = dynamic_cast<const VylFrameAnimUpdater*>(updater);
    return buildFromFrameAnim(keyed ? keyed->frameAnim() : nullptr, updater->targetAt(0), action->startTime());
}
