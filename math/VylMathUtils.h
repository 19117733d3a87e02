#pragma once

#include <cstdint>

#include "math/VylAngles2F.h"
#include "math/VylPoint2F.h"
#include "math/VylPoint3F.h"

// Maths that belongs to no one value type: fast approximations, angle
// normalisation, tolerance and text tests, 2D and 3D line geometry, and
// navigation on a sphere. Degrees convert with 0.017453292519943 and
// 57.29577951308232, rounded to float. On a sphere a position is a
// VylAngles2F (azimuth = longitude, elevation = latitude); bearings are
// degrees from north (rising elevation) toward east (rising azimuth).
namespace VylMathUtils {

constexpr double kRadiansPerDegree = 0.017453292519943;
constexpr double kDegreesPerRadian = 57.29577951308232;

float toRadians(float degrees);
float toDegrees(float radians);

// Approximate atan2 in radians, in double precision.
double fastAtan2(double y, double x);
// Square root approximated from the float's bits.
float fastSqrt(float x);
// Square root by range reduction and three Newton steps; 0 for x <= 0,
// infinity for infinity.
float approxSqrt(float x);

// [0, 360) and [-180, 180); non-finite values come back unchanged.
float normalizeAngle360(float degrees);
float normalizeAngle180(float degrees);
// b - a brought into [-180, 180].
float angleDifference(float a, float b);
// The fractional part plus the integer part's remainder by n (sign of the
// value): 370.5 and 360 give 10.5. n = 0 gives the value unchanged.
float modulo(float value, int32_t n);
bool isNearlyZero(float v);
bool isNearlyEqual(float a, float b);
// acos with its argument held to [-1, 1].
float safeAcos(float v);
// Maps the value from one range to another; an empty source range gives toMin.
float remap(float fromMin, float fromMax, float value, float toMin, float toMax);

// Text tests over bytes: null false, empty true. isInteger takes a sign
// first; isNumber also one decimal point (the locale's first character).
bool isInteger(const char* text);
bool isDigits(const char* text);
bool isNumber(const char* text);

// Twice the signed area of a, b, c: positive counter-clockwise (y up).
float orientation(const VylPoint2F& a, const VylPoint2F& b, const VylPoint2F& c);
// r in the box spanned by p and q, edges included; NaN gives false.
bool isInBox(const VylPoint2F& p, const VylPoint2F& q, const VylPoint2F& r);
bool segmentsIntersect(const VylPoint2F& a, const VylPoint2F& b, const VylPoint2F& c, const VylPoint2F& d);
// Degrees between unit vectors, or between any vectors (normalised copies;
// a zero vector stays zero).
float angleBetweenUnit2D(const VylPoint2F& a, const VylPoint2F& b);
float angleBetween2D(const VylPoint2F& a, const VylPoint2F& b);
// A uniformly distributed point of the triangle, from the shared random sequence.
void randomPointInTriangle(const VylPoint2F& a, const VylPoint2F& b, const VylPoint2F& c, VylPoint2F* out);

// Writes the normalised v rotated about the normalised axis.
void rotateAroundAxis(const VylPoint3F& v, const VylPoint3F& axis, float radians, VylPoint3F* out);
// atan2f(|a x b|, a . b) in radians.
float angleBetweenDirections(const VylPoint3F& a, const VylPoint3F& b);
// The same, negated when a normal is given and (a x b) . normal is below 0.
float signedAngle(const VylPoint3F& a, const VylPoint3F& b, const VylPoint3F* normal);
// M (x, y, z, 1) with 16 doubles in GL column order.
VylPoint3F transformPoint(const double* matrix, const VylPoint3F& point);

// radius (cos el cos az, sin el, -cos el sin az).
void directionFromAngles(const VylAngles2F& angles, VylPoint3F* out, float radius);
void directionFromAngles(const VylAngles2F& angles, VylPoint3F* out);
// Azimuth atan2f(x, z) - 90 and elevation asinf(y / |d|), in degrees.
void anglesFromDirection(const VylPoint3F& direction, VylAngles2F* out);

float greatCircleDistance(const VylAngles2F& a, const VylAngles2F& b, float radius);
float greatCircleDistanceByVectors(const VylAngles2F& a, const VylAngles2F& b, float radius);
// Bearing from a toward b in [0, 360).
float initialBearing(const VylAngles2F& a, const VylAngles2F& b);
float initialBearingByVectors(const VylAngles2F& a, const VylAngles2F& b);
float finalBearing(const VylAngles2F& a, const VylAngles2F& b);
// The point at a fraction of the great-circle path (identical ends give NaN).
void intermediatePoint(const VylAngles2F& a, const VylAngles2F& b, VylAngles2F* out, float fraction);
// The same by turning a's direction in the plane of the two; `tangent` (may
// be null) receives the in-plane perpendicular of a's direction.
void intermediatePointByVectors(const VylAngles2F& a, const VylAngles2F& b, VylAngles2F* out, VylPoint3F* tangent,
                                float fraction);
void midpoint(const VylAngles2F& a, const VylAngles2F& b, VylAngles2F* out);
void midpointByVectors(const VylAngles2F& a, const VylAngles2F& b, VylAngles2F* out);
// The point reached by travelling the distance along the bearing.
void destinationPoint(const VylAngles2F& start, VylAngles2F* out, float distance, float bearing, float radius);
// The same by turning the start direction toward the heading; `heading`
// (may be null) receives the heading vector.
void destinationPointByVectors(const VylAngles2F& start, VylAngles2F* out, VylPoint3F* heading, float distance,
                               float bearing, float radius);
// The 3D direction of a bearing at a position: the vector
// destinationPointByVectors travels along.
VylPoint3F headingVector(const VylAngles2F& position, float bearing);
VylPoint3F headingVectorByVectors(const VylPoint3F& direction, float bearing);
// The crossing of the great circles leaving a and b on the bearings: 0, or
// -1 coincident starts, -2 infinitely many crossings, -3 ambiguous.
int32_t pathIntersection(const VylAngles2F& a, const VylAngles2F& b, VylAngles2F* out, float bearingA,
                         float bearingB);

}  // namespace VylMathUtils
