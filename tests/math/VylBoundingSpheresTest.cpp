/*
 * Checks VylBoundingSpheres, which holds an optional collision sphere and an optional bounding
 * sphere chosen by flag bits: 1 keeps the collision sphere, 2 the bounding one, and other bits
 * pass through untouched. updateFromSpheres copies the model-space spheres it is given, scaling
 * the radius and moving the centre by the matrix. sphere() and the hit tests use the bounding
 * sphere when present, else the collision sphere. With neither sphere present, the tests all
 * answer false.
 */
#include <gtest/gtest.h>

#include "math/VylBoundingSpheres.h"
#include "math/VylGLMatrix4x4.h"

namespace {

// Model-space spheres as a mesh would cache them.
const VylSphereF kCollision(0, 0, 0, 1);
// The bounding sphere is off centre, so moving it by a matrix shows in centerX.
const VylSphereF kBounding(0.5f, 0, 0, 2);

TEST(VylBoundingSpheres, UpdatePlacesTheSpheresItsFlagsAskFor)
{
    VylBoundingSpheres both(3);
    both.updateFromSpheres(&kCollision, &kBounding, nullptr, 1.0f);
    ASSERT_NE(both.collisionSphere(), nullptr);
    ASSERT_NE(both.boundingSphere(), nullptr);
    EXPECT_EQ(both.sphere(), both.boundingSphere());

    // A mesh without a collision sphere leaves only the bounding one.
    both.updateFromSpheres(nullptr, &kBounding, nullptr, 1.0f);
    EXPECT_EQ(both.collisionSphere(), nullptr);
    EXPECT_EQ(both.sphere(), both.boundingSphere());

    // Flags 1 without a mesh sphere: no sphere, and every test says no.
    VylBoundingSpheres none(1);
    none.updateFromSpheres(nullptr, &kBounding, nullptr, 1.0f);
    EXPECT_EQ(none.sphere(), nullptr);
    const VylPoint3F origin;
    const VylSegment3F segment(-5, 0, 0, 5, 0, 0);
    EXPECT_FALSE(none.containsPoint(&origin));
    EXPECT_FALSE(none.intersectsLine(&segment));
    EXPECT_FALSE(none.intersectsSegment(&segment));
    EXPECT_FALSE(none.intersects(&kBounding));
    EXPECT_FALSE(none.intersects(&both));
    EXPECT_FALSE(both.intersects(&none));
}

TEST(VylBoundingSpheres, UpdateScalesAndTransforms)
{
    VylGLMatrix4x4 matrix;
    matrix.setIdentity();
    // Elements 12 and 13 of the column-major matrix are its x and y translation, so the centre
    // moves by (1, -2).
    matrix.elements()[12] = 1.0;
    matrix.elements()[13] = -2.0;

    VylBoundingSpheres holder(2);
    holder.updateFromSpheres(&kCollision, &kBounding, &matrix, 2.0f);
    EXPECT_EQ(holder.collisionSphere(), nullptr);
    ASSERT_NE(holder.boundingSphere(), nullptr);
    // The scale multiplies only the radius, 2 times 2 = 4, while the centre is moved: 0.5 + 1 =
    // 1.5 and 0 - 2 = -2.
    EXPECT_FLOAT_EQ(holder.boundingSphere()->radius(), 4.0f);
    EXPECT_FLOAT_EQ(holder.boundingSphere()->centerX(), 1.5f);
    EXPECT_FLOAT_EQ(holder.boundingSphere()->centerY(), -2.0f);

    // Again, into the sphere already held.
    VylSphereF* held = holder.boundingSphere();
    // A second update writes into the same object, so pointers taken from it stay valid. Without a
    // matrix the centre is back at 0.5.
    holder.updateFromSpheres(&kCollision, &kBounding, nullptr, 1.0f);
    EXPECT_EQ(holder.boundingSphere(), held);
    EXPECT_FLOAT_EQ(held->radius(), 2.0f);
    EXPECT_FLOAT_EQ(held->centerX(), 0.5f);
}

TEST(VylBoundingSpheres, SetFlagsDropsSpheresWhoseBitIsCleared)
{
    // 0x40 lies outside both sphere bits, so setFlags keeps it: the result is 2 | 0x40 here and
    // 0x40 after setFlags(0).
    VylBoundingSpheres holder(3 | 0x40);
    holder.updateFromSpheres(&kCollision, &kBounding, nullptr, 1.0f);
    holder.setFlags(2);
    EXPECT_EQ(holder.flags(), 2 | 0x40);
    EXPECT_EQ(holder.collisionSphere(), nullptr);
    ASSERT_NE(holder.boundingSphere(), nullptr);
    EXPECT_TRUE(holder.hasBoundingSphere());
    EXPECT_FALSE(holder.hasCollisionSphere());

    holder.deleteBoundingSphere();
    EXPECT_EQ(holder.sphere(), nullptr);
    holder.setFlags(0);
    EXPECT_EQ(holder.flags(), 0x40);
}

TEST(VylBoundingSpheres, AssignCopiesSpheresAndFlags)
{
    VylBoundingSpheres source(3);
    source.updateFromSpheres(&kCollision, &kBounding, nullptr, 1.0f);
    VylBoundingSpheres copy(&source);
    ASSERT_NE(copy.boundingSphere(), nullptr);
    // The copy holds its own spheres, not the source's pointers.
    EXPECT_NE(copy.boundingSphere(), source.boundingSphere());
    EXPECT_FLOAT_EQ(copy.boundingSphere()->radius(), 2.0f);
    EXPECT_EQ(copy.flags(), 3);

    VylBoundingSpheres onlyCollision(1);
    // With flag 1 alone, the first argument becomes the collision sphere: kBounding's radius 2
    // scaled by 3 is 6.
    onlyCollision.updateFromSpheres(&kBounding, nullptr, nullptr, 3.0f);
    copy.assign(&onlyCollision);
    EXPECT_EQ(copy.boundingSphere(), nullptr);
    ASSERT_NE(copy.collisionSphere(), nullptr);
    EXPECT_FLOAT_EQ(copy.collisionSphere()->radius(), 6.0f);
    EXPECT_EQ(copy.flags(), 1);

    // Assigning from itself keeps its spheres; assigning null drops both spheres and the flags.
    copy.assign(&copy);
    EXPECT_FLOAT_EQ(copy.collisionSphere()->radius(), 6.0f);
    copy.assign(nullptr);
    EXPECT_EQ(copy.sphere(), nullptr);
    EXPECT_EQ(copy.flags(), 0);

    const VylBoundingSpheres empty(static_cast<const VylBoundingSpheres*>(nullptr));
    EXPECT_EQ(empty.flags(), 0);
}

TEST(VylBoundingSpheres, TestsUseTheFirstPresentSphere)
{
    VylBoundingSpheres holder(3);
    // The collision sphere is small, the bounding sphere large: the bounding one answers.
    const VylSphereF small(0, 0, 0, 0.5f);
    const VylSphereF large(0, 0, 0, 3);
    holder.updateFromSpheres(&small, &large, nullptr, 1.0f);
    // The point at x = 2 lies inside radius 3 but outside radius 0.5. The line y = 2 passes within
    // 3 of the centre. far, 5 away with radius 2.5, overlaps since 5 < 3 + 2.5.
    const VylPoint3F two(2, 0, 0);
    EXPECT_TRUE(holder.containsPoint(&two));
    const VylSegment3F passing(-5, 2, 0, 5, 2, 0);
    EXPECT_TRUE(holder.intersectsLine(&passing));
    EXPECT_TRUE(holder.intersectsSegment(&passing));
    const VylSphereF far(5, 0, 0, 2.5f);
    EXPECT_TRUE(holder.intersects(&far));

    // Only the 0.5 collision sphere is left, so each of these misses; for far, 5 > 0.5 + 2.5.
    holder.setFlags(1);
    EXPECT_FALSE(holder.containsPoint(&two));
    EXPECT_FALSE(holder.intersectsLine(&passing));
    EXPECT_FALSE(holder.intersects(&far));
    EXPECT_FALSE(holder.intersects(static_cast<const VylSphereF*>(nullptr)));
    EXPECT_FALSE(holder.containsPoint(nullptr));

    VylBoundingSpheres other(2);
    other.updateFromSpheres(nullptr, &far, nullptr, 1.0f);
    // Radii 0.5 and 2.5 sum to 3, short of the centre distance of 5.
    EXPECT_FALSE(holder.intersects(&other));
    // Scaled to radius 5 it overlaps the collision sphere.
    other.updateFromSpheres(nullptr, &far, nullptr, 2.0f);
    EXPECT_TRUE(holder.intersects(&other));
    EXPECT_FALSE(holder.intersects(static_cast<const VylBoundingSpheres*>(nullptr)));
}

}  // namespace
