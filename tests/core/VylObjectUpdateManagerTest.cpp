/*
 * Drives VylObjectUpdateManager with Ticker objects that answer a scripted result and write to a
 * shared log: their name on each update, and '~' plus their name when destroyed. The log therefore
 * shows both the run order and the moment of each release. Objects are added or removed either
 * immediately or through queues. Queued changes are applied when update runs, removals before
 * additions and before any object is updated. An object answering Finished runs once, and the
 * manager releases its reference in the same pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/VylObjectUpdateManager.h"
#include "core/VylUpdateResult.h"

namespace {

// Answers a scripted result from update and logs its runs and its death.
class Ticker : public VylObject {
public:
    Ticker(char name, std::string* log, int32_t answer = VylUpdateResult::GoOn)
        : name_(name), log_(log), answer_(answer)
    {
    }
    ~Ticker() override { *log_ += '~'; *log_ += name_; }
    int32_t update(VylObject* owner, double dt) override
    {
        lastOwner = owner;
        lastDt = dt;
        *log_ += name_;
        return answer_;
    }

    VylObject* lastOwner = nullptr;
    double lastDt = 0.0;

private:
    char name_;
    std::string* log_;
    int32_t answer_;
};

// Hands every object to the manager and drops the creator's reference, as the
// engine's creators do.
class UpdateManager : public ::testing::Test {
protected:
    // The manager holds the tickers built by make, so releasing it here is what destroys them
    // after each test.
    ~UpdateManager() override { VylObject::releaseObject(manager); }

    Ticker* make(char name, int32_t answer = VylUpdateResult::GoOn)
    {
        Ticker* ticker = new Ticker(name, &log, answer);
        manager->add(ticker, true);
        // After this release the manager's reference is the only one, so a Finished answer or a
        // removal destroys the ticker.
        VylObject::releaseObject(ticker);
        return ticker;
    }

    std::string log;
    VylObjectUpdateManager* manager = new VylObjectUpdateManager();
};

TEST_F(UpdateManager, FinishedObjectsAreDroppedInTheSamePassAndTheNextMovesUp)
{
    VylObject owner;
    Ticker* a = make('a');
    make('b', VylUpdateResult::Finished);
    make('c', VylUpdateResult::Finished);
    make('d', VylUpdateResult::DidNotRun);
    ASSERT_EQ(manager->activeCount(), 4u);

    // owner and dt are handed unchanged to each update, as the checks on a below show.
    EXPECT_EQ(manager->update(&owner, 0.25), VylUpdateResult::GoOn);
    // b and c are adjacent: both run once and die in the pass, d (answer 0) stays.
    EXPECT_EQ(log, "ab~bc~cd");
    EXPECT_EQ(manager->activeCount(), 2u);
    EXPECT_EQ(manager->activeAt(0), a);
    EXPECT_EQ(a->lastOwner, &owner);
    EXPECT_EQ(a->lastDt, 0.25);

    log.clear();
    manager->update(&owner, 0.25);
    EXPECT_EQ(log, "ad");
}

TEST_F(UpdateManager, FinishedObjectHeldElsewhereIsOnlyReleased)
{
    Ticker* kept = new Ticker('k', &log, VylUpdateResult::Finished);
    manager->add(kept, true);
    // One reference is the test's and one is the manager's. After the Finished pass only the
    // test's is left.
    EXPECT_EQ(kept->refCount(), 2);
    manager->update(nullptr, 0.0);
    EXPECT_EQ(log, "k");
    EXPECT_EQ(kept->refCount(), 1);
    EXPECT_EQ(manager->indexOf(kept), -1);
    VylObject::releaseObject(kept);
}

TEST_F(UpdateManager, ImmediateAddListsOnceAndImmediateRemoveDropsTheFirstEntry)
{
    VylRef<Ticker> a(new Ticker('a', &log));
    manager->add(a.get(), true);
    // A second immediate add of an object already listed takes no further reference, so the count
    // stays at 2.
    manager->add(a.get(), true);
    EXPECT_EQ(manager->activeCount(), 1u);
    EXPECT_EQ(a->refCount(), 2);
    manager->add(nullptr, true);
    manager->remove(nullptr, true);
    EXPECT_EQ(manager->indexOf(nullptr), -1);

    manager->remove(a.get(), true);
    EXPECT_EQ(manager->activeCount(), 0u);
    EXPECT_EQ(a->refCount(), 1);
    manager->remove(a.get(), true);  // absent: nothing
    EXPECT_EQ(a->refCount(), 1);
}

TEST_F(UpdateManager, QueuedChangesWaitForThePassAndRemovalsComeFirst)
{
    VylRef<Ticker> a(new Ticker('a', &log));
    manager->add(a.get(), true);
    ASSERT_EQ(a->refCount(), 2);

    // Removal then addition of an active object: it stays, with one entry.
    manager->remove(a.get(), false);
    manager->add(a.get(), false);
    // Each queued call takes its own reference: 1 for the VylRef, 1 for the active entry, 1 for
    // the removal queue and 1 for the addition queue, giving 4.
    EXPECT_EQ(a->refCount(), 4);
    EXPECT_EQ(manager->pendingRemovalCount(), 1u);
    EXPECT_EQ(manager->pendingAdditionCount(), 1u);
    // The removal runs first and takes a off the list, then the addition puts it back. a ends with
    // one entry, both queue references are returned, and the count is back to 2.
    manager->update(nullptr, 0.0);
    EXPECT_EQ(manager->activeCount(), 1u);
    EXPECT_EQ(a->refCount(), 2);
    EXPECT_EQ(log, "a");

    // Queued twice, listed once; the queue's references are returned.
    VylRef<Ticker> b(new Ticker('b', &log));
    manager->add(b.get(), false);
    // b is queued twice and a, already listed, once more. The pass lists b once, at index 1 after
    // a, and does not list a twice.
    manager->add(b.get(), false);
    manager->add(a.get(), false);
    EXPECT_EQ(manager->activeCount(), 1u);
    manager->update(nullptr, 0.0);
    EXPECT_EQ(manager->activeCount(), 2u);
    EXPECT_EQ(manager->indexOf(b.get()), 1);
    EXPECT_EQ(b->refCount(), 2);
    EXPECT_EQ(a->refCount(), 2);

    // A queued removal of an object that is not active only returns the reference.
    VylRef<Ticker> c(new Ticker('c', &log));
    // Removing c, which was never listed, still takes a queue reference. The pass returns it and
    // leaves c at the VylRef's 1.
    manager->remove(c.get(), false);
    manager->update(nullptr, 0.0);
    EXPECT_EQ(c->refCount(), 1);
}

TEST_F(UpdateManager, QueuedRemovalDestroysAnObjectOnlyTheManagerHeld)
{
    Ticker* a = make('a');
    manager->remove(a, false);
    EXPECT_EQ(log, "");
    manager->update(nullptr, 0.0);
    // The log has no 'a' before '~a'. Queued removals are applied before updates run, so a is
    // destroyed without running.
    EXPECT_EQ(log, "~a");
    EXPECT_EQ(manager->activeCount(), 0u);
}

// Adds a new ticker to its manager from inside the pass, as updaters that
// start children do; the queued form is what such code must use.
class Spawner : public Ticker {
public:
    Spawner(std::string* log, VylObjectUpdateManager* manager)
        : Ticker('s', log, VylUpdateResult::Finished), log_(log), manager_(manager)
    {
    }
    int32_t update(VylObject* owner, double dt) override
    {
        Ticker* child = new Ticker('n', log_);
        // The queue takes its own reference, so the child survives the release on the next line.
        manager_->add(child, false);
        VylObject::releaseObject(child);
        return Ticker::update(owner, dt);
    }

private:
    std::string* log_;
    VylObjectUpdateManager* manager_;
};

TEST_F(UpdateManager, AdditionQueuedInsideAPassRunsFromTheNextPass)
{
    Spawner* spawner = new Spawner(&log, manager);
    manager->add(spawner, true);
    VylObject::releaseObject(spawner);
    manager->update(nullptr, 0.0);
    // The child n does not run in the pass that queued it. The spawner answers Finished, so it is
    // destroyed right after its run.
    EXPECT_EQ(log, "s~s");
    manager->update(nullptr, 0.0);
    EXPECT_EQ(log, "s~sn");
}

TEST(UpdateManagerLifetime, DestructionReleasesListedAndQueuedObjects)
{
    std::string log;
    auto* manager = new VylObjectUpdateManager();
    auto* a = new Ticker('a', &log);
    auto* b = new Ticker('b', &log);
    auto* c = new Ticker('c', &log);
    manager->add(a, true);
    manager->add(b, false);
    // a is listed and queued for removal, while b and c are only queued. After the creators'
    // releases below, every object lives on the manager's references alone.
    manager->remove(a, false);
    manager->add(c, false);
    for (VylObject* object : std::vector<VylObject*>{a, b, c}) {
        VylObject::releaseObject(object);
    }
    EXPECT_EQ(log, "");
    VylObject::releaseObject(manager);
    // Six characters make three "~x" entries, one per object. Their order is not checked.
    EXPECT_EQ(log.size(), 6u);
    EXPECT_NE(log.find("~a"), std::string::npos);
    EXPECT_NE(log.find("~b"), std::string::npos);
    EXPECT_NE(log.find("~c"), std::string::npos);
}

}  // namespace
