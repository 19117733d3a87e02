#pragma once

#include <cstdint>

#include "core/VylObject.h"

// The base of objects that draw a path; the flags mean what the subclass says.
class VylPathRenderer : public VylObject {
public:
    VylPathRenderer() = default;

    virtual int32_t numDimensions() const { return 0; }
    virtual int32_t pathType() const { return 0; }
    // True when every bit of the mask is set.
    virtual bool hasFlags(uint8_t mask) const { return (flags_ & mask) == mask; }
    virtual void setFlags(uint8_t mask) { flags_ |= mask; }
    virtual void clearFlags(uint8_t mask) { flags_ &= static_cast<uint8_t>(~mask); }

    void resetFlags() { flags_ = 0; }
    uint8_t flags() const { return flags_; }

protected:
    uint8_t flags_ = 0;
};
