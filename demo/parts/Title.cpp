/*
 * Plays the title part: a first 3D scene, then a second scene that takes over when the first one's
 * time runs out, with two full-view sprites drawn over both. setUpPart fetches the second scene,
 * routes the scene's float actions to the black screen and the logo, and retains the scrolled mesh
 * and the first scene as current_. Each frame updates and draws current_, scrolls the mesh texture
 * and draws the sprites. handleMessage turns routed values into sprite visibility, alpha or grey,
 * and switchToSecondScene hands current_ over once.
 */
#include "demo/parts/Title.h"

#include <GL/gl.h>

#include "core/VylHeld.h"
#include "core/VylMessageIds.h"
#include "core/VylProgress.h"
#include "core/VylUpdater.h"
#include "demo/parts/PartSprites.h"
#include "demo/resources/ShowResources.h"
#include "graphics3d/VylCamera3D.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/meshes/VylMeshTextureLayer.h"
#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/scenes/VylScene3D.h"
#include "graphics3d/styles/VylBlending.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "math/animators/VylColor1FUpdater.h"
#include "math/animators/VylPoint1FUpdater.h"
#include "ui/sprites/VylSprite2D.h"

namespace {

// The object with this tag in the first scene supplies the mesh whose first texture layer is
// scrolled each frame.
constexpr uint32_t kScrollingTag = 50;
// Offsets are per second of frame time; at dt = 0.02 the layer moves 0.0006 in u and 0.00084 in v.
constexpr double kTitleScrollU = 0.03;
constexpr double kTitleScrollV = 0.042;
constexpr float kFieldOfViewFrom = 28.0f;
constexpr float kFieldOfViewTo = 56.0f;
constexpr float kLogoFadeOut = 6.0f;

}  // namespace

// logoBlending_ starts as alpha; setUpPart makes it additive, and the switch sets it back to alpha
// for the fade.
Title::Title() : ScenePart(ShowResources::TitleScene), logoBlending_(VylBlending::Alpha) {}

Title::~Title()
{
    VylHeld::clear(logo_);
    VylHeld::clear(black_);
    VylObject::releaseObject(scrolling_);
    VylObject::releaseObject(current_);
    VylObject::releaseObject(second_);
}

void Title::setUpPart()
{
    second_ = fetchScene(ShowResources::TitleSecondScene);
    // The second scene's camera follows the display like the first, but is
    // made current only at the switch.
    if (VylCamera* camera = second_ ? second_->cameraByName("camera_1") : nullptr) {
        followDisplay(camera);
    }
    routeAction("black_screen", VylMessageId::FloatProperty, TagBlackScreen);
    routeAction("morvandyle_logo", VylMessageId::FloatProperty, TagLogo);
    // The mesh is retained so that scrolling_ holds its own reference, which switchToSecondScene
    // gives up to stop the scroll.
    VylObject3D* scrolled = scene() ? scene()->objectByTag(kScrollingTag) : nullptr;
    if (scrolled && scrolled->mesh()) {
        scrolling_ = scrolled->mesh();
        scrolling_->retain();
    }
    // Both sprites start black and opaque. The logo is hidden with its texture set until its
    // routed action shows it.
    black_ = PartSprites::makeFullView(0.0f, 0.0f, 0.0f, 1.0f);
    logo_ = PartSprites::makeFullView(0.0f, 0.0f, 0.0f, 1.0f);
    logoBlending_ = VylBlending::Additive;
    if (logo_) {
        logo_->setHidden(1);
        PartSprites::setTextureOf(logo_, ShowResources::TitleLogo);
    }
    // current_ holds its own reference to the scene being drawn, so that the switch can release it
    // and retain the second scene.
    current_ = scene();
    if (current_) {
        current_->retain();
    }
}

