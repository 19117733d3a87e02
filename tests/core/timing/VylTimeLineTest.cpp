/*
 * Exercises the time line: a sorted list of tagged time points that update() moves through by a
 * time step, sending a TimePointReached message to each point's own listener and then to the
 * line's listener as the clock passes it. update() answers 0 when the clock did not advance or the
 * line is stopped. It answers 1 while running, and 2 once the last point has been reached. The
 * tests cover ordering, adding at a time already in use, removal after points have fired,
 * listeners that die, seeking, and building points from key-frame animations and scene actions.
 * They also read and write the JSON form, whose times are milliseconds. Listeners append to one
 * shared log string, so the order of notifications is compared as text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/VylFrameClock.h"
#include "core/VylMessageIds.h"
#include "core/keyframes/VylFrameAnim.h"
#include "core/keyframes/VylFrameAnimUpdater.h"
#include "core/timing/VylTimeLine.h"
#include "graphics3d/scenes/VylScene3DAction.h"
#include "tests/support/JsonText.h"
#include "tests/support/TempFolder.h"

namespace {

// Writes down the tags it is told about, with its name.
class TimeLineListener : public VylObject {
public:
    // Holds the log by pointer; the test owns the string, which must outlive the listener's last
    // message.
    TimeLineListener(char name, std::string* log) : name_(name), log_(log) {}
    // The line sends the reached point as data and its tag as param, and the two must agree. The
    // listener then keeps the sender and appends name plus tag, e.g. 'p' with tag 1 gives "p1 ".
    void handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data) override
    {
        EXPECT_EQ(message, VylMessageId::TimePointReached);
        const VylTimePoint* point = static_cast<const VylTimePoint*>(data);
        // ASSERT in a void function returns early, so a null point logs nothing instead of being
        // read on the next line.
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->tag, param);
        lastSender = sender;
        *log_ += name_ + std::to_string(param) + " ";
    }
    // Lets tests check which object sent the last message; the line passes itself.
    VylObject* lastSender = nullptr;

private:
    char name_;
    std::string* log_;
};

// Each test gets a fresh line with no listener, one shared log, and a listener named 'L' that is
// not yet attached.
class TimeLine : public ::testing::Test {
protected:
    // Steps the line by `dt` `count` times; the answers.
    std::vector<int32_t> run(double dt, int count)
    {
        std::vector<int32_t> answers;
        for (int i = 0; i < count; ++i) {
            // Each answer is 0, 1 or 2, with the meanings traced in UpdateAnswers.
            answers.push_back(line->update(nullptr, dt));
        }
        return answers;
    }

    std::string log;
    VylRef<TimeLineListener> lineListener{new TimeLineListener('L', &log)};
    VylRef<VylTimeLine> line{new VylTimeLine()};
};

TEST_F(TimeLine, FiresPointsInTimeOrderOnce)
{
    line->setListener(lineListener.get());
    VylRef<TimeLineListener> own(new TimeLineListener('p', &log));
    // Added out of order; equal times keep their insertion order.
    line->addPoint(3, nullptr, VylTimeLine::InsertAfter, 2.0);
    line->addPoint(1, own.get(), VylTimeLine::InsertAfter, 1.0);
    line->addPoint(4, nullptr, VylTimeLine::InsertAfter, 2.0);
    line->addPoint(2, nullptr, VylTimeLine::InsertAfter, 1.5);
    line->addPoint(5, nullptr, VylTimeLine::InsertAfter, 2.0);
    EXPECT_EQ(line->typeId(), 4);
    EXPECT_EQ(line->pointCount(), 5u);

    // The clock reads 0.6, 1.2 and 1.8. Tag 1 (1.0 s) fires at 1.2 and tag 2 (1.5 s) at 1.8, and
    // neither is the last point, so every answer is 1.
    EXPECT_EQ(run(0.6, 3), (std::vector<int32_t>{1, 1, 1}));
    // The point's own listener hears it first, then the line's.
    EXPECT_EQ(log, "p1 L1 L2 ");
    EXPECT_EQ(lineListener->lastSender, line.get());
    EXPECT_EQ(line->lastFiredIndex(), 1);
    // 1.8 - 1.5 = 0.3: the time is measured from the last fired point.
    EXPECT_NEAR(line->timeSinceCurrentPoint(), 0.3, 1e-9);
    // Reaching 2.4 s fires the three points at 2 s and finishes.
    EXPECT_EQ(run(0.6, 2), (std::vector<int32_t>{2, 2}));
    EXPECT_EQ(log, "p1 L1 L2 L3 L4 L5 ");
    // The clock is now 3.0, and the line keeps answering 2 and advancing. 3.0 - 2.0 = 1.0,
    // measured from tag 5, the last of the three points at 2 s.
    EXPECT_NEAR(line->timeSinceCurrentPoint(), 1.0, 1e-9);
    EXPECT_EQ(line->currentPoint()->tag, 5u);
    // Without StopWhenDone, reaching the end does not stop the line.
    EXPECT_FALSE(line->isStopped());
}

TEST_F(TimeLine, UpdateAnswers)
{
    struct Case {
        const char* name;
        std::vector<double> points;
        uint8_t flags;
        double dt;
        std::vector<int32_t> answers;
        bool stopped;
    };
    const Case cases[] = {
        {"0.6-s frames", {1.0, 2.0}, 0, 0.6, {1, 1, 1, 2}, false},
        {"stop when done", {1.0, 2.0}, VylTimeLine::StopWhenDone, 0.6, {1, 1, 1, 2, 0}, true},
        {"one long frame", {1.0, 2.0, 3.0}, 0, 5.0, {2}, false},
        {"a point exactly at the clock", {0.5}, 0, 0.25, {1, 2}, false},
        {"no time passing", {1.0}, 0, 0.0, {0, 0}, false},
        {"time going back", {1.0}, 0, -1.0, {0}, false},
        {"empty", {}, VylTimeLine::StopWhenDone, 0.1, {2, 0}, true},
    };
    // Each case uses a fresh line whose tags are all 0. With 0.6 s steps the clock reads 0.6, 1.2,
    // 1.8 and 2.4, so the answers are 1, 1, 1 and then 2 when the 2 s point fires. With
    // StopWhenDone the following update answers 0 and the line is stopped. A point exactly on the
    // clock fires (0.5 s on the second 0.25 s step). An empty line counts as done on its first
    // update.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VylRef<VylTimeLine> timeLine(new VylTimeLine(c.flags));
        for (double time : c.points) {
            timeLine->addPoint(0, nullptr, VylTimeLine::InsertAfter, time);
        }
        std::vector<int32_t> answers;
        for (size_t i = 0; i < c.answers.size(); ++i) {
            answers.push_back(timeLine->update(nullptr, c.dt));
        }
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(timeLine->isStopped(), c.stopped);
        // A zero or negative step answers 0, and the clock must never go below 0.
        EXPECT_GE(timeLine->time(), 0.0);
    }
}

TEST_F(TimeLine, AddPointAtAnExistingTime)
{
    VylRef<TimeLineListener> a(new TimeLineListener('a', &log));
    line->addPoint(1, a.get(), VylTimeLine::InsertAfter, 1.0);
    // InsertAfter answers 0 and places the new point after the existing one at 1.0 s, at index 1.
    EXPECT_EQ(line->addPoint(2, nullptr, VylTimeLine::InsertAfter, 1.0), 0);
    EXPECT_EQ(line->pointAt(1)->tag, 2u);
    // KeepExisting answers 2 and adds nothing.
    EXPECT_EQ(line->addPoint(3, nullptr, VylTimeLine::KeepExisting, 1.0), 2);
    EXPECT_EQ(line->pointCount(), 2u);
    // Overwriting replaces the last point at that time, listener included.
    EXPECT_EQ(line->addPoint(4, a.get(), VylTimeLine::Overwrite, 1.0), 1);
    EXPECT_EQ(line->pointCount(), 2u);
    EXPECT_EQ(line->pointAt(1)->tag, 4u);
    // Overwrite with no point at that time inserts and answers 0; 0.5 s sorts before 1.0 s, so the
    // point lands at index 0.
    EXPECT_EQ(line->addPoint(0, nullptr, VylTimeLine::Overwrite, 0.5), 0);
    EXPECT_EQ(line->pointAt(0)->tag, 0u);
    run(2.0, 1);
    // At 2 s, tag 0 has no listener and the line has none either, so only listener 'a' logs, for
    // tags 1 and 4.
    EXPECT_EQ(log, "a1 a4 ");
}

TEST_F(TimeLine, RemovingPointsKeepsTheFiredOnesFired)
{
    for (uint32_t tag = 1; tag <= 5; ++tag) {
        // Tags alternate 1, 0, 1, 0, 1 for times 1 to 5 s.
        line->addPoint(tag % 2, nullptr, VylTimeLine::InsertAfter, tag);
    }
    line->setFlags(VylTimeLine::StopWhenDone);
    run(3.5, 1);
    // At 3.5 s the points at indexes 0 to 2 (1, 2 and 3 s) have fired.
    ASSERT_EQ(line->lastFiredIndex(), 2);
    // Points at 1 s and 2 s (fired) and 4 s (not yet) go.
    EXPECT_EQ(line->removePointsAt(4.0, false, false), 1u);
    // With the third argument true the earlier point at 1 s goes as well, hence 2.
    EXPECT_EQ(line->removePointsAt(2.0, false, true), 2u);
    // The fired 3 s point moves from index 2 to 0; the index follows it, so it does not fire
    // again.
    EXPECT_EQ(line->lastFiredIndex(), 0);
    EXPECT_EQ(line->currentPoint()->time, 3.0);
    EXPECT_NEAR(line->timeSinceCurrentPoint(), 0.5, 1e-9);
    // The one point left fires and the line still finishes.
    EXPECT_EQ(run(1.0, 2), (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(line->isStopped());

    // Both points left, at 3 s and 5 s, have tag 1.
    EXPECT_EQ(line->removePointsWithTag(1), 2u);
    EXPECT_EQ(line->pointCount(), 0u);
    // An empty line reports -1, no current point and 0 s since it.
    EXPECT_EQ(line->lastFiredIndex(), -1);
    EXPECT_EQ(line->currentPoint(), nullptr);
    EXPECT_EQ(line->timeSinceCurrentPoint(), 0.0);
}

TEST_F(TimeLine, ListenersAreHeldWeakly)
{
    // Held by no VylRef, so releaseObject below destroys it while the line still names it.
    TimeLineListener* gone = new TimeLineListener('g', &log);
    VylRef<TimeLineListener> kept(new TimeLineListener('k', &log));
    line->addPoint(1, gone, VylTimeLine::InsertAfter, 1.0);
    line->addPoint(2, kept.get(), VylTimeLine::InsertAfter, 1.0);
    line->addPoint(3, kept.get(), VylTimeLine::InsertAfter, 2.0);
    // No point has a null listener, so nothing is removed.
    EXPECT_EQ(line->removePointsWithListener(nullptr), 0u);
    // Removes tags 2 and 3; tag 3 is added back on the next line.
    EXPECT_EQ(line->removePointsWithListener(kept.get()), 2u);
    line->addPoint(3, kept.get(), VylTimeLine::InsertAfter, 2.0);
    line->setListener(gone);
    VylObject::releaseObject(gone);
    // The dead listener is skipped; its point still counts as fired.
    EXPECT_EQ(run(1.5, 1), (std::vector<int32_t>{1}));
    EXPECT_EQ(line->lastFiredIndex(), 0);
    EXPECT_EQ(log, "");
    // Every point now tells 'k'. After rewind, the 2.5 s step fires tags 1 and 3 again, and the
    // dead line listener still hears nothing.
    line->setPointListeners(kept.get());
    line->rewind();
    run(2.5, 1);
    EXPECT_EQ(log, "k1 k3 ");
}

// Removes every point of the line it is told about.
class Clearer : public VylObject {
public:
    // Casts the sender to a time line, which holds because the line passes itself as sender.
    void handleMessage(VylObject* sender, uint16_t, uint32_t, void*) override
    {
        static_cast<VylTimeLine*>(sender)->removeAllPoints();
    }
};

TEST_F(TimeLine, AListenerMayEmptyTheLineWhileItIsTold)
{
    VylRef<Clearer> clearer(new Clearer());
    line->addPoint(1, clearer.get(), VylTimeLine::InsertAfter, 1.0);
    line->addPoint(2, nullptr, VylTimeLine::InsertAfter, 1.0);
    line->setListener(lineListener.get());
    // The line's listener still hears the removed point, and nothing after it fires.
    EXPECT_EQ(run(2.0, 1), (std::vector<int32_t>{2}));
    EXPECT_EQ(log, "L1 ");
    EXPECT_EQ(line->pointCount(), 0u);
    // Removing every point resets the fired index to -1.
    EXPECT_EQ(line->lastFiredIndex(), -1);
}

TEST_F(TimeLine, SeekRewindAndClear)
{
    line->addPoint(7, nullptr, VylTimeLine::InsertAfter, 1.0);
    line->addPoint(8, nullptr, VylTimeLine::InsertAfter, 2.0);
    line->addPoint(7, nullptr, VylTimeLine::InsertAfter, 3.0);
    // Tag 7 appears twice but is listed once.
    EXPECT_EQ(line->distinctTags(), (std::vector<uint32_t>{7, 8}));
    line->setListener(lineListener.get());
    // An index past the end moves the clock to the last point's time. Seeking fires nothing, so
    // lastFiredIndex stays -1.
    line->seekToPoint(9);
    EXPECT_EQ(line->time(), 3.0);
    EXPECT_EQ(line->lastFiredIndex(), -1);
    // The next update fires everything the clock passed.
    run(0.1, 1);
    // A clock of 3.1 passes all three points in one update.
    EXPECT_EQ(log, "L7 L8 L7 ");
    // A negative index goes to the first point, at 1.0 s.
    line->seekToPoint(-4);
    EXPECT_EQ(line->time(), 1.0);
    line->rewind();
    EXPECT_EQ(line->time(), 0.0);
    EXPECT_EQ(line->lastFiredIndex(), -1);
    line->stop();
    // A stopped line answers 0 however large the step.
    EXPECT_EQ(run(5.0, 1), (std::vector<int32_t>{0}));
    line->resume();
    // From 0 s, a 5 s step passes every point and answers 2.
    EXPECT_EQ(run(5.0, 1), (std::vector<int32_t>{2}));
    // clear empties the points and also resets the listener and flags, as the checks below show.
    line->clear();
    EXPECT_EQ(line->pointCount(), 0u);
    EXPECT_EQ(line->listener(), nullptr);
    EXPECT_EQ(line->flags(), 0);
    // Seeking on an empty line leaves the clock at 0.
    line->seekToPoint(0);
    EXPECT_EQ(line->time(), 0.0);
}

TEST_F(TimeLine, BuiltFromAKeyFrameAnimation)
{
    VylRef<VylFrameAnim> animation(new VylFrameAnim());
    animation->setKeyCount(5);
    const int32_t number = 40;
    const uint8_t byte = 9;
    const float value = 12.75f;
    animation->setKeyAt(0, new VylFrameAnimKeyInt32(&number, 1, 0.5f));
    animation->setKeyAt(1, new VylFrameAnimKeyId(3, 1.0f));
    animation->setKeyAt(2, new VylFrameAnimKeyUint8(&byte, 1, 0.25f));
    animation->setKeyAt(4, new VylFrameAnimKeyFloat(&value, 1, 1.0f));
    // The 99 point lets the test show that a successful build replaces what was there.
    line->addPoint(99, nullptr, VylTimeLine::InsertAfter, 0.0);
    // A null animation answers -1.
    EXPECT_EQ(line->buildFromFrameAnim(nullptr, nullptr, 0.0), -1);
    // Times start at 2.0 and grow by each key's duration: key 0 sits at 2.0 and key 1, an id key
    // that adds no point, at 2.5. Key 2 sits at 3.5, the empty slot 3 adds no time, and key 4 sits
    // at 3.75. Tags are the key values, and the float 12.75 becomes 12.
    ASSERT_EQ(line->buildFromFrameAnim(animation.get(), lineListener.get(), 2.0), 0);
    ASSERT_EQ(line->pointCount(), 3u);
    const double times[] = {2.0, 3.5, 3.75};
    const uint32_t tags[] = {40, 9, 12};
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(line->pointAt(i)->tag, tags[i]);
        EXPECT_DOUBLE_EQ(line->pointAt(i)->time, times[i]);
    }
    EXPECT_EQ(line->listener(), lineListener.get());
}

TEST_F(TimeLine, BuiltFromASceneAction)
{
    VylRef<VylFrameAnim> animation(new VylFrameAnim());
    animation->setKeyCount(2);
    const int32_t tags[] = {7, 8};
    animation->setKeyAt(0, new VylFrameAnimKeyInt32(&tags[0], 1, 0.5f));
    animation->setKeyAt(1, new VylFrameAnimKeyInt32(&tags[1], 1, 1.0f));
    VylRef<VylFrameAnimUpdater> keyed(new VylFrameAnimUpdater());
    keyed->setFrameAnim(animation.get());
    VylRef<TimeLineListener> other(new TimeLineListener('O', &log));
    keyed->addTarget(lineListener.get());
    keyed->addTarget(other.get());
    // The action's start time of 2.0 becomes tag 7's time, and key 0's 0.5 s duration puts tag 8
    // at 2.5.
    VylRef<VylScene3DAction> action(new VylScene3DAction(keyed.get()));
    action->setStartTime(2.0);

    // The failures leave the line as it was.
    line->addPoint(99, nullptr, VylTimeLine::InsertAfter, 0.0);
    VylRef<VylScene3DAction> bare(new VylScene3DAction());
    VylRef<VylUpdater> plain(new VylUpdater());
    // Its updater is not a key-frame animation updater, which gives NoAnimation.
    VylRef<VylScene3DAction> unkeyed(new VylScene3DAction(plain.get()));
    const struct {
        const VylScene3DAction* action;
        int32_t answer;
    } failures[] = {
        {nullptr, VylTimeLine::NoAction},
        {bare.get(), VylTimeLine::NoUpdater},
        {unkeyed.get(), VylTimeLine::NoAnimation},
    };
    for (const auto& c : failures) {
        EXPECT_EQ(line->buildFromSceneAction(c.action), c.answer);
        // ASSERT stops at the first failure that changed the line.
        ASSERT_EQ(line->pointCount(), 1u);
        EXPECT_EQ(line->pointAt(0)->tag, 99u);
    }
    EXPECT_EQ(VylTimeLine::NoAction, -1);
    EXPECT_EQ(VylTimeLine::NoUpdater, -2);

    ASSERT_EQ(line->buildFromSceneAction(action.get()), VylTimeLine::Built);
    ASSERT_EQ(line->pointCount(), 2u);
    EXPECT_EQ(line->pointAt(0)->tag, 7u);
    EXPECT_DOUBLE_EQ(line->pointAt(0)->time, 2.0);
    EXPECT_EQ(line->pointAt(1)->tag, 8u);
    EXPECT_DOUBLE_EQ(line->pointAt(1)->time, 2.5);
    EXPECT_EQ(line->listener(), lineListener.get()) << "the updater's first target";
}

TEST_F(TimeLine, FileTimesAndDeltas)
{
    // With delta_time, each millisecond time is added to the one before: 1000, +500 and +0 give
    // 1.0, 1.5 and 1.5 s. The "listener" member is dropped and is not written back.
    cJSON* document = jsontext::parse(R"({"delta_time": true, "time_points": [
        {"time": 1000, "tag": 1}, {"time": 500, "tag": 2, "listener": "x"}, {"time": 0, "tag": 3}]})");
    ASSERT_EQ(line->fromJSON(document), 0);
    cJSON_Delete(document);
    ASSERT_EQ(line->pointCount(), 3u);
    EXPECT_NEAR(line->pointAt(0)->time, 1.0, 1e-6);
    EXPECT_NEAR(line->pointAt(1)->time, 1.5, 1e-6);
    EXPECT_NEAR(line->pointAt(2)->time, 1.5, 1e-6);
    // Reading delta_time true sets DeltaTimes.
    EXPECT_EQ(line->flags(), VylTimeLine::DeltaTimes);
    // With DeltaTimes set, writing turns the times back into millisecond steps; false leaves out
    // the vyl_info header.
    cJSON* written = line->toJSON(false);
    EXPECT_EQ(jsontext::print(written),
              R"({"delta_time":true,"time_points":[{"time":1000,"tag":1},{"time":500,"tag":2},{"time":0,"tag":3}]})");
    cJSON_Delete(written);

    // Absolute times are sorted; bad members read as 0.
    document = jsontext::parse(R"({"time_points": [{"time": 2500, "tag": 8}, {"time": "x", "tag": 6},
        {"time": 1250, "tag": "y"}, {"time": -3, "tag": 4294967295}]})");
    // The string time "x" and the time -3 read as 0, and so does the string tag "y". 4294967295
    // fits the unsigned tag. When sorted, the two 0 s points keep their file order.
    ASSERT_EQ(line->fromJSON(document), 0);
    cJSON_Delete(document);
    // true adds the vyl_info header, and no delta_time is written because this read reset the
    // flags.
    written = line->toJSON(true);
    EXPECT_EQ(jsontext::print(written),
              R"({"vyl_info":{"data_type":"VYLTLN","version":"2.0"},"time_points":[{"time":0,"tag":6},)"
              R"({"time":0,"tag":4294967295},{"time":1250,"tag":0},{"time":2500,"tag":8}]})");
    cJSON_Delete(written);

    // An object with no array, a non-array time_points and a top-level array each read as an empty
    // line answering 0. A null document answers -4.
    for (const char* text : {"{}", R"({"time_points": 3})", "[]"}) {
        document = jsontext::parse(text);
        EXPECT_EQ(line->fromJSON(document), 0) << text;
        EXPECT_EQ(line->pointCount(), 0u) << text;
        cJSON_Delete(document);
    }
    EXPECT_EQ(line->fromJSON(nullptr), -4);
}

class TimeLineFiles : public ::testing::Test {
protected:
    // Every test here needs the temporary folders behind "PROGDIR:".
    void SetUp() override { ASSERT_TRUE(roots.ok()); }
    TempRoots roots;
};

TEST_F(TimeLineFiles, SaveLoadAndTheirCodes)
{
    VylRef<VylTimeLine> line(new VylTimeLine(VylTimeLine::DeltaTimes));
    // With DeltaTimes, the file stores steps of 0.25 and 1.0, so the second point loads at 1.25 s.
    line->appendPoint(1, 0.25f);
    line->appendPoint(2, 1.0f);
    EXPECT_EQ(line->saveFile(nullptr, true), -1);
    ASSERT_EQ(line->saveFile("PROGDIR:show.vtl", true), 0);
    VylRef<VylTimeLine> loaded(new VylTimeLine());
    ASSERT_EQ(loaded->loadFile("PROGDIR:show.vtl"), 0);
    ASSERT_EQ(loaded->pointCount(), 2u);
    EXPECT_NEAR(loaded->pointAt(1)->time, 1.25, 1e-6);
    EXPECT_EQ(loaded->pointAt(1)->tag, 2u);

    ASSERT_TRUE(roots.program.write("cut.vtl", R"({"time_points": [{"time": 10)"));
    // A cut-off document answers -4, a missing file -2, and a null name -1, the same code as
    // saveFile(nullptr).
    EXPECT_EQ(loaded->loadFile("PROGDIR:cut.vtl"), -4);
    EXPECT_EQ(loaded->loadFile("PROGDIR:missing.vtl"), -2);
    EXPECT_EQ(loaded->loadFile(nullptr), -1);
}

TEST_F(TimeLineFiles, MillisecondTimesFireOnTheFrameThatReachesThemAndWriteBackUnchanged)
{
    // 1001 ms is just after 1.0 s, 1500 ms is exactly 1.5 s, and the largest 32-bit value must
    // survive the round trip.
    const char* text = R"({"time_points":[{"time":1001,"tag":1},{"time":1500,"tag":2},{"time":4294967295,"tag":3}]})";
    ASSERT_TRUE(roots.program.write("exact.vtl", text));
    VylRef<VylTimeLine> line(new VylTimeLine());
    ASSERT_EQ(line->loadFile("PROGDIR:exact.vtl"), 0);
    EXPECT_EQ(line->pointAt(1)->time, 1.5);
    std::string log;
    VylRef<TimeLineListener> listener(new TimeLineListener('t', &log));
    line->setListener(listener.get());
    // The clock reads 0.5, 1.0 and 1.5. Nothing fires at 1.0 because 1001 ms is later; at 1.5 tags
    // 1 and 2 fire together.
    for (const char* heard : {"", "", "t1 t2 "}) {
        line->update(nullptr, 0.5);
        EXPECT_EQ(log, heard);
    }
    cJSON* written = line->toJSON(false);
    // The written text must match the file exactly, so each time has to convert back to the same
    // whole number of milliseconds.
    EXPECT_EQ(jsontext::print(written), text);
    cJSON_Delete(written);
}

TEST_F(TimeLineFiles, AFileLineFollowsTheFrameClock)
{
    ASSERT_TRUE(roots.program.write("parts.vtl", R"({"time_points": [{"time": 3000, "tag": 30},
        {"time": 1000, "tag": 10}, {"time": 3000, "tag": 31}, {"time": 2000, "tag": 20}]})"));
    VylRef<VylTimeLine> line(new VylTimeLine(VylTimeLine::StopWhenDone));
    // File order 30, 10, 31, 20 sorts to 10, 20, 30, 31; the equal 3000 ms times keep their file
    // order.
    ASSERT_EQ(line->loadFile("PROGDIR:parts.vtl"), 0);
    // Reading starts the line afresh, flags included.
    EXPECT_EQ(line->flags(), 0);
    line->setFlags(VylTimeLine::StopWhenDone);
    std::string log;
    VylRef<TimeLineListener> listener(new TimeLineListener('t', &log));
    line->setListener(listener.get());
    // Frames start at uneven times; each update gets the time since the last.
    const double starts[] = {100.0, 100.4, 101.2, 101.25, 102.1, 103.1, 103.5};
    const char* heard[] = {"", "", "t10 ", "t10 ", "t10 t20 ", "t10 t20 t30 t31 ", "t10 t20 t30 t31 "};
    const int32_t answers[] = {0, 1, 1, 1, 1, 2, 0};
    // Publishing the first start before the loop makes frame 0's step 0, which answers 0. The
    // steps then take the line to 0.4, 1.2, 1.25, 2.1 and 3.1 s. At 3.1 s tags 30 and 31 fire and
    // the line answers 2 and stops, so frame 6 answers 0.
    VylFrameClock::publish(starts[0]);
    double previous = VylFrameClock::seconds();
    for (size_t frame = 0; frame < 7; ++frame) {
        SCOPED_TRACE(frame);
        VylFrameClock::publish(starts[frame]);
        EXPECT_EQ(line->update(nullptr, VylFrameClock::seconds() - previous), answers[frame]);
        previous = VylFrameClock::seconds();
        EXPECT_EQ(log, heard[frame]);
        if (frame == 4) {
            // 2.1 s minus tag 20's 2.0 s.
            EXPECT_NEAR(line->timeSinceCurrentPoint(), 0.1, 1e-6);
        }
    }
    EXPECT_TRUE(line->isStopped());
    // The frame clock is shared, so it is reset to keep this test's time out of later tests.
    VylFrameClock::reset();
}

}  // namespace
