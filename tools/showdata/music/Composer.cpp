/*
 * Turns a piece's sections into notes. composeSection parses the key and chord progression into a
 * Context, then expands each part by its voice. The part's pattern string is cut into onsets over
 * its bars. Each onset becomes drum hits, bass notes, melody or arpeggio notes with optional
 * echoes, chord stabs, risers or held pad chords. composePiece gives each section its own
 * generator split from the caller's.
 */
#include "tools/showdata/music/Composer.h"

#include <algorithm>
#include <string>

#include "tools/showdata/music/Harmony.h"

namespace showdata::music {

namespace {

constexpr int StepsPerBar = 16;
// Registers: the bass's lowest root, the centres of chords and arpeggios,
// the octave of the melodies' tonic.
constexpr int BassFloor = 33;
constexpr int PadCenter = 62;
constexpr int StabCenter = 64;
constexpr int ArpCenter = 67;
constexpr int MelodyTonic = 72;
// A short breath between repeated notes, in seconds.
constexpr double Gap = 0.02;
// Echoes come a dotted eighth after their note.
constexpr int EchoSteps = 3;

// Shared by every part builder of a section: step timing from the bar length, the chord at any
// step, and a brightness ramp. Every note made here draws a seed from random, so the order notes
// are made fixes their seeds.
struct Context {
    const Section& section;
    Key key;
    std::vector<std::vector<Chord>> progression;
    Random& random;

