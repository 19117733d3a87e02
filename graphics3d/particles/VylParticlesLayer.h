#pragma once

#include <cstdint>

#include "graphics3d/particles/VylParticleKeyTrack.h"
#include "graphics3d/styles/VylBlending.h"

class VylParticlesPool;
struct VylWeakRef;

// One drawing pass of a particle pool: blending, depth state and three key
// sets that change over a particle's life: colour (grey, RGB, RGBA or alpha
// only), size and texture frame. Owned by its pool; it holds the pool's
// weak-reference block to read the pool's life time.
class VylParticlesLayer {
public:
    enum : uint8_t { FlagDisabled = 1, FlagAlphaOnly = 2, FlagDepthTest = 4, FlagDepthMask = 8 };

    explicit VylParticlesLayer(VylParticlesPool* pool) { init(pool); }
    ~VylParticlesLayer() { destroy(); }
    VylParticlesLayer(const VylParticlesLayer&) = delete;
    VylParticlesLayer& operator=(const VylParticlesLayer&) = delete;

    // Holds the pool's block; depth test on, depth writes off, additive, no keys.
    void init(VylParticlesPool* pool);
    // Drops the hold and every key.
    void destroy();

    uint8_t flags() const { return flags_; }
    bool isDisabled() const { return (flags_ & FlagDisabled) != 0; }
    void setDisabled(bool disabled) { setFlag(FlagDisabled, disabled); }
    bool isAlphaOnly() const { return (flags_ & FlagAlphaOnly) != 0; }
    void setAlphaOnly(bool alphaOnly) { setFlag(FlagAlphaOnly, alphaOnly); }
    bool depthTest() const { return (flags_ & FlagDepthTest) != 0; }
    void setDepthTest(bool on) { setFlag(FlagDepthTest, on); }
    bool depthMask() const { return (flags_ & FlagDepthMask) != 0; }
    void setDepthMask(bool on) { setFlag(FlagDepthMask, on); }
    uint8_t blending() const { return blending_; }
    void setBlending(uint8_t mode) { blending_ = mode; }
    // The GL depth test and depth writes of the layer.
    void applyDepthState() const;

    // The owning pool's life in seconds; 0 once the pool is gone.
    float lifeTime() const;

    // Colour keys: `colorComponents` values each (1 grey or alpha, 3 RGB, 4 RGBA).
    int8_t colorComponents() const { return components_; }
    // Clears the keys and sets the count; the current count again does
    // nothing unless it is 1, 3 or 4.
    void setColorComponents(int8_t count);
    // Copies one key's values: -1 for an index not below the count, a null
    // output or no components; 0.
    int32_t colorKey(uint16_t index, float* out) const;
    uint16_t colorKeyCount() const { return colors_.count(); }
    float* colorValues() const { return colors_.values(); }
    float* colorTimes() const { return colors_.times(); }
    // The count setters: 1 for the current count; else n keys of value 1
    // with times spread over the life (colour and size up to the life,
    // texture keys stopping one step short): 0, or the failure code (-1,
    // -1, -3) with no keys left.
    int32_t setColorKeyCount(uint16_t count);
    // Spreads the times again: -1 (no keys left) without memory, else 0.
    int32_t resetColorKeyTimes();
    // Adds a key of value 1 in time order: 1 when a key has that time, -1
    // without components or memory, 0.
    int32_t addColorKey(float time);
    // -1 bad index; -2 it was the only key (the components become 0 too);
    // -3 without memory (no keys left); 0.
    int32_t removeColorKey(uint16_t index);
    void clearColorKeys() { colors_.clear(); }
    // Four floats: opaque white without keys, else the keys at the age.
    void colorAt(float* out, float age) const;

    uint16_t sizeKeyCount() const { return sizes_.count(); }
    float* sizeValues() const { return sizes_.values(); }
    float* sizeTimes() const { return sizes_.times(); }
    int32_t setSizeKeyCount(uint16_t count);
    int32_t resetSizeKeyTimes();
    int32_t addSizeKey(float time);
    int32_t removeSizeKey(uint16_t index);
    void clearSizeKeys() { sizes_.clear(); }
    // 1.0 without keys; else the keys at the age, interpolated.
    float sizeAt(float age) const;

    uint16_t textureKeyCount() const { return frames_.count(); }
    uint16_t* textureValues() const { return frames_.values(); }
    float* textureTimes() const { return frames_.times(); }
    int32_t setTextureKeyCount(uint16_t count);
    int32_t resetTextureKeyTimes();
    int32_t addTextureKey(float time);
    int32_t removeTextureKey(uint16_t index);
    void clearTextureKeys() { frames_.clear(); }
    // -1 without keys; else the frame of the last key reached (no interpolation).
    int32_t textureFrameAt(float age) const;

    // Removes the keys of all three sets later than the time, last first.
    void removeKeysAfter(float time);

private:
    void setFlag(uint8_t flag, bool on) { flags_ = uint8_t(on ? flags_ | flag : flags_ & ~flag); }
    uint32_t colorWidth() const { return components_ > 0 ? uint32_t(components_) : 0u; }

    VylWeakRef* pool_ = nullptr;
    uint8_t flags_ = FlagDepthTest;
    uint8_t blending_ = VylBlending::Additive;
    int8_t components_ = 0;
    VylParticleKeyTrack<float> colors_;
    VylParticleKeyTrack<float> sizes_;
    VylParticleKeyTrack<uint16_t> frames_;
};
