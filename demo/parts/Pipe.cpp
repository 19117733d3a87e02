/*
 * Runs the pipe part, driven by one integer action. Phases 1 to 4 each play a rising, growing,
 * fading glow band; phase 1 also starts the smoke pool, and phase 3 fades the overlay pair in. The
 * cover event fades a black sprite over the view, and once it is fully in, the scene and smoke are
 * dropped and the main image grows slowly at low alpha. The smoke pool is registered again on each
 * later start and unregistered on stop. Particles are stepped after the object updates, using the
 * dt stored by the last draw.
 */
#include "demo/parts/Pipe.h"

#include <new>

#include "core/VylHeld.h"
#include "core/VylMessageIds.h"
#include "core/VylUpdater.h"
#include "demo/parts/PartSprites.h"
#include "demo/resources/ShowResources.h"
#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/particles/VylParticlesEmiter.h"
#include "graphics3d/particles/VylParticlesPool.h"
#include "graphics3d/particles/VylParticlesSystem.h"
#include "graphics3d/resources/VylResourceManager.h"
#include "graphics3d/scenes/VylScene3D.h"
#include "graphics3d/styles/VylBlending.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "math/VylPoint2F.h"
#include "math/VylPoint3F.h"
#include "math/animators/VylColor1FUpdater.h"
#include "math/animators/VylPoint1FUpdater.h"
#include "math/animators/VylPoint2FUpdater.h"
#include "ui/sprites/VylSprite2D.h"

namespace {

// The length of each glow phase; the rise, the growth and the fade all take this long.
constexpr float kGlowSeconds = 4.0f;
constexpr float kOverlayFadeIn = 9.0f;
constexpr float kCoverFadeIn = 2.0f;
// After the cover, the figure grows from scale 1 to 1.2 over this time at alpha kEchoAlpha.
constexpr float kEchoSeconds = 8.3f;
constexpr float kEchoAlpha = 0.25f;
constexpr int kEchoCount = 4;

// Where each glow phase rises from and to.
struct GlowPath {
    float fromX, fromY, toX, toY;
};
// Indexed by phase - 1. Each path ends at a smaller y than it starts, so the glow moves up, since
// y runs down from the top.
constexpr GlowPath kGlowPaths[] = {
    {0.4f, 0.44f, 0.4f, 0.42f},
    {0.4f, 0.47f, 0.4f, 0.39f},
    {0.42f, 0.45f, 0.42f, 0.42f},
    {0.5f, 0.47f, 0.5f, 0.38f},
};

void hideWhenDone(VylUpdater* updater)
{
    if (updater) {
        // The completion event is Hide with 1, the same value setHidden uses to hide.
        updater->setCompletionEvent(VylMessageId::Hide, 1);
    }
}

}  // namespace

Pipe::Pipe() : ScenePart(ShowResources::PipeScene) {}

Pipe::~Pipe()
{
    VylObject::releaseObject(emitter_);
    VylObject::releaseObject(pool_);
    VylHeld::clear(cover_);
    VylHeld::clear(second_);
    VylHeld::clear(main_);
    VylHeld::clear(glow_);
}

int32_t Pipe::start(bool firstTime)
{
    const int32_t result = ScenePart::start(firstTime);
    // Only a successful later start registers the pool again after stop unregistered it.
    if (result == 0 && !firstTime && pool_) {
        VylParticlesPool::registerPool(pool_);
    }
    return result;
}

int32_t Pipe::stop()
{
    // Any positive base result becomes 1 and anything else 0; the pool is unregistered whatever
    // the base returned.
    const int32_t result = ScenePart::stop() > 0 ? 1 : 0;
    if (pool_) {
        VylParticlesPool::unregisterPool(pool_);
    }
    return result;
}

