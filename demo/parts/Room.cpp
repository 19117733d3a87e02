/*
 * Plays the room scene with mirrored copies of its main objects and ten sliding credits over it.
 * After each load of the scene, sceneDidLoad adds a y-flipped clone of every object tagged from
 * TagFirstFogged and re-sorts the scene. setUpPart routes the scene's "credit" action to the part
 * and builds one hidden sprite per credit from a single shared texture. The action's integer value
 * then reaches handleMessage and shows that credit. drawPasses draws the 3D scene first and the
 * credits over it in a unit-projection overlay that keeps the current blending.
 */
#include "demo/parts/Room.h"

#include <new>
#include <vector>

#include "core/VylHeld.h"
#include "core/VylMessageIds.h"
#include "core/VylProgress.h"
#include "core/VylUpdater.h"
#include "demo/parts/PartSprites.h"
#include "demo/parts/SceneDelegates.h"
#include "demo/resources/ShowResources.h"
#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/scenes/VylScene3D.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/animators/VylColor1FUpdater.h"
#include "math/animators/VylPoint1FUpdater.h"
#include "math/VylSize2F.h"
#include "ui/sprites/VylSprite2D.h"

namespace {

// Draw order given to every mirrored copy before the scene is sorted by order.
constexpr int16_t kMirrorOrder = -5;
constexpr float kCreditSeconds = 3.5f;
// Peak of the ping-pong fade. Each half lasts kCreditSeconds * 0.5 = 1.75 s, so alpha climbs from
// 0 to 1.15 and back down within the 3.5 s slide.
constexpr float kCreditPeakAlpha = 1.15f;
// Credit size in unit-projection units, shared by all ten sprites.
constexpr float kCreditWidth = 0.45f;
constexpr float kCreditHeight = 0.15f;

// Where each credit slides and its area of the credits texture in pixels,
// y up from the image's bottom row; the turned ones are vertical strips.
struct CreditRow {
    // The slide runs along x from xFrom to xTo at a fixed height y.
    float xFrom, xTo, y;
    float x0, y0, x1, y1;
    // A turned row is a vertical strip of the texture, laid on the sprite a quarter turn round.
    bool turned;
};

// Rows alternate between sliding right (0.04 to 0.55) and sliding left (0.55 to 0.04).
constexpr CreditRow kCredits[Room::kCreditCount] = {
    {0.04f, 0.55f, 0.05f, 0, 384, 384, 512, false},   {0.55f, 0.04f, 0.36f, 0, 256, 384, 384, false},
    {0.04f, 0.55f, 0.1f, 0, 128, 384, 256, false},    {0.55f, 0.04f, 0.07f, 0, 0, 384, 128, false},
    {0.04f, 0.55f, 0.33f, 384, 384, 768, 512, false}, {0.55f, 0.04f, 0.06f, 384, 256, 768, 384, false},
    {0.04f, 0.55f, 0.36f, 384, 128, 768, 256, false}, {0.55f, 0.04f, 0.09f, 384, 0, 768, 128, false},
    {0.04f, 0.55f, 0.32f, 768, 128, 896, 512, true},  {0.55f, 0.04f, 0.06f, 896, 128, 1024, 512, true},
};

// Pixel corners become 0 to 1 coordinates by dividing by the texture size. For a 1024 by 512
// texture, row 8 gives u 0.75 to 0.875 and v 0.25 to 1.
void setCorners(VylSprite2D* sprite, const CreditRow& row, float width, float height)
{
    const float u0 = row.x0 / width, u1 = row.x1 / width;
    const float v0 = row.y0 / height, v1 = row.y1 / height;
    // The turned corners are rotated: the sprite's top edge takes the strip's right column, u1,
    // running from v1 to v0.
    if (row.turned) {
        sprite->setTexCoord(VylSprite::TopLeft, u1, v1);
        sprite->setTexCoord(VylSprite::TopRight, u1, v0);
        sprite->setTexCoord(VylSprite::BottomRight, u0, v0);
        sprite->setTexCoord(VylSprite::BottomLeft, u0, v1);
    } else {
        // Because y counts up from the bottom row, the top edge takes v1.
        sprite->setTexCoord(VylSprite::TopLeft, u0, v1);
        sprite->setTexCoord(VylSprite::TopRight, u1, v1);
        sprite->setTexCoord(VylSprite::BottomRight, u1, v0);
        sprite->setTexCoord(VylSprite::BottomLeft, u0, v0);
    }
}

}  // namespace

