/*
 * Owns an array of particle records and steps them at the pool's update frequency: each update
 * adds dt to an accumulated time and, once that reaches the update interval, ages and moves every
 * live particle by the accumulated time, kills those at or past the life time and, only while
 * running, lets each emitter create new ones. Emitters are listed by weak reference, affectors by
 * counted reference, and up to two layers and the texture frames are owned. Freeing records and
 * switching sorting on or off call VylParticlesSystem::markSortBuffers. The locked-direction
 * settings are kept here and mirrored into each reachable emitter's own state.
 */
#include "graphics3d/particles/VylParticlesPool.h"

#include <new>

#include "core/VylFileUtils.h"
#include "core/VylHeld.h"
#include "core/VylMessageIds.h"
#include "core/VylUpdateResult.h"
#include "graphics3d/particles/VylParticlesAffector.h"
#include "graphics3d/particles/VylParticlesEmiter.h"
#include "graphics3d/particles/VylParticlesLayer.h"
#include "graphics3d/particles/VylParticlesSystem.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylValueArith.h"

void VylParticlesPool::init(int32_t maxParticles, int32_t layerCount, bool registered)
{
    if (registered) {
        // Only registered pools are added; the destructor unregisters in every case.
        registerPool(this);
    }
    setDefaults();
    // At most two layers are made whatever layerCount asks, one per slot.
    for (int32_t slot = 0; slot < layerCount && slot < 2; ++slot) {
        createLayer(uint32_t(slot));
    }
    // Records come last; a negative or failed count leaves no records, and update then does
    // nothing.
    setMaxParticles(maxParticles);
}

VylParticlesPool::~VylParticlesPool()
{
    unregisterPool(this);
    deleteLayers();
    releaseEmitters();
    removeAllAffectors();
    freeRecords();
    clearTextureFrames();
    releaseTexture();
    clearLockedDirection();
}

void VylParticlesPool::setDefaults()
{
    state_ = StateStopped;
    lifeTime_ = 3.0f;
    createMultiplier_ = 1;
    sortingType_ = SortDisabled;
    shape_ = ShapePlaneBillboard;
    particlesPerSecond_ = 10.0f;
    // 25 Hz gives an update interval of 0.04 s.
    setUpdateFrequency(25);
    lockedPositionAxis_ = AxisNone;
    spread_ = 1.0f;
    framesMatrix_.set(1, 1);
    accumulatedTime_ = 0.0;
}

void VylParticlesPool::reset()
{
    // Passing true also zeroes and disables every reachable emitter before the records are freed.
    killAll(true);
    freeRecords();
    // sortingType_ is read before setDefaults turns sorting off.
    if (sortingType_ != SortDisabled) {
        VylParticlesSystem::markSortBuffers();
    }
    setDefaults();
    deleteLayers();
    clearTextureFrames();
    releaseTexture();
    clearLockedDirection();
}

void VylParticlesPool::freeRecords()
{
    delete[] particles_;
    particles_ = nullptr;
    maxParticles_ = 0;
    liveCount_ = 0;
    nextFree_ = 0;
}

void VylParticlesPool::deleteLayers()
{
    removeLayer(0);
    removeLayer(1);
}

int32_t VylParticlesPool::setMaxParticles(int32_t count)
{
    if (count < 0) {
        return -1;
    }
    // The same count returns 1 without touching the records, so living particles survive.
    if (count == maxParticles_) {
        return 1;
    }
    // Fewer or new records: no living particle and no cursor may point past them.
    freeRecords();
    if (sortingType_ != SortDisabled) {
        VylParticlesSystem::markSortBuffers();
    }
    if (count == 0) {
        return 0;
    }
    // The cap is checked after freeing, so an oversized request returns -2 with no records left,
    // as a failed allocation does.
    if (count > kMaxRecords) {
        return -2;
    }
    particles_ = new (std::nothrow) VylParticle[size_t(count)];
    if (!particles_) {
        return -2;
    }
    maxParticles_ = count;
    return 0;
}

VylParticle* VylParticlesPool::obtainFreeParticle()
{
    if (maxParticles_ <= 0) {
        return nullptr;
    }
    // The search starts at the cursor and wraps once around; with 4 records, cursor 3 and record 3
    // alive, record 0 is tried next, and the cursor then moves just past the record handed out.
    int32_t index = nextFree_ < maxParticles_ && nextFree_ >= 0 ? nextFree_ : 0;
    for (int32_t looked = 0; looked < maxParticles_; ++looked) {
        if (!particles_[index].isAlive()) {
            nextFree_ = index + 1 < maxParticles_ ? index + 1 : 0;
            return &particles_[index];
        }
        index = index + 1 < maxParticles_ ? index + 1 : 0;
    }
    // Every record is alive: emit reports this as a full pool.
    return nullptr;
}

