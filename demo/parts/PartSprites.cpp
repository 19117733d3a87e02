/*
 * Builds and draws the 2D sprites the parts lay over and under their scenes, sized in the unit
 * view whose height comes from the current camera. Textures come from the shared resource manager.
 * The pair builder places the second image from the first one's position and size.
 */
#include "demo/parts/PartSprites.h"

#include <new>

#include "demo/resources/ShowResources.h"
#include "graphics3d/VylCamera.h"
#include "graphics3d/resources/VylResourceManager.h"
#include "graphics3d/textures/VylTexture.h"
#include "ui/sprites/VylSprite2D.h"

namespace PartSprites {
namespace {

// Used when no camera is current; 0.5625 is 9/16.
constexpr float kShowUnitHeight = 0.5625f;
// How far B's left edge lies left of A's, as a share of A's width.
constexpr float kSecondImageShift = 0.30078125f;

}  // namespace

float unitHeight()
{
    const VylCamera* camera = VylCamera::current();
    return camera ? camera->inverseAspect() : kShowUnitHeight;
}

VylTexture* fetchTexture(uint32_t id)
{
    VylResourceManager* manager = VylResourceManager::shared();
    VylObject* object = manager ? manager->getPrepared(id) : nullptr;
    // A prepared object of another type is released here, since the caller receives nothing it
    // could release.
    if (VylTexture* texture = dynamic_cast<VylTexture*>(object)) {
        return texture;
    }
    VylObject::releaseObject(object);
    return nullptr;
}

void setTextureOf(VylSprite* sprite, uint32_t id)
{
    VylTexture* texture = fetchTexture(id);
    sprite->setTexture(texture);
    // The fetched reference is dropped after the sprite takes the texture, which may be null.
    VylObject::releaseObject(texture);
    sprite->resetTexCoords();
}

VylSprite2D* makeFullView(float red, float green, float blue, float alpha)
{
    VylSprite2D* sprite = new (std::nothrow) VylSprite2D();
    if (sprite) {
        sprite->setColor(red, green, blue, alpha);
        // Width 1 and the camera's height per unit width, so the sprite covers the whole view.
        sprite->resize(1.0f, unitHeight());
    }
    return sprite;
}

void makeOverlayPair(float alpha, VylSprite2D** main, VylSprite2D** second)
{
    const float ia = unitHeight();
    VylSprite2D* a = new (std::nothrow) VylSprite2D();
    if (a) {
        setTextureOf(a, ShowResources::OverlayMain);
        a->setAlpha(alpha);
        a->resize(ia, ia);
        a->setAnchor(0.5f, 0.5f);
        // With the centre anchor at x 0.5 and half the height, A is a centred square as high as
        // the view.
        a->setPosition(0.5f, ia * 0.5f);
    }
    VylSprite2D* b = new (std::nothrow) VylSprite2D();
    if (b) {
        setTextureOf(b, ShowResources::OverlaySecond);
        b->setAlpha(alpha);
        b->resize(ia * 0.5f, ia * 0.5f);
        b->setAnchor(0.0f, 0.0f);
        if (a) {
            // For example, with ia 0.5625, A spans x 0.21875 to 0.78125, so B's left edge is at
            // 0.21875 - 0.5625 × 0.30078125 ≈ 0.0496, and its top is A's top, 0. Without A, B
            // keeps its default position.
            b->setPosition(a->x() - a->anchorX() * a->width() - a->width() * kSecondImageShift,
                           a->y() - a->anchorY() * a->height());
        }
    }
    *main = a;
    *second = b;
}

void setPairAlpha(VylSprite2D* main, VylSprite2D* second, float alpha)
{
    // The second image is set first, then the main one.
    for (VylSprite2D* sprite : {second, main}) {
        if (sprite) {
            sprite->setAlpha(alpha);
        }
    }
}

void draw(VylSprite* sprite)
{
    if (sprite) {
        sprite->draw();
    }
}

}  // namespace PartSprites
