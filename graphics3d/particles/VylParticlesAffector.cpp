/*
 * The plain affector reports kind Plain and adds no force. The directional one reports Directional
 * and adds its stored constant vector to the running sum; that vector stays zero when built from
 * null.
 */
#include "graphics3d/particles/VylParticlesAffector.h"

int32_t VylParticlesAffector::kind() const
{
    return VylParticlesAffectorKind::Plain;
}

void VylParticlesAffector::addForce(VylPoint3F*) const
{
}

VylParticlesAffectorDirectional::VylParticlesAffectorDirectional(const VylPoint3F* force)
{
    if (force) {
        force_ = *force;
    }
}

int32_t VylParticlesAffectorDirectional::kind() const
{
    return VylParticlesAffectorKind::Directional;
}

void VylParticlesAffectorDirectional::addForce(VylPoint3F* sum) const
{
    // A null sum is ignored.
    if (sum) {
        sum->add(force_);
    }
}