void VylParticlesPool::killAll(bool resetEmitters)
{
    for (int32_t i = 0; i < maxParticles_; ++i) {
        particles_[i].kill();
    }
    liveCount_ = 0;
    if (!resetEmitters) {
        return;
    }
    // Emitters whose objects are gone yield null and are skipped.
    for (uint32_t i = 0; i < emitters_.count(); ++i) {
        if (VylParticlesEmiter* emitter = emitterAt(i)) {
            emitter->setAccumulator(0.0f);
            emitter->disable();
        }
    }
}

int32_t VylParticlesPool::setLifeTime(bool rescaleKeys, float seconds)
{
    // The life time is stored before the layers are touched, so their reset calls, which read
    // lifeTime through the pool, spread over the new value.
    lifeTime_ = seconds;
    for (VylParticlesLayer* layer : layers_) {
        if (!layer) {
            continue;
        }
        if (!rescaleKeys) {
            // Without rescaling, keys past the new life are dropped and the others keep their
            // times.
            layer->removeKeysAfter(seconds);
            continue;
        }
        // A failure returns at once, leaving the later tracks and any later layer untouched; -2,
        // -3 and -4 tell which track failed.
        if (layer->resetColorKeyTimes() < 0) {
            return -2;
        }
        if (layer->resetSizeKeyTimes() < 0) {
            return -3;
        }
        if (layer->resetTextureKeyTimes() < 0) {
            return -4;
        }
    }
    return 0;
}

void VylParticlesPool::setUpdateFrequency(uint16_t hz)
{
    updateFrequency_ = hz;
    // 1 / 0 is infinite: such a pool never steps.
    updateInterval_ = 1.0f / float(hz);
}

void VylParticlesPool::setSortingType(uint8_t type)
{
    // Buffers are marked only when sorting switches between off and on, not when one sort type
    // replaces another.
    if ((type == SortDisabled) != (sortingType_ == SortDisabled)) {
        VylParticlesSystem::markSortBuffers();
    }
    sortingType_ = type;
}

void VylParticlesPool::setLockedDirection(float spread, float lockTime)
{
    if (!lockedDirection_) {
        // New settings clamp a negative spread or lock time to 0; existing settings take the
        // values as given.
        lockedDirection_ = new (std::nothrow) LockedDirection{spread > 0.0f ? spread : 0.0f,
                                                               lockTime > 0.0f ? lockTime : 0.0f};
        if (!lockedDirection_) {
            return;
        }
    } else {
        lockedDirection_->spread = spread;
        lockedDirection_->lockTime = lockTime;
    }
    // Every reachable emitter gets its state now; emit also creates it on demand when missing.
    for (uint32_t i = 0; i < emitters_.count(); ++i) {
        if (VylParticlesEmiter* emitter = emitterAt(i)) {
            emitter->ensureLockedDirection();
        }
    }
}

void VylParticlesPool::clearLockedDirection()
{
    delete lockedDirection_;
    lockedDirection_ = nullptr;
    for (uint32_t i = 0; i < emitters_.count(); ++i) {
        if (VylParticlesEmiter* emitter = emitterAt(i)) {
            emitter->clearLockedDirection();
        }
    }
}

void VylParticlesPool::setTexture(VylTexture* texture)
{
    if (texture == texture_) {
        return;
    }
    releaseTexture();
    // Setting the same texture returns early above, so its reference count is not changed.
    texture_ = texture ? texture->retain() : nullptr;
}

void VylParticlesPool::releaseTexture()
{
    VylHeld::clear(texture_);
}

int32_t VylParticlesPool::setTextureFromFile(const char* path)
{
    if (!path) {
        return -1;
    }
    // The old texture is released before loading, so a call where both loads fail leaves no
    // texture.
    releaseTexture();
    if (VylFileUtils::exists(path) && VylTexture::createFromFileDefault(path, &texture_) >= 0) {
        return 0;
    }
    // The fallback uses only the file name of path, under data/textures/ in the data directory; 1
    // marks a fallback load, -2 that both loads failed.
    const std::string fallback = VylFileUtils::joinPath(VylFileUtils::dataDirectory(), "data/textures/",
                                                        VylFileUtils::fileName(path));
    return VylTexture::createFromFileDefault(fallback, &texture_) >= 0 ? 1 : -2;
}