    double stepSeconds() const { return section.barSeconds() / StepsPerBar; }
    double timeOf(int bar, int step) const
    {
        return section.start + section.barSeconds() * bar + stepSeconds() * step;
    }
    const Chord& chordAt(int bar, int step) const
    {
        // The progression repeats by bar, and a bar's chords split its 16 steps evenly; with two
        // chords, steps 0 to 7 get the first and steps 8 to 15 the second.
        const std::vector<Chord>& chords = progression[size_t(bar) % progression.size()];
        return chords[std::min(chords.size() - 1, size_t(step) * chords.size() / StepsPerBar)];
    }
    float brightnessAt(double seconds) const
    {
        double along = (seconds - section.start) / (section.end - section.start);
        return float(section.brightnessFrom + (section.brightnessTo - section.brightnessFrom) * along);
    }
    Note note(Voice voice, double start, double length, float pitch, float velocity, float pan)
    {
        return {voice, start, length, pitch, velocity, pan, brightnessAt(start), 0.0f, uint32_t(random.next())};
    }
};

// A part's bars, its negative ends counted from the section's end.
struct BarRange {
    int first;
    int last;  // exclusive
};

BarRange barsOf(const Part& part, int bars)
{
    // E.g. 8 bars with from -2 and to 0 give bars 6 to 8; to 0 always reaches the section's end.
    int first = part.from < 0 ? bars + part.from : part.from;
    int last = part.to <= 0 ? bars + part.to : part.to;
    return {std::clamp(first, 0, bars), std::clamp(last, 0, bars)};
}

// One sounding step of a pattern: where it starts, how many steps it
// lasts (with the holds after it), and its character.
struct Onset {
    int bar;
    int step;
    int steps;
    char symbol;
};

std::vector<Onset> onsetsOf(const Part& part, int bars)
{
    // Spaces are dropped and the pattern repeats from the part's first bar. '.' rests, '-' holds
    // the sound before it, and any other character starts an onset. E.g. "x-.." over one bar gives
    // onsets at steps 0, 4, 8 and 12, each 2 steps long; holds stop at the part's last step.
    std::string pattern;
    std::copy_if(part.pattern.begin(), part.pattern.end(), std::back_inserter(pattern),
                 [](char c) { return c != ' '; });
    std::vector<Onset> onsets;
    BarRange range = barsOf(part, bars);
    if (pattern.empty() || range.first >= range.last) {
        return onsets;
    }
    int total = (range.last - range.first) * StepsPerBar;
    for (int at = 0; at < total; ++at) {
        char symbol = pattern[size_t(at) % pattern.size()];
        if (symbol == '.' || symbol == '-') {
            continue;
        }
        int steps = 1;
        while (at + steps < total && pattern[size_t(at + steps) % pattern.size()] == '-') {
            ++steps;
        }
        // E.g. at = 20 in a part starting at bar 3 gives bar 4, step 4.
        onsets.push_back({range.first + at / StepsPerBar, at % StepsPerBar, steps, symbol});
    }
    return onsets;
}

float drumVelocity(char symbol)
{
    switch (symbol) {
    case 'x':
        return 1.0f;
    case 'g':
        return 0.38f;
    default:
        return 0.72f;
    }
}

float drumPan(Voice voice)
{
    switch (voice) {
    case Voice::Hat:
        return 0.25f;
    case Voice::OpenHat:
        return 0.3f;
    case Voice::Crash:
        return -0.3f;
    default:
        return 0.0f;
    }
}

void addDrums(Context& context, const Part& part, std::vector<Note>& notes)
{
    for (const Onset& onset : onsetsOf(part, context.section.bars)) {
        float velocity = drumVelocity(onset.symbol) * part.level * float(context.random.between(0.93, 1.0));
        notes.push_back(context.note(part.voice, context.timeOf(onset.bar, onset.step), 0.0, 0.0f, velocity,
                                     drumPan(part.voice)));
    }
}

double heldFor(const Context& context, const Onset& onset)
{
    // Lasts the onset's steps less Gap, but at least 0.03 s; at 0.125 s per step a 2-step onset
    // lasts 0.23 s.
    return std::max(context.stepSeconds() * onset.steps - Gap, 0.03);
}

void addBass(Context& context, const Part& part, std::vector<Note>& notes)
{
    for (const Onset& onset : onsetsOf(part, context.section.bars)) {
        const Chord& chord = context.chordAt(onset.bar, onset.step);
        int root = rootAbove(chord, BassFloor + 12 * part.octave);
        int third = chord.tones.size() > 1 ? chord.tones[1] : 4;
        // Symbols 'f', 'o', 't' and 'l' add 7, 12, the chord's second tone (4 for a one-tone
        // chord) or -5 to the root; any other symbol plays the root.
        int offset = onset.symbol == 'f' ? 7 : onset.symbol == 'o' ? 12 : onset.symbol == 't' ? third
                   : onset.symbol == 'l' ? -5 : 0;
        notes.push_back(context.note(Voice::Bass, context.timeOf(onset.bar, onset.step), heldFor(context, onset),
                                     float(root + offset), part.level, 0.0f));
    }
}

// The note, and its echo when the part has one and it falls inside the
// section (the next section keeps its own time).
void addWithEcho(Context& context, const Part& part, const Note& note, std::vector<Note>& notes)
{
    notes.push_back(note);
    double later = note.start + EchoSteps * context.stepSeconds();
    // The echo comes EchoSteps later at the part's echo level and 0.6 of the brightness, with a
    // fresh seed. It pans to -0.6 when the note's pan is above 0 and to +0.6 otherwise.
    if (part.echo > 0.0f && later < context.section.end - 1e-9) {
        Note echo = note;
        echo.start = later;
        echo.velocity *= part.echo;
        echo.pan = note.pan > 0.0f ? -0.6f : 0.6f;
        echo.brightness *= 0.6f;
        echo.seed = uint32_t(context.random.next());
        notes.push_back(echo);
    }
}

void addArpeggio(Context& context, const Part& part, std::vector<Note>& notes)
{
    for (const Onset& onset : onsetsOf(part, context.section.bars)) {
        if (onset.symbol < '0' || onset.symbol > '9') {
            continue;
        }
        std::vector<int> tones = voiceChord(context.chordAt(onset.bar, onset.step), ArpCenter + 12 * part.octave);
        size_t index = size_t(onset.symbol - '0');
        // A digit picks a voiced tone, wrapping up an octave past the last; with three tones, '4'
        // plays tone 1 an octave up.
        int pitch = tones[index % tones.size()] + 12 * int(index / tones.size());
        // Steps 0, 1, 2, 3 of each four pan -0.45, -0.15, 0.15, 0.45; the first of each four is
        // louder.
        float pan = 0.45f * float((onset.step % 4) - 1.5f) / 1.5f;
        float velocity = part.level * (onset.step % 4 == 0 ? 1.0f : 0.8f);
        addWithEcho(context, part,
                    context.note(part.voice, context.timeOf(onset.bar, onset.step), heldFor(context, onset) * 0.9,
                                 float(pitch), velocity, pan),
                    notes);
    }
}

void addMelody(Context& context, const Part& part, std::vector<Note>& notes)
{
    float pan = part.voice == Voice::Bell ? -0.15f : 0.1f;
    for (const Onset& onset : onsetsOf(part, context.section.bars)) {
        if (onset.symbol < '0' || onset.symbol > '9') {
            continue;
        }
        // The digit goes to scaleNote with the key and MelodyTonic shifted by the part's octaves;
        // steps 0 and 8 of a bar are louder.
        int pitch = scaleNote(context.key, onset.symbol - '0', MelodyTonic + 12 * part.octave);
        float velocity = part.level * (onset.step % 8 == 0 ? 1.0f : 0.85f);
        addWithEcho(context, part,
                    context.note(part.voice, context.timeOf(onset.bar, onset.step), heldFor(context, onset),
                                 float(pitch), velocity, pan),
                    notes);
    }
}

void addChordNotes(Context& context, Voice voice, const Chord& chord, int center, double start, double length,
                   float velocity, std::vector<Note>& notes)
{
    std::vector<int> tones = voiceChord(chord, center);
    for (size_t i = 0; i < tones.size(); ++i) {
        // Tones spread evenly from -0.5 to 0.5 in voiceChord's order, e.g. three tones pan -0.5, 0
        // and 0.5.
        float pan = tones.size() > 1 ? -0.5f + float(i) / float(tones.size() - 1) : 0.0f;
        Note note = context.note(voice, start, length, float(tones[i]), velocity, pan);
        if (voice == Voice::Pad) {
            note.attack = context.section.padAttack;
        }
        notes.push_back(note);
    }
}

void addStabs(Context& context, const Part& part, std::vector<Note>& notes)
{
    for (const Onset& onset : onsetsOf(part, context.section.bars)) {
        const Chord& chord = context.chordAt(onset.bar, onset.step);
        double start = context.timeOf(onset.bar, onset.step);
        addChordNotes(context, Voice::Stab, chord, StabCenter + 12 * part.octave, start, heldFor(context, onset),
                      part.level, notes);
        // Each stab also adds a centred root from rootAbove, with a reference 19 below StabCenter.
        notes.push_back(context.note(Voice::Stab, start, heldFor(context, onset),
                                     float(rootAbove(chord, StabCenter - 19 + 12 * part.octave)), part.level, 0.0f));
    }
}

// A swell rises for the whole of its length, to end on the next onset.
void addRisers(Context& context, const Part& part, std::vector<Note>& notes)
{
    for (const Onset& onset : onsetsOf(part, context.section.bars)) {
        double length = context.stepSeconds() * onset.steps;
        Note note = context.note(Voice::Riser, context.timeOf(onset.bar, onset.step), length, 0.0f, part.level, 0.0f);
        note.attack = float(length);
        notes.push_back(note);
    }
}

bool sameChord(const Chord& a, const Chord& b)
{
    return a.root == b.root && a.tones == b.tones;
}

// The pad holds each chord until it changes, across bar lines.
void addPad(Context& context, const Part& part, std::vector<Note>& notes)
{
    // Walks each bar's chord slots. A chord with the same root and tones extends the held one, and
    // a change flushes the held chord as notes lasting until the change. held points into
    // context.progression, which stays unchanged during the walk.
    BarRange range = barsOf(part, context.section.bars);
    const Chord* held = nullptr;
    double heldFrom = 0.0;
    auto flush = [&](double until) {
        if (held) {
            addChordNotes(context, Voice::Pad, *held, PadCenter + 12 * part.octave, heldFrom, until - heldFrom,
                          part.level, notes);
        }
    };
    for (int bar = range.first; bar < range.last; ++bar) {
        size_t halves = context.progression[size_t(bar) % context.progression.size()].size();
        for (size_t half = 0; half < halves; ++half) {
            // Slot k of a bar with n chords starts at step k x 16 / n, the same split chordAt
            // uses.
            int step = int(half) * StepsPerBar / int(halves);
            const Chord& chord = context.chordAt(bar, step);
            if (held && sameChord(*held, chord)) {
                continue;
            }
            double start = context.timeOf(bar, step);
            flush(start);
            held = &chord;
            heldFrom = start;
        }
    }
    // Closes the last chord at the bar line after the part's range; an empty range never held one
    // and adds nothing.
    flush(context.timeOf(range.last, 0));
}

}  // namespace

std::vector<Note> composeSection(const Section& section, Random& random)
{
    Context context{section, Key(), parseProgression(section.chords), random};
    std::vector<Note> notes;
    // An unreadable key, an empty progression or no bars give no notes.
    if (!parseKey(section.key, &context.key) || context.progression.empty() || section.bars <= 0) {
        return notes;
    }
    for (const Part& part : section.parts) {
        switch (part.voice) {
        case Voice::Bass:
            addBass(context, part, notes);
            break;
        case Voice::Pad:
            addPad(context, part, notes);
            break;
        case Voice::Lead:
        case Voice::Bell:
            addMelody(context, part, notes);
            break;
        case Voice::Arp:
            addArpeggio(context, part, notes);
            break;
        case Voice::Stab:
            addStabs(context, part, notes);
            break;
        case Voice::Riser:
            addRisers(context, part, notes);
            break;
        // Every voice without its own case above is built as a drum.
        default:
            addDrums(context, part, notes);
            break;
        }
    }
    return notes;
}

std::vector<std::vector<Note>> composePiece(const std::vector<Section>& sections, Random& random)
{
    std::vector<std::vector<Note>> notes;
    for (const Section& section : sections) {
        Random own = random.split();
        notes.push_back(composeSection(section, own));
    }
    return notes;
}

}  // namespace showdata::music
