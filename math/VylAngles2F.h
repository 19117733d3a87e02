/*
 * Declares the VylAngles2F value type. Its inline members change azimuth and elevation component
 * by component, and each pointer overload forwards to its reference form. The out-of-line members
 * handle null pointers, direction conversion and sphere distance.
 */
#pragma once

#include <cstdint>

#include "math/VylPoint3F.h"

// A pair of angles in degrees, azimuth and elevation: a 3D direction
// (cos el cos az, sin el, -cos el sin az), y up, azimuth 0 along +x and 90
// along -z; or a position on a sphere (longitude, latitude). Plain value;
// pointer arguments treat null as "nothing to do".
class VylAngles2F {
public:
    VylAngles2F() = default;
    VylAngles2F(float azimuth, float elevation) : azimuth_(azimuth), elevation_(elevation) {}
    // Explicit, so a pointer never converts silently; a null source leaves both angles at 0.
    explicit VylAngles2F(const VylAngles2F* other);
    VylAngles2F(const VylAngles2F&) = default;
    VylAngles2F& operator=(const VylAngles2F&) = default;

    void setZero() { azimuth_ = 0.0f; elevation_ = 0.0f; }
    void setAzimuth(float azimuth) { azimuth_ = azimuth; }
    void setElevation(float elevation) { elevation_ = elevation; }
    void set(float azimuth, float elevation) { azimuth_ = azimuth; elevation_ = elevation; }
    void assign(const VylAngles2F* other);
    void assign(const VylAngles2F& other) { *this = other; }
    float azimuth() const { return azimuth_; }
    float elevation() const { return elevation_; }
    void copyTo(VylAngles2F* out) const;

    // Elevation 90 gives the direction (cos 90 cos 0, sin 90, -cos 90 sin 0) = (0, 1, 0), straight
    // up along +y.
    void setUp() { set(0.0f, 90.0f); }
    void setDown() { set(0.0f, -90.0f); }
    void setFromDirection(const VylPoint3F* direction);
    VylPoint3F toDirection() const;
    VylPoint3F toDirection(float radius) const;

    void addAzimuth(float v) { azimuth_ += v; }
    void addElevation(float v) { elevation_ += v; }
    void add(float azimuth, float elevation) { azimuth_ += azimuth; elevation_ += elevation; }
    // Adds the same amount to both angles.
    void add(float v) { azimuth_ += v; elevation_ += v; }
    void add(const VylAngles2F* other);
    void add(const VylAngles2F& other) { add(other.azimuth_, other.elevation_); }

    void subtractAzimuth(float v) { azimuth_ -= v; }
    void subtractElevation(float v) { elevation_ -= v; }
    void subtract(float azimuth, float elevation) { azimuth_ -= azimuth; elevation_ -= elevation; }
    void subtract(float v) { azimuth_ -= v; elevation_ -= v; }
    void subtract(const VylAngles2F* other);
    void subtract(const VylAngles2F& other) { subtract(other.azimuth_, other.elevation_); }

    void scaleAzimuth(float v) { azimuth_ *= v; }
    void scaleElevation(float v) { elevation_ *= v; }
    // Multiplies each angle by its own factor.
    void scale(float azimuth, float elevation) { azimuth_ *= azimuth; elevation_ *= elevation; }
    void scale(float v) { azimuth_ *= v; elevation_ *= v; }
    void scale(const VylAngles2F* other);
    void scale(const VylAngles2F& other) { scale(other.azimuth_, other.elevation_); }

    void divideAzimuth(float v) { azimuth_ /= v; }
    void divideElevation(float v) { elevation_ /= v; }
    // No zero check; dividing by 0 follows float rules and gives infinity or NaN.
    void divide(float azimuth, float elevation) { azimuth_ /= azimuth; elevation_ /= elevation; }
    void divide(float v) { azimuth_ /= v; elevation_ /= v; }
    void divide(const VylAngles2F* other);
    void divide(const VylAngles2F& other) { divide(other.azimuth_, other.elevation_); }

    int8_t equals(const VylAngles2F* other) const;
    int8_t equals(const VylAngles2F& other) const { return equals(other.azimuth_, other.elevation_); }
    // Exact comparison with no tolerance, so a NaN angle never compares equal.
    int8_t equals(float azimuth, float elevation) const { return azimuth_ == azimuth && elevation_ == elevation; }
    int8_t isZero() const { return azimuth_ == 0.0f && elevation_ == 0.0f; }

    // Great-circle distance on a sphere of the radius; 0 for a null other.
    float distanceTo(const VylAngles2F* other, float radius) const;
    float distanceTo(float azimuth, float elevation, float radius) const;

private:
    // Both angles start at 0, the +x direction on the horizon.
    float azimuth_ = 0.0f;
    float elevation_ = 0.0f;
};