int32_t VylParticlesPool::setTextureFramesMatrix(uint16_t columns, uint16_t rows)
{
    // The product is taken in 32 bits, so 65535 x 65535 cannot wrap before the kMaxFrames check.
    const uint32_t count = uint32_t(columns) * rows;
    if (count == 0 || count > kMaxFrames) {
        return -1;
    }
    // Storage is reallocated only when the frame count changes, so going from 2 x 3 to 3 x 2
    // reuses it.
    if (count != frameCount_) {
        clearTextureFrames();
        frames_ = new (std::nothrow) TextureFrame[count];
        if (!frames_) {
            return -3;
        }
        frameCount_ = uint16_t(count);
    }
    for (uint32_t r = 0; r < rows; ++r) {
        for (uint32_t c = 0; c < columns; ++c) {
            // Frames run row by row: in a 2 by 2 matrix frame 1 is row 0, column 1, with left 0.5,
            // right 1, top 0 and bottom 0.5.
            setTextureFrame(uint16_t(r * columns + c), float(r + 1) / float(rows), float(r) / float(rows),
                            float(c) / float(columns), float(c + 1) / float(columns));
        }
    }
    framesMatrix_.set(columns, rows);
    return 0;
}

int32_t VylParticlesPool::setTextureFrame(uint16_t index, float bottom, float top, float left, float right)
{
    if (index >= frameCount_) {
        return -1;
    }
    VylPoint2F* corners = frames_[index].corners;
    // The vertical coordinate is flipped with 1 - y, and the corners go bottom-left, bottom-right,
    // top-right, top-left.
    corners[0].set(left, 1.0f - bottom);
    corners[1].set(right, 1.0f - bottom);
    corners[2].set(right, 1.0f - top);
    corners[3].set(left, 1.0f - top);
    return 0;
}

void VylParticlesPool::clearTextureFrames()
{
    delete[] frames_;
    frames_ = nullptr;
    frameCount_ = 0;
}

void VylParticlesPool::addAffector(VylParticlesAffector* affector)
{
    // The reference is taken only when append succeeds, so a failed append retains nothing.
    if (affector && affectors_.append(affector)) {
        affector->retain();
    }
}

void VylParticlesPool::removeAffector(VylParticlesAffector* affector)
{
    const int32_t index = affectors_.indexOf(affector);
    if (index >= 0) {
        removeAffectorAt(uint32_t(index));
    }
}

void VylParticlesPool::removeAffectorAt(uint32_t index)
{
    // removeAt hands back the removed affector, whose reference is then released.
    VylObject::releaseObject(affectors_.removeAt(index));
}

void VylParticlesPool::removeAllAffectors()
{
    while (!affectors_.isEmpty()) {
        removeAffectorAt(affectors_.count() - 1);
    }
}

VylParticlesEmiter* VylParticlesPool::emitterAt(uint32_t index) const
{
    // Null when a listed emitter is gone while its weak block is still in the list.
    return static_cast<VylParticlesEmiter*>(VylWeakRef::target(emitters_.at(index)));
}

void VylParticlesPool::attachEmitter(VylParticlesEmiter* emitter)
{
    // Repeats are found by comparing the live targets, so an emitter is listed at most once.
    for (uint32_t i = 0; i < emitters_.count(); ++i) {
        if (emitterAt(i) == emitter) {
            return;
        }
    }
    VylWeakRef* ref = emitter->weakRef();
    if (ref && emitters_.append(ref)) {
        // The pool holds the weak block, not the emitter, so the emitter can be destroyed while
        // still listed.
        VylWeakRef::hold(ref);
    }
}

void VylParticlesPool::detachEmitter(VylParticlesEmiter* emitter)
{
    for (uint32_t i = 0; i < emitters_.count(); ++i) {
        if (emitterAt(i) == emitter) {
            // Only the first match is removed; attachEmitter keeps the list free of repeats.
            VylWeakRef::drop(emitters_.removeAt(i));
            return;
        }
    }
}

void VylParticlesPool::releaseEmitters()
{
    while (!emitters_.isEmpty()) {
        VylWeakRef::drop(emitters_.removeAt(emitters_.count() - 1));
    }
}

