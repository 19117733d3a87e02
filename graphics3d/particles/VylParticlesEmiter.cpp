/*
 * Turns a pool's emission budget into particles: the pool adds rate-scaled amounts to each
 * emitter's accumulator, and emit spends whole units by taking free records from the pool,
 * resetting their age, giving them a random velocity and letting initParticle place them. An
 * emitter holds a counted reference to its pool while the pool lists only the emitter's weak
 * reference, and setPool updates both sides together. When the pool has a locked direction, each
 * emitter keeps its own timer and base direction, which are added to every new velocity. The point
 * variant follows position messages and can add a fixed extra direction.
 */
#include "graphics3d/particles/VylParticlesEmiter.h"

#include <new>

#include "core/VylMessageIds.h"
#include "graphics3d/particles/VylParticlesPool.h"
#include "math/VylPoint2F.h"
#include "math/VylRandomizer.h"
#include "math/VylValueArith.h"

namespace {

// A random vector with components in [-w, w), x then y then z; the locked
// axis stays 0. The draws are the randomizer's static ones over the process
// generator, so emitting needs no shared randomizer object.
VylPoint3F randomVector(int8_t lockedAxis, float w)
{
    float components[3];
    for (int8_t axis = 0; axis < 3; ++axis) {
        // Each free axis gets its own draw, so with w = 1 and axis 1 locked a result might be
        // (0.3, 0, -0.7); a locked axis outside 0 to 2 locks nothing.
        components[axis] = axis == lockedAxis ? 0.0f : VylRandomizer::floatBetween(-w, w);
    }
    return VylPoint3F(components[0], components[1], components[2]);
}

}  // namespace

VylParticlesEmiter::~VylParticlesEmiter()
{
    // Leaving the pool removes this emitter's weak entry from the pool's list and drops the
    // reference the emitter held.
    setPool(nullptr);
    clearLockedDirection();
}

void VylParticlesEmiter::handleMessage(VylObject*, uint16_t message, uint32_t, void* data)
{
    if (message != VylMessageId::Hide || !data) {
        return;
    }
    // The data points to one signed byte; only zero versus non-zero matters.
    if (*static_cast<const int8_t*>(data) != 0) {
        disable();
    } else {
        enable();
    }
}

int32_t VylParticlesEmiter::kind() const
{
    return VylParticlesEmiterKind::Plain;
}

void VylParticlesEmiter::initParticle(VylParticle* particle)
{
    if (particle) {
        particle->position.setZero();
    }
}

void VylParticlesEmiter::setPool(VylParticlesPool* pool)
{
    if (pool == pool_) {
        return;
    }
    if (pool_) {
        VylParticlesPool* old = pool_;
        // pool_ is cleared before the old pool is detached and released, so the emitter no longer
        // refers to it while those calls run.
        pool_ = nullptr;
        old->detachEmitter(this);
        VylObject::releaseObject(old);
    }
    if (pool) {
        pool->attachEmitter(this);
        // Joining before taking the reference is harmless for repeats, since attachEmitter skips
        // an emitter already listed.
        pool_ = pool->retain();
    }
}

void VylParticlesEmiter::ensureLockedDirection()
{
    if (!lockedDirection_) {
        // A failed allocation leaves the pointer null; emit then creates particles without the
        // lock instead of failing.
        lockedDirection_ = new (std::nothrow) LockedDirectionState();
    }
}

void VylParticlesEmiter::clearLockedDirection()
{
    delete lockedDirection_;
    lockedDirection_ = nullptr;
}

