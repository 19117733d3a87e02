#pragma once

#include <cstdint>

#include "demo/parts/ScenePart.h"

class VylParticlesEmiterPoint;
class VylParticlesPool;
class VylSprite2D;
class VylUpdater;

// The pipe part: the scene's "event" action drives four glow flashes, the
// smoke that starts with the first, the smoked figure fading in with the
// third, and a last phase that covers the scene in black, drops it and
// leaves the figure slowly growing as a four-fold echo.
class Pipe : public ScenePart {
public:
    enum : uint32_t { TagEvent = 8 };
    enum : int32_t { FirstGlowPhase = 1, LastGlowPhase = 4, CoverEvent = 5 };

    Pipe();
    ~Pipe() override;

    // A later activation only registers the pool again.
    int32_t start(bool firstTime) override;
    // The pool leaves the registry, so nothing else updates or draws it.
    int32_t stop() override;
    void handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data) override;

    // Phase 1 to 4: one quarter of the glow sheet rises, grows and fades.
    void startGlowPhase(int32_t phase);
    // The cover is opaque: the scene and the smoke go, the echo begins.
    void coverDidFadeIn(void* data, VylUpdater* updater);

    VylSprite2D* glow() const { return glow_; }
    VylSprite2D* overlayMain() const { return main_; }
    VylSprite2D* overlaySecond() const { return second_; }
    VylSprite2D* cover() const { return cover_; }
    VylParticlesPool* pool() const { return pool_; }
    VylParticlesEmiterPoint* emitter() const { return emitter_; }

protected:
    void setUpPart() override;
    void drawPasses(double dt) override;
    void afterObjectUpdate() override;

private:
    void dropPool();

    VylSprite2D* glow_ = nullptr;
    VylSprite2D* main_ = nullptr;
    VylSprite2D* second_ = nullptr;
    VylSprite2D* cover_ = nullptr;
    VylParticlesPool* pool_ = nullptr;
    VylParticlesEmiterPoint* emitter_ = nullptr;
    double frameDt_ = 0.0;
};
