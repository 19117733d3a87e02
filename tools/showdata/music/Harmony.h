#pragma once

#include <string>
#include <vector>

namespace showdata::music {

// A chord: its root as a pitch class (0 = C) and its tones in semitones
// above the root, the root first.
struct Chord {
    int root = 0;
    std::vector<int> tones;
};

// A key: its tonic's pitch class and the seven steps of its scale.
struct Key {
    int tonic = 0;
    int steps[7] = {0, 2, 4, 5, 7, 9, 11};
};

// "D minor", "Bb major"; false for anything else.
bool parseKey(const std::string& text, Key* key);
// "Dm", "Bbmaj7", "C#sus4"; false for an unknown root or quality.
bool parseChord(const std::string& text, Chord* chord);

// The bar's chords: one per bar ("Dm Bb F C"), halves split by '|'. The
// list repeats over the bars. Empty when any chord cannot be read.
std::vector<std::vector<Chord>> parseProgression(const std::string& text);

// The MIDI note of scale degree `degree` (1 the tonic, 8 the tonic an octave
// up, 0 the seventh below), the tonic being the highest one at or below
// `tonicNote`.
int scaleNote(const Key& key, int degree, int tonicNote);

// The chord's tones as MIDI notes, each placed within the octave starting a
// fifth below `center`, sorted upwards: a close voicing that moves little
// from chord to chord.
std::vector<int> voiceChord(const Chord& chord, int center);

// The lowest note of the chord's root at or above `floor`.
int rootAbove(const Chord& chord, int floor);

}  // namespace showdata::music
