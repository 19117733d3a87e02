/*
 * Keeps the show's resource groups as arrays of an id count followed by the ids, and runs the
 * shared manager over them. preloadAll reads every group at the start, releasePart drops one
 * part's group when its state is left, and releaseAll drops them all when the show stops. Part
 * groups are looked up by part state minus kFirstPartState, so their order must follow the states.
 */
#include "demo/resources/ShowResources.h"

#include "graphics3d/resources/VylResourceManager.h"
#include "graphics3d/textures/VylTexture.h"

namespace ShowResources {
namespace {

// The first value of each array must equal the number of ids after it. kPipe lists 5, and
// OverlayMain and OverlaySecond also appear in the good-trip and good-bad groups.
constexpr uint32_t kPreload[] = {2, CounterFont, Music};
constexpr uint32_t kTitle[] = {3, TitleScene, TitleSecondScene, TitleLogo};
constexpr uint32_t kTemple[] = {1, TempleScene};
constexpr uint32_t kRoom[] = {2, RoomScene, RoomCredits};
constexpr uint32_t kCoMakerLogo[] = {2, CoMakerLogoScene, CoMakerLogoBackground};
constexpr uint32_t kPipe[] = {5, PipeScene, PipeGlow, PipeSmoke, OverlayMain, OverlaySecond};
constexpr uint32_t kGoodTrip[] = {3, GoodTripScene, OverlayMain, OverlaySecond};
constexpr uint32_t kGoodBad[] = {3, GoodBadScene, OverlayMain, OverlaySecond};
constexpr uint32_t kBadTrip[] = {2, BadTripScene, BadTripOverlay};
constexpr uint32_t kMakerLogo[] = {2, MakerLogoScene, MakerLogoBackground};
constexpr uint32_t kGreetings[] = {2, GreetingsScene, GreetingsBackground};
constexpr uint32_t kSleepingMan[] = {1, SleepingManScene};
constexpr uint32_t kEndPart[] = {3, EndPartFont, EndPartImageA, EndPartImageB};

// By part state 4 to 15 (the states are in show order, the groups too).
constexpr const uint32_t* kPartGroups[] = {kTitle,   kTemple,  kRoom,    kCoMakerLogo, kPipe,        kGoodTrip,
                                           kGoodBad, kBadTrip, kMakerLogo, kGreetings, kSleepingMan, kEndPart};
// Fails the build when the groups and the state range stop matching: 12 groups for states 4 to 15.
static_assert(sizeof kPartGroups / sizeof kPartGroups[0] == kLastPartState - kFirstPartState + 1);

}  // namespace

const uint32_t* preloadGroup()
{
    return kPreload;
}

const uint32_t* partGroup(int32_t state)
{
    // For example, state 9 gives kPartGroups[5], the good-trip group; states below 4 or above 15
    // have no group.
    if (state < kFirstPartState || state > kLastPartState) {
        return nullptr;
    }
    return kPartGroups[state - kFirstPartState];
}

void preloadAll()
{
    VylResourceManager* manager = VylResourceManager::shared();
    if (!manager) {
        return;
    }
    // The preload only reads the images; each part uploads its own when it
    // fetches them, so the preload frame does no GL work.
    const uint8_t shareMode = VylTexture::defaultShareMode();
    VylTexture::setDefaultShareMode(VylTexture::ShareShareable);
    manager->preloadArray(kPreload);
    for (const uint32_t* group : kPartGroups) {
        manager->preloadArray(group);
    }
    // Puts back the mode saved before the preload, so texture loads made later follow the caller's
    // default again.
    VylTexture::setDefaultShareMode(shareMode);
}

void releaseAll()
{
    VylResourceManager* manager = VylResourceManager::shared();
    if (!manager) {
        return;
    }
    // An id listed in several groups, such as the two overlays, is passed to releaseArray once for
    // each group that lists it.
    manager->releaseArray(kPreload);
    for (const uint32_t* group : kPartGroups) {
        manager->releaseArray(group);
    }
}

void releasePart(int32_t state)
{
    VylResourceManager* manager = VylResourceManager::shared();
    const uint32_t* group = partGroup(state);
    // An unknown state or a missing shared manager releases nothing.
    if (manager && group) {
        manager->releaseArray(group);
    }
}

}  // namespace ShowResources
