// The key-frame reader: loading any bytes as a key-frame file, saving and
// loading again (the saves settle), then playing the animation with a
// four-component float updater in every playing mode for a fixed number of
// frames of picked lengths. The player must always finish its frames (the
// fuzzer's time-out catches a hang) and stay within its range.
#include <cmath>
#include <new>
#include <string>

#include "core/keyframes/VylFrameAnimUpdater.h"
#include "tests/fuzz/FuzzClock.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// Every play runs exactly this many frames.
constexpr size_t kFrames = 48;

class Player : public VylFrameAnimUpdater {
public:
    Player() : VylFrameAnimUpdater(1) {}
    int8_t advance(float dt) override
    {
        // Without a controller the player reports None. Otherwise the controller's step is turned
        // into four float values.
        return controller() ? evaluateFloatKeys(controller()->advance(dt), values, 4, true) : VylStep::None;
    }
    void applyKey(uint32_t index) override
    {
        // With no animation set, a null key is passed.
        readKeyFloats(frameAnim() ? frameAnim()->keyAt(index) : nullptr, 0, 4, values);
    }
    void* value() override { return values; }

    float values[4] = {};
};

std::string saveAndRead(const VylFrameAnim& animation, bool formatted)
{
    FUZZ_REQUIRE(animation.saveFile("PROGDIR:saved.vfa", formatted) == 0);
    return FuzzFolder::instance().read("saved.vfa");
}

void play(VylFrameAnim* animation, uint32_t loops, bool pingPong, bool reversed, const uint8_t* data, size_t size)
{
    VylRef<Player> player(new (std::nothrow) Player());
    // Skips the play if allocation fails or no controller exists.
    if (!player || !player->controller()) {
        return;
    }
    VylFrameAnimController* controller = player->controller();
    controller->setNumLoops(loops);
    controller->setPingPong(pingPong);
    if (reversed) {
        controller->playReversed();
    }
    player->setFrameAnim(animation);
    for (size_t frame = 0; frame < kFrames; ++frame) {
        player->update(nullptr, fuzzFrameTime(data, size, frame));
        // The current key must stay within the first and last key indices. keyTime is written as
        // !(x < 0) so that NaN is not rejected. Loops are checked only when a limit is set, since
        // 0 is not bounded here.
        FUZZ_REQUIRE(controller->currentKeyIndex() >= controller->firstKeyIndex());
        FUZZ_REQUIRE(controller->currentKeyIndex() <= controller->lastKeyIndex());
        FUZZ_REQUIRE(!(controller->keyTime() < 0.0f));
        FUZZ_REQUIRE(loops == 0 || controller->currentLoop() < loops);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzFolder& folder = FuzzFolder::instance();
    if (!folder.ok() || !folder.write("input.vfa", data, size)) {
        return 0;
    }
    VylRef<VylFrameAnim> animation(new (std::nothrow) VylFrameAnim());
    if (!animation) {
        return 0;
    }
    int32_t result = animation->load("PROGDIR:input.vfa");
    // Only these three codes are allowed, and any failure must leave no keys.
    FUZZ_REQUIRE(result == 0 || result == -4 || result == -5);
    if (result != 0) {
        FUZZ_REQUIRE(animation->keyCount() == 0);
        return 0;
    }
    for (uint32_t i = 0; i < animation->keyCount(); ++i) {
        // Negative durations fail; NaN passes.
        FUZZ_REQUIRE(!(animation->durationAt(i) < 0.0f));
    }
    // The input size's parity picks formatted or compact output, so both forms get exercised.
    saveAndRead(*animation.get(), size % 2 == 1);
    VylRef<VylFrameAnim> second(new (std::nothrow) VylFrameAnim());
    VylRef<VylFrameAnim> third(new (std::nothrow) VylFrameAnim());
    if (!second || !third) {
        return 0;
    }
    FUZZ_REQUIRE(second->load("PROGDIR:saved.vfa") == 0);
    FUZZ_REQUIRE(second->keyCount() == animation->keyCount());
    std::string settled = saveAndRead(*second.get(), false);
    FUZZ_REQUIRE(third->load("PROGDIR:saved.vfa") == 0);
    FUZZ_REQUIRE(saveAndRead(*third.get(), false) == settled);

    // The counts include 0 and a very large count.
    static const uint32_t loopCounts[] = {0, 1, 3, 1000000000u};
    for (uint32_t loops : loopCounts) {
        // Bit 0 selects ping-pong and bit 1 reverse, so the four modes and four loop counts make
        // 16 plays.
        for (int mode = 0; mode < 4; ++mode) {
            play(animation.get(), loops, mode & 1, mode & 2, data, size);
        }
    }
    return 0;
}
