#pragma once

#include <gtest/gtest.h>

#include "math/VylPoint2F.h"
#include "math/VylPoint3F.h"

// Points compared component by component within a tolerance.
namespace pointexpect {

inline void expectPoint(const VylPoint2F& p, float x, float y, float tol = 1e-5f)
{
    EXPECT_NEAR(p.x(), x, tol);
    EXPECT_NEAR(p.y(), y, tol);
}

inline void expectPoint(const VylPoint3F& p, float x, float y, float z, float tol = 1e-5f)
{
    EXPECT_NEAR(p.x(), x, tol);
    EXPECT_NEAR(p.y(), y, tol);
    EXPECT_NEAR(p.z(), z, tol);
}

}  // namespace pointexpect