int32_t VylParticlesEmiter::emit(double dt)
{
    // The negated comparison also returns for a NaN accumulator; below one unit nothing is created
    // and the lock timer does not advance.
    if (!pool_ || !(accumulator_ >= 1.0f)) {
        return NothingToCreate;
    }
    float w = pool_->spread();
    const int8_t axis = pool_->lockedPositionAxis();
    const VylParticlesPool::LockedDirection* locked = pool_->lockedDirection();
    if (locked) {
        ensureLockedDirection();
    }
    const bool useLock = locked && lockedDirection_;
    if (useLock) {
        // Time is summed in double and saturated to float. With lockTime 0.5 and dt 0.2 the redraw
        // happens on the third call that passes the first check (0.2, 0.4, 0.6); until then the
        // direction stays at its initial zero.
        lockedDirection_->timer = vylarith::saturateToFloat(double(lockedDirection_->timer) + dt);
        if (lockedDirection_->timer >= locked->lockTime) {
            lockedDirection_->timer = 0.0f;
            // The base direction is drawn with the pool's spread; only the per-particle velocities
            // below use the lock's spread.
            lockedDirection_->direction = randomVector(axis, w);
        }
        w = locked->spread;
    }
    // Whole units only: an accumulator of 3.7 gives n = 3 and leaves 0.7 for the next call.
    const int32_t n = vylarith::saturateToInt32(accumulator_);
    if (n < 1) {
        return Emitted;
    }
    for (int32_t i = 0; i < n; ++i) {
        VylParticle* particle = pool_->obtainFreeParticle();
        if (!particle) {
            // With no dead record the leftover budget is dropped, and the negative answer makes
            // the pool's emitAll stop serving the remaining emitters.
            accumulator_ = 0.0f;
            return PoolFull;
        }
        accumulator_ -= 1.0f;
        particle->resetAge();
        // The live count rises for each record taken, matching the decrement when the pool's step
        // kills a particle.
        pool_->addLiveCount(1);
        particle->velocity = randomVector(axis, w);
        if (useLock) {
            particle->velocity.add(lockedDirection_->direction);
        }
        // initParticle runs after the velocity is set, so the point emitter's extra direction adds
        // on top of the random and locked parts.
        initParticle(particle);
    }
    return Emitted;
}

VylParticlesEmiterPoint::~VylParticlesEmiterPoint()
{
    delete direction_;
}

void VylParticlesEmiterPoint::handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data)
{
    // The base class handles the hide message first; the position cases below read the same data
    // pointer.
    VylParticlesEmiter::handleMessage(sender, message, param, data);
    if (!data) {
        return;
    }
    // canonical maps the message ids onto one case each; every case reads data as the type its
    // message implies.
    switch (VylMessageId::canonical(message)) {
    case VylMessageId::Position2D: {
        const VylPoint2F* point = static_cast<const VylPoint2F*>(data);
        position_.assignXY(point);
        break;
    }
    case VylMessageId::Position3D:
        position_ = *static_cast<const VylPoint3F*>(data);
        break;
    case VylMessageId::X:
        position_.setX(*static_cast<const float*>(data));
        break;
    case VylMessageId::Y:
        position_.setY(*static_cast<const float*>(data));
        break;
    case VylMessageId::Z:
        position_.setZ(*static_cast<const float*>(data));
        break;
    default:
        break;
    }
}

int32_t VylParticlesEmiterPoint::kind() const
{
    return VylParticlesEmiterKind::Point;
}

void VylParticlesEmiterPoint::initParticle(VylParticle* particle)
{
    if (!particle) {
        return;
    }
    if (direction_) {
        particle->velocity.add(*direction_);
    }
    particle->position = position_;
}

void VylParticlesEmiterPoint::setDirection(const VylPoint3F* direction)
{
    if (!direction) {
        // Removing the extra direction leaves later particles with only the random and locked
        // velocity.
        delete direction_;
        direction_ = nullptr;
        return;
    }
    if (!direction_) {
        // If this allocation fails the call ends with no extra direction.
        direction_ = new (std::nothrow) VylPoint3F();
    }
    if (direction_) {
        *direction_ = *direction;
    }
}

void VylParticlesEmiterPoint::addDirection(const VylPoint3F& direction)
{
    if (direction_) {
        direction_->add(direction);
    } else {
        // Without an extra direction the vector is copied in as its first value.
        setDirection(&direction);
    }
}
