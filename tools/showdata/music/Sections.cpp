/*
 * Builds every section of the piece as a Section aggregate and collects them once, in time order,
 * in a static vector. After the name, window, bars, key and chords, each literal gives the level
 * in dB, brightness from and to, pad attack and the two fades, in the order Score.h declares them.
 * Each Part lists voice, pattern, from, to, level, octave and echo. stings builds both logo
 * sections, and its one stab pattern drives both the stab and the kick.
 */
#include <string>

#include "tools/showdata/music/Score.h"

// The piece, section by section. Each section starts where a part of the
// show starts and fills its window with whole bars; the keys move among
// D minor and its neighbours (F major, G minor, A minor and major).
namespace showdata::music {

namespace {

// One hit on the first beat of every `bars` bars.
std::string every(int bars)
{
    // Makes bars * 16 steps with only the first one struck; every(8) is an 'x' followed by 127
    // dots.
    return "x" + std::string(size_t(bars) * 16 - 1, '.');
}

// 28 bars over 64 s is about 2.29 s a bar, or 105 BPM, with one chord per bar. There is a 24 s
// fade in from -14 dB and no fade out. Bounds of -4 split the bell between two tunes: the first
// plays bars 16 to 23 and the second the last four bars. The snare fill takes the final bar, and
// the 32-step riser swells over the last two bars into the next section.
Section title()
{
    // A slow swell: the pad alone, then bass, arpeggio and bell, and the
    // beat arriving in the last bars.
    return {"title", 0.0, 64.0, 28, "D minor",
            "Dm Dm Bb Bb F F C C  Dm Dm Bb Bb F F C C  Dm Dm Bb Bb Gm Gm A A  Dm Bb Gm A",
            0.0f, 0.08f, 0.7f, 2.5f, 24.0, -14.0f, 0.0, 0.0f,
            {
                {Voice::Pad, "", 0, 0, 1.0f},
                {Voice::Bass, "r--------------- r-------f-------", 8, 0, 0.8f},
                {Voice::Arp, "0.1.2.3.4.3.2.1.", 12, 0, 0.7f},
                {Voice::Bell, "5-------3---2--- 1-----------.... 4-------3---1--- 1---3-----------"
                              "4-------3---2--- 1-----------.... 5-------2---5--- 5-----------....",
                 16, -4, 0.8f, 0, 0.35f},
                {Voice::Bell, "5-------3---2--- 1--------------- 4-------3---1--- 2-------5-------",
                 -4, 0, 0.8f, 0, 0.35f},
                {Voice::Hat, "..o...o...o...o.", 20, 0, 0.8f},
                {Voice::Crash, every(8), 24, 0, 0.9f},
                {Voice::Kick, "x.......x.......", 24, 0, 0.9f},
                {Voice::Snare, "....o.......o...", 26, -1, 0.8f},
                {Voice::Snare, "..o.x.o.o.xoxoxx", -1, 0, 0.8f},
                {Voice::Riser, "x-------------------------------", -2, 0, 0.8f},
            }};
}

// 9 bars in 20 s is about 2.22 s a bar, or 108 BPM. Brightness barely moves, from 0.5 to 0.55, and
// the pad attack is short at 0.4 s. every(16) strikes only in bar 0, since the section ends before
// the pattern repeats. The four-bar lead phrase repeats over bars 0 to 7, and the last bar holds
// the root.
Section temple()
{
    // Stately: half-time drums under a slow pulse melody.
    return {"temple", 64.0, 84.0, 9, "D minor", "Dm Gm Bb A Dm Gm Bb A Dm",
            0.0f, 0.5f, 0.55f, 0.4f, 0.0, 0.0f, 0.0, 0.0f,
            {
                {Voice::Crash, every(16), 0, 0, 1.0f},
                {Voice::Pad, "", 0, 0, 0.9f},
                {Voice::Bass, "r-------r---f---", 0, 0, 0.9f},
                {Voice::Kick, "x.......x.....x.", 0, 0, 0.9f},
                {Voice::Snare, "........x.......", 0, 0, 0.9f},
                {Voice::Hat, "o.g.o.g.o.g.o.g.", 0, 0, 0.8f},
                {Voice::Lead, "5---4---5---8--- 7---6---4------- 6---5---4---3--- 2-------5-------", 0, -1, 0.9f},
                {Voice::Lead, "1---------------", -1, 0, 0.9f},
            }};
}

// 16 bars in 36.5 s is about 2.28 s a bar, or 105 BPM, with sixteen chords, one per bar. The clap
// enters at bar 2, and the four-bar bell tune enters at bar 4 with a 0.35 echo.
Section room()
{
    // Warm and light: syncopated bass, a plucked arpeggio, a bell tune.
    return {"room", 84.0, 120.5, 16, "F major",
            "Fmaj7 Dm7 Bbmaj7 C  F Am Bb C  Fmaj7 Dm7 Bbmaj7 C  Dm Bb Gm C",
            0.0f, 0.4f, 0.55f, 0.3f, 0.0, 0.0f, 0.0, 0.0f,
            {
                {Voice::Pad, "", 0, 0, 0.7f},
                {Voice::Bass, "r-----r-f-----o-", 0, 0, 0.85f},
                {Voice::Arp, "0.2.1.3.2.4.3.5.", 0, 0, 0.75f},
                {Voice::Kick, "x.....x...x.....", 0, 0, 0.85f},
                {Voice::Clap, "....o.......o...", 2, 0, 0.8f},
                {Voice::Hat, "g.o.g.o.g.o.g.o.", 0, 0, 0.9f},
                {Voice::Bell, "5---3-5-6---5--- 3-------1---2--- 4---3---2---1--- 2---3---2-------",
                 4, 0, 0.85f, 0, 0.35f},
            }};
}

// The shared settings give a level of +0.5 dB, brightness fixed at 0.8 and a 0.2 s pad attack.
// Passing `stabs` to both Stab and Kick puts a kick under every chord hit. The crash marks every
// fourth bar, and the snare switches to its fill pattern for the final bar.
Section stings(const char* name, double start, double end, int bars, const char* key, const char* chords,
               const char* stabs)
{
    // The logos: short, punchy chord hits with the kick under each.
    return {name, start, end, bars, key, chords, 0.5f, 0.8f, 0.8f, 0.2f, 0.0, 0.0f, 0.0, 0.0f,
            {
                {Voice::Crash, every(4), 0, 0, 1.0f},
                {Voice::Pad, "", 0, 0, 0.55f},
                {Voice::Stab, stabs, 0, 0, 1.0f},
                {Voice::Kick, stabs, 0, 0, 1.0f},
                {Voice::Bass, "r-.r-.r-r-.r-.o-", 0, 0, 0.85f},
                {Voice::Snare, "....x.......x...", 0, -1, 0.7f},
                {Voice::Snare, "....x...x.x.xxxx", -1, 0, 0.8f},
                {Voice::Hat, "xgogxgogxgogxgog", 0, 0, 0.7f},
            }};
}

// 16 bars in 32 s gives exactly 2 s a bar, or 120 BPM, at +1 dB. The 128-step lead riff spans
// eight bars, so starting at bar 8 it plays once, through the end. The crash strikes at bars 0 and
// 8.
Section pipe()
{
    // Driving and mechanical: four to the floor, a sequenced arpeggio and a
    // repeated riff.
    return {"pipe", 146.3, 178.3, 16, "A minor", "Am Am F G Am Am F E  Am Am F G Am Am F E",
            1.0f, 0.6f, 0.8f, 0.2f, 0.0, 0.0f, 0.0, 0.0f,
            {
                {Voice::Crash, every(8), 0, 0, 1.0f},
                {Voice::Pad, "", 0, 0, 0.5f},
                {Voice::Bass, "r.r.o.r.r.r.o.r.", 0, 0, 0.9f},
                {Voice::Arp, "0123212301232123", 0, 0, 0.6f},
                {Voice::Kick, "x...x...x...x...", 0, 0, 1.0f},
                {Voice::Snare, "....x.......x...", 0, -1, 0.85f},
                {Voice::Snare, "....x...x.x.xoxx", -1, 0, 0.85f},
                {Voice::Hat, "og.gog.gog.gog.g", 0, 0, 0.8f},
                {Voice::OpenHat, "..x...x...x...x.", 0, 0, 0.7f},
                {Voice::Lead, "5-5-5-3-4-5-.... 5-5-5-3-2-1-.... 3-3-3-1-2-3-.... 2-2-2-0-2-5-...."
                              "5-5-5-3-4-5-.... 5-5-5-3-2-1-.... 3-3-3-1-2-3-.... 2-2-2-2-5---....",
                 8, 0, 0.85f},
            }};
}

// 16 bars in 37.5 s is about 2.34 s a bar, or 102 BPM, at -1 dB with a 1.2 s pad attack. The
// arpeggio is raised an octave with a 0.3 echo, and the eight-bar bell tune plays twice. Kick and
// hat enter at bar 4 and the clap at bar 8. The riser starts on the fifth step of the last bar and
// holds to the end.
Section goodTrip()
{
    // Floating and bright: a high arpeggio and long bell notes over an open
    // pad, a soft pulse.
    return {"good trip", 178.3, 215.8, 16, "A major",
            "Aadd9 Aadd9 Dmaj7 Dmaj7 F#m7 F#m7 Esus4 E  Aadd9 Aadd9 Dmaj7 Dmaj7 F#m7 F#m7 Esus4 E",
            -1.0f, 0.65f, 0.85f, 1.2f, 0.0, 0.0f, 0.0, 0.0f,
            {
                {Voice::Pad, "", 0, 0, 0.9f},
                {Voice::Bass, "r-------f-------", 0, 0, 0.7f},
                {Voice::Arp, "0.1.2.3.4.3.2.1.", 0, 0, 0.6f, 1, 0.3f},
                {Voice::Bell, "5-------3------- 2-------1------- 6-------4------- 3-------2-------"
                              "3-------1------- 6-------5------- 4-------5------- 2---------------",
                 0, 0, 0.85f, 0, 0.35f},
                {Voice::Kick, "x.......x.......", 4, 0, 0.7f},
                {Voice::Hat, "..g...g...g...g.", 4, 0, 0.9f},
                {Voice::Clap, "........g.......", 8, 0, 0.8f},
                {Voice::Riser, "....x-----------", -1, 0, 1.0f},
            }};
}

Section goodBad()
{
    // The loudest and fastest: everything at once.
    return {"good bad", 215.8, 233.0, 9, "A minor", "Am F C G Am F C G A",
            2.5f, 0.85f, 0.95f, 0.1f, 0.0, 0.0f, 0.0, 0.0f,
            {
                {Voice::Crash, every(4), 0, 0, 1.0f},
                {Voice::Pad, "", 0, 0, 0.6f},
                {Voice::Bass, "r.r.o.r.r.r.o.r.", 0, 0, 1.0f},
                {Voice::Arp, "0123432101234321", 0, 0, 0.55f},
                {Voice::Lead, "5-8-7-5-3-5---.. 6-5-3-1-3-5---.. 5-3-2-3-5-8---.. 7-5-4-2-4-5-7-..", 0, -1, 0.9f},
                {Voice::Lead, "5-------8---5---", -1, 0, 0.9f},
                {Voice::Kick, "x...x...x...x...", 0, 0, 1.0f},
                {Voice::Snare, "....x.......x..o", 0, -1, 0.9f},
                {Voice::Snare, "x.x.x.x.xxxxxxxx", -1, 0, 0.8f},
                {Voice::Clap, "....x.......x...", 0, 0, 0.7f},
                {Voice::Hat, "xgogxgogxgogxgog", 0, 0, 0.8f},
                {Voice::OpenHat, "..x...x...x...x.", 0, 0, 0.6f},
            }};
}

// 16 bars in 37 s, at -2 dB. Brightness falls from 0.35 to 0.12, so the filters close over the
// section. Kick and snare stop four bars before the end and the hat two bars before. The arpeggio
// is dropped an octave, and the eight-bar bell tune plays twice.
Section badTrip()
{
    // Slowing, minor and darker: half time, a closing filter, the beat
    // dropping out for the last bars.
    return {"bad trip", 233.0, 270.0, 16, "D minor",
            "Dm Eb Gm A Dm Eb Bbm A  Dm Eb Gm A Dm Eb Bbm A",
            -2.0f, 0.35f, 0.12f, 1.5f, 0.0, 0.0f, 0.0, 0.0f,
            {
                {Voice::Pad, "", 0, 0, 1.0f},
                {Voice::Bass, "r-------r-----l-", 0, 0, 0.9f},
                {Voice::Arp, "0.1.2.1.0.1.2.1.", 0, 0, 0.5f, -1},
                {Voice::Kick, "x.........x.....", 0, -4, 0.9f},
                {Voice::Snare, "........x.......", 0, -4, 0.8f},
                {Voice::Hat, "o...o...o...o...", 0, -2, 0.8f},
                {Voice::Bell, "5-------6------- 4-------6------- 4-------3---1--- 5---------------"
                              "5-------6------- 4-------6------- 6-------3------- 5---------------",
                 0, 0, 0.8f, 0, 0.35f},
            }};
}

// 18 bars in 36.5 s is about 2.03 s a bar, or 118 BPM. Nine-second fades run in from -16 dB and
// out to -14 dB. The chord list has exactly eighteen chords, ending on Bb and C. The eight-bar
// lead starts at bar 8 and, stopping two bars before the end, plays once.
Section greetings()
{
    // A festive groove that comes up out of the dark and goes back into it.
    return {"greetings", 288.0, 324.5, 18, "F major",
            "F C Dm Bb F C Bb C  F C Dm Bb F C Bb C  Bb C",
            1.0f, 0.7f, 0.75f, 0.3f, 9.0, -16.0f, 9.0, -14.0f,
            {
                {Voice::Crash, every(8), 0, 0, 0.9f},
                {Voice::Pad, "", 0, 0, 0.6f},
                {Voice::Bass, "r.o.r.o.r.o.r.o.", 0, 0, 0.9f},
                {Voice::Arp, "0.2.1.3.0.2.1.3.", 0, 0, 0.6f},
                {Voice::Kick, "x...x...x...x...", 0, 0, 1.0f},
                {Voice::Clap, "....x.......x...", 0, 0, 0.85f},
                {Voice::Hat, "g.g.g.g.g.g.g.g.", 0, 0, 0.9f},
                {Voice::OpenHat, "..o...o...o...o.", 0, 0, 0.7f},
                {Voice::Lead, "1-3-5-3-8---5--- 7-5-2-5-7---5--- 6-5-3-1-3---6--- 4-6-8-6-5---4---"
                              "1-3-5-3-8---5--- 7-5-2-5-7---8--- 6---4---2---4--- 5---------------",
                 8, -2, 0.8f},
            }};
}

// 8 bars in 18.3 s, at -7 dB, the quietest level set here, with a 2 s fade in from -13 dB. The
// arpeggio sits an octave down with a 0.35 echo. The four-bar bell pattern, half of it rests,
// starts at bar 2, and the hat starts at bar 4.
Section sleepingMan()
{
    // Hushed: a dark pad, a slow low arpeggio, a few bell notes.
    return {"sleeping man", 324.5, 342.8, 8, "D minor", "Dm Bbmaj7 Gm7 A Dm Bbmaj7 Gm7 C",
            -7.0f, 0.2f, 0.3f, 2.0f, 2.0, -13.0f, 0.0, 0.0f,
            {
                {Voice::Pad, "", 0, 0, 1.0f},
                {Voice::Bass, "r---------------", 0, 0, 0.6f},
                {Voice::Arp, "0...2...1...3...", 0, 0, 0.6f, -1, 0.35f},
                {Voice::Bell, "5--------------- ................ 3-------2------- ................",
                 2, 0, 0.7f, 0, 0.35f},
                {Voice::Hat, "....g.......g...", 4, 0, 0.6f},
            }};
}

// 48 bars in 105.6 s gives 2.2 s a bar, or about 109 BPM; the eight chords repeat six times. A
// positive `to` of 40 is an absolute bar, so kick, hat, clap and lead all stop eight bars before
// the end. The lead enters at bar 24, an octave down, and its eight-bar tune plays twice.
Section endScroller()
{
    // Calm and open under the scrolling text: it gathers a soft beat, then
    // thins out towards the close.
    return {"end scroller", 342.8, 448.4, 48, "F major", "F Am Bb F Dm Am Bb C",
            -1.0f, 0.4f, 0.5f, 1.0f, 0.0, 0.0f, 0.0, 0.0f,
            {
                {Voice::Pad, "", 0, 0, 0.9f},
                {Voice::Bass, "r-------f---o---", 0, 0, 0.8f},
                {Voice::Arp, "0.1.2.3.2.1.2.3.", 4, 0, 0.6f},
                {Voice::Bell, "5-------3---2--- 3-------5---3--- 4-------6---5--- 3---------------"
                              "6-------5---3--- 5-------3---2--- 4-------2---1--- 2-------5-------",
                 8, 0, 0.75f, 0, 0.35f},
                {Voice::Kick, "x.......x.......", 8, 40, 0.75f},
                {Voice::Hat, "..g...g...g...g.", 8, 40, 0.9f},
                {Voice::Clap, "....g.......g...", 16, 40, 0.8f},
                {Voice::Lead, "5-------3---2--- 3-------5---3--- 4-------6---5--- 3---------------"
                              "6-------5---3--- 5-------3---2--- 4-------2---1--- 2-------5-------",
                 24, 40, 0.6f, -1},
            }};
}

// 8 bars in 21.6 s is 2.7 s a bar, about 89 BPM, the slowest here. The 8 s fade out to -60 dB
// takes the sound nearly to silence before 470 s. The bell tune is seven bars long and fills bars
// 0 to 6 exactly, and the arpeggio stops two bars before the end.
Section coda()
{
    // Broader bars and a last chord that fades away before the end.
    return {"coda", 448.4, 470.0, 8, "F major", "Bbmaj7 C Dm Bb Bb C Fadd9 Fadd9",
            -2.0f, 0.4f, 0.3f, 1.5f, 0.0, 0.0f, 8.0, -60.0f,
            {
                {Voice::Pad, "", 0, 0, 1.0f},
                {Voice::Bass, "r---------------", 0, 0, 0.7f},
                {Voice::Arp, "0...1...2...3...", 0, -2, 0.5f},
                {Voice::Bell, "6-------5------- 5-------3------- 3-------1------- 4-------5-------"
                              "4-------6------- 5-------2------- 1---------------",
                 0, -1, 0.7f, 0, 0.35f},
            }};
}

}  // namespace

// Built once on first call and shared by reference. The windows join end to start from 0 to 470 s,
// the default length in MusicParams and MixSettings, and applyLevels depends on this time order.
const std::vector<Section>& pieceSections()
{
    // The two stings calls give the logos their own windows: 12 bars for the first, with twelve
    // chords, and 8 bars for the second, with eight. Each has a one-bar stab pattern.
    static const std::vector<Section> sections = {
        title(),
        temple(),
        room(),
        stings("co-maker logo", 120.5, 146.3, 12, "G minor", "Gm Gm Eb F Gm Gm Cm D Gm Eb F D", "x--...x-..x-..x."),
        pipe(),
        goodTrip(),
        goodBad(),
        badTrip(),
        stings("maker logo", 270.0, 288.0, 8, "D minor", "Dm Dm Bb C Dm Dm Gm A", "x--.....x-.x-..."),
        greetings(),
        sleepingMan(),
        endScroller(),
        coda(),
    };
    return sections;
}

}  // namespace showdata::music
