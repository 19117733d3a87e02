/*
 * Holds the shared part of the key-frame updaters. Each constructor makes a progress-tracking
 * controller, pause and rewind are passed to it, and setting an animation applies the first key of
 * the range. Float subclasses pass the controller's step code to evaluateFloatKeys. It reads the
 * current and next keys into four-element buffers and blends them by the current key's
 * interpolation.
 */
#include "core/keyframes/VylFrameAnimUpdater.h"

#include <cmath>
#include <new>

#include "core/VylHeld.h"
#include "math/paths/VylBezier.h"

namespace {

constexpr uint16_t kMaxComponents = 4;

}  // namespace

VylFrameAnimUpdater::VylFrameAnimUpdater()
{
    createController();
}

VylFrameAnimUpdater::VylFrameAnimUpdater(uint16_t propertyId) : VylUpdater(propertyId)
{
    createController();
}

VylFrameAnimUpdater::VylFrameAnimUpdater(uint16_t propertyId, uint32_t tag) : VylUpdater(propertyId, tag)
{
    createController();
}

VylFrameAnimUpdater::~VylFrameAnimUpdater()
{
    VylObject::releaseObject(controller_);
}

int8_t VylFrameAnimUpdater::advance(float)
{
    return VylStep::Running;
}

void VylFrameAnimUpdater::rewind()
{
    if (controller_) {
        controller_->moveToStart();
    }
}

void VylFrameAnimUpdater::setPaused(bool paused)
{
    if (!controller_) {
        return;
    }
    if (paused) {
        controller_->stop();
    } else {
        controller_->play();
    }
}

bool VylFrameAnimUpdater::isPaused() const
{
    return controller_ && controller_->isStopped();
}

void VylFrameAnimUpdater::applyKey(uint32_t) {}

int32_t VylFrameAnimUpdater::setController(VylFrameAnimController* controller)
{
    return VylHeld::replace(controller_, controller) ? 0 : 1;
}

int32_t VylFrameAnimUpdater::createController()
{
    VylRef<VylFrameAnimController> controller(new (std::nothrow) VylFrameAnimController());
    if (controller) {
        controller->enableProgress();
    }
    // The pointer is handed over even when null, so a failed allocation releases any old
    // controller and leaves none.
    setController(controller.get());
    return controller ? 0 : -1;
}

void VylFrameAnimUpdater::setFrameAnim(VylFrameAnim* animation)
{
    // A controller is made only for a real animation, so clearing with null on an updater without
    // one does nothing.
    if (!controller_ && animation) {
        createController();
    }
    if (!controller_) {
        return;
    }
    controller_->setFrameAnim(animation);
    uint32_t first = controller_->firstKeyIndex();
    applyKey(first);
    // The duration comes from the range's first key; without an animation the controller answers
    // 0.
    setDuration(controller_->durationAt(first));
}

VylFrameAnim* VylFrameAnimUpdater::frameAnim() const
{
    return controller_ ? controller_->frameAnim() : nullptr;
}

bool VylFrameAnimUpdater::readKeyFloats(const VylFrameAnimKey* key, uint16_t first, uint16_t n, float* out)
{
    if (!key || !key->floatArray() || !out) {
        return false;
    }
    for (uint32_t j = 0; j < n; ++j) {
        // The index is summed in 32 bits so that first plus j cannot wrap. For example, with first
        // 4, n 4 and a 6-element key, out gets elements 4 and 5, then two zeros.
        uint32_t index = first + j;
        out[j] = index < key->count() ? key->floatAt(static_cast<uint16_t>(index)) : 0.0f;
    }
    return true;
}

namespace {

// A control point is used only when the key holds all its components;
// otherwise the curve takes the segment's end point instead.
const float* controlPoint(const VylFrameAnimKey* key, uint32_t first, uint16_t n)
{
    if (!key || !key->floatArray() || first + n > key->count()) {
        return nullptr;
    }
    return key->floatArray() + first;
}

}  // namespace

int8_t VylFrameAnimUpdater::evaluateFloatKeys(int8_t step, float* value, uint16_t n, bool exactOnFirstTick) const
{
    if (step <= VylStep::None) {
        return step;
    }
    if (!controller_ || !value) {
        return VylStep::None;
    }
    // The count is capped because the start and end buffers below hold four elements.
    if (n > kMaxComponents) {
        n = kMaxComponents;
    }
    const VylFrameAnimKey* current = controller_->currentKey();
    if (step == VylStep::Finished || (step == VylStep::FirstTick && exactOnFirstTick)) {
        bool read = readKeyFloats(current, 0, n, value);
        // Finished is answered even when the key holds no floats, so the updater still ends with
        // value unchanged.
        return (read || step == VylStep::Finished) ? step : VylStep::None;
    }
    float start[kMaxComponents];
    if (!readKeyFloats(current, 0, n, start)) {
        return VylStep::None;
    }
    const VylFrameAnimKey* next = controller_->nextKey();
    float end[kMaxComponents];
    // A next key without floats makes end equal to start, so linear blending holds the current
    // values.
    if (!readKeyFloats(next, 0, n, end)) {
        for (uint16_t j = 0; j < n; ++j) {
            end[j] = start[j];
        }
    }
    switch (current->interpolation()) {
    case VylInterpolation::Step:
        if (step == VylStep::Running) {
            return VylStep::None;
        }
        for (uint16_t j = 0; j < n; ++j) {
            value[j] = start[j];
        }
        return step;
    case VylInterpolation::Linear: {
        float duration = current->duration();
        // A zero or negative duration gives t 0. Example: start 10, end 20, and 0.25 s into a 1 s
        // key gives t 0.25, so fma yields 12.5.
        float t = duration > 0.0f ? controller_->keyTime() / duration : 0.0f;
        for (uint16_t j = 0; j < n; ++j) {
            value[j] = std::fma(end[j] - start[j], t, start[j]);
        }
        return step;
    }
    case VylInterpolation::Bezier: {
        float t = controller_->progress();
        // Progress reads -1 when untracked, so t then falls back to the time in the key over its
        // duration.
        if (t < 0.0f) {
            float duration = current->duration();
            t = duration > 0.0f ? controller_->keyTime() / duration : 0.0f;
        }
        // The current key's outgoing control starts at element 2n and the next key's incoming
        // control at element n. With n 2 these are elements 4-5 and 2-3.
        VylBezier::evaluate(n, start, controlPoint(current, 2u * n, n), controlPoint(next, n, n), end, t, value);
        return step;
    }
    default:
        // An unknown interpolation mode writes nothing but still answers the step.
        return step;
    }
}
