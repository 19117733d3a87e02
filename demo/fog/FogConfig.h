#pragma once

#include "core/VylObject.h"
#include "math/VylRange1F.h"

// How thick the fog is at a distance from the camera: the distance range
// maps linearly onto the fog range. One configuration is shared by the fog
// objects of a scene, each holding a reference.
class FogConfig : public VylObject {
public:
    // A maximum below its minimum is raised to the minimum.
    FogConfig(float distanceMin, float distanceMax, float fogMin, float fogMax);

    // Stores both ends as given, without ordering them.
    void setDistanceRange(float min, float max) { distance_.set(min, max); }
    const VylRange1F& distanceRange() const { return distance_; }
    const VylRange1F& fogRange() const { return fog_; }

    // The far fog value at or beyond the far distance; else the distance,
    // clamped into the distance range, mapped onto the fog range.
    float fogFactor(float distance) const;

private:
    VylRange1F distance_;
    VylRange1F fog_;
};
