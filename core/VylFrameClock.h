#pragma once

#include <cstdint>

// The engine's one clock: the start time of the current frame, published by
// the platform at the start of every tick and read by the application's frame.
namespace VylFrameClock {

// Both values 0, and the pointer hide nesting back to 0.
void reset();
void shutdown();

void setSeconds(double seconds);
double seconds();
void setMilliseconds(uint64_t milliseconds);
uint64_t milliseconds();

// Publishes a frame start: the seconds as given and the milliseconds derived
// from them (seconds x 1000, truncated; 0 for negative or NaN times).
void publish(double seconds);

}  // namespace VylFrameClock
