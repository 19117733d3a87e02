/*
 * Keeps a layer's key tracks and evaluates them at a particle's age: colour and size are linearly
 * interpolated between neighbouring keys, while texture frames step from key to key. The count and
 * reset calls spread key times over the pool's life time, read through a weak reference that
 * yields 0 once the pool is gone. Colour keys carry components_ floats each, so changing the
 * component count clears them, and removing the only colour key also sets the count to zero. The
 * depth flags are turned into GL depth test and depth write state.
 */
#include "graphics3d/particles/VylParticlesLayer.h"

#include <GL/gl.h>

#include "core/VylWeakRef.h"
#include "graphics3d/particles/VylParticlesPool.h"
#include "math/VylColor4F.h"

namespace {

using FloatSpread = VylParticleKeyTrack<float>::Spread;
using FrameSpread = VylParticleKeyTrack<uint16_t>::Spread;

// The count setters' common steps: 1 for the current count, `failure` when
// the keys cannot be made (none left), else 0.
template <class T>
int32_t setKeyCount(VylParticleKeyTrack<T>& track, uint16_t count, uint32_t width, T fill, float life,
                    typename VylParticleKeyTrack<T>::Spread spread, int32_t failure)
{
    // Asking for the current count changes nothing and keeps the existing values.
    if (count == track.count()) {
        return 1;
    }
    // Either failure clears the track so no keys are left with unspread times; the caller picks
    // the failure code, -3 for texture frames and -1 otherwise.
    if (!track.allocate(count, width, fill) || !track.spreadTimes(life, spread)) {
        track.clear();
        return failure;
    }
    return 0;
}

// yi + (yi+1 - yi) x (a - ti) / (ti+1 - ti) for each of the key's values.
void interpolate(const VylParticleKeyTrack<float>& track, uint32_t width, float age, float* out)
{
    float fraction = 0.0f;
    const uint16_t at = track.locate(age, &fraction);
    const float* from = track.values() + size_t(at) * width;
    // A zero fraction copies the located key as it is, so the key after it is never read.
    if (fraction == 0.0f) {
        for (uint32_t k = 0; k < width; ++k) {
            out[k] = from[k];
        }
        return;
    }
    const float* to = from + width;
    const float t0 = track.times()[at];
    const float t1 = track.times()[at + 1];
    for (uint32_t k = 0; k < width; ++k) {
        // Example: keys at 0 s with value 1 and at 2 s with value 3, at age 0.5, give 1 + (3 - 1)
        // x 0.5 / 2 = 1.5.
        out[k] = from[k] + (to[k] - from[k]) * (age - t0) / (t1 - t0);
    }
}

// Removes the keys later than the time, last first.
template <class T>
void trimAfter(VylParticleKeyTrack<T>& track, uint32_t width, float time)
{
    // For time 1.0 and keys at 0, 1, 1.5 and 2, the keys at 2 and 1.5 go and the one at exactly 1
    // stays, since only later times are removed.
    while (track.count() > 0 && track.times()[track.count() - 1] > time) {
        track.remove(uint16_t(track.count() - 1), width);
    }
}

}  // namespace

void VylParticlesLayer::init(VylParticlesPool* pool)
{
    // A null pool leaves no block, and lifeTime then answers 0.
    pool_ = pool ? VylWeakRef::hold(pool->weakRef()) : nullptr;
    flags_ = FlagDepthTest;
    blending_ = VylBlending::Additive;
    // Depth writes start off because FlagDepthMask is not among the flags set here.
    components_ = 0;
}

void VylParticlesLayer::destroy()
{
    // Drops the hold taken in init and empties all three tracks, leaving no components.
    VylWeakRef::drop(pool_);
    pool_ = nullptr;
    colors_.clear();
    sizes_.clear();
    frames_.clear();
    components_ = 0;
}

