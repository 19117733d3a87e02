#pragma once

#include <cstdint>

// The ids of the resources list the show gives a role, and its resource
// groups: each group lists the resources of one part (or, first, those the
// whole show needs) as a count followed by the ids, the form the resource
// manager preloads and releases.
namespace ShowResources {

enum : uint32_t {
    CounterFont = 0,
    EndPartFont = 5,
    Music = 6,
    TitleScene = 7,
    TitleSecondScene = 8,
    TitleLogo = 9,
    TempleScene = 10,
    RoomScene = 11,
    RoomCredits = 12,
    CoMakerLogoScene = 13,
    CoMakerLogoBackground = 14,
    MakerLogoScene = 15,
    MakerLogoBackground = 16,
    PipeScene = 17,
    PipeGlow = 18,
    PipeSmoke = 19,
    OverlayMain = 20,
    OverlaySecond = 21,
    GoodTripScene = 22,
    BadTripScene = 23,
    BadTripOverlay = 24,
    GoodBadScene = 25,
    GreetingsScene = 26,
    GreetingsBackground = 27,
    SleepingManScene = 28,
    EndPartImageA = 29,
    EndPartImageB = 30,
};

// The part states 4 to 15.
constexpr int32_t kFirstPartState = 4;
constexpr int32_t kLastPartState = 15;

// The preload group (the counter font and the music): held until the show stops.
const uint32_t* preloadGroup();
// The group released when the part state is left; null for other states.
const uint32_t* partGroup(int32_t state);

// Every group, preload group first then the parts in show order, on the
// shared resource manager, with the default texture share mode set to "read
// now, upload later" meanwhile and restored afterwards. Nothing without a
// shared manager.
void preloadAll();
// Releases every group in the same order; a group released before stays so.
void releaseAll();
// Releases one part's group.
void releasePart(int32_t state);

}  // namespace ShowResources
