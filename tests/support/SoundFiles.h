#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <sndfile.h>

namespace host {
class AudioData;
}

// Sound files made by the tests themselves with libsndfile, so that no
// sample data is ever downloaded. Bytes are held in strings, as TempFolder
// writes them.
namespace soundfiles {

// Interleaved samples of `channels` channels encoded as `format`
// (SF_FORMAT_WAV | SF_FORMAT_FLOAT, SF_FORMAT_OGG | SF_FORMAT_VORBIS, ...).
// Empty when libsndfile refuses.
std::string encode(int format, int rate, int channels, const std::vector<float>& samples);

// A mono ramp whose frame i holds `start + i * step`: every frame is told
// apart from its neighbours.
std::vector<float> ramp(int frames, float start = 0.001f, float step = 0.001f);
// A sine of `hz` at `rate`, `frames` frames per channel, the same on each channel.
std::vector<float> sine(int frames, int rate, double hz, float amplitude, int channels = 1);

// A new block (one reference) holding the bytes.
host::AudioData* toAudioData(const std::string& bytes);

}  // namespace soundfiles
