/*
 * Base for parts that play one prepared 3D scene. The first start fetches the scene, sets up its
 * camera, runs the part's setUpPart and sets the scene playing forward; later starts do nothing
 * more. Each frame runs the base activity, seeks the scene to the music on the first frame only,
 * updates the scene and calls drawPasses. draw3DPass applies the projection, updates, applies the
 * view and draws, calling the two hooks in between. The overlay helpers switch GL depth writes and
 * testing off and back on around 2D sprites.
 */
#include "demo/parts/ScenePart.h"

#include <GL/gl.h>

#include "core/VylApplication.h"
#include "core/VylHeld.h"
#include "core/VylTypeId.h"
#include "core/VylUpdater.h"
#include "demo/Application.h"
#include "demo/timeline/DemoTimeLine.h"
#include "graphics3d/VylCamera3D.h"
#include "graphics3d/resources/VylResourceManager.h"
#include "graphics3d/scenes/VylScene3D.h"
#include "graphics3d/scenes/VylScene3DAction.h"
#include "graphics3d/styles/VylDrawStyle.h"

namespace {

constexpr const char* kCameraName = "camera_1";
// 16:9 expressed as a ratio, the same value as ShowCamera::kAspectRatio.
constexpr float kScenePartAspectRatio = 1.7777778f;

}  // namespace

ScenePart::ScenePart(uint32_t sceneId) : sceneId_(sceneId)
{
    setClearFlags(ClearColor | ClearDepth);
}

ScenePart::~ScenePart()
{
    // Releases the reference taken by fetchScene; after releaseScene, scene_ is already cleared.
    VylObject::releaseObject(scene_);
}

VylCamera* ScenePart::setUpCamera(VylScene3D* scene)
{
    VylCamera* camera = scene ? scene->cameraByName(kCameraName) : nullptr;
    if (!camera) {
        return nullptr;
    }
    followDisplay(camera);
    camera->makeCurrent();
    camera->setUpXYZ(0.0f, 1.0f, 0.0f);
    return camera;
}

void ScenePart::followDisplay(VylCamera* camera)
{
    camera->setAspectRatio(kScenePartAspectRatio);
    if (camera->is3D()) {
        static_cast<VylCamera3D*>(camera)->disable(VylCamera3D::ProjectionFrustum | VylCamera3D::ViewFrustum);
    }
    camera->setAutoApply(true);
}

VylScene3D* ScenePart::fetchScene(uint32_t id)
{
    VylResourceManager* manager = VylResourceManager::shared();
    VylObject* object = manager ? manager->getPrepared(id) : nullptr;
    // Any prepared resource that is not a scene is released here, so the caller gets null and
    // holds no reference to it.
    if (object && object->typeId() == VylTypeId::Scene) {
        return static_cast<VylScene3D*>(object);
    }
    VylObject::releaseObject(object);
    return nullptr;
}

double ScenePart::timeSinceShowPoint()
{
    // When the running application is not the demo's Application, the cast gives null and the time
    // is 0.
    const Application* application = dynamic_cast<Application*>(VylApplication::instance());
    const DemoTimeLine* timeLine = application ? application->showTimeLine() : nullptr;
    return timeLine ? timeLine->timeSinceCurrentPoint() : 0.0;
}

int32_t ScenePart::start(bool firstTime)
{
    // When the base start reports more than 0, the set-up is skipped and 1 is passed on.
    if (BaseActivity::start(firstTime) > 0) {
        return 1;
    }
    if (!firstTime) {
        return 0;
    }
    // The order matters: setUpPart's routeAction calls need scene_, and its sprites need the
    // current camera.
    scene_ = fetchScene(sceneId_);
    setUpCamera(scene_);
    setUpPart();
    resetSceneDirection(scene_);
    return 0;
}

bool ScenePart::routeAction(const char* name, uint16_t propertyId, uint32_t tag)
{
    VylScene3DAction* action = scene_ ? scene_->actionByName(name, propertyId) : nullptr;
    VylUpdater* updater = action ? action->updater() : nullptr;
    if (!updater) {
        return false;
    }
    // The part becomes the target and the scene stops being one, so the action's values arrive as
    // messages carrying this tag.
    updater->addTarget(this);
    updater->removeTarget(scene_, false);
    updater->setTag(tag);
    return true;
}

int32_t ScenePart::frame(double dt)
{
    const int32_t result = BaseActivity::frame(dt);
    // clearFirstFrame makes this seek happen only once per part.
    if (isFirstFrame()) {
        // A part whose first frame comes late starts its scene as far in as
        // the music is.
        seekScene(scene_, timeSinceShowPoint());
        clearFirstFrame();
    }
    if (scene_) {
        scene_->update(this, dt);
    }
    drawPasses(dt);
    return result;
}

void ScenePart::drawPasses(double dt)
{
    draw3DPass(dt);
}

void ScenePart::draw3DPass(double dt)
{
    VylCamera* camera = VylCamera::current();
    if (!scene_ || !camera) {
        return;
    }
    // Projection, afterProjection, object update, afterObjectUpdate, then the view matrix and
    // drawing. Hooks therefore see updated objects before the view is applied.
    camera->applyProjection();
    afterProjection();
    scene_->updateObjects(this, nullptr, nullptr, dt);
    afterObjectUpdate();
    camera->multiplyViewMatrix();
    scene_->drawObjects();
}

void ScenePart::releaseScene()
{
    VylHeld::clear(scene_);
}

void ScenePart::beginOverlayPass(bool pixelProjection, int32_t blending)
{
    if (VylCamera* camera = VylCamera::current()) {
        if (pixelProjection) {
            camera->applyPixelProjection();
        } else {
            camera->applyUnitProjection();
        }
    }
    // With depth writes and the depth test off, overlay sprites draw over everything already
    // drawn. endOverlayPass turns both on again whatever their earlier state.
    glDepthMask(GL_FALSE);
    glDisable(GL_DEPTH_TEST);
    if (blending != kKeepBlending) {
        VylDrawStyle::applyBlending(uint8_t(blending));
    }
}

void ScenePart::endOverlayPass()
{
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}
