#pragma once

#include "math/VylPoint3F.h"

// One particle record of a pool. Records never move: a dead record (age
// below 0) is reused in place by the pool's round-robin search.
class VylParticle {
public:
    VylParticle() = default;

    bool isAlive() const { return age >= 0.0f; }
    void kill() { age = -1.0f; }
    void resetAge() { age = 0.0f; }
    void reset()
    {
        age = -1.0f;
        position.setZero();
        velocity.setZero();
    }
    void copyFrom(const VylParticle* other)
    {
        if (other) {
            *this = *other;
        }
    }

    // Seconds since birth; below 0 the record is free.
    float age = -1.0f;
    VylPoint3F position;
    VylPoint3F velocity;
};
