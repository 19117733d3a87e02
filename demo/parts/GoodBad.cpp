/*
 * Runs the second smoke part. It routes the scene's float action to the overlay pair's alpha, and
 * each frame it switches off the objects the camera has passed, draws the pair, and then draws the
 * 3D scene.
 */
#include "demo/parts/GoodBad.h"

#include "core/VylHeld.h"
#include "core/VylMessageIds.h"
#include "demo/parts/FogParts.h"
#include "demo/parts/PartSprites.h"
#include "demo/resources/ShowResources.h"
#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/scenes/VylScene3D.h"
#include "graphics3d/styles/VylBlending.h"
#include "ui/sprites/VylSprite2D.h"

GoodBad::GoodBad() : ScenePart(ShowResources::GoodBadScene) {}

GoodBad::~GoodBad()
{
    VylHeld::clear(second_);
    VylHeld::clear(main_);
}

void GoodBad::setUpPart()
{
    routeAction("smoked_man_alpha", VylMessageId::FloatProperty, TagOverlayAlpha);
    PartSprites::makeOverlayPair(1.0f, &main_, &second_);
}

void GoodBad::handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data)
{
    ScenePart::handleMessage(sender, message, param, data);
    // Only the routed tag with data changes the alpha.
    if (param != TagOverlayAlpha || !data) {
        return;
    }
    // Both images of the pair take the same alpha.
    PartSprites::setPairAlpha(main_, second_, *static_cast<const float*>(data));
}

void GoodBad::drawPasses(double dt)
{
    // Tag 0 covers every object; disable is only called on objects still enabled.
    FogParts::disablePassedObjects(scene(), 0);
    beginOverlayPass(false, VylBlending::Alpha);
    PartSprites::draw(second_);
    PartSprites::draw(main_);
    endOverlayPass();
    // The 3D pass comes after the overlay pass here, unlike the parts that draw their scene first.
    draw3DPass(dt);
}
