/*
 * Turns the composed notes into the finished stereo mix. Each section's notes are played on worker
 * threads into a bus of their own, sized by busFor. Those buses are summed into the piece's bus in
 * section order, and the shared reverb send then runs once through a Reverb and is released. Each
 * section is measured against the reference RMS, and its correction and fades are applied with
 * blends at the section lines. The last frames are faded, and limitPeaks comes last so that no
 * later step can raise a peak above the ceiling.
 */
#include "tools/showdata/music/Mixer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "tools/showdata/music/Instruments.h"
#include "tools/showdata/music/Limiter.h"
#include "tools/showdata/music/Reverb.h"

namespace showdata::music {

namespace {

// Section levels blend over this long each side of a section line.
constexpr double LevelBlend = 0.3;
// Frames between level evaluations in applyLevels, which ramps the gain linearly in between; at
// 44.1 kHz that is about every 0.73 ms.
constexpr int64_t LevelStep = 32;
// The last moments of the piece always fade out.
constexpr double EndFade = 0.05;
// Feedback, comb damping and wet gain handed to Reverb in mixPiece.
constexpr float ReverbSize = 0.84f;
constexpr float ReverbDamping = 0.35f;
constexpr float ReverbWet = 0.9f;
// Limiter look-ahead and release in seconds; 0.004 s at 44.1 kHz gives limitPeaks a 176-sample
// window.
constexpr double LookAhead = 0.004;
constexpr double Release = 0.12;
// Sections played at once: the machine's cores, up to this many.
constexpr unsigned MaxThreads = 4;

// The gain is floored at 1e-9, so silence maps to -180 dB instead of minus infinity.
float decibels(double gain)
{
    return float(20.0 * std::log10(std::max(gain, 1e-9)));
}

// Inverse of decibels: -6 dB gives about 0.501.
double fromDecibels(double db)
{
    return std::pow(10.0, db / 20.0);
}

// The section's level at a time, in dB: its measured correction plus the
// fades, held at their ends outside the section.
struct SectionLevel {
    // Points into the vector passed to measure, so that vector must outlive the levels.
    const Section* section;
    float correctionDb;

