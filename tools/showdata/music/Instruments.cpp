/*
 * Renders notes into a Bus, one voice at a time. playNote dispatches on the Voice to a play
 * function. Each play function builds its oscillators, noise and filters and passes a per-sample
 * lambda to render. render applies the envelope, level, equal-power pan and reverb send, then adds
 * each frame to the bus. soundOf holds each voice's envelope, gain and send. Drum voices hold for
 * their decay rather than the note's length, and soundingSeconds reports that hold plus the
 * release. Inside the lambdas, filters are retuned only every RetuneEvery samples.
 */
#include "tools/showdata/music/Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/showdata/music/Envelope.h"
#include "tools/showdata/music/Filters.h"
#include "tools/showdata/music/Oscillators.h"

namespace showdata::music {

namespace {

struct Stereo {
    float left;
    float right;
};

// Filters are retuned this often (in samples): often enough for sweeps to be
// smooth, rarely enough that the tangent costs little.
constexpr int RetuneEvery = 16;

// The sound of a voice: its envelope, its level, its reverb send.
struct VoiceSound {
    EnvelopeShape envelope;
    float gain;
    float send;
};

VoiceSound soundOf(Voice voice)
{
    switch (voice) {
    case Voice::Bass:
        return {{0.004, 0.4, 0.8f, 0.08}, 0.42f, 0.04f};
    case Voice::Pad:
        return {{0.9, 1.5, 0.85f, 1.6}, 0.075f, 0.55f};
    case Voice::Lead:
        return {{0.010, 0.4, 0.7f, 0.2}, 0.16f, 0.35f};
    case Voice::Bell:
        return {{0.003, 1.4, 0.25f, 0.6}, 0.22f, 0.45f};
    case Voice::Arp:
        return {{0.002, 0.3, 0.35f, 0.12}, 0.36f, 0.35f};
    case Voice::Stab:
        return {{0.003, 0.35, 0.45f, 0.18}, 0.075f, 0.4f};
    case Voice::Riser:
        return {{1.0, 1.0, 1.0f, 0.06}, 0.2f, 0.5f};
    case Voice::Kick:
        return {{0.001, 0.45, 0.0f, 0.05}, 0.42f, 0.02f};
    case Voice::Snare:
        return {{0.001, 0.25, 0.0f, 0.05}, 0.9f, 0.25f};
    case Voice::Clap:
        return {{0.001, 0.25, 0.0f, 0.05}, 1.1f, 0.3f};
    case Voice::Hat:
        return {{0.001, 0.05, 0.0f, 0.02}, 0.4f, 0.08f};
    case Voice::OpenHat:
        return {{0.002, 0.35, 0.0f, 0.05}, 0.16f, 0.12f};
    case Voice::Crash:
        return {{0.002, 1.8, 0.0f, 0.2}, 0.22f, 0.3f};
    }
    // Reached only for a value outside the listed voices; the zero gain makes such a note silent.
    return {{0.01, 0.1, 0.0f, 0.05}, 0.0f, 0.0f};
}

// Drums ring for their decay, whatever the note's length.
bool isDrum(Voice voice)
{
    // This relies on the enum order placing every drum voice from Kick onward.
    return voice >= Voice::Kick;
}

EnvelopeShape shapeOf(const Note& note)
{
    EnvelopeShape shape = soundOf(note.voice).envelope;
    // Only a positive attack overrides the voice's own; 0 keeps the default.
    if (note.attack > 0.0f) {
        shape.attack = note.attack;
    }
    return shape;
}

double heldSeconds(const Note& note)
{
    // A Hat's decay of 0.05 s starts its release 50 ms in, whatever note.length says.
    return isDrum(note.voice) ? shapeOf(note).decay : note.length;
}

// Runs the note's envelope over its samples, asking `source` for the raw
// sound at each (sample index, seconds since the start) and adding it to the
// bus with the note's level, pan and send.
template <class Source>
void render(const Note& note, Bus& bus, Source&& source)
{
    VoiceSound sound = soundOf(note.voice);
    Envelope envelope(shapeOf(note), heldSeconds(note), bus.rate());
    // Pan -1, 0 and 1 map to angles 0, pi/4 and pi/2. Scaled by sqrt2, the centre gives 1 on both
    // sides and hard left gives sqrt2 and 0, so loudness stays even across the field.
    double angle = (std::clamp(note.pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
    float level = sound.gain * note.velocity;
    float toLeft = float(std::cos(angle) * std::numbers::sqrt2) * level;
    float toRight = float(std::sin(angle) * std::numbers::sqrt2) * level;
    float send = sound.send * level;
    int64_t first = bus.frameAt(note.start);
    // Output is cut at the bus end. If the note starts past it, count is not positive and nothing
    // is written.
    int64_t count = std::min(envelope.length(), bus.end() - first);
    double step = 1.0 / bus.rate();
    for (int64_t i = 0; i < count; ++i) {
        float amplitude = envelope.next();
        Stereo value = source(i, double(i) * step);
        float left = value.left * amplitude;
        float right = value.right * amplitude;
        // The send takes the unpanned mono average, so panning does not change the reverb amount.
        bus.add(first + i, left * toLeft, right * toRight, (left + right) * 0.5f * send);
    }
}

Stereo both(float value)
{
    return {value, value};
}

void playBass(const Note& note, Bus& bus)
{
    double hz = noteHz(note.pitch);
    Phase sine(hz, bus.rate());
    Phase saw(hz, bus.rate());
    StateVariableFilter filter;
    render(note, bus, [&](int64_t i, double t) {
        // i is 0 on the first sample, so the filter is always set before its first lowPass.
        if (i % RetuneEvery == 0) {
            // Brightness opens the cutoff by up to 7 extra times the pitch, fading with a 0.18 s
            // time constant. It settles at 1.5 times hz plus 80 Hz.
            double opening = 1.5 + 7.0 * note.brightness * std::exp(-t / 0.18);
            filter.set(hz * opening + 80.0, 1.1, bus.rate());
        }
        float value = 0.75f * sineWave(sine) + 0.4f * filter.lowPass(sawWave(saw));
        sine.advance();
        saw.advance();
        return both(value);
    });
}

void playPad(const Note& note, Bus& bus)
{
    double hz = noteHz(note.pitch);
    double rate = bus.rate();
    uint32_t seed = note.seed;
    // Each call advances the seed and maps its top 24 bits into [0, 1). The same seed gives the
    // same starting phases, so a pad renders the same way every time.
    auto startPhase = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return double(seed >> 8) / 16777216.0;
    };
    // Three saws sit at -9, 0 and +8 cents, with a sine one octave down underneath.
    Phase low(hz * std::exp2(-9.0 / 1200.0), rate, startPhase());
    Phase middle(hz, rate, startPhase());
    Phase high(hz * std::exp2(8.0 / 1200.0), rate, startPhase());
    Phase sub(hz * 0.5, rate);
    StateVariableFilter leftFilter;
    StateVariableFilter rightFilter;
    double lfoPhase = startPhase() * 2.0 * std::numbers::pi;
    // The cutoff centre is kept between 250 and 5000 Hz whatever the pitch or brightness.
    double base = std::clamp(hz * (1.5 + 5.0 * note.brightness), 250.0, 5000.0);
    render(note, bus, [&](int64_t i, double t) {
        if (i % RetuneEvery == 0) {
            // The cutoff sways by 25% at 0.11 Hz. The left filter multiplies by the sweep and the
            // right divides, so the two channels move in opposite directions.
            double sweep = 1.0 + 0.25 * std::sin(lfoPhase + 2.0 * std::numbers::pi * 0.11 * t);
            leftFilter.set(base * sweep, 0.9, rate);
            rightFilter.set(base / sweep, 0.9, rate);
        }
        float a = sawWave(low);
        float b = sawWave(middle);
        float c = sawWave(high);
        float s = 0.3f * sineWave(sub);
        low.advance();
        middle.advance();
        high.advance();
        sub.advance();
        // The middle saw goes to both sides; the flat saw goes left and the sharp one right.
        return Stereo{leftFilter.lowPass(a + 0.6f * b) + s, rightFilter.lowPass(c + 0.6f * b) + s};
    });
}

void playLead(const Note& note, Bus& bus)
{
    double hz = noteHz(note.pitch);
    double rate = bus.rate();
    Phase pulse(hz, rate);
    Phase octave(hz * 0.5, rate);
    StateVariableFilter filter;
    render(note, bus, [&](int64_t i, double t) {
        if (i % RetuneEvery == 0) {
            // Vibrato starts at 0.25 s and grows to 0.18 semitones by 0.75 s, since (t - 0.25) * 2
            // reaches 1 there.
            double depth = std::min(std::max(t - 0.25, 0.0) * 2.0, 1.0) * 0.18;
            double bend = std::exp2(depth * std::sin(2.0 * std::numbers::pi * 5.3 * t) / 12.0);
            pulse.setFrequency(hz * bend, rate);
            octave.setFrequency(hz * 0.5 * bend, rate);
            // The brightness part of the cutoff falls from its full amount to half, with a 0.3 s
            // time constant.
            filter.set(hz * 3.0 + 2500.0 * note.brightness * (0.5 + 0.5 * std::exp(-t / 0.3)), 1.2, rate);
        }
        float width = 0.5f - 0.12f * sineOfCycles(0.7 * t);
        float value = filter.lowPass(squareWave(pulse, width) + 0.3f * sawWave(octave));
        pulse.advance();
        octave.advance();
        return both(value);
    });
}

void playBell(const Note& note, Bus& bus)
{
    double hz = noteHz(note.pitch);
    Phase carrier(hz, bus.rate());
    Phase modulator(hz * 2.0, bus.rate());
    double depth = 0.6 + 2.2 * note.brightness;
    // Per-sample factor for a 0.35 s time constant. The modulation index falls from 0.4 + depth
    // toward 0.4, so the strike starts bright and mellows.
    double fall = std::exp(-1.0 / (0.35 * bus.rate()));
    double excess = depth;
    render(note, bus, [&](int64_t, double) {
        double index = 0.4 + excess;
        excess *= fall;
        // The modulator term is divided by 2π before it is added to the carrier's phase, which is
        // passed to sineOfCycles.
        float value = sineOfCycles(carrier.value() + index * sineWave(modulator) / (2.0 * std::numbers::pi));
        carrier.advance();
        modulator.advance();
        return both(value);
    });
}

void playArp(const Note& note, Bus& bus)
{
    double hz = noteHz(note.pitch);
    Phase saw(hz, bus.rate());
    // The square wave is detuned 4 cents against the saw, so the two beat slowly.
    Phase square(hz * std::exp2(4.0 / 1200.0), bus.rate());
    StateVariableFilter filter;
    render(note, bus, [&](int64_t i, double t) {
        if (i % RetuneEvery == 0) {
            // The cutoff falls back toward 1.2 times hz plus 300 Hz with a 0.09 s time constant,
            // which gives a plucked edge.
            filter.set(hz * 1.2 + hz * 10.0 * note.brightness * std::exp(-t / 0.09) + 300.0, 1.4, bus.rate());
        }
        float value = filter.lowPass(0.7f * sawWave(saw) + 0.4f * squareWave(square));
        saw.advance();
        square.advance();
        return both(value);
    });
}

void playStab(const Note& note, Bus& bus)
{
    double hz = noteHz(note.pitch);
    double rate = bus.rate();
    // Three saws at -12, 0 and +11 cents. The right filter runs 10% higher than the left to widen
    // the sound.
    Phase saws[3] = {Phase(hz * std::exp2(-12.0 / 1200.0), rate), Phase(hz, rate),
                     Phase(hz * std::exp2(11.0 / 1200.0), rate)};
    StateVariableFilter leftFilter;
    StateVariableFilter rightFilter;
    render(note, bus, [&](int64_t i, double t) {
        if (i % RetuneEvery == 0) {
            double cutoff = 500.0 + hz + 5000.0 * note.brightness * std::exp(-t / 0.12);
            leftFilter.set(cutoff, 1.0, rate);
            rightFilter.set(cutoff * 1.1, 1.0, rate);
        }
        float a = sawWave(saws[0]);
        float b = sawWave(saws[1]);
        float c = sawWave(saws[2]);
        for (Phase& saw : saws) {
            saw.advance();
        }
        return Stereo{leftFilter.lowPass(a + 0.7f * b), rightFilter.lowPass(c + 0.7f * b)};
    });
}

void playRiser(const Note& note, Bus& bus)
{
    Noise noise(note.seed);
    StateVariableFilter leftFilter;
    StateVariableFilter rightFilter;
    // The length has a floor of 0.05 s, so t / length cannot blow up for a very short riser.
    double length = std::max(note.length, 0.05);
    render(note, bus, [&](int64_t i, double t) {
        if (i % RetuneEvery == 0) {
            // The cutoff climbs from 300 Hz to 9000 Hz (300 × 30) over the note's length, then
            // holds there.
            double cutoff = 300.0 * std::pow(30.0, std::min(t / length, 1.0));
            leftFilter.set(cutoff, 2.5, bus.rate());
            rightFilter.set(cutoff * 1.07, 2.5, bus.rate());
        }
        // Each channel draws its own noise sample, so left and right stay uncorrelated. The noise
        // advances twice per frame.
        return Stereo{leftFilter.bandPass(noise.next()), rightFilter.bandPass(noise.next())};
    });
}

void playKick(const Note& note, Bus& bus)
{
    double phase = 0.0;
    double step = 1.0 / bus.rate();
    Noise noise(note.seed);
    OnePole click;
    click.set(3000.0, bus.rate());
    // The pitch glides from 164 Hz down toward 44 Hz as the sweep decays with a 35 ms time
    // constant. The phase is summed by hand because the frequency changes every sample.
    double sweep = 120.0;
    double sweepFall = std::exp(-1.0 / (0.035 * bus.rate()));
    float tickLevel = 0.5f;
    // The filtered-noise click fades with a 4 ms time constant.
    float tickFall = float(std::exp(-1.0 / (0.004 * bus.rate())));
    render(note, bus, [&](int64_t, double) {
        float body = sineOfCycles(phase);
        phase += (44.0 + sweep) * step;
        sweep *= sweepFall;
        float tick = click.process(noise.next()) * tickLevel;
        tickLevel *= tickFall;
        return both(body + tick);
    });
}

void playSnare(const Note& note, Bus& bus)
{
    double phase = 0.0;
    double step = 1.0 / bus.rate();
    Noise noise(note.seed);
    StateVariableFilter band;
    // Brightness raises the centre of the noise band above 1900 Hz.
    band.set(1900.0 + 800.0 * note.brightness, 0.8, bus.rate());
    StateVariableFilter high;
    high.set(5000.0, 0.7, bus.rate());
    double sweep = 60.0;
    double sweepFall = std::exp(-1.0 / (0.02 * bus.rate()));
    float bodyLevel = 0.5f;
    float bodyFall = float(std::exp(-1.0 / (0.05 * bus.rate())));
    render(note, bus, [&](int64_t, double) {
        float body = sineOfCycles(phase) * bodyLevel;
        bodyLevel *= bodyFall;
        // The body starts at 240 Hz and settles toward 180 Hz; its level fades with a 50 ms time
        // constant.
        phase += (180.0 + sweep) * step;
        sweep *= sweepFall;
        float white = noise.next();
        return both(body + 0.9f * band.bandPass(white) + 0.3f * high.highPass(white));
    });
}

void playClap(const Note& note, Bus& bus)
{
    Noise noise(note.seed);
    StateVariableFilter band;
    band.set(1200.0, 1.2, bus.rate());
    render(note, bus, [&](int64_t, double t) {
        // Three hands slightly apart, then the room.
        double since = t < 0.022 ? std::fmod(t, 0.011) : t - 0.022;
        float burst = float(std::exp(-since / (t < 0.022 ? 0.003 : 0.06)));
        return both(1.6f * band.bandPass(noise.next()) * burst);
    });
}

// `lowest` is the high-pass corner, and `ring` is a resonant band mixed in at half level for a
// metallic peak.
void playNoise(const Note& note, Bus& bus, double lowest, double ring)
{
    Noise noise(note.seed);
    StateVariableFilter high;
    high.set(lowest, 0.7, bus.rate());
    StateVariableFilter band;
    band.set(ring, 2.0, bus.rate());
    render(note, bus, [&](int64_t, double) {
        float hiss = high.highPass(noise.next());
        return both(hiss + 0.5f * band.bandPass(hiss));
    });
}

}  // namespace

double soundingSeconds(const Note& note)
{
    // This uses the voice's default release, matching the envelope built in render. heldSeconds
    // takes account of the note's attack override through shapeOf.
    return heldSeconds(note) + soundOf(note.voice).envelope.release;
}

void playNote(const Note& note, Bus& bus)
{
    // There is no default case, so a voice missing from this switch renders nothing.
    switch (note.voice) {
    case Voice::Bass:
        return playBass(note, bus);
    case Voice::Pad:
        return playPad(note, bus);
    case Voice::Lead:
        return playLead(note, bus);
    case Voice::Bell:
        return playBell(note, bus);
    case Voice::Arp:
        return playArp(note, bus);
    case Voice::Stab:
        return playStab(note, bus);
    case Voice::Riser:
        return playRiser(note, bus);
    case Voice::Kick:
        return playKick(note, bus);
    case Voice::Snare:
        return playSnare(note, bus);
    case Voice::Clap:
        return playClap(note, bus);
    case Voice::Hat:
        // Brightness raises the hat's high-pass corner above 7000 Hz.
        return playNoise(note, bus, 7000.0 + 2000.0 * note.brightness, 10000.0);
    case Voice::OpenHat:
        return playNoise(note, bus, 6500.0, 9000.0);
    case Voice::Crash:
        return playNoise(note, bus, 3500.0, 6000.0);
    }
}

}  // namespace showdata::music
