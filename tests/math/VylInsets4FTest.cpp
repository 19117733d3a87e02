/*
 * Checks VylInsets4F: construction, copying from a pointer or a reference, the per-side setters
 * and clone, then insetsBetween, which fills the insets from the gaps between an outer and an
 * inner rectangle. Every expectation goes through expectInsets, which compares the four sides
 * exactly, in the order left, top, right, bottom.
 */
#include <gtest/gtest.h>

#include <memory>

#include "math/VylInsets4F.h"
#include "math/VylRect2F.h"

namespace {

void expectInsets(const VylInsets4F& insets, float left, float top, float right, float bottom)
{
    EXPECT_EQ(insets.left(), left);
    EXPECT_EQ(insets.top(), top);
    EXPECT_EQ(insets.right(), right);
    EXPECT_EQ(insets.bottom(), bottom);
}

}  // namespace

TEST(VylInsets4F, ValuesInTheOrderLeftTopRightBottom)
{
    expectInsets(VylInsets4F(), 0, 0, 0, 0);
    const VylInsets4F insets(1, 2, 3, 4);
    expectInsets(insets, 1, 2, 3, 4);
    expectInsets(VylInsets4F(&insets), 1, 2, 3, 4);
    // A null source pointer gives all-zero insets, while assign(nullptr) below leaves the current
    // values as they were.
    expectInsets(VylInsets4F(static_cast<const VylInsets4F*>(nullptr)), 0, 0, 0, 0);

    VylInsets4F changed;
    changed.set(5, 6, 7, 8);
    expectInsets(changed, 5, 6, 7, 8);
    changed.assign(nullptr);
    expectInsets(changed, 5, 6, 7, 8);
    changed.assign(&insets);
    expectInsets(changed, 1, 2, 3, 4);
    changed.setLeft(9);
    changed.setTop(10);
    changed.setRight(11);
    changed.setBottom(12);
    expectInsets(changed, 9, 10, 11, 12);
    changed.assign(insets);
    expectInsets(changed, 1, 2, 3, 4);

    // The unique_ptr owns the clone, and changing the original afterwards shows that the copy
    // holds its own values.
    std::unique_ptr<VylInsets4F> copy(changed.clone());
    ASSERT_NE(copy, nullptr);
    changed.setLeft(0);
    expectInsets(*copy, 1, 2, 3, 4);
}

TEST(VylInsets4F, InsetsBetweenAnOuterAndAnInnerRectangle)
{
    // Every side a different gap, so a swapped side or argument shows.
    const VylRect2F outer(10, 20, 100, 50);
    const VylRect2F inner(11, 23, 90, 40);
    VylInsets4F insets(9, 9, 9, 9);
    insets.insetsBetween(&outer, &inner);
    // Worked gaps: left 11 - 10 = 1, top 23 - 20 = 3, right (10 + 100) - (11 + 90) = 9, bottom (20
    // + 50) - (23 + 40) = 7, so the rectangles are given as x, y, width, height.
    expectInsets(insets, 1, 3, 9, 7);

    // An inner rectangle sticking out gives negative insets.
    insets.insetsBetween(&inner, &outer);
    expectInsets(insets, -1, -3, -9, -7);

    const struct {
        const VylRect2F* outer;
        const VylRect2F* inner;
    } nulls[] = {{nullptr, &inner}, {&outer, nullptr}, {nullptr, nullptr}};
    for (const auto& c : nulls) {
        // Each null case starts from all 9s, so a result of zeros shows that insetsBetween cleared
        // the insets rather than leaving them alone.
        insets.set(9, 9, 9, 9);
        insets.insetsBetween(c.outer, c.inner);
        expectInsets(insets, 0, 0, 0, 0);
    }
}
