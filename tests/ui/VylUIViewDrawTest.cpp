/*
 * Checks how drawTree clips, scissors, and passes state and origin down a view tree. Painter logs
 * the state each content draw receives, keeps the scissor and modelview it saw, and clears the
 * whole buffer to white, so only the scissor limits what shows. The DrawTree fixture sets up a 64
 * x 64 screen, a current pixel camera and a modelview stack. It owns a root view that TearDown
 * releases, and whiteAt reads window pixels with y counted from the bottom.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <string>
#include <vector>

#include "core/VylDeviceInfo.h"
#include "graphics3d/VylCamera.h"
#include "math/VylMatrixStack.h"
#include "support/GLContext.h"
#include "ui/UITree.h"
#include "ui/VylUIView.h"

namespace {

using Log = std::vector<std::string>;

// Fills whatever the scissor lets through, and notes what it was given.
class Painter : public VylUIView {
public:
    Painter(Log* log, const char* name, const VylRect2F& frame, uint32_t flags = 0)
        : VylUIView(frame, flags), log_(log), name_(name)
    {
    }
    void drawBackground(uint8_t) override
    {
        // The scissor state is recorded as this view's background draw sees it.
        scissorOn = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
        glGetIntegerv(GL_SCISSOR_BOX, scissor);
    }
    void drawContent(uint8_t state) override
    {
        log_->push_back(name_ + " " + std::to_string(state));
        glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Lets a test give a view its own state; drawn at 255, the parent's 1 reaches it and its
    // child, while drawn at 2 both receive 2.
    uint8_t state() override { return ownState; }

    uint8_t ownState = 255;
    bool scissorOn = false;
    GLint scissor[4] = {};
    GLfloat modelview[16] = {};

private:
    Log* log_;
    std::string name_;
};

using uitree::adopt;

// A camera whose last projection was the pixel one.
class PixelCamera : public VylCamera {
public:
    // Setting the protected mode directly makes drawTree treat the camera as a 2D pixel camera
    // without any projection being applied.
    PixelCamera() { projectionMode_ = ProjectionPixel; }
};

class DrawTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        VYL_REQUIRE_GL(gl);
        info = VylDeviceInfo::instance();
        info->setPixelScale(1.0f);
        info->setScreenSize(64, 64);
        VylCamera* camera = new PixelCamera();
        VylCamera::setCurrent(camera);
        // The fixture keeps no pointer to the camera; TearDown reaches it through releaseCurrent.
        VylObject::releaseObject(camera);
        VylMatrixStack::createCurrent(VylMatrixStack::Modelview);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    void TearDown() override
    {
        VylObject::releaseObject(root);
        VylMatrixStack::releaseCurrent();
        VylCamera::releaseCurrent();
    }
    bool whiteAt(int x, int y)
    {
        unsigned char rgba[4];
        gl.pixel(x, y, rgba);
        return rgba[0] == 255;
    }

    GLContext gl;
    VylDeviceInfo* info = nullptr;
    Log log;
    // Created along with the fixture and always released in TearDown, even in tests that never use
    // it.
    VylUIView* root = new VylUIView(VylRect2F(0, 0, 64, 64));
};

TEST_F(DrawTree, ClipRectangleBecomesAWindowScissor)
{
    // On a 480-high screen, a clip at y 20 with height 50 becomes the scissor y 480 - 20 - 50 =
    // 410.
    info->setScreenSize(640, 480);
    VylRef<Painter> view(new Painter(&log, "v", VylRect2F(10, 20, 100, 50)));
    VylRect2F clip(10, 20, 100, 50);
    view->drawTree(nullptr, &clip, 255);
    EXPECT_TRUE(view->scissorOn);
    EXPECT_EQ(view->scissor[0], 10);
    EXPECT_EQ(view->scissor[1], 410);
    EXPECT_EQ(view->scissor[2], 100);
    EXPECT_EQ(view->scissor[3], 50);
    // drawTree turns the scissor test back off before it returns.
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
}

TEST_F(DrawTree, ClippingViewsScissorTheirChildren)
{
    VylUIView* window = adopt(root, new VylUIView(VylRect2F(8, 8, 16, 16), VylUIView::ClipsChildren));
    adopt(window, new Painter(&log, "fill", VylRect2F(0, 0, 100, 100)));
    root->drawTree(nullptr, nullptr, 255);
    // The window is a plain view, so only the painter writes to the log.
    EXPECT_EQ(log, (Log{"fill 255"}));
    // Display rows 8 to 24 are window rows 40 to 56.
    EXPECT_TRUE(whiteAt(10, 45));
    EXPECT_TRUE(whiteAt(23, 55));
    EXPECT_FALSE(whiteAt(30, 45));
    EXPECT_FALSE(whiteAt(10, 20));
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
}

TEST_F(DrawTree, NoScissorUnderANon2DCamera)
{
    // With no current camera, neither the clipping window nor the clip rectangle sets a scissor,
    // so the fill covers points far outside both.
    VylCamera::releaseCurrent();
    VylUIView* window = adopt(root, new VylUIView(VylRect2F(8, 8, 16, 16), VylUIView::ClipsChildren));
    Painter* fill = adopt(window, new Painter(&log, "fill", VylRect2F(0, 0, 100, 100)));
    VylRect2F clip(0, 0, 4, 4);
    root->drawTree(nullptr, &clip, 255);
    EXPECT_FALSE(fill->scissorOn);
    EXPECT_TRUE(whiteAt(30, 5));
}

TEST_F(DrawTree, AViewOutsideTheClipStillDrawsItsChildren)
{
    VylRect2F clip(0, 0, 50, 50);
    Painter* outside = new Painter(&log, "outside", VylRect2F(100, 100, 10, 10));
    adopt(outside, new Painter(&log, "child", VylRect2F(-95, -95, 20, 20)));
    // The parent lies outside the clip and logs nothing, but its child at absolute 5,5 still
    // draws.
    outside->drawTree(nullptr, &clip, 255);
    EXPECT_EQ(log, (Log{"child 255"}));

    // Clipping, it hands its children an all-zero clip: nothing of them shows.
    log.clear();
    outside->setClipsChildren(true);
    outside->drawTree(nullptr, &clip, 255);
    EXPECT_TRUE(log.empty());
    // outside was never adopted, so the test releases its creation reference itself.
    VylObject::releaseObject(outside);
}

TEST_F(DrawTree, StateAndOriginArePassedDown)
{
    Painter* parent = adopt(root, new Painter(&log, "parent", VylRect2F(5, 7, 30, 30)));
    Painter* child = adopt(parent, new Painter(&log, "child", VylRect2F(1, 1, 5, 5)));
    // A hidden view neither draws nor logs.
    adopt(root, new Painter(&log, "hidden", VylRect2F(0, 0, 5, 5), VylUIView::Hidden));
    parent->ownState = 1;
    root->drawTree(nullptr, nullptr, 255);
    EXPECT_EQ(log, (Log{"parent 1", "child 1"}));
    // Each child draws in its parent's content coordinates; y grows downward.
    EXPECT_EQ(child->modelview[12], 5.0f);
    EXPECT_EQ(child->modelview[13], -7.0f);
    GLfloat after[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, after);
    // The modelview translation is restored once the tree is drawn.
    EXPECT_EQ(after[12], 0.0f);

    log.clear();
    root->drawTree(nullptr, nullptr, 2);
    EXPECT_EQ(log, (Log{"parent 2", "child 2"}));
    // The absolute origin adds the parent's 5,7 to the child's 1,1.
    EXPECT_EQ(child->absoluteOrigin().x(), 6.0f);
    EXPECT_EQ(child->absoluteOrigin().y(), 8.0f);
}

}  // namespace
