/*
 * Checks the reference counting of VylObject and its weak-reference block. ObjectProbe bumps a
 * counter owned by the test in its destructor, so each test can see exactly which release
 * destroyed an object. The weak block is shared by the object and by holders taken with
 * VylWeakRef::hold, and the tests check that it lasts as long as either side still holds it.
 */
#include <gtest/gtest.h>

#include "core/VylObject.h"
#include "core/VylTypeId.h"
#include "core/VylUpdateResult.h"

namespace {

// Counts destructions so tests can see exactly when an object dies.
class ObjectProbe : public VylObject {
public:
    // The counter belongs to the test and must outlive the probe, because the destructor writes
    // through it.
    explicit ObjectProbe(int* destroyed) : destroyed_(destroyed) {}
    ~ObjectProbe() override { ++*destroyed_; }

private:
    int* destroyed_;
};

TEST(VylObject, CountStartsAtOneAndOnlyTheLastReleaseDestroys)
{
    int destroyed = 0;
    VylObject* object = new ObjectProbe(&destroyed);
    EXPECT_EQ(object->refCount(), 1);
    // retain returns its receiver, so the retained pointer can be used inline where it is stored.
    EXPECT_EQ(object->retain(), object);
    EXPECT_EQ(object->refCount(), 2);
    VylObject::releaseObject(object);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(object->refCount(), 1);
    VylObject::releaseObject(object);
    EXPECT_EQ(destroyed, 1);
}

TEST(VylObject, DefaultsOfTheVirtualOperations)
{
    VylRef<VylObject> object(new VylObject());
    EXPECT_EQ(object->update(nullptr, 0.5), VylUpdateResult::GoOn);
    EXPECT_EQ(object->typeId(), VylTypeId::Plain);
    EXPECT_STREQ(object->description(), "");
    object->handleMessage(nullptr, 2, 0, nullptr);
}

TEST(VylObject, WeakBlockIsMadeOnceAndClearedWhenTheObjectDies)
{
    int destroyed = 0;
    VylObject* object = new ObjectProbe(&destroyed);
    // The block is made on the first call and later calls return the same block. Its count of 1 is
    // the object's own hold.
    VylWeakRef* ref = object->weakRef();
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(object->weakRef(), ref);
    EXPECT_EQ(ref->count, 1);
    EXPECT_EQ(ref->object, object);

    VylWeakRef* held = VylWeakRef::hold(object->weakRef());
    EXPECT_EQ(ref->count, 2);
    VylObject::releaseObject(object);
    EXPECT_EQ(destroyed, 1);
    // The block outlives its object while the holder keeps it.
    EXPECT_EQ(held->count, 1);
    EXPECT_EQ(VylWeakRef::target(held), nullptr);
    VylWeakRef::drop(held);  // freed here; LeakSanitizer would report a miss
}

TEST(VylObject, BlockDroppedByItsHoldersStaysWithTheObject)
{
    int destroyed = 0;
    VylObject* object = new ObjectProbe(&destroyed);
    VylWeakRef* held = VylWeakRef::hold(object->weakRef());
    VylWeakRef::drop(held);
    // With its holder gone, the count falls back to the object's own 1 and the block stays
    // attached, so weakRef returns it again rather than making a new one.
    EXPECT_EQ(object->weakRef(), held);
    EXPECT_EQ(held->count, 1);
    EXPECT_EQ(VylWeakRef::target(held), object);
    VylObject::releaseObject(object);
    EXPECT_EQ(destroyed, 1);
}

TEST(VylObject, NullBlockReadsAsDeadReference)
{
    EXPECT_EQ(VylWeakRef::hold(nullptr), nullptr);
    EXPECT_EQ(VylWeakRef::target(nullptr), nullptr);
    VylWeakRef::drop(nullptr);
}

TEST(VylObject, RefHolderReleasesAtScopeEndUnlessTaken)
{
    int destroyed = 0;
    {
        VylRef<ObjectProbe> held(new ObjectProbe(&destroyed));
    }
    EXPECT_EQ(destroyed, 1);
    VylObject* kept = nullptr;
    {
        VylRef<ObjectProbe> held(new ObjectProbe(&destroyed));
        // take hands the reference to the caller, so the end of the scope releases nothing and the
        // test must release kept itself.
        kept = held.take();
    }
    EXPECT_EQ(destroyed, 1);
    VylObject::releaseObject(kept);
    EXPECT_EQ(destroyed, 2);
}

}  // namespace
