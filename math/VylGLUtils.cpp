/*
 * Forwards perspective, look-at and project/unproject calls to the GL utility library, and builds
 * basis, look-at and inverse matrices of its own. The matrix builders multiply onto whichever GL
 * matrix is current and lay out their arrays in GL column order, so each group of four values is
 * one column. invertMatrix touches no GL state and works on plain arrays.
 */
#include "math/VylGLUtils.h"

#include <GL/glu.h>

#include "math/VylPoint3F.h"

namespace VylGLUtils {

void perspective(double fovY, double aspect, double zNear, double zFar)
{
    gluPerspective(fovY, aspect, zNear, zFar);
}

void lookAt(double eyeX, double eyeY, double eyeZ, double centreX, double centreY, double centreZ,
            double upX, double upY, double upZ)
{
    gluLookAt(eyeX, eyeY, eyeZ, centreX, centreY, centreZ, upX, upY, upZ);
}

bool project(double objX, double objY, double objZ, const double modelview[16],
             const double projection[16], const GLint viewport[4], double* winX, double* winY,
             double* winZ)
{
    // GLU reports success as GL_TRUE; any other result becomes false.
    return gluProject(objX, objY, objZ, modelview, projection, viewport, winX, winY, winZ) == GL_TRUE;
}

bool unProject(double winX, double winY, double winZ, const double modelview[16],
               const double projection[16], const GLint viewport[4], double* objX, double* objY,
               double* objZ)
{
    return gluUnProject(winX, winY, winZ, modelview, projection, viewport, objX, objY, objZ) == GL_TRUE;
}

void multBasis(const VylPoint3F* zAxis, const VylPoint3F* xAxis, const VylPoint3F* yAxis)
{
    // All three pointers are dereferenced without checks, so each must be non-null. Each group of
    // four here is one column: x, y, z and then (0, 0, 0, 1).
    const double m[16] = {
        xAxis->x(), xAxis->y(), xAxis->z(), 0.0,
        yAxis->x(), yAxis->y(), yAxis->z(), 0.0,
        zAxis->x(), zAxis->y(), zAxis->z(), 0.0,
        0.0, 0.0, 0.0, 1.0,
    };
    glMultMatrixd(m);
}

void multLookAt(const VylPoint3F* eye, const VylPoint3F* target, const VylPoint3F* up)
{
    const VylPoint3F t(target);
    // f points from the target back to the eye, or is the negated target when there is no eye, so
    // the view looks along -f.
    VylPoint3F f = eye ? *eye - t : -t;
    f.normalize();
    VylPoint3F u0(up);
    u0.normalize();
    VylPoint3F s;
    // s = up × f and u = f × s. Example: eye (0, 0, 5), target at the origin and up (0, 1, 0) give
    // f = (0, 0, 1), s = (1, 0, 0) and u = (0, 1, 0), an identity rotation; the translation below
    // then puts the target at (0, 0, -5).
    s.cross(u0, f);
    VylPoint3F u;
    u.cross(f, s);
    if (eye) {
        // World to view: the camera's axes are the rows.
        const double view[16] = {
            s.x(), u.x(), f.x(), 0.0,
            s.y(), u.y(), f.y(), 0.0,
            s.z(), u.z(), f.z(), 0.0,
            0.0, 0.0, 0.0, 1.0,
        };
        glMultMatrixd(view);
        // The translation is multiplied after the rotation, so it acts on points first: they are
        // moved by minus the eye and then rotated into the camera's axes.
        glTranslatef(-eye->x(), -eye->y(), -eye->z());
        return;
    }
    // Columns s, u and f: local x, y and z are turned onto them, so local -z turns toward the
    // target.
    const double orient[16] = {
        s.x(), s.y(), s.z(), 0.0,
        u.x(), u.y(), u.z(), 0.0,
        f.x(), f.y(), f.z(), 0.0,
        0.0, 0.0, 0.0, 1.0,
    };
    glMultMatrixd(orient);
}

int32_t invertMatrix(const double m[16], double out[16])
{
    // The adjugate goes to a temporary first so that out may alias m.
    double adj[16];
    // adj[4c + r] is the cofactor of element 4r + c, that is, the transposed cofactor matrix.
    adj[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15]
           + m[9] * m[7] * m[14] + m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    adj[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15]
           - m[8] * m[7] * m[14] - m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    adj[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15]
           + m[8] * m[7] * m[13] + m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    adj[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14]
            - m[8] * m[6] * m[13] - m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    adj[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15]
           - m[9] * m[3] * m[14] - m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    adj[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15]
           + m[8] * m[3] * m[14] + m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    adj[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15]
           - m[8] * m[3] * m[13] - m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    adj[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14]
            + m[8] * m[2] * m[13] + m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    adj[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15]
           + m[5] * m[3] * m[14] + m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    adj[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15]
           - m[4] * m[3] * m[14] - m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    adj[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15]
            + m[4] * m[3] * m[13] + m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    adj[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14]
            - m[4] * m[2] * m[13] - m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    adj[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11]
           - m[5] * m[3] * m[10] - m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    adj[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11]
           + m[4] * m[3] * m[10] + m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    adj[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11]
            - m[4] * m[3] * m[9] - m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    adj[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10]
            + m[4] * m[2] * m[9] + m[8] * m[1] * m[6] - m[8] * m[2] * m[5];

    const double det = m[0] * adj[0] + m[1] * adj[4] + m[2] * adj[8] + m[3] * adj[12];
    // Only an exact zero fails, and out is then untouched; a nearly singular matrix still goes
    // through and gives very large elements.
    if (det == 0.0) {
        return 0;
    }
    const double inv = 1.0 / det;
    for (int i = 0; i < 16; ++i) {
        out[i] = adj[i] * inv;
    }
    return 1;
}

}  // namespace VylGLUtils
