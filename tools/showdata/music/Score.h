#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace showdata::music {

// The instruments of the piece.
enum class Voice : uint8_t {
    Bass,     // sine plus a low-passed saw
    Pad,      // three detuned saws through a slowly moving low-pass
    Lead,     // a pulse wave with delayed vibrato
    Bell,     // two-operator FM
    Arp,      // a plucked saw with a closing filter
    Stab,     // a short brass-like chord hit
    Riser,    // noise swelling through a rising band-pass, into a downbeat
    Kick,     // a sine falling in pitch
    Snare,    // a sine body and band-passed noise
    Clap,     // three quick bursts of band-passed noise
    Hat,      // high-passed noise, short
    OpenHat,  // high-passed noise, longer
    Crash,    // bright noise with a long tail
};

// One note as the instruments play it.
struct Note {
    Voice voice;
    double start;       // seconds from the start of the piece
    double length;      // seconds held; the release follows
    float pitch;        // MIDI note number (drums ignore it)
    float velocity;     // 0..1
    float pan;          // -1 left .. 1 right
    float brightness;   // 0..1: how far filters open
    float attack;       // seconds; 0 gives the instrument's own
    uint32_t seed;      // noise and start phases
};

// One line of a section: a voice playing a pattern of sixteenth steps
// (blanks ignored), repeated over the bars from `from` to `to` (exclusive; values of 0 or
// below for `to`, and below 0 for `from`, count from the section's end).
//
// Patterns, one character a step, sixteen steps a bar:
//  - drums: 'x' accent, 'o' normal, 'g' ghost, '.' rest;
//  - bass: 'r' root, 'f' fifth, 'o' octave, 't' third, 'l' fifth below,
//    '-' holds, '.' rest;
//  - arpeggio: '0'..'9' the chord's tones upwards over octaves, '-', '.';
//  - lead and bell: '1'..'9' degrees of the key's scale ('8' and '9' an
//    octave up, '0' the seventh below), '-', '.';
//  - stab: 'x' the chord, '-', '.';
//  - riser: 'x' starts a swell lasting to the end of its holds, '-', '.';
//  - pad: ignored; the pad holds each chord for as long as it lasts.
struct Part {
    Voice voice;
    std::string pattern;
    int from = 0;
    int to = 0;
    float level = 1.0f;
    int octave = 0;
    // Melodies and arpeggios: the level of a repeat of each note a dotted
    // eighth later on the other side (0: none), an echo that keeps time.
    float echo = 0.0f;
};

// One section of the piece, filling its window with a whole number of bars
// of four beats.
struct Section {
    const char* name;
    double start;
    double end;
    int bars;
    // "D minor", "F major": the scale the melodies use.
    const char* key;
    // One chord a bar ("Dm Bb F C"), repeated; "Am|G" splits a bar in halves.
    // Roots and qualities: m, 7, maj7, m7, sus2, sus4, add9.
    const char* chords;
    // Loudness of the section relative to the piece's reference level.
    float levelDb;
    // Filters open from the first value to the second over the section.
    float brightnessFrom;
    float brightnessTo;
    // Pad attack in seconds.
    float padAttack;
    // The level rises from `fadeInDb` over the first seconds and falls to
    // `fadeOutDb` over the last ones (0 seconds: none).
    double fadeInSeconds;
    float fadeInDb;
    double fadeOutSeconds;
    float fadeOutDb;
    std::vector<Part> parts;

    double barSeconds() const { return (end - start) / bars; }
    double beatsPerMinute() const { return 240.0 / barSeconds(); }
};

// The piece as played: sections in time order, the last one ending the piece.
const std::vector<Section>& pieceSections();

}  // namespace showdata::music
