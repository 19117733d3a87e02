/*
 * Checks VylColorMulti4F and VylColorMulti1F, colours that also hold a list of optional per-index
 * slot colours. Index 255 stands for the multi colour itself. setColor and setColorFrom grow the
 * list up to the index asked for, and empty slots read as null. assign keeps the object's own list
 * length while taking the source's base colour and slots. clone and construction from a pointer
 * copy every slot into new objects.
 */
#include <gtest/gtest.h>

#include <memory>

#include "math/VylColorMulti1F.h"
#include "math/VylColorMulti4F.h"

namespace {

// A fatal assertion inside a void helper returns only from the helper, so the test goes on after a
// null colour.
void expectRGBA(const VylColor4F* c, float r, float g, float b, float a)
{
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->red(), r);
    EXPECT_FLOAT_EQ(c->green(), g);
    EXPECT_FLOAT_EQ(c->blue(), b);
    EXPECT_FLOAT_EQ(c->alpha(), a);
}

TEST(VylColorMulti4F, SlotsGrowToTheIndexOnDemand)
{
    VylColorMulti4F multi;
    // An empty multi colour has no slots, yet colorAt(255) answers the object itself.
    EXPECT_EQ(multi.colorCount(), 0);
    EXPECT_EQ(multi.colorAt(0), nullptr);
    EXPECT_EQ(multi.isMulti(), 1);
    EXPECT_EQ(multi.colorAt(255), &multi);

    // Setting index 3 grows the list to four, leaving slots 0 to 2 null.
    VylColor4F* three = multi.setColor(3, 0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_EQ(multi.colorCount(), 4);
    EXPECT_EQ(multi.colorAt(0), nullptr);
    EXPECT_EQ(multi.colorAt(2), nullptr);
    EXPECT_EQ(multi.colorAt(3), three);
    expectRGBA(three, 0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_EQ(multi.colorAt(4), nullptr);

    // Index 255 writes the base colour and leaves the slot count alone.
    EXPECT_EQ(multi.setColor(255, 0.5f, 0.5f, 0.5f, 0.5f), &multi);
    EXPECT_EQ(multi.colorCount(), 4);
    expectRGBA(&multi, 0.5f, 0.5f, 0.5f, 0.5f);

    // Touching an empty slot creates it white. setAlpha gives (1, 1, 1, 0.5), and setGrey sets
    // red, green and blue but keeps alpha, so a new slot 1 ends with alpha 1.
    multi.setAlpha(2, 0.5f);
    expectRGBA(multi.colorAt(2), 1, 1, 1, 0.5f);
    multi.setGrey(2, 0.5f);
    expectRGBA(multi.colorAt(2), 0.5f, 0.5f, 0.5f, 0.5f);
    multi.setGrey(1, 0.25f);
    expectRGBA(multi.colorAt(1), 0.25f, 0.25f, 0.25f, 1);
    multi.setAlpha(0.75f);
    EXPECT_FLOAT_EQ(multi.alpha(), 0.75f);
    // The maximum is taken over the slot colours with alpha included, so slot 1's alpha of 1 wins.
    EXPECT_FLOAT_EQ(multi.maxAbsComponentOfColors(), 1.0f);
    // setAlphaAll sets the alpha of the base and of every slot.
    multi.setAlphaAll(0.1f);
    EXPECT_FLOAT_EQ(multi.colorAt(3)->alpha(), 0.1f);
    EXPECT_FLOAT_EQ(multi.alpha(), 0.1f);
}

TEST(VylColorMulti4F, RemovingResizingAndClearing)
{
    VylColorMulti4F multi;
    multi.setColor(0, 1, 0, 0, 1);
    multi.setColor(1, 0, 1, 0, 1);
    multi.setColor(2, 0, 0, 1, 1);
    // A null source empties the slot but keeps the count. An index past the end grows the list to
    // 7, with the new slot empty.
    multi.setColorFrom(1, nullptr);
    EXPECT_EQ(multi.colorCount(), 3);
    EXPECT_EQ(multi.colorAt(1), nullptr);
    multi.setColorFrom(6, nullptr);
    EXPECT_EQ(multi.colorCount(), 7);
    EXPECT_EQ(multi.colorAt(6), nullptr);

    // Index 255 resets the base colour to white.
    multi.resetColor(255);
    expectRGBA(&multi, 1, 1, 1, 1);
    // Shrinking keeps the first slot. setColorCount is expected to answer 1 when the count is
    // unchanged, 0 when it grows and 2 when it is cut to zero.
    EXPECT_EQ(multi.resize(1), 0);
    EXPECT_EQ(multi.colorCount(), 1);
    expectRGBA(multi.colorAt(0), 1, 0, 0, 1);
    EXPECT_EQ(multi.setColorCount(1), 1);
    EXPECT_EQ(multi.setColorCount(5), 0);
    EXPECT_EQ(multi.colorCount(), 5);
    multi.set(0.3f, 0.3f, 0.3f, 0.3f);
    EXPECT_EQ(multi.setColorCount(0), 2);
    EXPECT_EQ(multi.colorCount(), 0);
    expectRGBA(&multi, 0.3f, 0.3f, 0.3f, 0.3f);
    // Only slots are counted: with none the answer is 0, although the base is 0.3.
    EXPECT_EQ(multi.maxAbsComponentOfColors(), 0.0f);
}

TEST(VylColorMulti4F, AssignKeepsTheOwnCount)
{
    VylColorMulti4F multi(2);
    multi.setColor(0, 1, 0, 0, 1);
    multi.setColor(1, 0, 1, 0, 1);

    const VylColor4F plain(0.2f, 0.2f, 0.2f, 1);
    // A plain source sets the base colour and empties every slot, keeping the count of two.
    multi.assign(&plain);
    EXPECT_EQ(multi.colorCount(), 2);
    EXPECT_EQ(multi.colorAt(0), nullptr);
    EXPECT_EQ(multi.colorAt(1), nullptr);
    expectRGBA(&multi, 0.2f, 0.2f, 0.2f, 1);

    VylColorMulti4F bigger;
    bigger.setColor(0, 0, 0, 1, 1);
    bigger.setColor(1, 0, 1, 1, 1);
    bigger.setColor(2, 1, 1, 0, 1);
    // A longer source fills only the two slots this object has, each with a copy of its own.
    multi.assign(&bigger);
    EXPECT_EQ(multi.colorCount(), 2);
    expectRGBA(multi.colorAt(1), 0, 1, 1, 1);
    EXPECT_NE(multi.colorAt(1), bigger.colorAt(1));

    // A null source still empties the slots and keeps the count.
    multi.assign(static_cast<const VylColor4F*>(nullptr));
    EXPECT_EQ(multi.colorCount(), 2);
    EXPECT_EQ(multi.colorAt(0), nullptr);
}

TEST(VylColorMulti4F, AssigningFromItselfOrItsOwnSlotsIsSafe)
{
    VylColorMulti4F multi;
    multi.setColor(0, 0.1f, 0.1f, 0.1f, 1);
    multi.setColor(1, 0.2f, 0.2f, 0.2f, 1);

    // Self-assignment leaves the slots as they were, and so does copying a slot onto itself.
    multi.assign(&multi);
    expectRGBA(multi.colorAt(1), 0.2f, 0.2f, 0.2f, 1);

    multi.setColorFrom(1, multi.colorAt(1));
    expectRGBA(multi.colorAt(1), 0.2f, 0.2f, 0.2f, 1);

    // A plain colour from slot 0 empties every slot, slot 0 included.
    multi.assign(multi.colorAt(0));
    expectRGBA(&multi, 0.1f, 0.1f, 0.1f, 1);
    EXPECT_EQ(multi.colorAt(0), nullptr);
    EXPECT_EQ(multi.colorAt(1), nullptr);

    // A nested multi colour inside a slot, used as the source.
    VylColorMulti4F inner;
    inner.set(0.9f, 0.9f, 0.9f, 1);
    inner.setColor(0, 0.4f, 0.4f, 0.4f, 1);
    // Slot 0 gets a copy of inner, which is itself a multi colour with a base of 0.9 and one slot
    // of 0.4.
    multi.setColorFrom(0, &inner);
    ASSERT_EQ(multi.colorAt(0)->isMulti(), 1);
    // Assigning from that slot takes its base as the base and its slots as this object's slots.
    // Slot 0 is therefore replaced by a plain 0.4 copy of the inner slot.
    multi.assign(multi.colorAt(0));
    expectRGBA(&multi, 0.9f, 0.9f, 0.9f, 1);
    expectRGBA(multi.colorAt(0), 0.4f, 0.4f, 0.4f, 1);
    EXPECT_EQ(multi.colorAt(0)->isMulti(), 0);

    // A slot holding the multi colour itself (through clone).
    multi.setColorFrom(1, &multi);
    ASSERT_NE(multi.colorAt(1), nullptr);
    EXPECT_EQ(multi.colorAt(1)->isMulti(), 1);
}

TEST(VylColorMulti4F, CloneAndCopyConstructionAreDeep)
{
    VylColorMulti4F multi;
    multi.set(0.5f, 0.5f, 0.5f, 1);
    multi.setColor(2, 0.1f, 0.2f, 0.3f, 0.4f);

    // clone returns a new multi colour through the base pointer type, owned by the caller, with
    // its own copies of the slots.
    std::unique_ptr<VylColor4F> copy(multi.clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->isMulti(), 1);
    EXPECT_EQ(copy->colorCount(), 3);
    expectRGBA(copy.get(), 0.5f, 0.5f, 0.5f, 1);
    expectRGBA(copy->colorAt(2), 0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_NE(copy->colorAt(2), multi.colorAt(2));

    const VylColor4F* asPlain = &multi;
    // Construction from a base pointer that is really a multi colour copies its slots. From a
    // plain colour the result has no slots, and from null it is white.
    const VylColorMulti4F fromPointer(asPlain);
    EXPECT_EQ(fromPointer.colorCount(), 3);
    expectRGBA(fromPointer.colorAt(2), 0.1f, 0.2f, 0.3f, 0.4f);

    const VylColor4F plain(0.1f, 0.1f, 0.1f, 0.1f);
    const VylColorMulti4F fromPlain(&plain);
    EXPECT_EQ(fromPlain.colorCount(), 0);
    expectRGBA(&fromPlain, 0.1f, 0.1f, 0.1f, 0.1f);
    const VylColorMulti4F fromNull(static_cast<const VylColor4F*>(nullptr));
    expectRGBA(&fromNull, 1, 1, 1, 1);

    // The plain assign through a base pointer dispatches to the multi colour.
    VylColor4F* base = copy.get();
    base->assign(&plain);
    EXPECT_EQ(copy->colorAt(2), nullptr);
}

TEST(VylColorMulti1F, SameRulesWithOneGrey)
{
    // The grey starts at 1, just as the 4F colour starts white.
    VylColorMulti1F multi;
    EXPECT_EQ(multi.grey(), 1.0f);
    VylColor1F* two = multi.setColor(2, 0.25f);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(multi.colorCount(), 3);
    EXPECT_EQ(multi.colorAt(0), nullptr);
    // Index 255 again writes the base grey.
    EXPECT_EQ(multi.setColor(255, 0.5f), &multi);
    EXPECT_EQ(multi.grey(), 0.5f);

    // setColorFrom copies the value, so slot 0 holds 0.25 from slot 2.
    multi.setColorFrom(0, two);
    EXPECT_EQ(multi.colorAt(0)->grey(), 0.25f);
    multi.setColorFrom(2, multi.colorAt(2));
    EXPECT_EQ(multi.colorAt(2)->grey(), 0.25f);
    multi.resetColor(255);
    EXPECT_EQ(multi.grey(), 0.5f);

    std::unique_ptr<VylColor1F> copy(multi.clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->colorCount(), 3);
    EXPECT_EQ(copy->colorAt(2)->grey(), 0.25f);

    // Assigning from its own slot 2 sets the base to 0.25 and empties the slots, slot 2 included,
    // while keeping three of them.
    multi.assign(multi.colorAt(2));
    EXPECT_EQ(multi.grey(), 0.25f);
    EXPECT_EQ(multi.colorAt(2), nullptr);
    EXPECT_EQ(multi.colorCount(), 3);

    // The clone was taken before that assign, so its slot 0 still holds 0.25.
    VylColorMulti1F fromCopy(copy.get());
    EXPECT_EQ(fromCopy.colorCount(), 3);
    EXPECT_EQ(fromCopy.colorAt(0)->grey(), 0.25f);
    // An unchanged count answers 1 here too.
    EXPECT_EQ(fromCopy.setColorCount(3), 1);
}

} // namespace
