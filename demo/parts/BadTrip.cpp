/*
 * Runs the twilight scene part. prepareScene hands the scene's fog objects one new configuration.
 * setUpPart retains the tagged gradient object, builds an additive overlay and routes two float
 * actions to tags. Messages with those tags grey the overlay, or store the gradient offset and
 * shift the configuration's distance range by it. After each projection the gradient is placed at
 * the camera's z plus that offset, and the destructor releases what setUpPart retained or created.
 */
#include "demo/parts/BadTrip.h"

#include "core/VylHeld.h"
#include "core/VylMessageIds.h"
#include "demo/fog/FogConfig.h"
#include "demo/fog/FogConfigHolder.h"
#include "demo/fog/TwilightObject3D.h"
#include "demo/parts/FogParts.h"
#include "demo/parts/PartSprites.h"
#include "demo/parts/SceneDelegates.h"
#include "demo/resources/ShowResources.h"
#include "graphics3d/VylCamera.h"
#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/scenes/VylScene3D.h"
#include "graphics3d/styles/VylBlending.h"
#include "ui/sprites/VylSprite2D.h"

namespace {

// The distance range given to the shared configuration; offset messages subtract the offset from
// both ends.
constexpr float kDistanceMin = 0.5f;
constexpr float kDistanceMax = 3.4f;

}  // namespace

BadTrip::BadTrip() : ScenePart(ShowResources::BadTripScene) {}

BadTrip::~BadTrip()
{
    VylHeld::clear(overlay_);
    VylObject::releaseObject(config_);
    VylObject::releaseObject(gradient_);
}

void BadTrip::prepareScene(VylScene3D* scene)
{
    // The returned reference is dropped at once, so this part keeps none of it from here.
    VylObject::releaseObject(FogParts::shareConfig(scene, kDistanceMin, kDistanceMax, 0.0f, 1.0f));
}

void BadTrip::setUpPart()
{
    gradient_ = scene() ? scene()->objectByTag(SceneDelegates::TagScrolled) : nullptr;
    if (gradient_) {
        // The retain balances the releaseObject in the destructor.
        gradient_->retain();
        const VylCamera* camera = VylCamera::current();
        // Starts at the camera's z, or 0 with no camera, until afterProjection moves it each
        // frame.
        gradient_->setPositionXYZ(0.0f, 0.0f, camera ? camera->positionZ() : 0.0f);
    }
    overlay_ = PartSprites::makeFullView(1.0f, 1.0f, 1.0f, 1.0f);
    if (overlay_) {
        // 0 shows the overlay.
        overlay_->setHidden(0);
        PartSprites::setTextureOf(overlay_, ShowResources::BadTripOverlay);
    }
    routeAction("wiseman_alpha", VylMessageId::FloatProperty, TagOverlayGrey);
    routeAction("twilight_gradient_pos_z", VylMessageId::FloatProperty, TagGradientOffset);
    // Only a real twilight object holds the configuration: a scene loaded
    // without its delegate has plain objects there.
    const TwilightObject3D* keeper =
        TwilightObject3D::cast(scene() ? scene()->objectByTag(SceneDelegates::TagFirstFogged) : nullptr);
    // config_ is the first fogged object's configuration when that object is a twilight object,
    // and null otherwise.
    FogConfigHolder::assign(&config_, keeper ? keeper->fogConfig() : nullptr);
}

void BadTrip::handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data)
{
    ScenePart::handleMessage(sender, message, param, data);
    // Both routed tags carry a float; a message without data has nothing to read.
    if (!data) {
        return;
    }
    const float v = *static_cast<const float*>(data);
    if (param == TagOverlayGrey && overlay_) {
        overlay_->setGrey(v);
    } else if (param == TagGradientOffset) {
        offset_ = v;
        if (config_) {
            // For example, an offset of 0.4 gives the range 0.1 to 3.0.
            config_->setDistanceRange(kDistanceMin - v, kDistanceMax - v);
        }
    }
}

void BadTrip::afterProjection()
{
    const VylCamera* camera = VylCamera::current();
    if (gradient_ && camera) {
        // Runs after the camera has moved, so the offset is measured from this frame's camera z.
        gradient_->setPositionZ(offset_ + camera->positionZ());
    }
}

void BadTrip::drawPasses(double dt)
{
    draw3DPass(dt);
    // The overlay is drawn after the 3D pass, with additive blending.
    beginOverlayPass(false, VylBlending::Additive);
    PartSprites::draw(overlay_);
    endOverlayPass();
}