void Pipe::setUpPart()
{
    glow_ = new (std::nothrow) VylSprite2D();
    if (glow_) {
        PartSprites::setTextureOf(glow_, ShowResources::PipeGlow);
        glow_->setGrey(1.0f);
        glow_->resize(0.4f, 0.1f);
        glow_->setAnchor(0.5f, 0.5f);
        // Hidden until the first glow phase shows it.
        glow_->setHidden(1);
    }
    routeAction("event", VylMessageId::IntProperty, TagEvent);

    VylResourceManager* manager = VylResourceManager::shared();
    VylObject* fetched = manager ? manager->getPrepared(ShowResources::PipeSmoke) : nullptr;
    // A fetched object that is no particle pool is released, and pool_ stays null, which leaves
    // out the emitter and every smoke step.
    pool_ = dynamic_cast<VylParticlesPool*>(fetched);
    if (!pool_) {
        VylObject::releaseObject(fetched);
    }
    const VylObject3D* source = scene() ? scene()->objectByName("smoke_emiter") : nullptr;
    // The emitter needs both the pool and an object named smoke_emiter. It emits 0.15 along y from
    // that object's position, when the object has one.
    if (pool_ && source) {
        emitter_ = new (std::nothrow) VylParticlesEmiterPoint();
        if (emitter_) {
            emitter_->addDirection(VylPoint3F(0.0f, 0.15f, 0.0f));
            if (source->position()) {
                emitter_->setPosition(*source->position());
            }
            emitter_->setPool(pool_);
        }
    }
    if (pool_) {
        // No smoke until the first glow.
        pool_->stop();
    }

    // The pair starts at alpha 0 and hidden, until phase 3 fades it in.
    PartSprites::makeOverlayPair(0.0f, &main_, &second_);
    for (VylSprite2D* sprite : {main_, second_}) {
        if (sprite) {
            sprite->setHidden(1);
        }
    }
    // An opaque black sprite, hidden until the cover event.
    cover_ = PartSprites::makeFullView(0.0f, 0.0f, 0.0f, 1.0f);
    if (cover_) {
        cover_->setHidden(1);
    }
}

void Pipe::handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data)
{
    ScenePart::handleMessage(sender, message, param, data);
    if (param != TagEvent || !data) {
        return;
    }
    const int32_t v = *static_cast<const int32_t*>(data);
    if (v >= FirstGlowPhase && v <= LastGlowPhase) {
        startGlowPhase(v);
        // Smoke starts together with the first glow.
        if (v == 1 && pool_) {
            pool_->start();
        }
        if (v == 3 && main_) {
            main_->setHidden(0);
            // One 9-second fade serves both images, with the second added as a target; the second
            // is only shown when it exists.
            VylUpdater* fade = VylColor1FUpdater::animate(VylMessageId::Alpha, 0, main_, kOverlayFadeIn, 0.0f, 1.0f);
            if (second_) {
                second_->setHidden(0);
                if (fade) {
                    fade->addTarget(second_);
                }
            }
        }
    } else if (v == CoverEvent) {
        if (cover_) {
            // The alpha is set to 0 before the cover is shown, so it appears transparent and fades
            // in over 2 seconds, then calls coverDidFadeIn.
            cover_->setAlpha(0.0f);
            VylColor1FUpdater::animate(VylMessageId::Alpha, 0, cover_, this,
                                       static_cast<VylUpdaterCallback>(&Pipe::coverDidFadeIn), kCoverFadeIn, 0.0f,
                                       1.0f);
            cover_->setHidden(0);
        }
        if (second_) {
            // The second image fades out over the same 2 seconds and hides itself at the end.
            hideWhenDone(VylColor1FUpdater::animate(VylMessageId::Alpha, 0, second_, kCoverFadeIn, 1.0f, 0.0f));
        }
    }
}

