#pragma once

#include <cstdint>

#include "math/VylColor3F.h"
#include "math/VylColor4F.h"
#include "math/VylPoint2F.h"
#include "math/VylPoint3F.h"
#include "math/animators/VylKeyedUpdater.h"

// How each value a key-frame updater delivers is seen as N floats.
namespace vylkeyvalue {

inline void toFloats(float v, float* out)
{
    out[0] = v;
}
inline void fromFloats(float& v, const float* in)
{
    v = in[0];
}
inline void toFloats(const VylPoint2F& p, float* out)
{
    out[0] = p.x();
    out[1] = p.y();
}
inline void fromFloats(VylPoint2F& p, const float* in)
{
    p.set(in[0], in[1]);
}
inline void toFloats(const VylPoint3F& p, float* out)
{
    out[0] = p.x();
    out[1] = p.y();
    out[2] = p.z();
}
inline void fromFloats(VylPoint3F& p, const float* in)
{
    p.set(in[0], in[1], in[2]);
}
inline void toFloats(const VylColor3F& c, float* out)
{
    for (int i = 0; i < 3; ++i) {
        out[i] = c.component(i);
    }
}
inline void toFloats(const VylColor4F& c, float* out)
{
    for (int i = 0; i < 4; ++i) {
        out[i] = c.component(i);
    }
}
inline void fromFloats(VylColor3F& c, const float* in)
{
    c.setFromArray(in, 3);
}
inline void fromFloats(VylColor4F& c, const float* in)
{
    c.setFromArray(in, 4);
}

}  // namespace vylkeyvalue

// A key-frame updater whose value is N floats: each key holds the value
// (and, for Bezier keys, its incoming and outgoing controls), and a key of
// another type or with too few values delivers nothing or zeros (the base's
// checked reads).
template <class Value, uint16_t N>
class VylFloatKeyUpdater : public VylKeyedUpdater<VylFloatKeyUpdater<Value, N>> {
public:
    int8_t advance(float dt) override
    {
        VylFrameAnimController* controller = this->controller();
        if (!controller) {
            return idleAnswer_;
        }
        float values[N];
        vylkeyvalue::toFloats(value_, values);
        const int8_t step = this->evaluateFloatKeys(controller->advance(dt), values, N, exactOnFirstTick_);
        vylkeyvalue::fromFloats(value_, values);
        return step;
    }
    void* value() override { return &value_; }

    // The value back to its start.
    void clearValue() { value_ = start_; }

protected:
    // `exactOnFirstTick`: the first tick delivers the key itself rather than
    // interpolating; `idleAnswer`: what advance answers without a controller.
    VylFloatKeyUpdater(uint16_t propertyId, uint32_t tag, const Value& start, bool exactOnFirstTick, int8_t idleAnswer)
        : VylKeyedUpdater<VylFloatKeyUpdater<Value, N>>(propertyId, tag), value_(start), start_(start),
          exactOnFirstTick_(exactOnFirstTick), idleAnswer_(idleAnswer)
    {
    }

private:
    friend class VylKeyedUpdater<VylFloatKeyUpdater<Value, N>>;

    bool takeKey(const VylFrameAnimKey* key)
    {
        float values[N];
        if (!this->readKeyFloats(key, 0, N, values)) {
            return false;
        }
        vylkeyvalue::fromFloats(value_, values);
        return true;
    }

    Value value_;
    const Value start_;
    const bool exactOnFirstTick_;
    const int8_t idleAnswer_;
};