    float at(double seconds) const
    {
        const Section& s = *section;
        // Clamping holds the fades at their end values, so applyLevels can ask a neighbouring
        // section for its level outside its window during a blend. Example: greetings at 4.5 s in
        // gives correction + 1 - 8 dB, half its 9 s, -16 dB fade in.
        double t = std::clamp(seconds, s.start, s.end);
        float db = correctionDb + s.levelDb;
        if (s.fadeInSeconds > 0.0 && t < s.start + s.fadeInSeconds) {
            db += s.fadeInDb * float(1.0 - (t - s.start) / s.fadeInSeconds);
        }
        if (s.fadeOutSeconds > 0.0 && t > s.end - s.fadeOutSeconds) {
            db += s.fadeOutDb * float((t - (s.end - s.fadeOutSeconds)) / s.fadeOutSeconds);
        }
        return db;
    }
};

// Mean square over both channels of frames [first, last), hence the division by twice the frame
// count; an empty range gives 0.
double rmsOf(Bus& bus, int64_t first, int64_t last)
{
    double sum = 0.0;
    for (int64_t i = first; i < last; ++i) {
        double l = bus.left()[size_t(i)];
        double r = bus.right()[size_t(i)];
        sum += l * l + r * r;
    }
    return last > first ? std::sqrt(sum / double(2 * (last - first))) : 0.0;
}

// The correction is the dB that brings the section's RMS to referenceDb: a section measuring -24
// dBFS against -18 gets +6. Bounds are clipped to the bus, so a section past the cut measures
// empty, and near-silent ones get 0 rather than a huge boost.
std::vector<SectionLevel> measure(Bus& bus, const std::vector<Section>& sections, float referenceDb)
{
    std::vector<SectionLevel> levels;
    for (const Section& section : sections) {
        int64_t first = std::min(bus.frameAt(section.start), bus.frames());
        int64_t last = std::min(bus.frameAt(section.end), bus.frames());
        double rms = rmsOf(bus, first, last);
        levels.push_back({&section, rms > 1e-6 ? referenceDb - decibels(rms) : 0.0f});
    }
    return levels;
}

// Smooth from 0 to 1 as `along` goes from 0 to 1.
double smoothStep(double along)
{
    // Clamped so arguments outside the blend give exactly 0 or 1; 3a² - 2a³ has zero slope at both
    // ends, e.g. 0.25 maps to 0.15625.
    along = std::clamp(along, 0.0, 1.0);
    return along * along * (3.0 - 2.0 * along);
}

// Levels must be in time order: the cursor `current` only moves forward, so decibelsAt must be
// called with rising frames, as the block loop does. Frames before the first section get its level
// held at its start.
void applyLevels(Bus& bus, const std::vector<SectionLevel>& levels)
{
    if (levels.empty()) {
        return;
    }
    size_t current = 0;
    auto decibelsAt = [&](int64_t frame) {
        double t = double(frame) / bus.rate();
        while (current + 1 < levels.size() && t >= levels[current + 1].section->start) {
            ++current;
        }
        double db = levels[current].at(t);
        double line = levels[current].section->start;
        // After a line the previous section fades out, and before the next line the next one fades
        // in. Both branches use the same argument relative to the line, so mix is 0.5 exactly at
        // it and the curve is continuous. Example: 0.15 s after a line the argument is 0.75,
        // giving mix 0.84375.
        if (current > 0 && t < line + LevelBlend) {
            double mix = smoothStep((t - line + LevelBlend) / (2.0 * LevelBlend));
            db = levels[current - 1].at(t) * (1.0 - mix) + db * mix;
        } else if (current + 1 < levels.size() && t > levels[current + 1].section->start - LevelBlend) {
            double next = levels[current + 1].section->start;
            double mix = smoothStep((t - next + LevelBlend) / (2.0 * LevelBlend));
            db = db * (1.0 - mix) + levels[current + 1].at(t) * mix;
        }
        return db;
    };
    // The level moves slowly: worked out every few samples, interpolated between.
    float from = float(fromDecibels(decibelsAt(0)));
    for (int64_t block = 0; block < bus.frames(); block += LevelStep) {
        float to = float(fromDecibels(decibelsAt(block + LevelStep)));
        int64_t end = std::min(block + LevelStep, bus.frames());
        for (int64_t i = block; i < end; ++i) {
            // The divisor stays LevelStep even in a short last block, whose ramp therefore stops
            // short of `to`.
            float gain = from + (to - from) * float(i - block) / float(LevelStep);
            bus.left()[size_t(i)] *= gain;
            bus.right()[size_t(i)] *= gain;
        }
        from = to;
    }
}

// The last frame gets gain 0, and the frame `length` from the end is left as it is. At 44.1 kHz
// the fade covers 2205 frames; a shorter bus fades over its whole length.
void fadeTheEnd(Bus& bus)
{
    int64_t length = std::min<int64_t>(int64_t(EndFade * bus.rate()), bus.frames());
    for (int64_t k = 0; k < length; ++k) {
        size_t i = size_t(bus.frames() - 1 - k);
        float gain = float(k) / float(length);
        bus.left()[i] *= gain;
        bus.right()[i] *= gain;
    }
}

// A bus just large enough for the notes that start inside the piece, from
// the first one's start to the last one's end.
Bus busFor(const std::vector<Note>& notes, const Bus& piece)
{
    // The range starts inverted (first at the piece's end, end at its start), so it stays empty
    // unless some note starts inside the piece. Each note's end is clipped to the piece, with one
    // frame of margin.
    int64_t first = piece.end();
    int64_t end = piece.first();
    for (const Note& note : notes) {
        int64_t start = piece.frameAt(note.start);
        if (start < piece.end()) {
            first = std::min(first, start);
            end = std::max(end, std::min(piece.frameAt(note.start + soundingSeconds(note)) + 1, piece.end()));
        }
    }
    return first < end ? Bus(piece.rate(), end - first, first) : Bus(piece.rate(), 0, 0);
}

// All buses exist before any thread starts, and the atomic counter gives each section index to
// exactly one thread, so each worker writes only the buses it claimed. The calling thread works
// too, so `count` threads run in all; a hardware_concurrency of 0 is clamped to 1.
std::vector<Bus> playSections(const std::vector<std::vector<Note>>& notes, const Bus& piece)
{
    std::vector<Bus> played;
    for (const std::vector<Note>& section : notes) {
        played.push_back(busFor(section, piece));
    }
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < notes.size(); i = next++) {
            for (const Note& note : notes[i]) {
                // Same start test as busFor, so only notes that busFor made room for are played.
                if (piece.frameAt(note.start) < piece.end()) {
                    playNote(note, played[i]);
                }
            }
        }
    };
    std::vector<std::thread> helpers;
    unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, MaxThreads);
    for (unsigned i = 1; i < count; ++i) {
        helpers.emplace_back(work);
    }
    work();
    for (std::thread& helper : helpers) {
        helper.join();
    }
    return played;
}

}  // namespace

Bus mixPiece(const std::vector<std::vector<Note>>& notes, const std::vector<Section>& sections,
             const MixSettings& settings)
{
    // 470 s at 44100 Hz gives 20,727,000 frames.
    Bus bus(settings.rate, int64_t(std::llround(settings.seconds * settings.rate)));
    std::vector<Bus> played = playSections(notes, bus);
    for (const Bus& section : played) {
        // Summing on this thread in section order keeps the float additions in one fixed order.
        bus.mix(section);
    }
    // The section buses are freed before the reverb and level passes run.
    played.clear();
    Reverb room(settings.rate, ReverbSize, ReverbDamping);
    room.process(bus.send(), bus.left(), bus.right(), ReverbWet);
    // Assigning an empty vector releases the send's memory, which nothing after the reverb needs.
    bus.send() = std::vector<float>();
    // Measured after the reverb, so each correction includes the wet tail inside the section's
    // window.
    applyLevels(bus, measure(bus, sections, settings.referenceDb));
    fadeTheEnd(bus);
    // The ceiling in dBFS made linear: -3.5 dB is about 0.668.
    limitPeaks(bus.left(), bus.right(), settings.rate, float(fromDecibels(settings.ceilingDb)), LookAhead, Release);
    return bus;
}

}  // namespace showdata::music
