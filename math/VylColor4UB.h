#pragma once

#include <cstdint>
#include <string>

#include "math/VylColorComponents.h"

// A red-green-blue-alpha byte colour; default (255, 255, 255, 255). Also the
// reader and writer of the hex colour texts of data files.
class VylColor4UB : public VylColorComponents<uint8_t, true, true> {
public:
    VylColor4UB() = default;
    VylColor4UB(uint8_t r, uint8_t g, uint8_t b, uint8_t a) { set(r, g, b, a); }
    explicit VylColor4UB(const char* hexText) { setHexString(hexText); }
    VylColor4UB(const VylColor4UB&) = default;
    VylColor4UB& operator=(const VylColor4UB&) = default;
    virtual ~VylColor4UB() = default;

    virtual int32_t colorCount() const { return 0; }
    virtual int8_t isByteColor() const { return 1; }
    virtual int8_t isMulti() const { return 0; }

    // A heap copy, or null when memory is exhausted.
    VylColor4UB* clone() const;

    // "#RRGGBB", "RRGGBBAA", "0xRRGGBB"...: eight or more digits after the
    // prefix give alpha too, fewer leave it 255. Null or empty gives opaque
    // black. A field without hex digits, and every field after it, takes 0
    // (alpha 255).
    void setHexString(const char* text);
    // The prefix (null is empty) and "RRGGBBAA" in upper case, cut to 30 characters.
    std::string hexString(const char* prefix) const;
    // 0xRRGGBBAA.
    void setPacked(uint32_t packed);
    int8_t equals(const VylColor4UB* other) const;
};