void Title::handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data)
{
    ScenePart::handleMessage(sender, message, param, data);
    if (!data) {
        return;
    }
    const float v = *static_cast<const float*>(data);
    VylSprite2D* sprite = param == TagBlackScreen ? black_ : param == TagLogo ? logo_ : nullptr;
    if (!sprite) {
        return;
    }
    // A value of 0 or less hides the sprite. The black screen takes the value as its alpha and is
    // drawn with multiply blending. The logo takes it as grey, so 0.5 gives a half-bright logo.
    sprite->setHidden(v <= 0.0f ? 1 : 0);
    if (param == TagBlackScreen) {
        sprite->setAlpha(v);
    } else {
        sprite->setGrey(v);
    }
}

void Title::switchToSecondScene()
{
    VylScene3D* first = scene();
    const VylProgress* firstTime = first ? first->timeProgress() : nullptr;
    const VylProgress* secondTime = second_ ? second_->timeProgress() : nullptr;
    if (!firstTime || !secondTime) {
        return;
    }
    // With the mesh cleared, frame stops scrolling once the second scene is current.
    VylHeld::clear(scrolling_);
    VylObject::releaseObject(current_);
    current_ = second_;
    current_->retain();
    if (VylCamera* camera = second_->cameraCount() > 0 ? second_->cameraAt(0) : nullptr) {
        camera->makeCurrent();
        VylPoint1FUpdater::animate(updateManager(true), VylMessageId::FieldOfViewY, camera, 1, 0, nullptr, nullptr,
                                   secondTime->length(), kFieldOfViewFrom, kFieldOfViewTo);
    }
    // The second scene starts as far in as the show time has passed the first scene's end: 30.5 s
    // since the show point against a 30 s first scene seeks to 0.5 s. A negative or NaN difference
    // starts it at 0.
    float overrun = float(timeSinceShowPoint()) - firstTime->length();
    if (!(overrun > 0.0f)) {
        overrun = 0.0f;
    }
    seekScene(second_, overrun);
    resetSceneDirection(second_);
    if (black_) {
        black_->setHidden(1);
    }
    logoBlending_ = VylBlending::Alpha;
    if (logo_) {
        // The logo fades from 1 to 0 over 6 s, and its updater sends Hide when it is done.
        if (VylUpdater* fade = VylColor1FUpdater::animate(VylMessageId::Alpha, 0, logo_, kLogoFadeOut, 1.0f, 0.0f)) {
            fade->setCompletionEvent(VylMessageId::Hide, 1);
        }
    }
}

int32_t Title::frame(double dt)
{
    const int32_t result = BaseActivity::frame(dt);
    // On the first frame, current_ is seeked to the time since the show point so the part starts
    // in step with the show.
    if (isFirstFrame()) {
        seekScene(current_, timeSinceShowPoint());
        clearFirstFrame();
    }
    if (current_) {
        current_->update(this, dt);
        const VylProgress* time = current_->timeProgress();
        // The check runs only while current_ is still the first scene, so the switch happens once.
        if (current_ == scene() && time && time->isAtEnd()) {
            switchToSecondScene();
        }
    }
    VylCamera* camera = VylCamera::current();
    if (current_ && camera) {
        camera->applyProjection();
        current_->updateObjects(this, nullptr, nullptr, dt);
        if (VylMeshTextureLayer* layer = scrolling_ ? scrolling_->textureLayer(0) : nullptr) {
            layer->offsetTexCoords(float(kTitleScrollU * dt), float(kTitleScrollV * dt));
        }
        camera->multiplyViewMatrix();
        current_->drawObjects();
    }
    if (camera) {
        camera->applyUnitProjection();
    }
    // Overlays are drawn without depth testing, black first and then the logo with its current
    // blending. Alpha blending and depth testing are restored afterwards.
    glDisable(GL_DEPTH_TEST);
    VylDrawStyle::applyBlending(VylBlending::Multiply);
    PartSprites::draw(black_);
    VylDrawStyle::applyBlending(logoBlending_);
    PartSprites::draw(logo_);
    VylDrawStyle::applyBlending(VylBlending::Alpha);
    glEnable(GL_DEPTH_TEST);
    return result;
}
