#pragma once

#include <cstdint>
#include <vector>

namespace showdata::music {

// Encodes the stereo pair as Ogg Vorbis at the given quality (0..1) through
// libsndfile. The stream's serial number, which the library draws from the
// clock, is replaced by `serial` in every page (with the page checksums
// redone), so the same sound always gives the same bytes. Empty on failure.
std::vector<uint8_t> encodeVorbis(const std::vector<float>& left, const std::vector<float>& right, int rate,
                                  double quality, uint32_t serial);

// Sets the serial number of every Ogg page and recomputes its checksum;
// false when the bytes are not a sequence of whole Ogg pages.
bool setOggSerial(std::vector<uint8_t>& bytes, uint32_t serial);

}  // namespace showdata::music
