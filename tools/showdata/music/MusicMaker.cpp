/*
 * Checks the parameters, seeds a random source from the output file's name, composes and mixes the
 * sections, encodes the mix as Vorbis and writes the bytes atomically.
 */
#include "tools/showdata/music/MusicMaker.h"

#include "platform/host/Paths.h"
#include "tools/showdata/Random.h"
#include "tools/showdata/music/Composer.h"
#include "tools/showdata/music/Mixer.h"
#include "tools/showdata/music/VorbisWriter.h"

namespace showdata::music {

namespace {

// What the encoder and the memory plan cover: an hour at most, at the rates
// Vorbis is made for.
bool plausible(const MusicParams& params)
{
    // NaN in seconds or quality is rejected as well, since every comparison with NaN is false.
    return params.rate >= 8000 && params.rate <= 192000 && params.seconds > 0.0 && params.seconds <= 3600.0
           && params.quality >= 0.0 && params.quality <= 1.0;
}

}  // namespace

bool makeMusic(const MusicParams& params, const std::string& path)
{
    if (!plausible(params)) {
        return false;
    }
    // Takes the text after the last '/', or the whole path when there is none, since npos + 1
    // wraps to 0.
    std::string name = path.substr(path.rfind('/') + 1);
    Random random = Random::forFile(name);
    // The serial is drawn first, so composition uses the values after it in the name's sequence.
    uint32_t serial = uint32_t(random.next());
    const std::vector<Section>& sections = params.sections ? *params.sections : pieceSections();
    MixSettings settings;
    settings.rate = params.rate;
    settings.seconds = params.seconds;
    Bus mix = mixPiece(composePiece(sections, random), sections, settings);
    std::vector<uint8_t> bytes = encodeVorbis(mix.left(), mix.right(), params.rate, params.quality, serial);
    // An empty encoding counts as failure, and nothing is written.
    return !bytes.empty()
           && host::writeFileAtomically(path.c_str(), bytes.data(), bytes.size(), true) == host::WriteResult::Written;
}

}  // namespace showdata::music
