#pragma once

#include <cstdint>

class BaseActivity;

// The activities of the show's states: the twelve parts (4 to 15) and the
// report screen (16). The end part and the report show a cleared screen
// until their own classes draw them.
namespace ShowActivities {

// A new activity for the state (the caller's reference), or null for a
// state without one or without memory.
BaseActivity* create(int32_t state);

// The scene delegates and the parts' scene hooks, into the shared scene
// registry the show's resource manager asks.
void registerSceneHooks();

}  // namespace ShowActivities
