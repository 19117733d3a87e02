#pragma once

#include <cstdint>

#include "core/VylObject.h"

class VylColor3F;
class VylColor4F;
class VylPoint3F;

// A light of the software lighting: lit 3D objects multiply their vertex
// colours by what the first light of their lighting manager gives. The base
// holds a kind bit and a changed bit; the setters of a real kind set the
// changed bit and the manager's update clears it once per frame.
class VylLight : public VylObject {
public:
    enum : uint8_t { FlagDirectional = 0x1, FlagChanged = 0x2 };

    VylLight() = default;

    // Clears the changed bit; answers 1.
    int32_t update(VylObject* owner, double dt) override;

    virtual const VylPoint3F* direction() const { return nullptr; }
    virtual void setDirection(const VylPoint3F*) {}
    virtual void setDirectionValue(const VylPoint3F&) {}
    virtual const VylColor3F* color() const { return nullptr; }
    virtual void setColor(const VylColor3F*) {}
    virtual void setColorFrom4F(const VylColor4F&) {}
    virtual void setIntensity(float) {}
    virtual float intensity() const { return 0.0f; }

    uint8_t flags() const { return flags_; }
    bool hasAllFlags(uint8_t mask) const { return (flags_ & mask) == mask; }
    bool hasAnyFlag(uint8_t mask) const { return (flags_ & mask) != 0; }
    void setChanged() { flags_ = uint8_t(flags_ | FlagChanged); }
    void clearChanged() { flags_ = uint8_t(flags_ & ~FlagChanged); }
    void clearFlags() { flags_ = 0; }
    VylLight* retain() { VylObject::retain(); return this; }

protected:
    void addFlags(uint8_t mask) { flags_ = uint8_t(flags_ | mask); }

private:
    uint8_t flags_ = 0;
};
