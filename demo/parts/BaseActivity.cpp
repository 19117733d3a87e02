/*
 * Two helpers that reach a scene's time progress, to move it to a time or reset its direction; a
 * null scene or missing progress does nothing.
 */
#include "demo/parts/BaseActivity.h"

#include "core/VylProgress.h"
#include "graphics3d/scenes/VylScene3D.h"

void BaseActivity::seekScene(VylScene3D* scene, double seconds)
{
    if (VylProgress* progress = scene ? scene->timeProgress() : nullptr) {
        progress->setPosition(static_cast<float>(seconds));
    }
}

void BaseActivity::resetSceneDirection(VylScene3D* scene)
{
    if (VylProgress* progress = scene ? scene->timeProgress() : nullptr) {
        progress->resetDirection();
    }
}
