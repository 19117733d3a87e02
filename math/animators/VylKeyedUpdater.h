#pragma once

#include <cstdint>

#include "core/keyframes/VylFrameAnimUpdater.h"

// What every value key-frame updater does with a whole key: Derived's
// takeKey (key) sets the value from it and answers false when the key holds
// nothing for this value, which is then left as it was.
template <class Derived>
class VylKeyedUpdater : public VylFrameAnimUpdater {
public:
    // The controller back to its first key, whose value is delivered at once.
    void rewind() override
    {
        VylFrameAnimUpdater::rewind();
        if (controller() && self().takeKey(controller()->currentKey())) {
            applyValue();
        }
    }
    void applyKey(uint32_t keyIndex) override
    {
        if (controller()) {
            self().takeKey(controller()->keyAt(keyIndex));
        }
    }

protected:
    using VylFrameAnimUpdater::VylFrameAnimUpdater;

private:
    Derived& self() { return static_cast<Derived&>(*this); }
};