int32_t VylParticlesPool::createLayer(uint32_t slot)
{
    if (slot > 1) {
        return -1;
    }
    VylParticlesLayer* layer = new (std::nothrow) VylParticlesLayer(this);
    if (!layer) {
        return -1;
    }
    // The old layer in the slot is deleted only after the new one exists, so a failed allocation
    // keeps it.
    removeLayer(slot);
    layers_[slot] = layer;
    return 0;
}

void VylParticlesPool::removeLayer(uint32_t slot)
{
    if (slot < 2) {
        delete layers_[slot];
        layers_[slot] = nullptr;
    }
}

void VylParticlesPool::handleMessage(VylObject*, uint16_t message, uint32_t, void* data)
{
    if (message != VylMessageId::Hide || !data) {
        return;
    }
    if (*static_cast<const int8_t*>(data) != 0) {
        // Hiding stops only a running pool; showing starts any pool that is not running.
        if (state_ == StateRunning) {
            stop();
        }
    } else if (state_ != StateRunning) {
        start();
    }
}

int32_t VylParticlesPool::update(VylObject*, double dt)
{
    if (!particles_) {
        return VylUpdateResult::GoOn;
    }
    accumulatedTime_ += dt;
    // Until the interval is reached dt is only summed: at 25 Hz with 16 ms frames the third update
    // steps with s = 0.048.
    if (accumulatedTime_ < double(updateInterval_)) {
        return VylUpdateResult::GoOn;
    }
    const double s = accumulatedTime_;
    // A stopped pool keeps stepping while particles remain so they age out; in other states time
    // passes without stepping and is discarded below.
    const bool steps = state_ == StateRunning || (state_ == StateStopped && liveCount_ > 0);
    if (steps) {
        // s, the whole accumulated time, drives aging, motion and emission amounts; dt, the last
        // frame's time, goes to the emitters' update and lock timers.
        step(s, dt);
    }
    accumulatedTime_ = 0.0;
    return VylUpdateResult::GoOn;
}

void VylParticlesPool::step(double s, double dt)
{
    if (liveCount_ > 0) {
        VylPoint3F force;
        for (uint32_t i = 0; i < affectors_.count(); ++i) {
            // Affectors sum into one force scaled by s, so every live particle gets the same
            // velocity change this step.
            affectors_[i]->addForce(&force);
        }
        const bool pushed = !affectors_.isEmpty();
        if (pushed) {
            force.scale(float(s));
        }
        const float ageStep = float(s);
        for (int32_t i = 0; i < maxParticles_; ++i) {
            VylParticle& particle = particles_[i];
            if (!particle.isAlive()) {
                continue;
            }
            particle.age += ageStep;
            // A particle at or past the life time dies before it is pushed or moved.
            if (particle.age >= lifeTime_) {
                particle.kill();
                --liveCount_;
                continue;
            }
            if (pushed) {
                particle.velocity.add(force);
            }
            VylPoint3F& p = particle.position;
            const VylPoint3F& v = particle.velocity;
            // Positions move by the velocity that already includes this step's push, computed in
            // double and saturated back to float.
            p.set(vylarith::saturateToFloat(double(p.x()) + double(v.x()) * s),
                  vylarith::saturateToFloat(double(p.y()) + double(v.y()) * s),
                  vylarith::saturateToFloat(double(p.z()) + double(v.z()) * s));
        }
    }
    if (state_ == StateRunning) {
        // Emission follows aging, so new particles start at age 0 and are not moved in this step.
        emitAll(s, dt);
    }
}

void VylParticlesPool::emitAll(double s, double dt)
{
    for (uint32_t i = 0; i < emitters_.count(); ++i) {
        VylParticlesEmiter* emitter = emitterAt(i);
        // An emitter whose update does not answer GoOn, or that is disabled, gets no budget this
        // step.
        if (!emitter || emitter->update(this, dt) != VylUpdateResult::GoOn || !emitter->isEnabled()) {
            continue;
        }
        const float rate = emitter->rate() * particlesPerSecond_;
        // Example: rate 1, 10 particles per second, s 0.04 and multiplier 1 add 0.4 per step, so a
        // particle appears every third step.
        emitter->addToAccumulator(vylarith::saturateToFloat(double(rate) * s * double(createMultiplier_)));
        if (emitter->emit(dt) < 0) {
            // A full pool ends the loop, so the emitters after this one get no budget this step.
            break;
        }
    }
}
