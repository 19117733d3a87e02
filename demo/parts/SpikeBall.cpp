/*
 * A logo part that draws its scene over a background image. setUpPart gives the background sprite
 * the logo's texture and sizes it to the current camera, which start has already made current.
 * screenResized sizes the sprite again on each viewport change. Each frame, the background draws
 * in a pixel-projection overlay before the 3D pass, so the logo lies on top of it.
 */
#include "demo/parts/SpikeBall.h"

#include <new>

#include "core/VylHeld.h"
#include "demo/parts/PartSprites.h"
#include "demo/resources/ShowResources.h"
#include "graphics3d/VylCamera.h"
#include "math/VylSize2F.h"
#include "ui/sprites/VylSprite2D.h"

SpikeBall::SpikeBall(bool coMaker)
    : ScenePart(coMaker ? ShowResources::CoMakerLogoScene : ShowResources::MakerLogoScene), coMaker_(coMaker ? 1 : 0)
{
}

SpikeBall::~SpikeBall()
{
    VylHeld::clear(background_);
}

void SpikeBall::setUpPart()
{
    background_ = new (std::nothrow) VylSprite2D();
    // Without the sprite the part still plays its scene.
    if (!background_) {
        return;
    }
    PartSprites::setTextureOf(background_,
                              coMaker_ ? ShowResources::CoMakerLogoBackground : ShowResources::MakerLogoBackground);
    if (const VylCamera* camera = VylCamera::current()) {
        const VylSize2F size = camera->size();
        background_->resizeFrom(&size);
    }
}

void SpikeBall::screenResized(float oldWidth, float oldHeight, float oldScale, float newWidth, float newHeight,
                              float newScale)
{
    ScenePart::screenResized(oldWidth, oldHeight, oldScale, newWidth, newHeight, newScale);
    const VylCamera* camera = VylCamera::current();
    if (background_ && camera) {
        const VylSize2F size = camera->size();
        background_->resizeFrom(&size);
    }
}

void SpikeBall::drawPasses(double dt)
{
    // Depth is off while the background draws, so it never hides the logo drawn next.
    beginOverlayPass(true, kKeepBlending);
    PartSprites::draw(background_);
    endOverlayPass();
    draw3DPass(dt);
    // After the 3D pass, the unit projection is applied again.
    if (VylCamera* camera = VylCamera::current()) {
        camera->applyUnitProjection();
    }
}
