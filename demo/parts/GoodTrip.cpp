/*
 * Runs the first smoke part. prepareScene shares a fog configuration among the scene's fog
 * objects. setUpPart retains the scrolled object, routes the figure's alpha action, and makes the
 * overlay pair and a white full-view background. After each projection the follower is moved to
 * the camera's z. drawPasses layers the background, then the scene, then the pair.
 */
#include "demo/parts/GoodTrip.h"

#include "core/VylHeld.h"
#include "core/VylMessageIds.h"
#include "demo/fog/FogConfig.h"
#include "demo/parts/FogParts.h"
#include "demo/parts/PartSprites.h"
#include "demo/parts/SceneDelegates.h"
#include "demo/resources/ShowResources.h"
#include "graphics3d/VylCamera.h"
#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/scenes/VylScene3D.h"
#include "graphics3d/styles/VylBlending.h"
#include "ui/sprites/VylSprite2D.h"

GoodTrip::GoodTrip() : ScenePart(ShowResources::GoodTripScene) {}

GoodTrip::~GoodTrip()
{
    VylHeld::clear(background_);
    VylHeld::clear(second_);
    VylHeld::clear(main_);
    // follower_ was retained in setUpPart, so it is released here; the sprites go through VylHeld.
    VylObject::releaseObject(follower_);
}

void GoodTrip::prepareScene(VylScene3D* scene)
{
    // The fog spans distances 0.4 to 3.1 with fog values 0 to 1; the returned reference is dropped
    // at once.
    VylObject::releaseObject(FogParts::shareConfig(scene, 0.4f, 3.1f, 0.0f, 1.0f));
}

void GoodTrip::setUpPart()
{
    follower_ = scene() ? scene()->objectByTag(SceneDelegates::TagScrolled) : nullptr;
    if (follower_) {
        // The retain balances the release in the destructor.
        follower_->retain();
        const VylCamera* camera = VylCamera::current();
        // Starts at the camera's z, or 0 with no camera.
        follower_->setPositionXYZ(0.0f, 0.0f, camera ? camera->positionZ() : 0.0f);
    }
    routeAction("smoked_man_alpha", VylMessageId::FloatProperty, TagOverlayAlpha);
    PartSprites::makeOverlayPair(1.0f, &main_, &second_);
    // The background gets no texture, only its white colour.
    background_ = PartSprites::makeFullView(1.0f, 1.0f, 1.0f, 1.0f);
}

void GoodTrip::handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data)
{
    ScenePart::handleMessage(sender, message, param, data);
    if (param != TagOverlayAlpha || !data) {
        return;
    }
    PartSprites::setPairAlpha(main_, second_, *static_cast<const float*>(data));
}

void GoodTrip::afterProjection()
{
    const VylCamera* camera = VylCamera::current();
    if (follower_ && camera) {
        // The follower keeps the camera's z each frame, with no offset, unlike the twilight
        // gradient.
        follower_->setPositionZ(camera->positionZ());
    }
}

void GoodTrip::drawPasses(double dt)
{
    // The background has its own pass before the scene.
    beginOverlayPass(false, kKeepBlending);
    PartSprites::draw(background_);
    endOverlayPass();
    draw3DPass(dt);
    // second_ is drawn before main_, so the main image lies on top.
    beginOverlayPass(false, VylBlending::Alpha);
    PartSprites::draw(second_);
    PartSprites::draw(main_);
    endOverlayPass();
}
