#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/VylObject.h"
#include "platform/VylSound.h"
#include "platform/host/AudioDecoder.h"
#include "platform/host/Paths.h"
#include "tools/showdata/DataFiles.h"
#include "tools/showdata/music/Score.h"

namespace {

using namespace showdata::music;

constexpr int Rate = 44100;
constexpr double Seconds = 470.0;

std::string builtMusic()
{
    return std::string("PROGDIR:") + showdata::MusicFile;
}

double decibels(double value)
{
    return 20.0 * std::log10(std::max(value, 1e-12));
}

// Loudness of stretches of the decoded piece, summed while it decodes.
class Meter {
public:
    // Windows of one second for the drop-out check, and the sections.
    Meter() : seconds_(size_t(Seconds) + 1), sections_(pieceSections().size()) {}

    void add(const float* stereo, int32_t frames)
    {
        for (int32_t i = 0; i < frames; ++i, ++frame_) {
            double energy = 0.0;
            for (int side = 0; side < 2; ++side) {
                double value = stereo[2 * i + side];
                energy += value * value;
                peak_ = std::max(peak_, std::abs(value));
            }
            seconds_[std::min(size_t(frame_ / Rate), seconds_.size() - 1)].add(energy);
            double t = double(frame_) / Rate;
            while (section_ + 1 < sections_.size() && t >= pieceSections()[section_ + 1].start) {
                ++section_;
            }
            sections_[section_].add(energy);
        }
    }

    int64_t frames() const { return frame_; }
    double peakDb() const { return decibels(peak_); }
    double secondDb(size_t second) const { return seconds_[second].db(); }
    double sectionDb(size_t section) const { return sections_[section].db(); }

private:
    struct Sum {
        double energy = 0.0;
        int64_t frames = 0;
        void add(double value)
        {
            energy += value;
            ++frames;
        }
        double db() const { return frames ? decibels(std::sqrt(energy / double(2 * frames))) : -240.0; }
    };

    int64_t frame_ = 0;
    double peak_ = 0.0;
    size_t section_ = 0;
    std::vector<Sum> seconds_;
    std::vector<Sum> sections_;
};

// Decodes to the end through the engine's decoder, measuring as it goes.
void decodeAll(host::AudioDecoder* decoder, Meter* meter)
{
    ASSERT_NE(decoder, nullptr);
    EXPECT_EQ(decoder->rate(), Rate);
    std::vector<float> block(2 * 8192);
    int32_t got;
    do {
        got = decoder->read(block.data(), 8192);
        meter->add(block.data(), got);
    } while (got == 8192);
    delete decoder;
}

// The music the build made, decoded whole from its file: as long as
// planned, never near full scale, and sounding in every part of the show.
TEST(ShowMusic, TheBuiltPieceHasItsLengthHeadroomAndNoSilentStretch)
{
    Meter meter;
    decodeAll(host::AudioDecoder::openFile(host::openForReading(builtMusic().c_str())), &meter);
    ASSERT_EQ(meter.frames(), int64_t(Seconds * Rate)) << "missing or cut short: " << builtMusic();
    EXPECT_LT(meter.peakDb(), -1.0);
    EXPECT_GT(meter.peakDb(), -6.0) << "far quieter than planned";
    const std::vector<Section>& sections = pieceSections();
    for (size_t i = 0; i < sections.size(); ++i) {
        EXPECT_GT(meter.sectionDb(i), -30.0) << sections[i].name;
        EXPECT_LT(meter.sectionDb(i), -12.0) << sections[i].name;
    }
    // Up to the closing fade, no second is silence: the show is never left
    // without music, also across the section lines.
    for (size_t second = 0; second < size_t(Seconds) - 8; ++second) {
        EXPECT_GT(meter.secondDb(second), -50.0) << "at " << second << " s";
    }
    // The loudest section is the one the show makes its climax.
    size_t loudest = 0;
    for (size_t i = 0; i < sections.size(); ++i) {
        loudest = meter.sectionDb(i) > meter.sectionDb(loudest) ? i : loudest;
    }
    EXPECT_STREQ(sections[loudest].name, "good bad");
}

// The show plays the music from memory (sound mode 1): the sound the engine
// loads holds the whole file, and decodes to the same end.
TEST(ShowMusic, TheBuiltPieceDecodesWholeFromTheLoadedSound)
{
    VylSound* loaded = nullptr;
    ASSERT_GE(VylSound::createFromFile(builtMusic().c_str(), &loaded, 0, VylSound::FlagShareable | VylSound::FlagMusic),
              0);
    VylRef<VylSound> hold(loaded);
    ASSERT_NE(loaded->data(), nullptr);
    Meter meter;
    decodeAll(host::AudioDecoder::openMemory(loaded->data()), &meter);
    EXPECT_EQ(meter.frames(), int64_t(Seconds * Rate));
}

}  // namespace
