#pragma once

#include <GL/gl.h>

#include <cstdint>

class VylPoint3F;

// Thin wrappers over the GL utility library and two matrix builders of the
// engine's own. Every call goes to the current GL context.
namespace VylGLUtils {

void perspective(double fovY, double aspect, double zNear, double zFar);
void lookAt(double eyeX, double eyeY, double eyeZ, double centreX, double centreY, double centreZ,
            double upX, double upY, double upZ);
// Object to window coordinates; false when the transformed w is 0.
bool project(double objX, double objY, double objZ, const double modelview[16],
             const double projection[16], const GLint viewport[4], double* winX, double* winY,
             double* winZ);
// Window to object coordinates; false when the matrices cannot be inverted or w is 0.
bool unProject(double winX, double winY, double winZ, const double modelview[16],
               const double projection[16], const GLint viewport[4], double* objX, double* objY,
               double* objZ);
// Multiplies onto the current GL matrix the basis whose columns are x, y and z
// (note the order of the arguments: the first becomes the third column).
void multBasis(const VylPoint3F* zAxis, const VylPoint3F* xAxis, const VylPoint3F* yAxis);
// With an eye: the view matrix of a camera at the eye looking at the target
// (the target ends on the view's negative z axis). Without one: the rotation
// that turns the local -z axis toward the target direction. The side vector
// is up x (eye - target) unnormalised, so an up vector that is not
// perpendicular to the viewing direction scales the result.
void multLookAt(const VylPoint3F* eye, const VylPoint3F* target, const VylPoint3F* up);
// The general inverse by cofactors: 1 with the inverse written, 0 (output
// untouched) when the determinant is 0. Input and output may be one array.
int32_t invertMatrix(const double in[16], double out[16]);

}  // namespace VylGLUtils
