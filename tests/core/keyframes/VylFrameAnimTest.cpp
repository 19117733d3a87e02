/*
 * Tests reading and writing a frame animation as cJSON documents, and saving and loading it as a
 * file. The Read helper parses text, feeds it to fromJSON on a fresh animation and keeps the
 * return code. Its written() turns the same animation back into compact text, so one object serves
 * both a read and a write. The cases pin down how each key kind, interpolation name, out-of-range
 * number and malformed element is read, the millisecond round trip of durations, the bounds of key
 * accessors and the negative codes of the file operations.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/keyframes/VylFrameAnim.h"
#include "tests/support/JsonText.h"
#include "tests/support/TempFolder.h"

namespace {

// Reads a document from text into a fresh animation.
struct Read {
    explicit Read(const char* text)
    {
        // The tree is deleted right after fromJSON returns, so anything the animation keeps from
        // it has to be its own copy; animation is already built here because its default member
        // initialiser runs before this body.
        cJSON* document = jsontext::parse(text);
        result = animation->fromJSON(document);
        cJSON_Delete(document);
    }
    std::string written() const
    {
        // With false no vyl_info header is written, as the empty-animation check with true shows.
        cJSON* document = animation->toJSON(false);
        std::string text = jsontext::print(document);
        cJSON_Delete(document);
        return text;
    }

    VylRef<VylFrameAnim> animation{new VylFrameAnim()};
    int32_t result = 0;
};

TEST(FrameAnimFile, ReadsEveryKeyKind)
{
    // Times are milliseconds, so 500 reads as 0.5 s and 1999 as 1.999 s; a scalar such as -9
    // counts as one value.
    Read read(R"({"name": "walk", "frame_anim_keys": [
        {"time": 500, "frame_id": 3},
        {"time": 250, "float_values": [1, 2, 3], "interpolation": "linear"},
        {"time": 100},
        {"time": 40, "uint8_values": [300, -1, 7], "interpolation": "Bezier"},
        {"time": 60, "int32_values": -9, "interpolation": true},
        {"time": 1999, "float_values": [0, 1, 2, 3, 4, 5], "interpolation": "bezier"},
        {"time": 10, "float_values": []},
        {"time": 10, "float_values": "7"}]})");
    ASSERT_EQ(read.result, 0);
    const VylFrameAnim* a = read.animation.get();
    EXPECT_STREQ(a->name(), "walk");
    // Elements without values leave empty slots that still count.
    ASSERT_EQ(a->keyCount(), 8u);
    // These are the time-only element, the empty float array and the string "7".
    for (uint32_t empty : {2u, 6u, 7u}) {
        EXPECT_EQ(a->keyAt(empty), nullptr);
    }
    EXPECT_EQ(a->keyAt(0)->typeCode(), VylFrameAnimKeyType::FrameId);
    EXPECT_FLOAT_EQ(a->durationAt(0), 0.5f);
    EXPECT_EQ(a->frameIdAt(0), 3u);

    const VylFrameAnimKey* floats = a->keyAt(1);
    EXPECT_EQ(floats->typeCode(), VylFrameAnimKeyType::Float);
    EXPECT_FLOAT_EQ(floats->duration(), 0.25f);
    EXPECT_EQ(floats->count(), 3u);
    EXPECT_EQ(floats->interpolation(), VylInterpolation::Linear);
    EXPECT_FLOAT_EQ(a->floatAt(1, 2), 3.0f);

    // Names are compared exactly; bytes keep their low 8 bits.
    const VylFrameAnimKey* bytes = a->keyAt(3);
    EXPECT_EQ(bytes->interpolation(), VylInterpolation::Step);
    // 300 keeps its low 8 bits: 300 - 256 = 44, and -1 becomes 255.
    EXPECT_EQ(bytes->byteAt(0), 44);
    EXPECT_EQ(bytes->byteAt(1), 255);
    EXPECT_EQ(a->firstIntAt(4), -9);
    EXPECT_EQ(a->keyAt(4)->count(), 1u);
    EXPECT_EQ(a->interpolationAt(4), VylInterpolation::Linear);

    // A Bezier key holds three values per component.
    EXPECT_EQ(a->keyAt(5)->componentCount(), 2u);
    EXPECT_EQ(a->keyAt(1)->componentCount(), 3u);
    EXPECT_FLOAT_EQ(a->durationAt(5), 1.999f);
    // Only filled slots are summed: 0.5 + 0.25 + 0.04 + 0.06 + 1.999 = 2.849 s, and the 10 ms of
    // slots 6 and 7 are not counted.
    EXPECT_NEAR(a->totalDuration(), 0.5 + 0.25 + 0.04 + 0.06 + 1.999, 1e-6);
}

TEST(FrameAnimFile, WritesWhatItReads)
{
    // The empty fourth slot comes back with time 0, interpolation true comes back as "linear",
    // 4294967295 is the largest uint32 frame id, and 3600000 ms is one hour.
    Read read(R"({"name": "n", "frame_anim_keys": [
        {"time": 1999, "float_values": 2.5},
        {"time": 0, "frame_id": 4294967295},
        {"time": 3600000, "int32_values": [-2147483648, 2147483647], "interpolation": "bezier"},
        {"time": 5},
        {"time": 7, "uint8_values": [1, 2], "interpolation": true}]})");
    ASSERT_EQ(read.result, 0);
    // One value is written as a number, an empty slot as a bare time.
    const std::string expected =
        R"({"name":"n","frame_anim_keys":[{"time":1999,"float_values":2.5},{"time":0,"frame_id":4294967295},)"
        R"({"time":3600000,"int32_values":[-2147483648,2147483647],"interpolation":"bezier"},{"time":0},)"
        R"({"time":7,"uint8_values":[1,2],"interpolation":"linear"}]})";
    EXPECT_EQ(read.written(), expected);

    // Reading the written text and writing it again must give the same text.
    Read again(expected.c_str());
    EXPECT_EQ(again.written(), expected);

    VylRef<VylFrameAnim> empty(new VylFrameAnim());
    cJSON* document = empty->toJSON(true);
    // With true a vyl_info header is added; an animation with no name and no keys writes nothing
    // else.
    EXPECT_EQ(jsontext::print(document), R"({"vyl_info":{"data_type":"VYLFAN","version":"2.0"}})");
    cJSON_Delete(document);
}

TEST(FrameAnimFile, WholeMillisecondsUpToAnHourComeBackUnchanged)
{
    VylFrameAnimKeyFloat key(1);
    uint32_t changed = 0;
    // Each of the 3600001 whole-millisecond durations must convert to seconds and back unchanged,
    // e.g. 1999 to 1.999 and back to 1999.
    for (uint32_t milliseconds = 0; milliseconds <= 3600000; ++milliseconds) {
        key.setDurationMilliseconds(milliseconds);
        changed += key.durationMilliseconds() != milliseconds;
    }
    EXPECT_EQ(changed, 0u);
}

TEST(FrameAnimFile, BadValuesReadSafely)
{
    // Negative and absent times are 0 s; a time that is no number too.
    Read read(R"({"frame_anim_keys": [{"time": -500, "float_values": 1}, {"float_values": 2},
        {"time": "9", "float_values": 3}, {"time": 1e12, "float_values": 4}]})");
    ASSERT_EQ(read.result, 0);
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(read.animation->durationAt(i), 0.0f);
    }
    // This matches 4294967295 ms: 4294967.295 s rounds to 4294967.5, the nearest float, whose
    // spacing there is 0.5.
    EXPECT_FLOAT_EQ(read.animation->durationAt(3), 4294967.5f);

    // More values than a key holds: nothing half-built stays.
    std::string huge = R"({"name": "x", "frame_anim_keys": [{"float_values": 1}, {"float_values": [)";
    // 70000 values are more than a uint16_t count can hold (65535), and afterwards even the first
    // key, which read fine, is gone.
    for (int i = 0; i < 70000; ++i) {
        huge += i ? ",0" : "0";
    }
    huge += "]}]}";
    Read tooMany(huge.c_str());
    EXPECT_LT(tooMany.result, 0);
    EXPECT_EQ(tooMany.animation->keyCount(), 0u);

    // Documents without keys give an empty animation.
    for (const char* text : {R"({})", R"({"frame_anim_keys": {}})", R"({"frame_anim_keys": []})", "[1]"}) {
        Read empty(text);
        EXPECT_EQ(empty.result, 0) << text;
        EXPECT_EQ(empty.animation->keyCount(), 0u) << text;
    }
    VylRef<VylFrameAnim> animation(new VylFrameAnim());
    // A null document gives -4, the same code as an unparsable file below.
    EXPECT_EQ(animation->fromJSON(nullptr), -4);
}

TEST(FrameAnimFile, KeysAnswerOnlyWithinTheirValues)
{
    const float values[] = {1.0f, 2.0f};
    VylFrameAnimKeyFloat key(values, 2, 0.5f);
    EXPECT_FLOAT_EQ(key.floatAt(1), 2.0f);
    // Index 2 is past the two values: reads answer 0 or null, and the write below is ignored.
    EXPECT_FLOAT_EQ(key.floatAt(2), 0.0f);
    EXPECT_EQ(key.floatPointer(2), nullptr);
    key.setFloatAt(2, 9.0f);
    EXPECT_EQ(key.count(), 2u);
    // A key answers nothing for another element type.
    EXPECT_EQ(key.intArray(), nullptr);
    EXPECT_EQ(key.intAt(0), 0);
    EXPECT_EQ(key.byteArray(), nullptr);
    EXPECT_EQ(key.frameId(), 0u);
    key.setInterpolation(7);
    // After an interpolation value of 7, componentCount answers 0.
    EXPECT_EQ(key.componentCount(), 0u);
    // A new count zeroes the values; the same count keeps them.
    ASSERT_TRUE(key.setCount(2));
    EXPECT_FLOAT_EQ(key.firstFloat(), 1.0f);
    ASSERT_TRUE(key.setCount(3));
    EXPECT_FLOAT_EQ(key.firstFloat(), 0.0f);
    EXPECT_EQ(key.count(), 3u);

    VylRef<VylFrameAnim> animation(new VylFrameAnim());
    // An animation without slots rejects setKeyAt with -1, and out-of-range reads such as
    // firstFloatAt(5) answer 0.
    EXPECT_EQ(animation->setKeyAt(0, new VylFrameAnimKeyId(1, 1.0f)), -1);
    EXPECT_EQ(animation->keyAt(0), nullptr);
    EXPECT_FLOAT_EQ(animation->firstFloatAt(5), 0.0f);
}

class FrameAnimFiles : public ::testing::Test {
protected:
    // Every file test stops here unless the temporary roots were made; cut.vfa written through
    // roots.program is then read as PROGDIR:cut.vfa.
    void SetUp() override { ASSERT_TRUE(roots.ok()); }
    TempRoots roots;
};

TEST_F(FrameAnimFiles, SaveLoadAndTheirCodes)
{
    Read read(R"({"name": "blink", "frame_anim_keys": [{"time": 250, "float_values": [0.5, 1]},
        {"time": 750, "frame_id": 2}]})");
    EXPECT_EQ(read.animation->saveFile(nullptr, false), -1);
    ASSERT_EQ(read.animation->saveFile("PROGDIR:blink.vfa", true), 0);

    VylFrameAnim* loaded = nullptr;
    ASSERT_EQ(VylFrameAnim::createFromFile("PROGDIR:blink.vfa", &loaded), 0);
    VylRef<VylFrameAnim> holder(loaded);
    EXPECT_STREQ(loaded->name(), "blink");
    EXPECT_EQ(loaded->keyCount(), 2u);
    EXPECT_FLOAT_EQ(loaded->floatAt(0, 1), 1.0f);
    // loaded is non-null at this point, and the call answers -2.
    EXPECT_EQ(VylFrameAnim::createFromFile("PROGDIR:blink.vfa", &loaded), -2);
    EXPECT_EQ(VylFrameAnim::createFromFile(nullptr, &loaded), -1);
    EXPECT_EQ(VylFrameAnim::createFromFile("PROGDIR:blink.vfa", nullptr), -1);

    // A truncated file does not parse; the empty animation is still handed out.
    ASSERT_TRUE(roots.program.write("cut.vfa", R"({"frame_anim_keys": [{"time": 250, "float_va)"));
    VylFrameAnim* cut = nullptr;
    // A parse failure answers -4 yet still hands out an empty animation, which the caller has to
    // release, as cutHolder does.
    EXPECT_EQ(VylFrameAnim::createFromFile("PROGDIR:cut.vfa", &cut), -4);
    VylRef<VylFrameAnim> cutHolder(cut);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->keyCount(), 0u);

    // load on an existing animation gives the same codes: -4 unparsable, -2 missing, -1 null path.
    EXPECT_EQ(loaded->load("PROGDIR:cut.vfa"), -4);
    EXPECT_EQ(loaded->load("PROGDIR:missing.vfa"), -2);
    EXPECT_EQ(loaded->load(nullptr), -1);
}

}  // namespace
