/*
 * Exercises the synthesis building blocks in isolation: each voice played alone into a Bus, Bus
 * placement and mixing, the oscillators, and the peak limiter. Notes go through playNote into a
 * Bus, whose frameAt maps seconds to frames, and soundingSeconds gives how long a note may ring.
 * The tests then read the Bus channels back sample by sample. The limiter works in place on two
 * channel vectors of equal length.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tools/showdata/music/Bus.h"
#include "tools/showdata/music/Instruments.h"
#include "tools/showdata/music/Limiter.h"
#include "tools/showdata/music/Oscillators.h"

namespace {

using namespace showdata::music;

constexpr int SynthesisRate = 44100;

// A voice missing from this list is not checked by the test below.
const Voice allVoices[] = {Voice::Bass,  Voice::Pad,  Voice::Lead, Voice::Bell,    Voice::Arp,
                           Voice::Stab,  Voice::Riser, Voice::Kick, Voice::Snare, Voice::Clap,
                           Voice::Hat,   Voice::OpenHat, Voice::Crash};

// Every voice starts from silence, sounds, and is silent again once its
// release is over: no step at either edge of a note (a click), and nothing
// left ringing past what the mixer plans for.
TEST(MusicSynthesis, EveryVoiceRisesFromAndFallsBackToSilence)
{
    for (Voice voice : allVoices) {
        // The bus holds four seconds of frames at 44100 Hz.
        Bus bus(SynthesisRate, SynthesisRate * 4);
        // The second field, 0.5, is the start time in seconds that frameAt converts below.
        Note note{voice, 0.5, 0.4, 57.0f, 1.0f, 0.3f, 1.0f, 0.0f, 12345u};
        playNote(note, bus);
        int64_t first = bus.frameAt(0.5);
        // From the start plus soundingSeconds onward every sample must be exactly zero, so
        // soundingSeconds has to cover the whole release.
        int64_t silentFrom = bus.frameAt(0.5 + soundingSeconds(note));
        float peak = 0.0f;
        float largestStep = 0.0f;
        for (int64_t i = 0; i < bus.frames(); ++i) {
            float left = bus.left()[size_t(i)];
            float right = bus.right()[size_t(i)];
            ASSERT_TRUE(std::isfinite(left) && std::isfinite(right)) << int(voice);
            // Samples outside the window from the note's start to the end of soundingSeconds must
            // be exact zeros, not merely quiet.
            if (i < first || i >= silentFrom) {
                ASSERT_EQ(left, 0.0f) << int(voice) << " at " << i;
                ASSERT_EQ(right, 0.0f) << int(voice) << " at " << i;
            }
            peak = std::max({peak, std::abs(left), std::abs(right)});
        }
        ASSERT_GT(peak, 0.01f) << int(voice) << " is silent";
        EXPECT_LT(peak, 1.0f) << int(voice) << " alone fills the range";
        // The first and last sounding samples are small against the peak.
        EXPECT_LT(std::abs(bus.left()[size_t(first)]), 0.05f * peak) << int(voice);
        // Each of the last eight frames before silentFrom must be small, so the release fades out
        // instead of stopping on a step.
        for (int64_t i = silentFrom - 8; i < silentFrom; ++i) {
            largestStep = std::max(largestStep, std::abs(bus.left()[size_t(i)]));
        }
        EXPECT_LT(largestStep, 0.05f * peak) << int(voice) << " ends on a step";
    }
}

// Sections are played into buses of their own, placed at their frames of
// the piece; summing them keeps every frame in its place and drops what
// lies outside the piece.
TEST(MusicSynthesis, BusesPlacedInThePieceSumFrameByFrame)
{
    // The piece is 100 frames long. early covers frames 0 to 29 and late covers 90 to 119, the
    // third argument being where a bus starts within the piece.
    Bus piece(SynthesisRate, 100);
    Bus early(SynthesisRate, 30, 0);
    Bus late(SynthesisRate, 30, 90);
    for (int64_t frame = 0; frame < 120; ++frame) {
        // Both buses are written at frames 0 to 119, and only writes inside a bus's own window
        // survive. The fourth argument lands in the send channel.
        early.add(frame, 1.0f, 2.0f, 3.0f);
        late.add(frame, float(frame), 0.0f, 0.0f);
    }
    piece.mix(early);
    piece.mix(late);
    for (int64_t frame = 0; frame < 100; ++frame) {
        // Frame 95, for example, gets only late's value of 95; late's frames 100 to 119 lie past
        // the piece and are dropped.
        float expected = (frame < 30 ? 1.0f : 0.0f) + (frame >= 90 ? float(frame) : 0.0f);
        ASSERT_EQ(piece.left()[size_t(frame)], expected) << frame;
        ASSERT_EQ(piece.send()[size_t(frame)], frame < 30 ? 3.0f : 0.0f) << frame;
    }
    // A bus ends at its start plus its length: 90 + 30 = 120.
    EXPECT_EQ(late.end(), 120);
}

TEST(MusicSynthesis, BandLimitedShapesStayInRangeAndTheSineIsExact)
{
    for (double hz : {55.0, 880.0, 7040.0}) {
        // The frequencies run from 55 Hz up to 7040 Hz, high in the audible band.
        Phase phase(hz, SynthesisRate, 0.1);
        for (int i = 0; i < SynthesisRate / 10; ++i) {
            // The 1.3 bound leaves room for the overshoot at band-limited edges while still
            // catching runaway values.
            EXPECT_LE(std::abs(sawWave(phase)), 1.3f);
            EXPECT_LE(std::abs(squareWave(phase, 0.3f)), 1.3f);
            phase.advance();
        }
    }
    for (double cycles : {0.0, 0.125, 0.37, 1.75, -0.25, 12345.678}) {
        // Negative and very large cycle counts must match the library sine as closely as small
        // ones.
        EXPECT_NEAR(sineOfCycles(cycles), std::sin(2.0 * M_PI * cycles), 1e-6) << cycles;
    }
}

TEST(MusicSynthesis, TheLimiterHoldsEveryPeakUnderTheCeilingAndLeavesQuietSoundAlone)
{
    const float ceiling = 0.7f;
    struct Case {
        const char* name;
        float (*sample)(int i);
    };
    const Case cases[] = {
        {"loud sine", [](int i) { return 1.6f * float(std::sin(i * 0.05)); }},
        {"single spike", [](int i) { return i == 3000 ? 4.0f : 0.1f; }},
        {"spike at the start", [](int i) { return i == 0 ? 3.0f : 0.2f; }},
        {"square bursts", [](int i) { return (i / 700) % 2 ? 1.2f : -0.3f; }},
    };
    for (const Case& c : cases) {
        std::vector<float> left(20000);
        std::vector<float> right(20000);
        for (int i = 0; i < 20000; ++i) {
            left[size_t(i)] = c.sample(i);
            // Right is left scaled by -0.5, so left carries the peaks and both channels must end
            // up under the ceiling.
            right[size_t(i)] = -0.5f * c.sample(i);
        }
        limitPeaks(left, right, SynthesisRate, ceiling, 0.004, 0.1);
        float peak = 0.0f;
        for (size_t i = 0; i < left.size(); ++i) {
            peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
        }
        // Each peak must be at most the ceiling, with 0.01 % slack for float rounding, yet above
        // 80 % of it (0.56).
        EXPECT_LE(peak, ceiling * 1.0001f) << c.name;
        EXPECT_GT(peak, ceiling * 0.8f) << c.name << ": limited far more than needed";
    }
    std::vector<float> quiet(5000);
    for (size_t i = 0; i < quiet.size(); ++i) {
        quiet[i] = 0.5f * float(std::sin(double(i) * 0.01));
    }
    std::vector<float> left = quiet;
    std::vector<float> right = quiet;
    limitPeaks(left, right, SynthesisRate, ceiling, 0.004, 0.1);
    // A signal peaking at 0.5, below the 0.7 ceiling, must come out bit for bit unchanged.
    EXPECT_EQ(left, quiet);
    EXPECT_EQ(right, quiet);
}

}  // namespace
