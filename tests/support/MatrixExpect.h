#pragma once

#include <gtest/gtest.h>

// 4 x 4 matrices (column-major, as GL keeps them) compared element by element.
namespace matrixexpect {

inline void expectMatrixNear(const double* actual, const double* expected, double tolerance = 1e-9)
{
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "element " << i;
    }
}

}  // namespace matrixexpect
