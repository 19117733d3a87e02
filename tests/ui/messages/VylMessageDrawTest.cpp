/*
 * Shows a fade-in-out message with a one-second hold and tracks its brightness by sampling the red
 * channel of the text's centre after each redraw. SetUp makes an activity current, gives the
 * factory a red style and attaches the manager to the 64 by 64 root. Each frame first runs the
 * current activity's update manager, which drives the fades, then the message manager, then
 * settles the root's tree. TearDown clears the manager before it drops the current activity.
 */
#include <gtest/gtest.h>

#include "core/VylActivity.h"
#include "core/VylObjectUpdateManager.h"
#include "math/VylColor4F.h"
#include "ui/UIScreenGL.h"
#include "ui/UITree.h"
#include "ui/messages/VylMessageFadeInOut.h"
#include "ui/messages/VylMessageManager.h"
#include "ui/text/BlockFont.h"
#include "ui/text/VylDrawTextStyle.h"

// A fading message drawn on the offscreen screen in the block font, whose
// "a" is a solid box 8 wide and 16 high, centred at the top of the column.
namespace {

class MessageDrawing : public UIScreenGL {
protected:
    void SetUp() override
    {
        UIScreenGL::SetUp();
        VylRef<VylActivity> activity(new VylActivity());
        activity->makeCurrent();
        fading->setTextStyle(red.get());
        manager->attachTo(root.get());
    }
    void TearDown() override
    {
        manager->clear();
        VylActivity::setCurrent(nullptr);
        UIScreenGL::TearDown();
    }
    void frame(double dt)
    {
        VylActivity::current()->updateManager(true)->update(nullptr, dt);
        manager->update(nullptr, dt);
        uitree::settle(root.get());
    }
    // The red of the middle of the "a", drawn afresh.
    int redOfText()
    {
        clear();
        root->drawTree(nullptr, nullptr, VylUIView::StateNormal);
        // Column 32, row 8 lies inside the 8 by 16 box of the "a", which spans columns 28 to 35
        // when centred in the 64-wide root.
        return at(32, 8)[0];
    }

    VylRef<VylUIView> root{new VylUIView(VylRect2F(0, 0, 64, 64))};
    VylRef<VylFont> font{blockfont::make()};
    VylRef<VylDrawTextStyle> red{new VylDrawTextStyle(VylDrawStyle::FillFlat, VylColor4F(1, 0, 0, 1), 0)};
    VylRef<VylMessageFactoryFadeInOut> fading{new VylMessageFactoryFadeInOut(font.get(), nullptr)};
    VylRef<VylMessageManager> manager{new VylMessageManager()};
};

TEST_F(MessageDrawing, TheTextFadesInHoldsAndFadesOut)
{
    ASSERT_EQ(fading->createMessage("a", 0, manager.get(), 1.0f), 0);
    frame(0.0);
    EXPECT_EQ(redOfText(), 0);
    frame(0.25);
    frame(0.0);
    const int half = redOfText();
    EXPECT_GT(half, 60);
    EXPECT_LT(half, 200);
    frame(0.5);
    frame(0.5);
    EXPECT_EQ(redOfText(), 255);
    // Column 27 is one pixel left of the box, so only the letter is coloured and its surroundings
    // stay black.
    EXPECT_EQ(at(27, 8)[0], 0);
    // A further second of frames carries the message through its fade-out until it leaves the
    // active list and nothing red is drawn.
    for (int i = 0; i < 10; ++i) {
        frame(0.1);
    }
    EXPECT_EQ(manager->activeCount(), 0u);
    EXPECT_EQ(redOfText(), 0);
}

}  // namespace
