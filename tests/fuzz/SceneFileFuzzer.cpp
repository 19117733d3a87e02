// The scene file reader: any bytes read as a scene file whose meshes,
// animation files and frame lists are absent, then played on frame times
// picked by the input. A scene that reads starts paused with every action
// waiting, keeps its objects sorted when it sorted them, writes a file that
// reads back to the same lists, holds its time within its length, and
// rewinds to waiting actions again.
#include <cstdint>

#include "core/VylFileUtils.h"
#include "core/VylProgress.h"
#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/scenes/VylScene3D.h"
#include "graphics3d/scenes/VylScene3DAction.h"
#include "platform/host/Paths.h"
#include "tests/fuzz/FuzzClock.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr size_t kFrames = 48;

void requireAllWaiting(const VylScene3D& scene)
{
    for (uint32_t i = 0; i < scene.actionCount(); ++i) {
        FUZZ_REQUIRE(scene.actionAt(i)->state() == VylScene3DAction::Waiting);
    }
}

bool sortedByOrder(const VylScene3D& scene)
{
    for (uint32_t i = 1; i < scene.objectCount(); ++i) {
        if (scene.objectAt(i - 1)->order() > scene.objectAt(i)->order()) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzFolder& folder = FuzzFolder::instance();
    if (!folder.ok() || !folder.write("input.vsc", data, size)) {
        return 0;
    }
    // Meshes and animations would be looked for under an empty data folder.
    VylFileUtils::setDataDirectory("PROGDIR:");
    VylScene3D* read = nullptr;
    const int32_t result = VylScene3D::createFromFile("PROGDIR:input.vsc", &read);
    FUZZ_REQUIRE(result == VylScene3D::Created || result == VylScene3D::LoadFailed);
    FUZZ_REQUIRE((result == VylScene3D::Created) == (read != nullptr));
    VylRef<VylScene3D> scene(read);
    if (!scene) {
        return 0;
    }
    bool anyOrder = false;
    for (uint32_t i = 0; i < scene->objectCount(); ++i) {
        FUZZ_REQUIRE(scene->objectAt(i)->mesh() == nullptr);
        anyOrder = anyOrder || scene->objectAt(i)->order() != 0;
    }
    FUZZ_REQUIRE(!anyOrder || sortedByOrder(*scene.get()));
    requireAllWaiting(*scene.get());
    // What the writer writes reads back to the same lists.
    FUZZ_REQUIRE(scene->save("PROGDIR:saved.vsc", size % 2 == 1) == 0);
    VylScene3D* saved = nullptr;
    FUZZ_REQUIRE(VylScene3D::createFromFile("PROGDIR:saved.vsc", &saved) == VylScene3D::Created);
    VylRef<VylScene3D> again(saved);
    FUZZ_REQUIRE(again->cameraCount() == scene->cameraCount() && again->objectCount() == scene->objectCount() &&
                 again->actionCount() == scene->actionCount());
    FUZZ_REQUIRE((again->timeProgress() != nullptr) == (scene->timeProgress() != nullptr));

    VylProgress* time = scene->timeProgress();
    if (!time) {
        return 0;
    }
    FUZZ_REQUIRE(time->isPaused() && time->position() == 0.0f);
    time->resetDirection();
    for (size_t frame = 0; frame < kFrames; ++frame) {
        FUZZ_REQUIRE(scene->update(nullptr, fuzzFrameTime(data, size, frame)) == 1);
        FUZZ_REQUIRE(!(time->position() < 0.0f) && !(time->position() > time->length() && time->length() >= 0.0f));
    }
    scene->rewind(1);
    requireAllWaiting(*scene.get());
    return 0;
}
