/*
 * Gives a camera, or the current one when given none, the 16:9 ratio, display-following and
 * immediate application.
 */
#include "demo/parts/ShowCamera.h"

#include "graphics3d/VylCamera.h"

namespace ShowCamera {

void letterbox(VylCamera* camera)
{
    if (!camera) {
        camera = VylCamera::current();
    }
    if (camera) {
        camera->setAspectRatio(kAspectRatio);
        camera->setAutoApply(true);
        camera->applyToDevice();
    }
}

}  // namespace ShowCamera
