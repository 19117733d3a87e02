/*
 * Holds a 4x4 double matrix in GL element order and moves it to and from the GL's modelview and
 * projection matrices. Full inversion goes through VylGLUtils::invertMatrix, while invertRotation
 * inverts only the 3x3 block using its own cofactors. The axis and translation getters read single
 * elements and narrow them to floats.
 */
#include "math/VylGLMatrix4x4.h"

#include <GL/gl.h>

#include <cstring>

#include "math/VylGLUtils.h"
#include "math/VylMathUtils.h"

VylGLMatrix4x4::VylGLMatrix4x4()
{
    std::memset(m_, 0, sizeof m_);
}

VylGLMatrix4x4::VylGLMatrix4x4(const double* elements)
{
    if (elements) {
        std::memcpy(m_, elements, sizeof m_);
    } else {
        std::memset(m_, 0, sizeof m_);
    }
}

VylGLMatrix4x4::~VylGLMatrix4x4() = default;

void VylGLMatrix4x4::setElements(const double* elements)
{
    // memmove rather than memcpy, so the source may overlap this matrix's own elements.
    std::memmove(m_, elements, sizeof m_);
}

void VylGLMatrix4x4::readGLModelview()
{
    // All 16 elements are overwritten with the GL's current matrix; the matrix mode is not
    // consulted.
    glGetDoublev(GL_MODELVIEW_MATRIX, m_);
}

void VylGLMatrix4x4::readGLProjection()
{
    glGetDoublev(GL_PROJECTION_MATRIX, m_);
}

void VylGLMatrix4x4::loadGLModelview() const
{
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(m_);
}

void VylGLMatrix4x4::multGLModelview() const
{
    glMatrixMode(GL_MODELVIEW);
    glMultMatrixd(m_);
}

void VylGLMatrix4x4::loadGLProjection() const
{
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(m_);
}

void VylGLMatrix4x4::multGLProjection() const
{
    glMatrixMode(GL_PROJECTION);
    glMultMatrixd(m_);
}

void VylGLMatrix4x4::setIdentity()
{
    setIdentity(false);
}

void VylGLMatrix4x4::setIdentity(bool keepTranslation)
{
    // The translation is saved before the clear, because the memset wipes it.
    const double t[3] = {m_[12], m_[13], m_[14]};
    std::memset(m_, 0, sizeof m_);
    m_[0] = m_[5] = m_[10] = m_[15] = 1.0;
    if (keepTranslation) {
        m_[12] = t[0];
        m_[13] = t[1];
        m_[14] = t[2];
    }
}

void VylGLMatrix4x4::clearTranslation()
{
    m_[12] = m_[13] = m_[14] = 0.0;
}

VylPoint3F VylGLMatrix4x4::translation() const
{
    return VylPoint3F(static_cast<float>(m_[12]), static_cast<float>(m_[13]), static_cast<float>(m_[14]));
}

VylPoint3F VylGLMatrix4x4::right() const
{
    return VylPoint3F(static_cast<float>(m_[0]), static_cast<float>(m_[4]), static_cast<float>(m_[8]));
}

VylPoint3F VylGLMatrix4x4::up() const
{
    return VylPoint3F(static_cast<float>(m_[1]), static_cast<float>(m_[5]), static_cast<float>(m_[9]));
}

VylPoint3F VylGLMatrix4x4::forward() const
{
    return VylPoint3F(static_cast<float>(-m_[2]), static_cast<float>(-m_[6]), static_cast<float>(-m_[10]));
}

VylPoint3F VylGLMatrix4x4::transformPoint(const VylPoint3F& p) const
{
    return VylMathUtils::transformPoint(m_, p);
}

bool VylGLMatrix4x4::invert()
{
    // The matrix is both input and output; invertMatrix writes through a temporary, and on a zero
    // determinant it leaves m_ unchanged.
    return VylGLUtils::invertMatrix(m_, m_) == 1;
}

int32_t VylGLMatrix4x4::invertRotation(bool clearMove)
{
    double* m = m_;
    // Cofactors of the 3x3 block with rows (m0, m4, m8), (m1, m5, m9), (m2, m6, m10).
    const double c00 = m[5] * m[10] - m[9] * m[6];
    const double c01 = m[9] * m[2] - m[1] * m[10];
    const double c02 = m[1] * m[6] - m[5] * m[2];
    const double det = m[0] * c00 + m[4] * c01 + m[8] * c02;
    // Only an exact zero is rejected, and the matrix is then left untouched.
    if (det == 0.0) {
        return 0;
    }
    // The reciprocal goes through single precision, as the engine always did.
    const double inv = static_cast<float>(1.0 / det);
    // Each r is a block cofactor divided by det and written back in transposed position, so the
    // block becomes its inverse. Example: a uniform scale of 2 gives c00 = 4, det = 8, inv = 0.125
    // and m[0] = 0.5.
    double r[9];
    r[0] = c00 * inv;
    r[1] = c01 * inv;
    r[2] = c02 * inv;
    r[3] = (m[8] * m[6] - m[4] * m[10]) * inv;
    r[4] = (m[0] * m[10] - m[8] * m[2]) * inv;
    r[5] = (m[4] * m[2] - m[0] * m[6]) * inv;
    r[6] = (m[4] * m[9] - m[8] * m[5]) * inv;
    r[7] = (m[8] * m[1] - m[0] * m[9]) * inv;
    r[8] = (m[0] * m[5] - m[4] * m[1]) * inv;
    m[0] = r[0];
    m[1] = r[1];
    m[2] = r[2];
    m[4] = r[3];
    m[5] = r[4];
    m[6] = r[5];
    m[8] = r[6];
    m[9] = r[7];
    m[10] = r[8];
    m[3] = m[7] = m[11] = 0.0;
    m[15] = 1.0;
    if (clearMove) {
        clearTranslation();
    }
    return 1;
}
