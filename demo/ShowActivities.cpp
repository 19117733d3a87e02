/*
 * Builds the activity for a show state from a fixed table of factories and registers the scene
 * hooks the parts need. create scans kActivities for the state and calls the matching factory.
 * registerSceneHooks fills the shared SceneRegistry with the delegates and with each scene's
 * prepare or load hook.
 */
#include "demo/ShowActivities.h"

#include <new>

#include "demo/endpart/EndPart.h"
#include "demo/parts/BadTrip.h"
#include "demo/parts/BaseActivity.h"
#include "demo/parts/GoodBad.h"
#include "demo/parts/GoodTrip.h"
#include "demo/parts/Greetings.h"
#include "demo/parts/Pipe.h"
#include "demo/parts/Room.h"
#include "demo/parts/SceneDelegates.h"
#include "demo/parts/SleepingMan.h"
#include "demo/parts/SpikeBall.h"
#include "demo/parts/Temple.h"
#include "demo/parts/Title.h"
#include "demo/report/Report.h"
#include "demo/resources/SceneRegistry.h"
#include "demo/resources/ShowResources.h"

namespace ShowActivities {
namespace {

// For parts built with their default constructor.
template <class Part>
BaseActivity* makePart()
{
    return new (std::nothrow) Part();
}

// Both logos are SpikeBall; only the constructor flag tells them apart.
BaseActivity* makeCoMakerLogo()
{
    return new (std::nothrow) SpikeBall(true);
}

BaseActivity* makeMakerLogo()
{
    return new (std::nothrow) SpikeBall(false);
}

BaseActivity* makeReport()
{
    return new (std::nothrow) Report(Report::kDefaultFileName);
}

struct StateActivity {
    int32_t state;
    BaseActivity* (*make)();
};

// By state 4 to 16.
constexpr StateActivity kActivities[] = {
    {4, makePart<Title>},          {5, makePart<Temple>},     {6, makePart<Room>},
    {7, makeCoMakerLogo},          {8, makePart<Pipe>},       {9, makePart<GoodTrip>},
    {10, makePart<GoodBad>},       {11, makePart<BadTrip>},   {12, makeMakerLogo},
    {13, makePart<Greetings>},     {14, makePart<SleepingMan>}, {15, makePart<EndPart>},
    {16, makeReport},
};

}  // namespace

// The first entry with the state wins; a state outside 4 to 16 gets null.
BaseActivity* create(int32_t state)
{
    for (const StateActivity& entry : kActivities) {
        if (entry.state == state) {
            return entry.make();
        }
    }
    return nullptr;
}

void registerSceneHooks()
{
    SceneRegistry& registry = SceneRegistry::shared();
    // The delegates go in before the per-scene prepare and load hooks.
    SceneDelegates::registerAll(registry);
    registry.setPrepareHook(ShowResources::TempleScene, &Temple::prepareScene);
    registry.setPrepareHook(ShowResources::GoodTripScene, &GoodTrip::prepareScene);
    registry.setPrepareHook(ShowResources::BadTripScene, &BadTrip::prepareScene);
    registry.setLoadHook(ShowResources::RoomScene, &Room::sceneDidLoad);
}

}  // namespace ShowActivities
