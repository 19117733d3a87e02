#pragma once

#include <GL/gl.h>

#include <cstdint>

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
// The general inverse by cofactors: 1 with the inverse written, 0 (output
// untouched) when the determinant is 0. Input and output may be one array.
int32_t invertMatrix(const double in[16], double out[16]);

}  // namespace VylGLUtils
