#pragma once

#include <cstdint>

#include "core/keyframes/VylFrameAnimKey.h"
#include "math/animators/VylKeyedUpdater.h"

// A key-frame updater whose value is the first integer or byte of the
// current key. Such animations always step: the targets hear a new value on
// the first tick and when the key changes, never in between. A key of another
// type or without values delivers nothing.
template <class T>
class VylIntKeyUpdater : public VylKeyedUpdater<VylIntKeyUpdater<T>> {
public:
    explicit VylIntKeyUpdater(uint16_t propertyId = 0) : VylKeyedUpdater<VylIntKeyUpdater<T>>(propertyId) {}

    int8_t advance(float dt) override
    {
        VylFrameAnimController* controller = this->controller();
        if (!controller) {
            return VylStep::None;
        }
        const int8_t step = this->stepKeyChanged(controller->advance(dt));
        if (step <= VylStep::None || takeKey(controller->currentKey())) {
            return step;
        }
        // The updater must still end with its animation.
        return step == VylStep::Finished ? step : VylStep::None;
    }
    void* value() override { return &value_; }

    void clearValue() { value_ = 0; }

private:
    friend class VylKeyedUpdater<VylIntKeyUpdater<T>>;

    static bool holdsValue(const VylFrameAnimKey* key);
    static T firstOf(const VylFrameAnimKey* key);

    bool takeKey(const VylFrameAnimKey* key)
    {
        if (!key || key->count() == 0 || !holdsValue(key)) {
            return false;
        }
        value_ = firstOf(key);
        return true;
    }

    T value_ = 0;
};

template <>
inline bool VylIntKeyUpdater<int32_t>::holdsValue(const VylFrameAnimKey* key)
{
    return key->typeCode() == VylFrameAnimKeyType::Int32;
}
template <>
inline int32_t VylIntKeyUpdater<int32_t>::firstOf(const VylFrameAnimKey* key)
{
    return key->firstInt();
}
template <>
inline bool VylIntKeyUpdater<uint8_t>::holdsValue(const VylFrameAnimKey* key)
{
    return key->typeCode() == VylFrameAnimKeyType::Uint8;
}
template <>
inline uint8_t VylIntKeyUpdater<uint8_t>::firstOf(const VylFrameAnimKey* key)
{
    return key->firstByte();
}

// A signed 32-bit value; property id 0 unless given.
class VylPoint1IFrameAnimUpdater : public VylIntKeyUpdater<int32_t> {
public:
    using VylIntKeyUpdater::VylIntKeyUpdater;
};

// An unsigned byte; property id 0 unless given.
class VylPoint1UBFrameAnimUpdater : public VylIntKeyUpdater<uint8_t> {
public:
    using VylIntKeyUpdater::VylIntKeyUpdater;
};
