/*
 * Reads key and chord names into pitch classes and interval lists, and places them as MIDI notes.
 * readPitchClass serves both parseKey and parseChord, and parseProgression splits words and '|'
 * halves before handing each to parseChord. scaleNote, voiceChord and rootAbove use wrap to fold
 * values into 0..11 before adding octaves.
 */
#include "tools/showdata/music/Harmony.h"

#include <algorithm>
#include <sstream>

namespace showdata::music {

namespace {

struct Quality {
    const char* suffix;
    std::vector<int> tones;
};

const Quality qualities[] = {
    {"", {0, 4, 7}},
    {"m", {0, 3, 7}},
    {"7", {0, 4, 7, 10}},
    {"maj7", {0, 4, 7, 11}},
    {"m7", {0, 3, 7, 10}},
    {"sus2", {0, 2, 7}},
    {"sus4", {0, 5, 7}},
    {"add9", {0, 4, 7, 14}},
    {"madd9", {0, 3, 7, 14}},
};

// Reads a note name ("C", "Bb", "F#") from the front of the text; answers
// the characters used, 0 when there is none.
size_t readPitchClass(const std::string& text, int* pitchClass)
{
    // Indexed by the letter minus 'A', so this table is in A..G order, not C..B.
    static const int naturals[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') {
        return 0;
    }
    int value = naturals[text[0] - 'A'];
    size_t used = 1;
    if (text.size() > 1 && (text[1] == 'b' || text[1] == '#')) {
        value += text[1] == 'b' ? -1 : 1;
        used = 2;
    }
    *pitchClass = (value + 12) % 12;
    return used;
}

int wrap(int value)
{
    return ((value % 12) + 12) % 12;
}

}  // namespace

bool parseKey(const std::string& text, Key* key)
{
    static const int major[7] = {0, 2, 4, 5, 7, 9, 11};
    static const int minor[7] = {0, 2, 3, 5, 7, 8, 10};
    int tonic = 0;
    size_t used = readPitchClass(text, &tonic);
    if (used == 0) {
        return false;
    }
    std::string mode = text.substr(used);
    // The mode must be exactly " major" or " minor" with one space, so "D Minor" or "Dmajor" is
    // rejected.
    const int* steps = mode == " major" ? major : mode == " minor" ? minor : nullptr;
    if (!steps) {
        return false;
    }
    key->tonic = tonic;
    std::copy(steps, steps + 7, key->steps);
    return true;
}

bool parseChord(const std::string& text, Chord* chord)
{
    int root = 0;
    size_t used = readPitchClass(text, &root);
    if (used == 0) {
        return false;
    }
    std::string suffix = text.substr(used);
    for (const Quality& quality : qualities) {
        if (suffix == quality.suffix) {
            chord->root = root;
            chord->tones = quality.tones;
            return true;
        }
    }
    return false;
}

std::vector<std::vector<Chord>> parseProgression(const std::string& text)
{
    std::vector<std::vector<Chord>> bars;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        std::vector<Chord> bar;
        std::istringstream halves(word);
        std::string half;
        while (std::getline(halves, half, '|')) {
            Chord chord;
            if (!parseChord(half, &chord)) {
                // One unreadable chord discards the whole progression, not only its bar.
                return {};
            }
            bar.push_back(chord);
        }
        bars.push_back(bar);
    }
    return bars;
}

int scaleNote(const Key& key, int degree, int tonicNote)
{
    // This is the highest tonic at or below tonicNote. For a D key (2) and tonicNote 60: wrap(58)
    // is 10, so base is 50.
    int base = tonicNote - wrap(tonicNote - key.tonic);
    int index = degree - 1;
    // Floor division, so negative indices go down an octave. Degree 0 gives index -1 and octave
    // -1, reading steps[6], the seventh below.
    int octave = index >= 0 ? index / 7 : -((-index + 6) / 7);
    return base + 12 * octave + key.steps[index - 7 * octave];
}

std::vector<int> voiceChord(const Chord& chord, int center)
{
    int low = center - 7;
    std::vector<int> notes;
    for (int tone : chord.tones) {
        int pitchClass = wrap(chord.root + tone);
        // Every tone lands in [low, low+11], so add9's 14 folds down to the ninth's pitch class
        // inside that octave.
        notes.push_back(low + wrap(pitchClass - low));
    }
    std::sort(notes.begin(), notes.end());
    // Removes any tones that end up on the same pitch.
    notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
    return notes;
}

int rootAbove(const Chord& chord, int floor)
{
    return floor + wrap(chord.root - floor);
}

}  // namespace showdata::music
