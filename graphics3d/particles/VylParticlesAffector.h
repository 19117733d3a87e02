#pragma once

#include <cstdint>

#include "core/VylObject.h"
#include "math/VylPoint3F.h"

// What `VylParticlesAffector::kind` answers.
namespace VylParticlesAffectorKind {
constexpr int32_t Plain = 0;
constexpr int32_t Directional = 1;
}

// Pushes the living particles of a pool: each step the pool sums the forces
// of its affectors, in order, and adds the sum times the step time to every
// living particle's velocity.
class VylParticlesAffector : public VylObject {
public:
    VylParticlesAffector() = default;
    ~VylParticlesAffector() override = default;

    virtual int32_t kind() const;
    // Adds this affector's force to the sum; the plain affector adds nothing.
    virtual void addForce(VylPoint3F* sum) const;

    VylParticlesAffector* retain()
    {
        VylObject::retain();
        return this;
    }
};

// A constant force, such as gravity or wind.
class VylParticlesAffectorDirectional : public VylParticlesAffector {
public:
    VylParticlesAffectorDirectional() = default;
    // Null gives a zero force.
    explicit VylParticlesAffectorDirectional(const VylPoint3F* force);
    ~VylParticlesAffectorDirectional() override = default;

    int32_t kind() const override;
    void addForce(VylPoint3F* sum) const override;

    const VylPoint3F& force() const { return force_; }
    void setForce(const VylPoint3F& force) { force_ = force; }

private:
    VylPoint3F force_;
};
