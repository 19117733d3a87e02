#include "demo/ShowActivities.h"

#include <new>

#include "demo/parts/BaseActivity.h"
#include "demo/parts/SceneDelegates.h"
#include "demo/parts/ScenePart.h"
#include "demo/resources/SceneRegistry.h"
#include "demo/resources/ShowResources.h"

namespace ShowActivities {
namespace {

// A screen that only clears, until its own class draws it.
class BlankActivity : public BaseActivity {
public:
    BlankActivity() { setClearFlags(ClearColor | ClearDepth); }
};

struct StateActivity {
    int32_t state;
    uint32_t scene;  // 0: no scene
};

// By state 4 to 16.
constexpr StateActivity kActivities[] = {
    {4, ShowResources::TitleScene},        {5, ShowResources::TempleScene},
    {6, ShowResources::RoomScene},         {7, ShowResources::CoMakerLogoScene},
    {8, ShowResources::PipeScene},         {9, ShowResources::GoodTripScene},
    {10, ShowResources::GoodBadScene},     {11, ShowResources::BadTripScene},
    {12, ShowResources::MakerLogoScene},   {13, ShowResources::GreetingsScene},
    {14, ShowResources::SleepingManScene}, {15, 0},
    {16, 0},
};

}  // namespace

BaseActivity* create(int32_t state)
{
    for (const StateActivity& entry : kActivities) {
        if (entry.state != state) {
            continue;
        }
        if (entry.scene != 0) {
            return new (std::nothrow) ScenePart(entry.scene);
        }
        return new (std::nothrow) BlankActivity();
    }
    return nullptr;
}

void registerSceneHooks()
{
    SceneDelegates::registerAll(SceneRegistry::shared());
}

}  // namespace ShowActivities
