#pragma once

#include <cstdint>

#include "math/VylPoint3F.h"

// A 4x4 matrix of doubles in the GL's element order: element 4c + r holds row
// r of column c, so the translation is in elements 12 to 14.
class VylGLMatrix4x4 {
public:
    // All elements 0.
    VylGLMatrix4x4();
    // A copy of 16 doubles; all 0 for null.
    explicit VylGLMatrix4x4(const double* elements);
    VylGLMatrix4x4(const VylGLMatrix4x4& other) = default;
    VylGLMatrix4x4& operator=(const VylGLMatrix4x4& other) = default;
    virtual ~VylGLMatrix4x4();

    double* elements() { return m_; }
    const double* elements() const { return m_; }
    void setElements(const double* elements);

    void readGLModelview();
    void readGLProjection();
    // These leave the GL's matrix mode at the one they selected.
    void loadGLModelview() const;
    void multGLModelview() const;
    void loadGLProjection() const;
    void multGLProjection() const;

    void setIdentity();
    void setIdentity(bool keepTranslation);

    // Elements 12 to 14 as floats.
    VylPoint3F translation() const;
    double translationX() const { return m_[12]; }
    double translationY() const { return m_[13]; }
    double translationZ() const { return m_[14]; }
    double* translationElements() { return m_ + 12; }
    void clearTranslation();

    // The first row, the second row and the negated third row: for a view
    // matrix the camera's right, up and viewing directions in world space.
    VylPoint3F right() const;
    VylPoint3F up() const;
    VylPoint3F forward() const;
    // M * (x, y, z, 1) in double precision, without division by w.
    VylPoint3F transformPoint(const VylPoint3F& point) const;

    // Replaces the matrix by its inverse; false (matrix unchanged) when singular.
    bool invert();
    // Inverts the upper-left 3x3 block in place and clears the bottom row; the
    // translation stays as it is unless asked to clear it. 0 when the block is singular.
    int32_t invertRotation(bool clearTranslation);

private:
    double m_[16];
};
