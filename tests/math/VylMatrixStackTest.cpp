/*
 * Tests VylMatrixStack, which saves and restores the fixed-function OpenGL projection and
 * modelview matrices, and its process-wide current stack. readElement reads one of the 16
 * column-order doubles of a matrix back from GL, where indices 12 to 14 hold the translation. The
 * CurrentStackReset fixture releases the current stack after each test, so no reference carries
 * over into the next.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "math/VylMatrixStack.h"
#include "support/GLContext.h"

namespace {

double readElement(GLenum which, int index)
{
    double m[16];
    glGetDoublev(which, m);
    return m[index];
}

class CurrentStackReset : public ::testing::Test {
protected:
    void TearDown() override { VylMatrixStack::releaseCurrent(); }
};

TEST(VylMatrixStack, PushAndPopRestoreBothMatrices)
{
    GLContext ctx;
    VYL_REQUIRE_GL(ctx);
    VylRef<VylMatrixStack> stack(new VylMatrixStack());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glTranslated(1.0, 0.0, 0.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(0.0, 2.0, 0.0);
    // The state saved here is a projection x translation of 1 and a modelview y translation of 2.
    EXPECT_EQ(stack->push(), 0);

    glTranslated(0.0, 5.0, 0.0);
    glMatrixMode(GL_PROJECTION);
    glTranslated(7.0, 0.0, 0.0);
    // The second save holds modelview y = 2 + 5 = 7 and projection x = 1 + 7 = 8, pushed while
    // projection is the active mode.
    EXPECT_EQ(stack->push(), 0);

    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    // The pops restore in last-in, first-out order: first 8 and 7, then 1 and 2.
    EXPECT_EQ(stack->pop(), 0);
    EXPECT_EQ(readElement(GL_PROJECTION_MATRIX, 12), 8.0);
    EXPECT_EQ(readElement(GL_MODELVIEW_MATRIX, 13), 7.0);
    EXPECT_EQ(stack->pop(), 0);
    EXPECT_EQ(readElement(GL_PROJECTION_MATRIX, 12), 1.0);
    EXPECT_EQ(readElement(GL_MODELVIEW_MATRIX, 13), 2.0);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    // The mode left at the end is modelview, the one active at the first push, not the projection
    // mode active at the second.
    EXPECT_EQ(mode, GL_MODELVIEW);
    EXPECT_EQ(stack->depth(), 0u);
}

TEST(VylMatrixStack, ModelviewOnlyStackNeverTouchesTheProjection)
{
    GLContext ctx;
    VYL_REQUIRE_GL(ctx);
    VylRef<VylMatrixStack> stack(new VylMatrixStack(VylMatrixStack::Modelview));
    // With only the modelview held, the projection translation made after the push survives the
    // pop, while the modelview scale of 3 comes back.
    EXPECT_FALSE(stack->holdsProjection());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glScaled(3.0, 3.0, 3.0);
    stack->push();
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glTranslated(4.0, 0.0, 0.0);
    stack->pop();
    EXPECT_EQ(readElement(GL_PROJECTION_MATRIX, 12), 4.0);
    EXPECT_EQ(readElement(GL_MODELVIEW_MATRIX, 0), 3.0);
}

TEST(VylMatrixStack, GrowsByFourAndRefusesToPopWhenEmpty)
{
    GLContext ctx;
    VYL_REQUIRE_GL(ctx);
    VylRef<VylMatrixStack> stack(new VylMatrixStack());
    // Capacity starts at 4, and the fifth push grows it to 8.
    EXPECT_EQ(stack->capacity(), 4u);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    for (int i = 0; i < 5; ++i) {
        glTranslated(1.0, 0.0, 0.0);
        EXPECT_EQ(stack->push(), 0);
    }
    EXPECT_EQ(stack->capacity(), 8u);
    // The entries saved before growing survive the move.
    for (int i = 5; i >= 1; --i) {
        EXPECT_EQ(stack->pop(), 0);
        // Each pop returns the x translation counted at its push: 5, 4, 3, 2, 1.
        EXPECT_EQ(readElement(GL_MODELVIEW_MATRIX, 12), double(i));
    }
    glLoadIdentity();
    // Popping an empty stack returns -1 and leaves the GL matrix as it was, here the identity.
    EXPECT_EQ(stack->pop(), -1);
    EXPECT_EQ(readElement(GL_MODELVIEW_MATRIX, 12), 0.0);
    // grow(0) reports success and keeps the capacity.
    EXPECT_TRUE(stack->grow(0));
    EXPECT_EQ(stack->capacity(), 8u);
}

TEST_F(CurrentStackReset, CurrentStackHoldsOneReference)
{
    VylMatrixStack::createCurrent(VylMatrixStack::Modelview);
    ASSERT_NE(VylMatrixStack::current(), nullptr);
    EXPECT_TRUE(VylMatrixStack::current()->holdsModelview());
    EXPECT_FALSE(VylMatrixStack::current()->holdsProjection());

    VylRef<VylMatrixStack> mine(new VylMatrixStack());
    VylMatrixStack::setCurrent(mine.get());
    // setCurrent adds one reference, so the count is mine plus the current slot, 2. Setting the
    // same stack again adds no second reference.
    EXPECT_EQ(mine->refCount(), 2);
    VylMatrixStack::setCurrent(mine.get());
    EXPECT_EQ(mine->refCount(), 2);
    VylMatrixStack::releaseCurrent();
    EXPECT_EQ(mine->refCount(), 1);
    EXPECT_EQ(VylMatrixStack::current(), nullptr);

    VylMatrixStack::setCurrent(mine.get());
    // createCurrent(0) leaves no current stack and releases the reference held on mine.
    VylMatrixStack::createCurrent(0);
    EXPECT_EQ(VylMatrixStack::current(), nullptr);
    EXPECT_EQ(mine->refCount(), 1);
    // Without a current stack these do nothing.
    VylMatrixStack::pushCurrent();
    VylMatrixStack::popCurrent();
}

TEST_F(CurrentStackReset, PushAndPopCurrentRestoreTheModelview)
{
    GLContext ctx;
    VYL_REQUIRE_GL(ctx);
    VylMatrixStack::createCurrent(VylMatrixStack::Modelview);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    VylMatrixStack::pushCurrent();
    glTranslated(0.0, 0.0, -9.0);
    VylMatrixStack::popCurrent();
    EXPECT_EQ(readElement(GL_MODELVIEW_MATRIX, 14), 0.0);
    // Depth 0 shows that popCurrent took back the entry pushCurrent made.
    EXPECT_EQ(VylMatrixStack::current()->depth(), 0u);
}

}  // namespace
