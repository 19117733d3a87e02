/*
 * Draws the greetings scene over a full-view sprite that carries the background image, with the
 * image drawn first in its own pass.
 */
#include "demo/parts/Greetings.h"

#include "core/VylHeld.h"
#include "demo/parts/PartSprites.h"
#include "demo/resources/ShowResources.h"
#include "ui/sprites/VylSprite2D.h"

Greetings::Greetings() : ScenePart(ShowResources::GreetingsScene) {}

Greetings::~Greetings()
{
    VylHeld::clear(background_);
}

void Greetings::setUpPart()
{
    background_ = PartSprites::makeFullView(1.0f, 1.0f, 1.0f, 1.0f);
    if (background_) {
        // The texture is only set when the sprite could be made.
        PartSprites::setTextureOf(background_, ShowResources::GreetingsBackground);
    }
}

void Greetings::drawPasses(double dt)
{
    beginOverlayPass(false, kKeepBlending);
    PartSprites::draw(background_);
    endOverlayPass();
    draw3DPass(dt);
}