void Pipe::startGlowPhase(int32_t phase)
{
    if (!glow_ || phase < FirstGlowPhase || phase > LastGlowPhase) {
        return;
    }
    // The texture is split into four bands from the top: phase 1 uses v 1 to 0.75, and phase 4
    // uses 0.25 to 0.
    const float top = 1.0f - float(phase - 1) * 0.25f;
    glow_->setTexCoordV(VylSprite::TopLeft, top);
    glow_->setTexCoordV(VylSprite::TopRight, top);
    glow_->setTexCoordV(VylSprite::BottomLeft, top - 0.25f);
    glow_->setTexCoordV(VylSprite::BottomRight, top - 0.25f);
    glow_->setHidden(0);
    // Grey, scale and visibility are reset, since the previous phase's animators left the sprite
    // faded and hidden.
    glow_->setGrey(1.0f);
    glow_->setScale(1.0f);
    const GlowPath& path = kGlowPaths[phase - 1];
    const VylPoint2F from(path.fromX, path.fromY);
    const VylPoint2F to(path.toX, path.toY);
    glow_->setPositionFrom(&from);
    // Over kGlowSeconds the glow moves along the path, grows from 1 to 2.1 times its size, and its
    // grey runs from 1.4 to 0, after which it hides.
    VylPoint2FUpdater::animate(VylMessageId::Position2DAlt, &from, &to, glow_, kGlowSeconds);
    VylPoint1FUpdater::animate(VylMessageId::ScaleXEqualsY, glow_, kGlowSeconds, 1.0f, 2.1f);
    hideWhenDone(VylColor1FUpdater::animate(VylMessageId::GreyAlt, 0, glow_, kGlowSeconds, 1.4f, 0.0f));
}

void Pipe::dropPool()
{
    if (!pool_) {
        return;
    }
    // The pool is stopped before it is unregistered and cleared, and pool_ ends up null, so start
    // and stop skip it afterwards.
    pool_->stop();
    VylParticlesPool::unregisterPool(pool_);
    VylHeld::clear(pool_);
}

void Pipe::coverDidFadeIn(void*, VylUpdater*)
{
    // The cover is opaque at this point, so the scene and smoke are dropped out of sight.
    releaseScene();
    dropPool();
    if (cover_) {
        cover_->setHidden(1);
    }
    if (main_) {
        main_->setScale(1.0f);
        // The scale is reset to 1 and then grown to 1.2 over 8.3 seconds at alpha 0.25.
        VylPoint1FUpdater::animate(VylMessageId::ScaleXEqualsY, main_, kEchoSeconds, 1.0f, 1.2f);
        main_->setAlpha(kEchoAlpha);
    }
}

void Pipe::afterObjectUpdate()
{
    if (VylParticlesSystem* particles = VylParticlesSystem::shared()) {
        // Uses the dt that the last drawPasses stored.
        particles->update(this, frameDt_);
    }
}

void Pipe::drawPasses(double dt)
{
    // Stored for afterObjectUpdate's particle step.
    frameDt_ = dt;
    const bool withScene = scene() != nullptr;
    if (withScene) {
        draw3DPass(dt);
        VylParticlesSystem::drawAll();
    }
    beginOverlayPass(false, VylBlending::Additive);
    PartSprites::draw(glow_);
    // The glow is drawn additively; blending switches to alpha for the cover and the images.
    VylDrawStyle::applyBlending(VylBlending::Alpha);
    if (withScene) {
        // With a scene, the cover is drawn under the images, so they stay visible while it fades
        // in; without a scene it is drawn last, over them.
        PartSprites::draw(cover_);
    }
    if (main_ && main_->scale()) {
        // The echo: the figure four times, each a step bigger.
        const float scale = main_->scaleX();
        for (int i = 0; i < kEchoCount; ++i) {
            // For example, at scale 1.1 the copies are drawn at 1.1, 1.2, 1.3 and 1.4; at scale 1
            // all four coincide.
            main_->setScale(scale + float(i) * (scale - 1.0f));
            main_->draw();
        }
        // The animated scale is restored, so the animator continues from its own value.
        main_->setScale(scale);
    } else {
        PartSprites::draw(second_);
        PartSprites::draw(main_);
    }
    if (!withScene) {
        PartSprites::draw(cover_);
    }
    endOverlayPass();
}