void VylParticlesLayer::applyDepthState() const
{
    if (depthTest()) {
        glEnable(GL_DEPTH_TEST);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    // Depth writes follow FlagDepthMask separately from the test, so a layer can test against
    // depth without writing to it.
    glDepthMask(depthMask() ? GL_TRUE : GL_FALSE);
}

float VylParticlesLayer::lifeTime() const
{
    const VylParticlesPool* pool = static_cast<const VylParticlesPool*>(VylWeakRef::target(pool_));
    return pool ? pool->lifeTime() : 0.0f;
}

void VylParticlesLayer::setColorComponents(int8_t count)
{
    if (count == components_ && count != 1 && count != 3 && count != 4) {
        return;
    }
    colors_.clear();
    components_ = count;
}

int32_t VylParticlesLayer::colorKey(uint16_t index, float* out) const
{
    // Each key takes colorWidth floats, so with RGB key 2 starts at value 6; bad input returns -1
    // before anything is read.
    if (index >= colors_.count() || !out || components_ <= 0) {
        return -1;
    }
    const float* values = colors_.values() + size_t(index) * colorWidth();
    for (uint32_t k = 0; k < colorWidth(); ++k) {
        out[k] = values[k];
    }
    return 0;
}

int32_t VylParticlesLayer::setColorKeyCount(uint16_t count)
{
    // New colour keys have 1.0 in every component, opaque white for RGBA.
    return setKeyCount(colors_, count, colorWidth(), 1.0f, lifeTime(), FloatSpread::ToLife, -1);
}

int32_t VylParticlesLayer::resetColorKeyTimes()
{
    return colors_.spreadTimes(lifeTime(), FloatSpread::ToLife) ? 0 : -1;
}

int32_t VylParticlesLayer::addColorKey(float time)
{
    if (components_ <= 0) {
        return -1;
    }
    // Without components there is no key width, so nothing can be added.
    return colors_.add(time, colorWidth(), 1.0f);
}

int32_t VylParticlesLayer::removeColorKey(uint16_t index)
{
    const int32_t result = colors_.remove(index, colorWidth());
    // -2 means the only key was removed; components_ drops to 0 so addColorKey refuses until
    // setColorComponents is called again.
    if (result == -2) {
        components_ = 0;
    }
    return result;
}

void VylParticlesLayer::colorAt(float* out, float age) const
{
    // White is written first so every early return leaves a usable colour; more than four
    // components is refused because values holds four floats.
    VylColor4F::setArray(out, 1.0f, 1.0f, 1.0f, 1.0f);
    if (colors_.count() == 0 || components_ <= 0 || components_ > 4) {
        return;
    }
    float values[4];
    interpolate(colors_, colorWidth(), age, values);
    // fillArray gets the component count and the alpha-only flag to spread the values over the
    // four outputs.
    VylColor4F::fillArray(out, values, components_, isAlphaOnly());
}

int32_t VylParticlesLayer::setSizeKeyCount(uint16_t count)
{
    return setKeyCount(sizes_, count, 1, 1.0f, lifeTime(), FloatSpread::ToLife, -1);
}

int32_t VylParticlesLayer::resetSizeKeyTimes()
{
    return sizes_.spreadTimes(lifeTime(), FloatSpread::ToLife) ? 0 : -1;
}

int32_t VylParticlesLayer::addSizeKey(float time)
{
    return sizes_.add(time, 1, 1.0f);
}

int32_t VylParticlesLayer::removeSizeKey(uint16_t index)
{
    return sizes_.remove(index, 1);
}

float VylParticlesLayer::sizeAt(float age) const
{
    if (sizes_.count() == 0) {
        return 1.0f;
    }
    float size = 1.0f;
    interpolate(sizes_, 1, age, &size);
    return size;
}

int32_t VylParticlesLayer::setTextureKeyCount(uint16_t count)
{
    // Texture keys start at frame 0 with BeforeLife spacing, and a failure here answers -3 instead
    // of -1.
    return setKeyCount<uint16_t>(frames_, count, 1, 0, lifeTime(), FrameSpread::BeforeLife, -3);
}

int32_t VylParticlesLayer::resetTextureKeyTimes()
{
    return frames_.spreadTimes(lifeTime(), FrameSpread::BeforeLife) ? 0 : -1;
}

int32_t VylParticlesLayer::addTextureKey(float time)
{
    return frames_.add(time, 1, 0);
}

int32_t VylParticlesLayer::removeTextureKey(uint16_t index)
{
    return frames_.remove(index, 1);
}

int32_t VylParticlesLayer::textureFrameAt(float age) const
{
    if (frames_.count() == 0) {
        return -1;
    }
    // The stored value is the frame number itself, with no blending between frames.
    return frames_.values()[frames_.step(age)];
}

void VylParticlesLayer::removeKeysAfter(float time)
{
    trimAfter(sizes_, 1, time);
    trimAfter(frames_, 1, time);
    // Colour keys go through removeColorKey so that removing the last one also zeroes the
    // component count.
    while (colors_.count() > 0 && colors_.times()[colors_.count() - 1] > time) {
        removeColorKey(uint16_t(colors_.count() - 1));
    }
}
