#pragma once

#include <cstdint>

#include "core/VylObject.h"
#include "math/VylPoint3F.h"

class VylParticle;
class VylParticlesPool;

// What `VylParticlesEmiter::kind` answers.
namespace VylParticlesEmiterKind {
constexpr int32_t Plain = 0;
constexpr int32_t Point = 1;
}

// Creates particles in a pool. The pool steps it while running: the emitter's
// accumulator grows by its share of the pool's rate, and `emit` turns whole
// units of it into particles with random velocities. The emitter holds its
// pool; the pool holds the emitter weakly, so a destroyed emitter simply
// stops emitting.
class VylParticlesEmiter : public VylObject {
public:
    enum : uint8_t { FlagDisabled = 1 };
    // Answers of emit.
    enum : int32_t { NothingToCreate = 1, Emitted = 0, PoolFull = -1 };

    // Enabled, rate 1.0, no pool.
    VylParticlesEmiter() = default;
    VylParticlesEmiter(uint8_t flags, float rate) : rate_(rate), flags_(flags) {}
    // Detaches from the pool and releases it.
    ~VylParticlesEmiter() override;

    // Message 41 with a data byte: non-zero disables, zero enables.
    void handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data) override;

    virtual int32_t kind() const;
    // Places a new particle; the plain emitter puts it at the origin.
    virtual void initParticle(VylParticle* particle);
    virtual bool isEnabled() const { return (flags_ & FlagDisabled) == 0; }

    // Nothing for the current pool. Otherwise leaves the old pool (its list
    // entry and the reference), then joins the new one (null: none).
    void setPool(VylParticlesPool* pool);
    VylParticlesPool* pool() const { return pool_; }

    float accumulator() const { return accumulator_; }
    void setAccumulator(float value) { accumulator_ = value; }
    void addToAccumulator(float delta) { accumulator_ += delta; }
    float rate() const { return rate_; }
    void setRate(float rate) { rate_ = rate; }
    uint8_t flags() const { return flags_; }
    void disable() { flags_ = uint8_t(flags_ | FlagDisabled); }
    void enable() { flags_ = uint8_t(flags_ & ~FlagDisabled); }

    // The base direction of a pool with a locked direction, drawn again
    // whenever the timer reaches the lock time.
    struct LockedDirectionState {
        VylPoint3F direction;
        float timer = 0.0f;
    };
    // Makes the state (direction zero, timer 0) when absent.
    void ensureLockedDirection();
    void clearLockedDirection();
    const LockedDirectionState* lockedDirection() const { return lockedDirection_; }

    // Turns whole units of the accumulator into particles: 1 below one unit,
    // -1 when the pool has no dead record left (the accumulator is then 0),
    // else 0. `dt` feeds the lock timer.
    int32_t emit(double dt);

    VylParticlesEmiter* retain()
    {
        VylObject::retain();
        return this;
    }

private:
    VylParticlesPool* pool_ = nullptr;
    float accumulator_ = 0.0f;
    float rate_ = 1.0f;
    LockedDirectionState* lockedDirection_ = nullptr;
    uint8_t flags_ = 0;
};

// Emits from one point, optionally adding an extra direction to every
// particle's velocity. It follows position messages (2/20, 3/21, 17 to 19).
class VylParticlesEmiterPoint : public VylParticlesEmiter {
public:
    VylParticlesEmiterPoint() = default;
    VylParticlesEmiterPoint(uint8_t flags, float rate) : VylParticlesEmiter(flags, rate) {}
    ~VylParticlesEmiterPoint() override;

    void handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data) override;
    int32_t kind() const override;
    // Adds the extra direction to the velocity and puts the particle here.
    void initParticle(VylParticle* particle) override;

    void setPosition(const VylPoint3F& position) { position_ = position; }
    const VylPoint3F& position() const { return position_; }
    // A copy of the vector becomes the extra direction; null removes it.
    void setDirection(const VylPoint3F* direction);
    // Adds to the extra direction, which starts as the vector when absent.
    void addDirection(const VylPoint3F& direction);
    const VylPoint3F* direction() const { return direction_; }

private:
    VylPoint3F position_;
    VylPoint3F* direction_ = nullptr;
};