Room::Room() : ScenePart(ShowResources::RoomScene) {}

Room::~Room()
{
    // The sprites made in setUpPart are held only in credits_, so each one is let go here.
    for (VylSprite2D*& credit : credits_) {
        VylHeld::clear(credit);
    }
}

void Room::sceneDidLoad(VylScene3D* scene)
{
    if (!scene) {
        return;
    }
    // The copies are collected first, so the walk sees only the file's objects.
    std::vector<VylObject3D*> copies;
    for (uint32_t i = 0; i < scene->objectCount(); ++i) {
        const VylObject3D* object = scene->objectAt(i);
        // Null entries and objects tagged below TagFirstFogged get no mirror.
        if (!object || object->tag() < SceneDelegates::TagFirstFogged) {
            continue;
        }
        VylObject3D* copy = object->clone(0, 0);
        if (!copy) {
            continue;
        }
        copy->setOrder(kMirrorOrder);
        // The y scale of -1 mirrors the copy across the y = 0 plane.
        copy->setScaleXYZ(1.0f, -1.0f, 1.0f);
        // Mirroring turns the triangles' winding round.
        copy->setFaceVisibility(0, 1, 0);
        copies.push_back(copy);
    }
    // Once the copy is added, the reference returned by clone is released.
    for (VylObject3D* copy : copies) {
        scene->addObject(copy);
        VylObject::releaseObject(copy);
    }
    // Sorting makes the copies' order take effect.
    scene->sortObjectsByOrder();
}

void Room::setUpPart()
{
    routeAction("credit", VylMessageId::IntProperty, TagCredit);
    VylTexture* texture = PartSprites::fetchTexture(ShowResources::RoomCredits);
    // Without a texture the size is zero, which skips setCorners below.
    const float width = texture ? float(texture->width()) : 0.0f;
    const float height = texture ? float(texture->height()) : 0.0f;
    const VylSize2F size(kCreditWidth, kCreditHeight);
    for (int32_t i = 0; i < kCreditCount; ++i) {
        // A failed allocation leaves a null slot; credit() then returns null and showCredit
        // ignores that index.
        VylSprite2D* sprite = new (std::nothrow) VylSprite2D();
        credits_[i] = sprite;
        if (!sprite) {
            continue;
        }
        // Each credit waits at its slide start, transparent and hidden, until it is called.
        sprite->setPosition(kCredits[i].xFrom, kCredits[i].y);
        // Without the texture's size there are no corners: the credit
        // draws in its colour.
        if (width > 0.0f && height > 0.0f) {
            setCorners(sprite, kCredits[i], width, height);
        }
        sprite->resizeFrom(&size);
        sprite->setAlpha(0.0f);
        sprite->setTexture(texture);
        sprite->setHidden(1);
    }
    // Drops the reference from fetchTexture; the sprites were each given the texture above.
    VylObject::releaseObject(texture);
}

void Room::handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data)
{
    ScenePart::handleMessage(sender, message, param, data);
    // The param is the tag that routeAction set, and data points at the action's int32 value, the
    // credit index.
    if (param == TagCredit && data) {
        showCredit(*static_cast<const int32_t*>(data));
    }
}

VylSprite2D* Room::credit(int32_t index) const
{
    return index >= 0 && index < kCreditCount ? credits_[index] : nullptr;
}

void Room::showCredit(int32_t index)
{
    VylSprite2D* sprite = credit(index);
    if (!sprite) {
        return;
    }
    const CreditRow& row = kCredits[index];
    sprite->setHidden(0);
    // The x slide lasts kCreditSeconds; its completion event hides the sprite again at the end.
    if (VylUpdater* slide = VylPoint1FUpdater::animate(VylMessageId::X, sprite, kCreditSeconds, row.xFrom, row.xTo)) {
        slide->setCompletionEvent(VylMessageId::Hide, 1);
    }
    VylColor1FUpdater::animate(VylMessageId::Alpha, 0, sprite, 2, VylProgress::PingPong, kCreditSeconds * 0.5f,
                               0.0f, kCreditPeakAlpha);
}

void Room::drawPasses(double dt)
{
    draw3DPass(dt);
    // The credits draw over the 3D pass with depth testing off and the blending left as it is.
    beginOverlayPass(false, kKeepBlending);
    for (VylSprite2D* sprite : credits_) {
        PartSprites::draw(sprite);
    }
    endOverlayPass();
}
