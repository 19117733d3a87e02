/*
 * Checks the hand-written score and the music parsers it depends on. pieceSections supplies the
 * timeline, which is matched against the show's part start times and then fed to composeSection
 * with a fixed random seed. The chord, key, progression, scale and voicing functions are tested on
 * names with known results, including names they must reject.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "tools/showdata/Random.h"
#include "tools/showdata/music/Composer.h"
#include "tools/showdata/music/Harmony.h"
#include "tools/showdata/music/Instruments.h"
#include "tools/showdata/music/Score.h"

namespace {

using namespace showdata::music;

// The show's parts start at these times; the music changes with them and
// must outlast the last part's start by the length of the end scroller.
const double partStarts[] = {0.0, 64.0, 84.0, 120.5, 146.3, 178.3, 215.8, 233.0, 270.0, 288.0, 324.5, 342.8};

TEST(MusicScore, SectionsStartWithThePartsAndFillTheirWindowsWithWholeBars)
{
    const std::vector<Section>& sections = pieceSections();
    // The extra section at the end is the coda, which runs on to the piece's end.
    ASSERT_EQ(sections.size(), std::size(partStarts) + 1) << "one section a part, then the coda";
    for (size_t i = 0; i < sections.size(); ++i) {
        const Section& section = sections[i];
        if (i < std::size(partStarts)) {
            EXPECT_EQ(section.start, partStarts[i]) << section.name;
        }
        if (i + 1 < sections.size()) {
            // Exact equality is required: adjoining sections share one bar line, with no gap or
            // overlap.
            EXPECT_EQ(section.end, sections[i + 1].start) << section.name << " meets the next on a bar line";
        }
        EXPECT_GT(section.bars, 0) << section.name;
        // A steady pulse near the base tempo everywhere; the coda broadens.
        EXPECT_GE(section.beatsPerMinute(), 85.0) << section.name;
        EXPECT_LE(section.beatsPerMinute(), 130.0) << section.name;
    }
    // 470 s is also the length the decoded music file is checked against.
    EXPECT_NEAR(sections.back().end, 470.0, 1e-9);
}

TEST(MusicScore, EverySectionComposesNotesInsideItsWindowWithEveryVoiceItNames)
{
    // A fixed seed makes the composed notes the same on every run, so a failure reproduces.
    showdata::Random random(7);
    for (const Section& section : pieceSections()) {
        std::vector<Note> notes = composeSection(section, random);
        ASSERT_FALSE(notes.empty()) << section.name << ": key or chords not understood";
        std::set<Voice> heard;
        for (const Note& note : notes) {
            heard.insert(note.voice);
            // The 1e-9 slack admits a first note whose start, computed at the section start,
            // carries rounding error.
            EXPECT_GE(note.start, section.start - 1e-9) << section.name;
            EXPECT_LT(note.start, section.end) << section.name;
            EXPECT_GT(note.velocity, 0.0f) << section.name;
            // A pitch of exactly zero is accepted outside the 24 to 100 range.
            EXPECT_TRUE(note.pitch == 0.0f || (note.pitch >= 24.0f && note.pitch <= 100.0f))
                << section.name << " pitch " << note.pitch;
        }
        for (const Part& part : section.parts) {
            EXPECT_TRUE(heard.count(part.voice)) << section.name << ": a part plays nothing";
        }
    }
}

TEST(MusicScore, ChordsAndKeysAreReadByName)
{
    struct Case {
        const char* name;
        bool ok;
        int root;
        std::vector<int> tones;
    };
    // Roots are pitch classes with C = 0, and tones are semitones above the root. For example,
    // Bbmaj7 is root 10 with tones 4, 7 and 11, and Cb wraps below C to 11.
    const Case cases[] = {
        {"C", true, 0, {0, 4, 7}},
        {"Dm", true, 2, {0, 3, 7}},
        {"Bbmaj7", true, 10, {0, 4, 7, 11}},
        {"F#m7", true, 6, {0, 3, 7, 10}},
        {"Esus4", true, 4, {0, 5, 7}},
        {"Cb", true, 11, {0, 4, 7}},
        {"H", false, 0, {}},
        {"Dmin", false, 0, {}},
        {"", false, 0, {}},
    };
    // H, the long form "min" and an empty name are all rejected, so only the shorthand spellings
    // parse.
    for (const Case& c : cases) {
        Chord chord;
        ASSERT_EQ(parseChord(c.name, &chord), c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(chord.root, c.root) << c.name;
            EXPECT_EQ(chord.tones, c.tones) << c.name;
        }
    }
    Key key;
    // A dorian key is rejected while a minor key is read.
    EXPECT_FALSE(parseKey("D dorian", &key));
    ASSERT_TRUE(parseKey("D minor", &key));
    // Degrees of D minor from the D below C5 (D4, 62): the seventh below,
    // tonic, third, octave, ninth; a tonic note of D itself is kept.
    EXPECT_EQ(scaleNote(key, 0, 72), 60);
    EXPECT_EQ(scaleNote(key, 1, 72), 62);
    EXPECT_EQ(scaleNote(key, 3, 72), 65);
    EXPECT_EQ(scaleNote(key, 8, 72), 74);
    EXPECT_EQ(scaleNote(key, 9, 72), 76);
    EXPECT_EQ(scaleNote(key, 1, 74), 74);
    // A progression with any unreadable chord comes back empty rather than partly parsed; the bar
    // mark | splits the good one into two entries.
    EXPECT_TRUE(parseProgression("Am F|G Cx").empty()) << "one bad chord spoils the progression";
    EXPECT_EQ(parseProgression("Am F|G").size(), 2u);
}

TEST(MusicScore, ChordVoicingsStayCloseToTheirCentre)
{
    for (const char* name : {"C", "F#m7", "Bbmaj7", "Gsus2", "Aadd9"}) {
        Chord chord;
        ASSERT_TRUE(parseChord(name, &chord));
        // The chord is voiced around 62: the first note may sit up to 7 semitones below, and the
        // last must stay under 67.
        std::vector<int> notes = voiceChord(chord, 62);
        ASSERT_GE(notes.size(), 3u) << name;
        EXPECT_GE(notes.front(), 62 - 7) << name;
        EXPECT_LT(notes.back(), 62 + 5) << name;
        std::set<int> classes;
        for (int note : notes) {
            // Pitch classes let a tone count as kept in whatever octave it was placed.
            classes.insert(note % 12);
        }
        for (int tone : chord.tones) {
            EXPECT_TRUE(classes.count((chord.root + tone) % 12)) << name << " lost a tone";
        }
    }
}

}  // namespace
