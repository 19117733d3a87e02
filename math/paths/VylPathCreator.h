/*
 * Holds a creator's flag byte and a squared minimum distance. The bit helpers change one flag at a
 * time and leave the others as they are.
 */
#pragma once

#include <cstdint>

#include "core/VylObject.h"

// The base of objects that build a path from a stream of points (strokes).
class VylPathCreator : public VylObject {
public:
    static constexpr uint8_t Enabled = 1;
    static constexpr uint8_t StrokeActive = 2;
    static constexpr uint8_t ReuseLastSlot = 4;
    static constexpr uint8_t MinDistance = 8;

    VylPathCreator() = default;
    explicit VylPathCreator(uint8_t flags) : flags_(flags) {}

    int32_t setFlags(uint8_t flags)
    {
        flags_ = flags;
        return 0;
    }
    uint8_t flags() const { return flags_; }

    void enable() { setBit(Enabled, true); }
    void disable() { setBit(Enabled, false); }
    bool isEnabled() const { return flags_ & Enabled; }
    bool isStrokeActive() const { return flags_ & StrokeActive; }
    void setReuseLastSlot() { setBit(ReuseLastSlot, true); }
    void clearReuseLastSlot() { setBit(ReuseLastSlot, false); }
    bool reusesLastSlot() const { return flags_ & ReuseLastSlot; }
    // Set setMinDistance before the filter is switched on.
    void enableMinDistance() { setBit(MinDistance, true); }
    void disableMinDistance() { setBit(MinDistance, false); }
    bool usesMinDistance() const { return flags_ & MinDistance; }

    // Only the square is stored: distance 3 keeps 9, and -3 keeps 9 too.
    void setMinDistance(float distance) { minDistanceSquared_ = distance * distance; }
    float minDistanceSquared() const { return minDistanceSquared_; }

protected:
    void setBit(uint8_t bit, bool on)
    {
        // XOR flips the bit only when it differs from the wanted state, so the call both sets and
        // clears. With flags 5, setBit(4, false) gives 1 and setBit(4, true) leaves 5.
        if (static_cast<bool>(flags_ & bit) != on) {
            flags_ ^= bit;
        }
    }

private:
    uint8_t flags_ = 0;
    float minDistanceSquared_ = 0.0f;
};
