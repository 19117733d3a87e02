/*
 * Lights the sleeping man's objects as the camera passes them. After the scene's objects update
 * each frame, every disabled object tagged from TagFirstSleeper that lies beyond the camera in -z
 * gets a grey fade-in and is enabled.
 */
#include "demo/parts/SleepingMan.h"

#include "core/VylMessageIds.h"
#include "demo/parts/SceneDelegates.h"
#include "demo/resources/ShowResources.h"
#include "graphics3d/VylCamera.h"
#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/scenes/VylScene3D.h"
#include "math/animators/VylColor1FUpdater.h"

namespace {

constexpr float kPassedBy = 0.6f;
constexpr float kLightUpSeconds = 0.3f;
constexpr float kLitGrey = 0.45f;

}  // namespace

SleepingMan::SleepingMan() : ScenePart(ShowResources::SleepingManScene) {}

void SleepingMan::afterObjectUpdate()
{
    const VylCamera* camera = VylCamera::current();
    VylScene3D* s = scene();
    if (!camera || !s) {
        return;
    }
    // Example: with the camera at z = -10, passed is -10.6, so an object at z = -11 lights up and
    // one at z = -10.5 waits.
    const float passed = camera->positionZ() - kPassedBy;
    for (uint32_t i = 0; i < s->objectCount(); ++i) {
        VylObject3D* object = s->objectAt(i);
        // The isDisabled test makes each object start its fade only once, since enable() clears
        // it.
        if (object && object->isDisabled() && object->tag() >= SceneDelegates::TagFirstSleeper &&
            object->positionZ() < passed) {
            // The grey is animated from 0 to 0.45 over 0.3 s.
            VylColor1FUpdater::animate(VylMessageId::GreyAlt, 0, object, kLightUpSeconds, 0.0f, kLitGrey);
            object->enable();
        }
    }
}
