/*
 * Named return values of an object's update step.
 */
#pragma once

#include <cstdint>

// What `VylObject::update` answers.
namespace VylUpdateResult {
constexpr int32_t DidNotRun = 0;
constexpr int32_t GoOn = 1;
constexpr int32_t Finished = 2;
}
