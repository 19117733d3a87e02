#pragma once

#include <numbers>

// The tests' angles in radians.
constexpr float kPi = std::numbers::pi_v<float>;
