/*
 * These tests drive VylUpdater through a scripted subclass and check how it talks to VylObject
 * targets, callbacks, children and VylObjectUpdateManager. Each update() scales the elapsed time
 * by the speed and calls advance(). Depending on the step code, it then delivers value() to every
 * live target as a message carrying the updater's id and tag; on finishing it sends completion
 * events, calls the callback and hands children to the current activity's or application's
 * manager. Slots emptied by removal are erased at the next update, and an updater with no live
 * target left finishes without advancing. A shared log string records deliveries, callbacks and
 * destructions in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/VylActivity.h"
#include "core/VylApplication.h"
#include "core/VylObjectUpdateManager.h"
#include "core/VylTypeId.h"
#include "core/VylUpdateResult.h"
#include "core/VylUpdater.h"

namespace {

// Records every message it receives into a shared log.
class UpdaterReceiver : public VylObject {
public:
    // The log keeps a pointer to the fixture's string, so the receiver must not outlive the
    // fixture.
    UpdaterReceiver(char name, std::string* log) : name_(name), log_(log) {}
    // Each delivery appends the name, message and param, such as "a7/3 ", and keeps the sender and
    // data for later checks.
    void handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data) override
    {
        lastSender = sender;
        lastData = data;
        *log_ += name_;
        *log_ += std::to_string(message) + "/" + std::to_string(param) + " ";
    }
    // Used as a VylUpdaterCallback; it records which updater finished and the data it passed.
    void didFinish(void* data, VylUpdater* updater)
    {
        finishedWith = updater;
        lastData = data;
        *log_ += "cb ";
    }

    VylObject* lastSender = nullptr;
    void* lastData = nullptr;
    VylUpdater* finishedWith = nullptr;

private:
    char name_;
    std::string* log_;
};

// Answers scripted step codes and records the distances it was advanced by.
class Scripted : public VylUpdater {
public:
    // The id and tag become the message and param of each delivery, which is why the default logs
    // read "7/3".
    Scripted(std::vector<int8_t> codes, std::string* log, uint16_t id = 7, uint32_t tag = 3)
        : VylUpdater(id, tag), codes_(std::move(codes)), log_(log)
    {
    }
    ~Scripted() override
    {
        if (log_) {
            *log_ += "~ ";
        }
    }
    // Each call records the scaled dt and answers the next scripted code, or Finished once the
    // script runs out.
    int8_t advance(float dt) override
    {
        distances.push_back(dt);
        if (log_) {
            *log_ += "adv ";
        }
        const int8_t code = next_ < codes_.size() ? codes_[next_] : VylStep::Finished;
        ++next_;
        return code;
    }
    // The address of payload is what targets receive as message data.
    void* value() override { return &payload; }

    std::vector<float> distances;
    int payload = 42;

private:
    std::vector<int8_t> codes_;
    size_t next_ = 0;
    std::string* log_;
};

class Updater : public ::testing::Test {
protected:
    // Clears the current activity so that later tests, one of which asserts there is no
    // application, start without one.
    void TearDown() override { VylActivity::setCurrent(nullptr); }

    // The fixture holds one reference to each receiver, so they stay alive through the test while
    // the updater's own links to them are exercised.
    UpdaterReceiver* receiver(char name) { return receivers.emplace_back(new UpdaterReceiver(name, &log)).get(); }

    // Holds one reference per receiver for the length of the test.
    struct Holder {
        explicit Holder(UpdaterReceiver* r) : object(r) {}
        // The move leaves the source empty so that only the final holder releases, even when the
        // vector reallocates.
        Holder(Holder&& other) noexcept : object(other.object) { other.object = nullptr; }
        ~Holder() { VylObject::releaseObject(object); }
        UpdaterReceiver* get() const { return object; }
        UpdaterReceiver* object;
    };

    std::string log;
    std::vector<Holder> receivers;
};

TEST_F(Updater, DeliversToEveryLiveTargetWhileRunning)
{
    UpdaterReceiver* a = receiver('a');
    UpdaterReceiver* b = receiver('b');
    VylRef<Scripted> updater(new Scripted({1, 4, 5, 0, -1}, nullptr));
    updater->addTarget(a);
    updater->addTarget(b);
    // Adding a target that is already present is ignored, so the count stays at 2.
    updater->addTarget(a);
    EXPECT_EQ(updater->targetCount(), 2u);
    EXPECT_EQ(updater->typeId(), VylTypeId::Updater);

    for (int frame = 0; frame < 5; ++frame) {
        // All five frames answer GoOn, including those whose codes 0 and -1 deliver nothing.
        EXPECT_EQ(updater->update(nullptr, 0.1), VylUpdateResult::GoOn);
    }
    // Codes 1, 4 and 5 deliver; 0 and -1 do not.
    EXPECT_EQ(log, "a7/3 b7/3 a7/3 b7/3 a7/3 b7/3 ");
    EXPECT_EQ(a->lastSender, updater.get());
    EXPECT_EQ(b->lastData, &updater->payload);

    log.clear();
    // applyValue delivers the current value once more without advancing.
    updater->applyValue();
    EXPECT_EQ(log, "a7/3 b7/3 ");
}

TEST_F(Updater, SpeedScalesTheElapsedTime)
{
    VylRef<Scripted> updater(new Scripted({1, 1}, nullptr));
    updater->setSpeed(0.5f);
    updater->update(nullptr, 0.25);
    updater->setSpeed(3.0f);
    updater->update(nullptr, 0.5);
    ASSERT_EQ(updater->distances.size(), 2u);
    // 0.25 * 0.5 = 0.125 and 0.5 * 3 = 1.5: the double time is scaled by the speed set before each
    // update.
    EXPECT_EQ(updater->distances[0], 0.125f);
    EXPECT_EQ(updater->distances[1], 1.5f);
}

TEST_F(Updater, EmptySlotsAreErasedAtTheNextUpdate)
{
    UpdaterReceiver* a = receiver('a');
    UpdaterReceiver* b = receiver('b');
    VylRef<Scripted> updater(new Scripted({1, 1}, nullptr));
    updater->addTarget(a);
    updater->addTarget(b);
    // removeTarget answers -1 for null, 0 for an object that is not a target and 1 for a removal;
    // with false, the slot is only emptied.
    EXPECT_EQ(updater->removeTarget(nullptr, false), -1);
    EXPECT_EQ(updater->removeTarget(updater.get(), false), 0);
    EXPECT_EQ(updater->removeTarget(a, false), 1);
    EXPECT_EQ(updater->targetCount(), 2u);
    EXPECT_EQ(updater->targetAt(0), nullptr);
    EXPECT_EQ(updater->targetAt(1), b);
    EXPECT_EQ(updater->targetAt(2), nullptr);
    EXPECT_EQ(updater->indexOfTarget(b), 1);
    EXPECT_EQ(updater->indexOfTarget(a), -1);

    // The update first erases the empty slot, so the count drops to 1 and only b is delivered to.
    EXPECT_EQ(updater->update(nullptr, 0.1), VylUpdateResult::GoOn);
    EXPECT_EQ(updater->targetCount(), 1u);
    EXPECT_EQ(log, "b7/3 ");

    // With true, the slot is erased at once.
    EXPECT_EQ(updater->removeTarget(b, true), 1);
    EXPECT_EQ(updater->targetCount(), 0u);
    EXPECT_EQ(updater->removeAllTargets(true), 0);
}

TEST_F(Updater, AllTargetsGoneFinishesSilently)
{
    VylActivity* activity = new VylActivity();
    activity->makeCurrent();
    VylObject::releaseObject(activity);

    // Not held by the fixture, so releasing it destroys the only target before the update.
    UpdaterReceiver* target = new UpdaterReceiver('t', &log);
    UpdaterReceiver* callback = receiver('c');
    VylRef<Scripted> updater(new Scripted({6}, &log));
    updater->addTarget(target);
    updater->setCompletionEvent(41, 1);
    updater->setCallback(callback, static_cast<VylUpdaterCallback>(&UpdaterReceiver::didFinish));
    Scripted* child = new Scripted({1}, nullptr);
    updater->addChild(child);
    VylObject::releaseObject(child);

    VylObject::releaseObject(target);
    EXPECT_EQ(updater->update(nullptr, 0.1), VylUpdateResult::Finished);
    // Not even advanced: no value, event, callback or child.
    EXPECT_EQ(log, "");
    // No manager was created for the activity, so the child was never handed over.
    EXPECT_EQ(activity->updateManager(false), nullptr);
}

TEST_F(Updater, FinishingDeliversThenSignalsThenStartsChildrenInTheNextPass)
{
    VylActivity* activity = new VylActivity();
    activity->setClearFlags(0);
    activity->makeCurrent();
    VylObject::releaseObject(activity);
    // The manager is created here so that the parent can be handed over to it and the children can
    // be queued into it.
    VylObjectUpdateManager* manager = activity->updateManager(true);

    UpdaterReceiver* a = receiver('a');
    UpdaterReceiver* b = receiver('b');
    UpdaterReceiver* owner = receiver('o');
    Scripted* parent = new Scripted({6}, &log);
    parent->addTarget(a);
    parent->addTarget(b);
    parent->setCompletionEvent(40, 99);
    // A second setCompletionEvent replaces the first, so only message 41 is sent on finish.
    EXPECT_EQ(parent->setCompletionEvent(41, 1)->type(), 41);
    parent->setCallback(owner, static_cast<VylUpdaterCallback>(&UpdaterReceiver::didFinish));
    Scripted* first = new Scripted({1}, &log, 5, 0);
    Scripted* second = new Scripted({1}, &log, 6, 0);
    first->addTarget(a);
    second->addTarget(b);
    parent->addChild(first);
    parent->addChild(second);
    EXPECT_EQ(parent->childCount(), 2u);
    VylObject::releaseObject(first);
    VylObject::releaseObject(second);
    // handOver gives the parent to the current manager and answers it; the test releases no
    // reference of its own afterwards.
    EXPECT_EQ(VylUpdater::handOver(parent), parent);

    manager->update(activity, 0.1);
    // The value, the second event set (the first was replaced), the callback;
    // the parent leaves the manager and dies, releasing its hold on the
    // children, which the manager's queue now keeps.
    EXPECT_EQ(log, "adv a7/3 b7/3 a41/1 b41/1 cb ~ ");
    EXPECT_EQ(owner->finishedWith, parent);
    // The completion callback passes null data.
    EXPECT_EQ(owner->lastData, nullptr);
    EXPECT_EQ(manager->pendingAdditionCount(), 2u);

    log.clear();
    manager->update(activity, 0.1);
    // The children start only in the next pass and deliver with their own ids, 5 and 6, and tag 0.
    EXPECT_EQ(log, "adv a5/0 adv b6/0 ");
    EXPECT_EQ(manager->activeCount(), 2u);
}

TEST_F(Updater, WithoutTargetsItRunsEveryFrameAndCallsBack)
{
    UpdaterReceiver* owner = receiver('o');
    VylRef<Scripted> timer(new Scripted({1, 1, 6}, nullptr));
    timer->setCallback(owner, static_cast<VylUpdaterCallback>(&UpdaterReceiver::didFinish));
    // Without targets there is nothing to deliver, but the timer still advances each frame until
    // code 6 finishes it.
    EXPECT_EQ(timer->update(nullptr, 0.1), VylUpdateResult::GoOn);
    EXPECT_EQ(timer->update(nullptr, 0.1), VylUpdateResult::GoOn);
    EXPECT_EQ(log, "");
    EXPECT_EQ(timer->update(nullptr, 0.1), VylUpdateResult::Finished);
    EXPECT_EQ(log, "cb ");

    // A callback object that died is skipped.
    UpdaterReceiver* gone = new UpdaterReceiver('g', &log);
    VylRef<Scripted> orphan(new Scripted({6}, nullptr));
    orphan->setCallback(gone, static_cast<VylUpdaterCallback>(&UpdaterReceiver::didFinish));
    VylObject::releaseObject(gone);
    log.clear();
    EXPECT_EQ(orphan->update(nullptr, 0.1), VylUpdateResult::Finished);
    EXPECT_EQ(log, "");
}

TEST_F(Updater, ChildrenGoToTheApplicationWithoutACurrentActivity)
{
    VylRef<VylApplication> application(new VylApplication());
    Scripted* child = new Scripted({1}, nullptr);
    VylRef<Scripted> parent(new Scripted({6}, nullptr));
    parent->addChild(child);
    VylObject::releaseObject(child);
    // With only an application alive, the finished parent queues its child in the application's
    // manager.
    EXPECT_EQ(parent->update(nullptr, 0.1), VylUpdateResult::Finished);
    VylObjectUpdateManager* manager = application->updateManager(false);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->pendingAdditionCount(), 1u);
}

TEST_F(Updater, WithNowhereToGoChildrenStayWithTheParent)
{
    // With neither an application nor a current activity, children have nowhere to go.
    ASSERT_EQ(VylApplication::instance(), nullptr);
    int before = 0;
    Scripted* child = new Scripted({1}, nullptr);
    child->retain();
    before = child->refCount();
    {
        VylRef<Scripted> parent(new Scripted({6}, nullptr));
        parent->addChild(child);
        EXPECT_EQ(parent->update(nullptr, 0.1), VylUpdateResult::Finished);
        // The parent keeps one extra reference while it lives, and callLater likewise fails with
        // null.
        EXPECT_EQ(child->refCount(), before + 1);
        EXPECT_EQ(VylUpdater::callLater(child), nullptr);
    }
    EXPECT_EQ(child->refCount(), before);
    // Two releases balance the retain and the creation.
    VylObject::releaseObject(child);
    VylObject::releaseObject(child);
}

TEST_F(Updater, CallLaterRunsOnceInTheCurrentManager)
{
    VylActivity* activity = new VylActivity();
    activity->makeCurrent();
    VylObject::releaseObject(activity);
    UpdaterReceiver* target = receiver('t');
    UpdaterReceiver* owner = receiver('o');
    VylUpdater* later =
        VylUpdater::callLater(target, owner, static_cast<VylUpdaterCallback>(&UpdaterReceiver::didFinish));
    ASSERT_NE(later, nullptr);
    VylObjectUpdateManager* manager = activity->updateManager(false);
    ASSERT_NE(manager, nullptr);
    // callLater delivers message 0 with param 0 to the target in a single pass, calls back, and
    // leaves the manager empty.
    manager->update(activity, 0.0);
    EXPECT_EQ(log, "t0/0 cb ");
    EXPECT_EQ(manager->activeCount(), 0u);
}

TEST_F(Updater, ManagerDropsTargetsOfMatchingUpdaters)
{
    VylRef<VylObjectUpdateManager> manager(new VylObjectUpdateManager());
    UpdaterReceiver* a = receiver('a');
    UpdaterReceiver* b = receiver('b');
    struct Entry {
        uint16_t id;
        uint32_t tag;
        UpdaterReceiver* target;
    };
    // Matching by (id, tag, target), then (id, target), then (id, tag) empties the slots of
    // updaters 0, 3 and 2 in turn, while updater 1 (tag 2) keeps a.
    const Entry entries[] = {{7, 1, a}, {7, 2, a}, {8, 1, b}, {7, 1, b}};
    std::vector<Scripted*> updaters;
    for (const Entry& s : entries) {
        Scripted* u = new Scripted({1, 1, 1}, nullptr, s.id, s.tag);
        u->addTarget(s.target);
        manager->add(u, true);
        VylObject::releaseObject(u);
        updaters.push_back(u);
    }
    // A plain object in the list is left alone.
    VylObject* plain = new VylObject();
    manager->add(plain, true);
    VylObject::releaseObject(plain);

    manager->dropUpdaterTargets(7, 1, a);
    EXPECT_EQ(updaters[0]->targetAt(0), nullptr);
    EXPECT_EQ(updaters[3]->targetAt(0), b);
    manager->dropUpdaterTargets(7, b);
    EXPECT_EQ(updaters[3]->targetAt(0), nullptr);
    EXPECT_EQ(updaters[2]->targetAt(0), b);
    manager->dropUpdaterTargets(8, 1);
    EXPECT_EQ(updaters[2]->targetAt(0), nullptr);
    EXPECT_EQ(updaters[1]->targetAt(0), a);

    // Updaters left with empty slots finish silently at the next pass.
    manager->update(nullptr, 0.1);
    EXPECT_EQ(manager->activeCount(), 2u);
    EXPECT_EQ(log, "a7/2 ");
}

TEST_F(Updater, ManagerRemovesATargetEverywhere)
{
    VylRef<VylObjectUpdateManager> manager(new VylObjectUpdateManager());
    UpdaterReceiver* a = receiver('a');
    UpdaterReceiver* b = receiver('b');
    Scripted* onlyA = new Scripted({1, 1}, nullptr);
    Scripted* both = new Scripted({1, 1}, nullptr);
    onlyA->addTarget(a);
    both->addTarget(a);
    both->addTarget(b);
    manager->add(onlyA, true);
    manager->add(both, true);
    VylObject::releaseObject(onlyA);
    VylObject::releaseObject(both);

    // With true, the slots go at once: onlyA drops to 0 targets and both drops to 1.
    manager->removeUpdaterTarget(a, true);
    EXPECT_EQ(onlyA->targetCount(), 0u);
    EXPECT_EQ(both->targetCount(), 1u);
    // Only the updater with no live target left is queued for removal.
    EXPECT_EQ(manager->pendingRemovalCount(), 1u);
    manager->update(nullptr, 0.1);
    EXPECT_EQ(manager->activeCount(), 1u);
    EXPECT_EQ(manager->activeAt(0), both);
}

}  // namespace
