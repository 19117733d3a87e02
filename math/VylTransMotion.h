#pragma once

#include <cstdint>

#include "math/VylTransProgress.h"

// The moves every transition shares. Derived holds its progress in a
// VylTransProgress named progress_ (and makes this class a friend); each move
// answers the progress's step code, and Derived recomputes its value through
// updateValue when the progress moved. Empty: a transition's first member is
// still at its address.
template <class Derived>
class VylTransMotion {
public:
    VylProgress* progress() const { return self().progress_.get(); }
    float length() const { return self().progress_.length(); }

    int8_t advance(float distance) { return followed(self().progress_.advance(distance)); }
    int8_t advanceByFraction(float fraction) { return followed(self().progress_.advanceByFraction(fraction)); }
    int8_t setPosition(float position) { return followed(self().progress_.setPosition(position)); }
    int8_t setFraction(float fraction) { return followed(self().progress_.setFraction(fraction)); }

private:
    Derived& self() { return static_cast<Derived&>(*this); }
    const Derived& self() const { return static_cast<const Derived&>(*this); }
    int8_t followed(int8_t step)
    {
        if (step > 0) {
            self().updateValue();
        }
        return step;
    }
};
