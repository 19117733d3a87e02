#pragma once

#include "tools/showdata/music/Bus.h"
#include "tools/showdata/music/Score.h"

namespace showdata::music {

// Plays the note into the bus with its voice's sound, attack and release.
void playNote(const Note& note, Bus& bus);

// How long after its start the note is still sounding, in seconds.
double soundingSeconds(const Note& note);

}  // namespace showdata::music
