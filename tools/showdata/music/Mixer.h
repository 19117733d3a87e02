#pragma once

#include <vector>

#include "tools/showdata/music/Bus.h"
#include "tools/showdata/music/Score.h"

namespace showdata::music {

struct MixSettings {
    int rate = 44100;
    // The piece is cut here; notes starting later are left out.
    double seconds = 470.0;
    // A section at 0 dB has this RMS level, in dBFS.
    float referenceDb = -18.0f;
    // No sample of the result exceeds this, in dBFS.
    float ceilingDb = -3.5f;
};

// Plays each section's notes (`notes` holds one list a section), adds the
// room, brings each section to its level (with its fades, blended across
// the section lines) and limits the peaks. A cut inside the piece ends with
// a short fade, never with a step. Sections are played on several threads
// into buses of their own, summed in section order, so the result does not
// depend on how the threads ran.
Bus mixPiece(const std::vector<std::vector<Note>>& notes, const std::vector<Section>& sections,
             const MixSettings& settings);

}  // namespace showdata::music
