#pragma once

#include <vector>

#include "tools/showdata/Random.h"
#include "tools/showdata/music/Score.h"

namespace showdata::music {

// The notes of a section's parts, in part order. Empty when its key or
// chords cannot be read.
std::vector<Note> composeSection(const Section& section, Random& random);

// The notes of every section, one list a section, in order.
std::vector<std::vector<Note>> composePiece(const std::vector<Section>& sections, Random& random);

}  // namespace showdata::music
