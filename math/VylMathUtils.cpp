/*
 * Implements the VylMathUtils free functions: angle and square-root helpers, text tests, 2D
 * segment geometry, 3D rotation and direction conversion, and navigation between positions on a
 * sphere. Most spherical operations come in two forms. One uses latitude/longitude trigonometry.
 * The ByVectors one turns positions into unit directions with directionFromAngles, works with
 * cross and dot products, and converts back with anglesFromDirection. The anonymous helpers share
 * the degree conversions and the haversine term among the trigonometric forms. No function keeps
 * state; randomPointInTriangle draws from VylRandomizer and isNumber reads the current C locale.
 */
#include "math/VylMathUtils.h"

#include <algorithm>
#include <bit>
#include <clocale>
#include <cmath>

#include "math/VylRandomizer.h"

namespace VylMathUtils {

namespace {

// Pi/4, 3pi/4 and 2pi in double for fastAtan2 and pathIntersection; pi in float for safeAcos.
constexpr double kQuarterPi = 0.7853981633974483;
constexpr double kThreeQuarterPi = 2.356194490192345;
constexpr double kTwoPi = 6.283185307179586;
constexpr float kPi = 3.1415927f;

// Holds dot products and sine ratios to [-1, 1] so that rounding just past 1 cannot make acos or
// asin return NaN.
double clampUnit(double v)
{
    return v < -1.0 ? -1.0 : v > 1.0 ? 1.0 : v;
}

float clampUnit(float v)
{
    return v < -1.0f ? -1.0f : v > 1.0f ? 1.0f : v;
}

// Rounds through toRadians to float first, so the double forms see the same degree conversion as
// the float ones.
double radians(float degrees)
{
    return static_cast<double>(toRadians(degrees));
}

float degrees(double radians)
{
    return static_cast<float>(radians * kDegreesPerRadian);
}

VylPoint3F cross(const VylPoint3F& a, const VylPoint3F& b)
{
    VylPoint3F out;
    out.cross(a, b);
    return out;
}

// A unit copy; a zero vector stays zero.
VylPoint3F unit(VylPoint3F v)
{
    v.normalize();
    return v;
}

VylPoint3F directionOf(const VylAngles2F& angles)
{
    VylPoint3F direction;
    directionFromAngles(angles, &direction);
    return direction;
}

// The haversine term of two positions.
double haversine(double phi1, double phi2, double deltaPhi, double deltaLambda)
{
    // The sum is held to [0, 1] because rounding can push it just above 1, which would make sqrt(1
    // - h) NaN in the callers.
    double a = std::sin(deltaPhi / 2.0);
    double b = std::sin(deltaLambda / 2.0);
    return std::clamp(a * a + std::cos(phi1) * std::cos(phi2) * b * b, 0.0, 1.0);
}

void setLongitudeLatitude(VylAngles2F* out, double longitude, double latitude)
{
    // Adding 540 before fmod keeps the dividend positive for longitudes above -540 degrees, and
    // subtracting 180 gives [-180, 180): 190 degrees becomes 730 mod 360 = 10, then -170.
    out->set(std::fmod(degrees(longitude) + 540.0f, 360.0f) - 180.0f, degrees(latitude));
}

// Degrees from the north, in the plane tangent at the direction p, of the
// east-north frame: e = up x p, n = p x e.
VylPoint3F headingFrom(const VylPoint3F& p, float bearing)
{
    // At (0,0) p = (1,0,0) gives east = (0,0,-1) and north = (0,1,0), which matches rising azimuth
    // and rising elevation in directionFromAngles.
    VylPoint3F east = unit(cross(VylPoint3F(0.0f, 1.0f, 0.0f), p));
    VylPoint3F north = unit(cross(p, east));
    float theta = toRadians(bearing);
    return east * std::sin(theta) + north * std::cos(theta);
}

}  // namespace

float toRadians(float degrees)
{
    // Multiplies in double and rounds once to float.
    return static_cast<float>(static_cast<double>(degrees) * kRadiansPerDegree);
}

float toDegrees(float radians)
{
    return static_cast<float>(static_cast<double>(radians) * kDegreesPerRadian);
}

double fastAtan2(double y, double x)
{
    double a = std::fabs(y);
    double angle;
    // A first-order fit in the ratio r = (x - |y|)/(x + |y|): y = 1, x = 1 gives r = 0 and exactly
    // pi/4, and y = 0, x = 1 gives r = 1 and 0. The sign of y is applied at the end.
    if (x >= 0.0) {
        angle = kQuarterPi - kQuarterPi * ((x - a) / (x + a));
    } else {
        angle = kThreeQuarterPi - kQuarterPi * ((x + a) / (a - x));
    }
    return y < 0.0 ? -angle : angle;
}

float fastSqrt(float x)
{
    // Subtracting one exponent unit, halving and adding 2^29 halves the exponent; for x = 4.0f the
    // bits 2^30 + 2^23 become 2^30, which is 2.0f.
    int64_t bits = std::bit_cast<int32_t>(x);
    bits = ((bits - (int64_t{1} << 23)) >> 1) + (int64_t{1} << 29);
    return std::bit_cast<float>(static_cast<uint32_t>(bits));
}

float approxSqrt(float x)
{
    if (!(x > 0.0f)) {
        return 0.0f;
    }
    if (std::isinf(x)) {
        return x;
    }
    double value = x;
    double scale = 1.0;
    // Each step by 100 moves the value by two decades and the scale by one, keeping the root's
    // scale exact up to float rounding of 0.1f and 0.01f. Example: 0.25 becomes 25 with scale 0.1.
    while (value < 1.0) {
        value *= static_cast<double>(100.0f);
        scale *= static_cast<double>(0.1f);
    }
    while (value > 100.0) {
        value *= static_cast<double>(0.01f);
        scale *= static_cast<double>(10.0f);
    }
    // A reduced value of exactly 1 has root 1, so only the scale remains.
    if (value == 1.0) {
        return static_cast<float>(scale);
    }
    // The starting guess depends on whether the reduced value lies in [1, 10] or (10, 100]. For
    // 25, guess 5.51 goes to 5.0236, then 5.00005, then about 5, so 0.25 gives 0.5.
    float guess = value <= 10.0 ? 1.741f : 5.51f;
    for (int step = 0; step < 3; ++step) {
        guess = static_cast<float>((value / guess + guess) * 0.5);
    }
    return static_cast<float>(guess * scale);
}

float normalizeAngle360(float degrees)
{
    if (!std::isfinite(degrees)) {
        return degrees;
    }
    float angle = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its dividend, so negative remainders are moved up by 360.
    if (angle < 0.0f) {
        angle += 360.0f;
    }
    // A tiny negative remainder plus 360 can round to exactly 360.0f, which this step turns into
    // 0.
    if (angle >= 360.0f) {
        angle -= 360.0f;
    }
    return angle;
}

// Not through normalizeAngle360: a small negative angle would come back
// from 360 rounded (-0.3 as -0.300003), and one in range must not change.
float normalizeAngle180(float degrees)
{
    if (!std::isfinite(degrees)) {
        return degrees;
    }
    float angle = std::fmod(degrees, 360.0f);
    // fmod leaves (-360, 360); the two shifts give [-180, 180): 190 becomes -170, -190 becomes
    // 170, and -180 stays.
    if (angle < -180.0f) {
        angle += 360.0f;
    }
    if (angle >= 180.0f) {
        angle -= 360.0f;
    }
    return angle;
}

float angleDifference(float a, float b)
{
    float difference = b - a;
    if (!std::isfinite(difference)) {
        return difference;
    }
    difference = std::fmod(difference, 360.0f);
    // Exactly +180 and -180 are left alone, so the result lies in [-180, 180]. Example: a = 350, b
    // = 10 gives -340, then 20.
    if (difference > 180.0f) {
        difference -= 360.0f;
    } else if (difference < -180.0f) {
        difference += 360.0f;
    }
    return difference;
}

float modulo(float value, int32_t n)
{
    if (n == 0 || !std::isfinite(value)) {
        return value;
    }
    // Splitting off the fraction applies fmod to the whole part only. -370.5 with n = 360 gives
    // -0.5 + -10 = -10.5.
    double whole = std::trunc(static_cast<double>(value));
    double fraction = static_cast<double>(value) - whole;
    return static_cast<float>(fraction + std::fmod(whole, static_cast<double>(n)));
}

bool isNearlyZero(float v)
{
    // Bounds are strict here and absolute, not scaled by magnitude; isNearlyEqual accepts a
    // difference of exactly 1e-8.
    return v > -1e-8f && v < 1e-8f;
}

bool isNearlyEqual(float a, float b)
{
    return std::fabs(b - a) <= 1e-8f;
}

float safeAcos(float v)
{
    if (v <= -1.0f) {
        return kPi;
    }
    if (v >= 1.0f) {
        return 0.0f;
    }
    return std::acos(v);
}

float remap(float fromMin, float fromMax, float value, float toMin, float toMax)
{
    // An empty source range would divide by zero. Otherwise it is linear and extrapolates outside
    // the range: remap(0, 10, 5, 100, 200) gives 150.
    if (fromMax == fromMin) {
        return toMin;
    }
    return toMin + (toMax - toMin) * (value - fromMin) / (fromMax - fromMin);
}

bool isInteger(const char* text)
{
    if (!text) {
        return false;
    }
    for (const char* c = text; *c; ++c) {
        // A sign counts only as the first character, so "12-3" fails while "+" alone passes.
        bool sign = c == text && (*c == '+' || *c == '-');
        if (!sign && !(*c >= '0' && *c <= '9')) {
            return false;
        }
    }
    return true;
}

bool isDigits(const char* text)
{
    if (!text) {
        return false;
    }
    for (const char* c = text; *c; ++c) {
        if (!(*c >= '0' && *c <= '9')) {
            return false;
        }
    }
    return true;
}

bool isNumber(const char* text)
{
    if (!text) {
        return false;
    }
    const struct lconv* locale = localeconv();
    // Uses the first character of the locale's decimal point, with '.' when the locale gives none.
    char point = locale && locale->decimal_point && locale->decimal_point[0] ? locale->decimal_point[0] : '.';
    bool seenPoint = false;
    for (const char* c = text; *c; ++c) {
        if (c == text && (*c == '+' || *c == '-')) {
            continue;
        }
        // A second point falls through to the digit test and fails, so "1.2.3" is rejected while
        // "-1.5" and "." pass.
        if (*c == point && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (!(*c >= '0' && *c <= '9')) {
            return false;
        }
    }
    return true;
}

float orientation(const VylPoint2F& a, const VylPoint2F& b, const VylPoint2F& c)
{
    // The 3x3 determinant expanded. a(0,0), b(1,0), c(0,1) gives 1, positive for this
    // counter-clockwise turn, and collinear points give 0.
    return a.x() * b.y() + b.x() * c.y() + c.x() * a.y() - b.x() * a.y() - a.x() * c.y() - b.y() * c.x();
}

bool isInBox(const VylPoint2F& p, const VylPoint2F& q, const VylPoint2F& r)
{
    // fmin and fmax drop a NaN argument in favour of the other, so NaNs are rejected before the
    // box test.
    for (float v : {p.x(), p.y(), q.x(), q.y(), r.x(), r.y()}) {
        if (std::isnan(v)) {
            return false;
        }
    }
    return r.x() >= std::fmin(p.x(), q.x()) && r.x() <= std::fmax(p.x(), q.x()) && r.y() >= std::fmin(p.y(), q.y()) &&
           r.y() <= std::fmax(p.y(), q.y());
}

bool segmentsIntersect(const VylPoint2F& a, const VylPoint2F& b, const VylPoint2F& c, const VylPoint2F& d)
{
    float o1 = orientation(a, b, c);
    float o2 = orientation(a, b, d);
    float o3 = orientation(c, d, a);
    float o4 = orientation(c, d, b);
    // A proper crossing: each segment's ends lie strictly on opposite sides of the other's line.
    if (o1 * o2 < 0.0f && o3 * o4 < 0.0f) {
        return true;
    }
    // Otherwise only collinear or touching cases remain. For a(0,0)-b(2,0) and c(2,0)-d(2,1), o1
    // is 0 and c lies in the box of a and b, so the segments meet.
    return (o1 == 0.0f && isInBox(a, b, c)) || (o2 == 0.0f && isInBox(a, b, d)) || (o3 == 0.0f && isInBox(c, d, a)) ||
           (o4 == 0.0f && isInBox(c, d, b));
}

float angleBetweenUnit2D(const VylPoint2F& a, const VylPoint2F& b)
{
    // Unit inputs are required; the clamp only absorbs rounding in the dot product.
    return toDegrees(std::acos(clampUnit(a.dot(b))));
}

float angleBetween2D(const VylPoint2F& a, const VylPoint2F& b)
{
    VylPoint2F u = a;
    VylPoint2F v = b;
    u.normalize();
    v.normalize();
    return angleBetweenUnit2D(u, v);
}

void randomPointInTriangle(const VylPoint2F& a, const VylPoint2F& b, const VylPoint2F& c, VylPoint2F* out)
{
    if (!out) {
        return;
    }
    float u = VylRandomizer::random();
    float v = VylRandomizer::random();
    // Points with u + v > 1 lie outside the triangle in the unit square. Reflecting them through
    // (0.5, 0.5) maps that half onto the other and keeps the distribution uniform. u = 0.7, v =
    // 0.6 becomes 0.3, 0.4 with w = 0.3.
    if (u + v > 1.0f) {
        u = 1.0f - u;
        v = 1.0f - v;
    }
    float w = 1.0f - u - v;
    out->set(u * a.x() + v * b.x() + w * c.x(), u * a.y() + v * b.y() + w * c.y());
}

void rotateAroundAxis(const VylPoint3F& v, const VylPoint3F& axis, float radians, VylPoint3F* out)
{
    if (!out) {
        return;
    }
    VylPoint3F p = unit(v);
    VylPoint3F k = unit(axis);
    // Rotation matrix about unit k applied to unit p, so the output has unit length whatever v's
    // length. About z by pi/2, (1,0,0) goes to (0,1,0).
    float c = std::cos(radians);
    float s = std::sin(radians);
    float t = 1.0f - c;
    float x = k.x(), y = k.y(), z = k.z();
    out->set((c + t * x * x) * p.x() + (t * x * y - s * z) * p.y() + (t * x * z + s * y) * p.z(),
             (t * x * y + s * z) * p.x() + (c + t * y * y) * p.y() + (t * y * z - s * x) * p.z(),
             (t * x * z - s * y) * p.x() + (t * y * z + s * x) * p.y() + (c + t * z * z) * p.z());
}

float angleBetweenDirections(const VylPoint3F& a, const VylPoint3F& b)
{
    // Both terms scale by |a||b|, so neither input needs normalising, and atan2 stays accurate
    // near 0 and pi, where acos of the dot would not. The result lies in [0, pi].
    return std::atan2(cross(a, b).length(), a.dot(b));
}

float signedAngle(const VylPoint3F& a, const VylPoint3F& b, const VylPoint3F* normal)
{
    float angle = angleBetweenDirections(a, b);
    // Written as a negated >= test, so a NaN projection also gives the negative angle.
    if (normal && !(cross(a, b).dot(*normal) >= 0.0f)) {
        return -angle;
    }
    return angle;
}

VylPoint3F transformPoint(const double* m, const VylPoint3F& point)
{
    if (!m) {
        return point;
    }
    double x = point.x(), y = point.y(), z = point.z();
    // Translation comes from elements 12 to 14. The fourth row is not used, so no perspective
    // divide occurs.
    return VylPoint3F(static_cast<float>(m[0] * x + m[4] * y + m[8] * z + m[12]),
                      static_cast<float>(m[1] * x + m[5] * y + m[9] * z + m[13]),
                      static_cast<float>(m[2] * x + m[6] * y + m[10] * z + m[14]));
}

void directionFromAngles(const VylAngles2F& angles, VylPoint3F* out, float radius)
{
    if (!out) {
        return;
    }
    float azimuth = toRadians(angles.azimuth());
    float elevation = toRadians(angles.elevation());
    float planar = std::cos(elevation);
    // Azimuth 0 and elevation 0 give (r,0,0), azimuth 90 gives (0,0,-r), and elevation 90 gives
    // (0,r,0).
    out->set(radius * planar * std::cos(azimuth), radius * std::sin(elevation), -radius * planar * std::sin(azimuth));
}

void directionFromAngles(const VylAngles2F& angles, VylPoint3F* out)
{
    directionFromAngles(angles, out, 1.0f);
}

void anglesFromDirection(const VylPoint3F& direction, VylAngles2F* out)
{
    if (!out) {
        return;
    }
    // Inverts directionFromAngles: (1,0,0) gives atan2(1,0) = 90, minus 90 = 0. The azimuth is not
    // wrapped and lies in [-270, 90].
    float azimuth = toDegrees(std::atan2(direction.x(), direction.z())) - 90.0f;
    float elevation = toDegrees(std::asin(clampUnit(direction.y() / direction.length())));
    out->set(azimuth, elevation);
}

float greatCircleDistance(const VylAngles2F& a, const VylAngles2F& b, float radius)
{
    double phi1 = radians(a.elevation());
    double phi2 = radians(b.elevation());
    double h = haversine(phi1, phi2, phi2 - phi1, radians(b.azimuth()) - radians(a.azimuth()));
    // The central angle times the radius. (0,0) to (90,0) gives h = 0.5, angle pi/2, distance
    // radius * pi/2.
    return 2.0f * std::atan2(std::sqrt(static_cast<float>(h)), std::sqrt(static_cast<float>(1.0 - h))) * radius;
}

float greatCircleDistanceByVectors(const VylAngles2F& a, const VylAngles2F& b, float radius)
{
    return radius * angleBetweenDirections(directionOf(a), directionOf(b));
}

float initialBearing(const VylAngles2F& a, const VylAngles2F& b)
{
    double phi1 = radians(a.elevation());
    double phi2 = radians(b.elevation());
    double deltaLambda = radians(b.azimuth()) - radians(a.azimuth());
    double theta = std::atan2(std::sin(deltaLambda) * std::cos(phi2),
                              std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(deltaLambda));
    // atan2 gives (-180, 180]; adding 360 before fmod maps it to [0, 360). (0,0) toward (90,0)
    // gives 90, east.
    return std::fmod(degrees(theta) + 360.0f, 360.0f);
}

float initialBearingByVectors(const VylAngles2F& a, const VylAngles2F& b)
{
    VylPoint3F da = directionOf(a);
    VylPoint3F db = directionOf(b);
    // Measures from the normal of the a-b great-circle plane to the normal of a's meridian plane,
    // signed about a's direction. (0,0) toward (90,0): normals (0,1,0) and (0,0,1) give +90.
    float angle = signedAngle(cross(da, db), cross(da, VylPoint3F(0.0f, 1.0f, 0.0f)), &da);
    return static_cast<float>(std::fmod(static_cast<double>(toDegrees(angle)) + 360.0, 360.0));
}

float finalBearing(const VylAngles2F& a, const VylAngles2F& b)
{
    // The bearing at arrival is the reverse bearing from b back to a, turned half a circle.
    return std::fmod(initialBearing(b, a) + 180.0f, 360.0f);
}

void intermediatePoint(const VylAngles2F& a, const VylAngles2F& b, VylAngles2F* out, float fraction)
{
    if (!out) {
        return;
    }
    double phi1 = radians(a.elevation()), lambda1 = radians(a.azimuth());
    double phi2 = radians(b.elevation()), lambda2 = radians(b.azimuth());
    double h = haversine(phi1, phi2, phi2 - phi1, lambda2 - lambda1);
    double delta = 2.0 * std::atan2(std::sqrt(h), std::sqrt(1.0 - h));
    double f = fraction;
    // Spherical interpolation weights: fraction 0 gives weights 1 and 0, which returns a. The
    // Cartesian frame here has z along latitude, unlike directionFromAngles, but only its angles
    // are returned.
    double first = std::sin((1.0 - f) * delta) / std::sin(delta);
    double second = std::sin(f * delta) / std::sin(delta);
    double x = first * std::cos(phi1) * std::cos(lambda1) + second * std::cos(phi2) * std::cos(lambda2);
    double y = first * std::cos(phi1) * std::sin(lambda1) + second * std::cos(phi2) * std::sin(lambda2);
    double z = first * std::sin(phi1) + second * std::sin(phi2);
    setLongitudeLatitude(out, std::atan2(y, x), std::atan2(z, std::hypot(x, y)));
}

void intermediatePointByVectors(const VylAngles2F& a, const VylAngles2F& b, VylAngles2F* out, VylPoint3F* tangent,
                                float fraction)
{
    VylPoint3F da = directionOf(a);
    VylPoint3F db = directionOf(b);
    float delta = angleBetweenDirections(da, db);
    // The part of b's direction perpendicular to a's, normalised. Turning a's direction toward it
    // by delta * fraction moves along the great circle and reaches b at fraction 1.
    VylPoint3F perpendicular = unit(db - da * da.dot(db));
    if (tangent) {
        *tangent = perpendicular;
    }
    if (out) {
        float turned = delta * fraction;
        anglesFromDirection(da * std::cos(turned) + perpendicular * std::sin(turned), out);
    }
}

void midpoint(const VylAngles2F& a, const VylAngles2F& b, VylAngles2F* out)
{
    if (!out) {
        return;
    }
    double phi1 = radians(a.elevation()), lambda1 = radians(a.azimuth());
    double phi2 = radians(b.elevation());
    double deltaLambda = radians(b.azimuth()) - lambda1;
    double bx = std::cos(phi2) * std::cos(deltaLambda);
    double by = std::cos(phi2) * std::sin(deltaLambda);
    // The midpoint of the chord between the two positions, projected back to the sphere; its
    // longitude is relative to a's.
    double latitude = std::atan2(std::sin(phi1) + std::sin(phi2),
                                 std::sqrt((std::cos(phi1) + bx) * (std::cos(phi1) + bx) + by * by));
    double longitude = lambda1 + std::atan2(by, std::cos(phi1) + bx);
    setLongitudeLatitude(out, longitude, latitude);
}

void midpointByVectors(const VylAngles2F& a, const VylAngles2F& b, VylAngles2F* out)
{
    if (out) {
        // The normalised sum of two unit directions points halfway between them.
        anglesFromDirection(unit(directionOf(a) + directionOf(b)), out);
    }
}

void destinationPoint(const VylAngles2F& start, VylAngles2F* out, float distance, float bearing, float radius)
{
    if (!out) {
        return;
    }
    double phi1 = radians(start.elevation()), lambda1 = radians(start.azimuth());
    // The angular distance in radians, so distance and radius must share units.
    double delta = static_cast<double>(distance) / static_cast<double>(radius);
    double theta = radians(bearing);
    double phi2 = std::asin(clampUnit(std::sin(phi1) * std::cos(delta) + std::cos(phi1) * std::sin(delta) * std::cos(theta)));
    double lambda2 = lambda1 + std::atan2(std::sin(theta) * std::sin(delta) * std::cos(phi1),
                                          std::cos(delta) - std::sin(phi1) * std::sin(phi2));
    // Wraps the longitude in double. From (0,0) with bearing 90 and distance radius * pi/2,
    // latitude stays 0 and longitude becomes 90.
    out->set(static_cast<float>(std::fmod(lambda2 * kDegreesPerRadian + 540.0, 360.0) - 180.0), degrees(phi2));
}

void destinationPointByVectors(const VylAngles2F& start, VylAngles2F* out, VylPoint3F* heading, float distance,
                               float bearing, float radius)
{
    VylPoint3F p = directionOf(start);
    VylPoint3F h = headingFrom(p, bearing);
    if (heading) {
        *heading = h;
    }
    if (out) {
        float delta = distance / radius;
        anglesFromDirection(p * std::cos(delta) + h * std::sin(delta), out);
    }
}

VylPoint3F headingVector(const VylAngles2F& position, float bearing)
{
    float phi = toRadians(position.elevation());
    float lambda = toRadians(position.azimuth());
    float theta = toRadians(bearing);
    float sinPhi = std::sin(phi), cosPhi = std::cos(phi);
    float sinLambda = std::sin(lambda), cosLambda = std::cos(lambda);
    float sinTheta = std::sin(theta), cosTheta = std::cos(theta);
    // headingFrom in closed form. At (0,0) bearing 0 gives (0,1,0) and bearing 90 gives (0,0,-1),
    // the same as headingFrom.
    return VylPoint3F(-sinLambda * sinTheta - sinPhi * cosLambda * cosTheta, cosPhi * cosTheta,
                      -cosLambda * sinTheta + sinPhi * sinLambda * cosTheta);
}

VylPoint3F headingVectorByVectors(const VylPoint3F& direction, float bearing)
{
    return headingFrom(direction, bearing);
}

int32_t pathIntersection(const VylAngles2F& a, const VylAngles2F& b, VylAngles2F* out, float bearingA,
                         float bearingB)
{
    double phi1 = radians(a.elevation()), lambda1 = radians(a.azimuth());
    double phi2 = radians(b.elevation()), lambda2 = radians(b.azimuth());
    double theta1 = radians(bearingA);
    double theta2 = radians(bearingB);
    // The angular distance a-b; zero means coincident starts, where the bearings below would
    // divide by zero.
    double delta12 = 2.0 * std::asin(std::sqrt(haversine(phi1, phi2, phi2 - phi1, lambda2 - lambda1)));
    if (delta12 == 0.0) {
        return -1;
    }
    // Bearings between a and b by the spherical cosine rule; acos gives only [0, pi], so the sign
    // of the longitude difference picks each direction.
    double thetaA = std::acos(clampUnit((std::sin(phi2) - std::sin(phi1) * std::cos(delta12)) /
                                        (std::sin(delta12) * std::cos(phi1))));
    double thetaB = std::acos(clampUnit((std::sin(phi1) - std::sin(phi2) * std::cos(delta12)) /
                                        (std::sin(delta12) * std::cos(phi2))));
    double theta12, theta21;
    if (std::sin(lambda2 - lambda1) > 0.0) {
        theta12 = thetaA;
        theta21 = kTwoPi - thetaB;
    } else {
        theta12 = kTwoPi - thetaA;
        theta21 = thetaB;
    }
    double alpha1 = theta1 - theta12;
    double alpha2 = theta21 - theta2;
    // Alpha1 and alpha2 are the triangle's angles at a and b. Both sines zero means both paths run
    // along the a-b great circle.
    if (std::sin(alpha1) == 0.0 && std::sin(alpha2) == 0.0) {
        return -2;
    }
    // Opposite sine signs mean the paths leave on opposite sides of the a-b great circle.
    if (std::sin(alpha1) * std::sin(alpha2) < 0.0) {
        return -3;
    }
    double alpha3 = std::acos(clampUnit(-std::cos(alpha1) * std::cos(alpha2) +
                                        std::sin(alpha1) * std::sin(alpha2) * std::cos(delta12)));
    // The angular distance from a to the crossing, then travelled from a along bearingA as in
    // destinationPoint.
    double delta13 = std::atan2(std::sin(delta12) * std::sin(alpha1) * std::sin(alpha2),
                                std::cos(alpha2) + std::cos(alpha1) * std::cos(alpha3));
    double phi3 = std::asin(clampUnit(std::sin(phi1) * std::cos(delta13) + std::cos(phi1) * std::sin(delta13) * std::cos(theta1)));
    double lambda3 = lambda1 + std::atan2(std::sin(theta1) * std::sin(delta13) * std::cos(phi1),
                                          std::cos(delta13) - std::sin(phi1) * std::sin(phi3));
    // The status is computed even when out is null.
    if (out) {
        out->set(static_cast<float>(std::fmod(lambda3 * kDegreesPerRadian + 540.0, 360.0) - 180.0), degrees(phi3));
    }
    return 0;
}

}  // namespace VylMathUtils
