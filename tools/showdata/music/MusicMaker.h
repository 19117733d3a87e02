#pragma once

#include <string>
#include <vector>

#include "tools/showdata/music/Score.h"

namespace showdata::music {

struct MusicParams {
    int rate = 44100;
    double seconds = 470.0;
    // Vorbis quality, 0..1.
    double quality = 0.5;
    // Null plays the show's piece.
    const std::vector<Section>* sections = nullptr;
};

// Composes, plays and mixes the piece and writes it as Ogg Vorbis to the
// host path (folders made as needed). Its random choices and its stream
// serial come from the file's name, so a name always gives the same bytes.
// False, writing nothing, for a rate outside 8 to 192 kHz, a length outside
// (0, 3600] s or a quality outside 0..1; false also when it cannot be
// encoded or written.
bool makeMusic(const MusicParams& params, const std::string& path);

}  // namespace showdata::music
