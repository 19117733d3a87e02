/*
 * Checks the message manager's queue, its list of shown messages, its removals and the two
 * factories, fading and horizontal scrolling. SetUp fixes a pixel scale of 1 and a 100 by 100
 * screen, makes an activity current and attaches the manager to a root of the same size. Each
 * frame runs the activity's update manager before the manager, and the manager's update is
 * expected to return 1 every time. The helpers release every message that messages() returns, and
 * ids() lists the active messages before the queued ones.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/VylActivity.h"
#include "core/VylDeviceInfo.h"
#include "core/VylObjectUpdateManager.h"
#include "math/VylColor4F.h"
#include "ui/UITree.h"
#include "ui/labels/VylUILabel.h"
#include "ui/messages/VylMessage.h"
#include "ui/messages/VylMessageFadeInOut.h"
#include "ui/messages/VylMessageHScroll.h"
#include "ui/messages/VylMessageManager.h"
#include "ui/text/BlockFont.h"
#include "ui/text/VylDrawTextStyle.h"

// Messages in the block font ("a" 8, "b" 9, "c" 7 wide, lines 16 high) on
// a display of 100 x 100 units, with a current activity whose update
// manager runs the fades.
namespace {

class Messages : public ::testing::Test {
protected:
    void SetUp() override
    {
        VylDeviceInfo::instance()->setPixelScale(1.0f);
        VylDeviceInfo::instance()->setScreenSize(100, 100);
        VylRef<VylActivity> activity(new VylActivity());
        activity->makeCurrent();
        fading->setFont(font.get());
        // attachTo returns 0 when it succeeds.
        ASSERT_EQ(manager->attachTo(root.get()), 0);
    }
    void TearDown() override
    {
        manager->clear();
        VylActivity::setCurrent(nullptr);
    }

    // One frame: the activity's animators, then the messages.
    void frame(double dt = 0.1)
    {
        if (VylActivity* activity = VylActivity::current()) {
            activity->updateManager(true)->update(nullptr, dt);
        }
        EXPECT_EQ(manager->update(nullptr, dt), 1);
    }
    std::vector<uint32_t> ids(bool active, bool queued) const
    {
        std::vector<uint32_t> result;
        for (VylMessage* message : manager->messages(active, queued)) {
            result.push_back(message->id());
            VylObject::releaseObject(message);
        }
        return result;
    }
    VylMessage* activeAt(size_t i) const
    {
        std::vector<VylMessage*> list = manager->messages(true, false);
        // The pointer is kept past the release below and stays usable only while the manager still
        // holds the message.
        VylMessage* found = i < list.size() ? list[i] : nullptr;
        for (VylMessage* message : list) {
            VylObject::releaseObject(message);
        }
        return found;
    }

    VylRef<VylUIView> root{new VylUIView(VylRect2F(0, 0, 100, 100))};
    VylRef<VylFont> font{blockfont::make()};
    VylRef<VylMessageFactoryFadeInOut> fading{new VylMessageFactoryFadeInOut()};
    VylRef<VylMessageManager> manager{new VylMessageManager()};
};

TEST_F(Messages, StartOnePerUpdateUpToTheMaximumShown)
{
    for (uint32_t id = 1; id <= 5; ++id) {
        ASSERT_EQ(fading->createMessage("ab", 0, id, manager.get()), 0);
    }
    EXPECT_EQ(manager->queuedCount(), 5u);
    // One message starts per update: the active counts go 1, 2, 3, and a fourth frame leaves three
    // shown, the fading factory's maximum here.
    for (uint32_t shown = 1; shown <= 3; ++shown) {
        frame();
        EXPECT_EQ(manager->activeCount(), shown);
    }
    frame();
    EXPECT_EQ(ids(true, false), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(manager->container()->subviewCount(), 3u);

    // The one that finishes leaves; the fourth starts in the update after.
    static_cast<VylMessageFadeInOut*>(activeAt(1))->finish();
    frame();
    EXPECT_EQ(ids(true, true), (std::vector<uint32_t>{1, 3, 4, 5}));
    EXPECT_EQ(manager->activeCount(), 2u);
    EXPECT_EQ(manager->container()->subviewCount(), 2u);
    frame();
    EXPECT_EQ(ids(true, false), (std::vector<uint32_t>{1, 3, 4}));
}

TEST_F(Messages, QueueLimitsAndRemovals)
{
    // Without a manager creation fails with -1, and the plain base factory refuses with -2.
    EXPECT_EQ(fading->createMessage("a", 0, nullptr), -1);
    VylRef<VylMessageFactory> plain(new VylMessageFactory());
    EXPECT_EQ(plain->createMessage("a", 0, manager.get()), -2);

    // 256 messages fill the queue, so a 257th is refused with -1, as is adding a null message.
    for (int i = 0; i < 256; ++i) {
        ASSERT_EQ(fading->createMessage("a", 0, static_cast<uint32_t>(i % 3), manager.get()), 0);
    }
    EXPECT_EQ(fading->createMessage("a", 0, manager.get()), -1);
    EXPECT_EQ(manager->add(nullptr), -1);
    manager->clearQueue();

    // After two frames ids 1 and 2 are active and 1, 3 and 1 wait, so removing id 1 leaves 2 shown
    // and 3 queued.
    for (uint32_t id : {1u, 2u, 1u, 3u, 1u}) {
        fading->createMessage("a", 0, id, manager.get());
    }
    frame();
    frame();
    EXPECT_EQ(ids(true, true), (std::vector<uint32_t>{1, 2, 1, 3, 1}));
    manager->removeMessagesWithId(1);
    EXPECT_EQ(ids(true, false), (std::vector<uint32_t>{2}));
    EXPECT_EQ(ids(false, true), (std::vector<uint32_t>{3}));
    EXPECT_EQ(manager->container()->subviewCount(), 1u);

    VylMessage* active = activeAt(0);
    VylRef<VylMessage> stranger(new VylMessage("a", 0, 9, 1.0f, nullptr));
    // removeMessage returns 0 for a message it does not hold, 1 for an active one and 2 for a
    // queued one.
    EXPECT_EQ(manager->removeMessage(stranger.get()), 0);
    EXPECT_EQ(manager->removeMessage(active), 1);
    std::vector<VylMessage*> queued = manager->messages(false, true);
    // Released early: the manager's own reference still keeps the message alive for removeMessage.
    VylObject::releaseObject(queued[0]);
    EXPECT_EQ(manager->removeMessage(queued[0]), 2);
    EXPECT_EQ(ids(true, true), std::vector<uint32_t>{});
    EXPECT_EQ(manager->container()->subviewCount(), 0u);
}

TEST_F(Messages, AFactoryShowingNoneKeepsItsMessagesWaiting)
{
    // With a maximum of 0 the message is never started, however many frames run.
    fading->setMaximumShown(0);
    fading->createMessage("a", 0, manager.get());
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_EQ(manager->activeCount(), 0u);
    EXPECT_EQ(manager->queuedCount(), 1u);
}

TEST_F(Messages, AFadingMessageFadesInHoldsAndFadesOutInAboutThreeSeconds)
{
    // Id 1 with a duration of 2 seconds; the loop below expects fade-in, hold and fade-out
    // together to end between 2.9 and 3.3 seconds.
    fading->createMessage("ab", 0, 1, manager.get(), 2.0f);
    frame(0.0);
    VylMessage* message = activeAt(0);
    ASSERT_NE(message, nullptr);
    auto* label = static_cast<VylUILabel*>(message->view());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->parent(), manager->container());
    // Without a style of the factory's, a plain white one, starting clear.
    VylDrawTextStyle* style = label->textStyle();
    ASSERT_NE(style, nullptr);
    EXPECT_FLOAT_EQ(style->colorAt(255)->red(), 1.0f);
    EXPECT_FLOAT_EQ(style->colorAt(255)->alpha(), 0.0f);

    double elapsed = 0.0;
    float peak = 0.0f;
    // The cap of 5 seconds stops the loop if the message never ends.
    while (manager->activeCount() > 0 && elapsed < 5.0) {
        frame(0.05);
        elapsed += 0.05;
        // Alpha is sampled only while the message is still active, so the peak comes from the
        // visible phase.
        if (manager->activeCount() > 0) {
            peak = std::max(peak, style->colorAt(255)->alpha());
        }
    }
    EXPECT_FLOAT_EQ(peak, 1.0f);
    EXPECT_GT(elapsed, 2.9);
    EXPECT_LT(elapsed, 3.3);
    EXPECT_EQ(manager->container()->subviewCount(), 0u);
}

TEST_F(Messages, AFactoryStyleIsCopiedSoEachMessageFadesAlone)
{
    VylRef<VylDrawTextStyle> red(new VylDrawTextStyle(VylDrawStyle::FillFlat, VylColor4F(1, 0, 0, 1), 0));
    fading->setTextStyle(red.get());
    fading->createMessage("a", 0, manager.get());
    frame(0.0);
    const VylDrawTextStyle* style = static_cast<VylUILabel*>(activeAt(0)->view())->textStyle();
    ASSERT_NE(style, nullptr);
    // Each label gets its own copy of the factory style: the copy starts with alpha 0, while the
    // factory's red keeps alpha 1.
    EXPECT_NE(style, red.get());
    EXPECT_FLOAT_EQ(style->colorAt(255)->green(), 0.0f);
    EXPECT_FLOAT_EQ(style->colorAt(255)->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(red->colorAt(255)->alpha(), 1.0f);
}

TEST_F(Messages, MessagesWithoutAFactoryOrAnActivityAreDropped)
{
    // No current activity: nothing would run the fades.
    VylActivity::setCurrent(nullptr);
    fading->createMessage("a", 0, manager.get());
    frame();
    EXPECT_EQ(activeAt(0)->view(), nullptr);
    frame();
    EXPECT_EQ(manager->activeCount(), 0u);

    // A factory that went: its showing and waiting messages go.
    VylRef<VylActivity> activity(new VylActivity());
    activity->makeCurrent();
    auto* shortLived = new VylMessageFactoryFadeInOut(font.get(), nullptr);
    shortLived->createMessage("a", 0, manager.get());
    shortLived->createMessage("b", 0, manager.get());
    frame();
    EXPECT_EQ(manager->activeCount(), 1u);
    EXPECT_EQ(manager->queuedCount(), 1u);
    // Releasing the factory makes the next frame drop its active message and its queued one.
    VylObject::releaseObject(shortLived);
    frame();
    EXPECT_EQ(manager->activeCount(), 0u);
    EXPECT_EQ(manager->queuedCount(), 0u);

    // Without a font there is no label: the message holds its place.
    fading->setFont(nullptr);
    fading->createMessage("a", 0, manager.get());
    frame();
    frame();
    EXPECT_EQ(manager->activeCount(), 1u);
    EXPECT_EQ(activeAt(0)->view(), nullptr);
}

TEST_F(Messages, AScrollingMessageEndsWhenItsTextHasRunOut)
{
    VylRef<VylMessageFactoryHScroll> scrolling(new VylMessageFactoryHScroll());
    EXPECT_EQ(scrolling->setSpeedInLines(2.0f), -1);
    scrolling->setFont(font.get());
    EXPECT_EQ(scrolling->setSpeedInLines(100.0f), 0);
    EXPECT_FLOAT_EQ(scrolling->speed(), 1600.0f);
    EXPECT_NEAR(scrolling->secondSpeed(), 0.1f * VylDeviceInfo::instance()->logicalDiagonal(), 1e-3);

    scrolling->createMessage("abc", 0, manager.get());
    uitree::settle(root.get());
    frame();
    auto* label = static_cast<VylUILabel*>(activeAt(0)->view());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->labelFlags() & VylUILabel::TickerEased, 0);
    int frames = 0;
    // Each round settles the tree and ticks it so the label's ticker moves, then runs a frame; 100
    // frames of 0.05 s bound the wait.
    while (manager->activeCount() > 0 && frames < 100) {
        uitree::settle(root.get());
        root->tickTree(0.05);
        frame(0.05);
        ++frames;
    }
    EXPECT_EQ(manager->activeCount(), 0u);
    EXPECT_GT(frames, 1);
}

TEST_F(Messages, AShortScrollingTextPausesEasedInTheFittingMode)
{
    VylRef<VylMessageFactoryHScroll> scrolling(new VylMessageFactoryHScroll(font.get(), nullptr));
    // In this mode "abc" (24 wide) fits in the 100-wide display and gets an eased ticker whose
    // pause is the 1.5 s duration, at the second speed. The 18-letter text, 144 wide, does not fit
    // and keeps a linear ticker at the main speed.
    scrolling->setMode(VylMessageHScroll::EasedWhenItFits);
    scrolling->createMessage("abc", 0, 1, manager.get(), 1.5f);
    scrolling->createMessage("abcabcabcabcabcabc", 0, 2, manager.get(), 1.5f);
    uitree::settle(root.get());
    frame();
    // Two frames, because only one message starts per update.
    frame();
    const auto* fits = static_cast<VylUILabel*>(activeAt(0)->view());
    const auto* long1 = static_cast<VylUILabel*>(activeAt(1)->view());
    ASSERT_TRUE(fits && long1);
    EXPECT_NE(fits->labelFlags() & VylUILabel::TickerEased, 0);
    ASSERT_NE(fits->ticker(), nullptr);
    EXPECT_FLOAT_EQ(fits->ticker()->pause, 1.5f);
    EXPECT_FLOAT_EQ(fits->ticker()->speed, scrolling->secondSpeed());
    EXPECT_EQ(long1->labelFlags() & VylUILabel::TickerEased, 0);
    ASSERT_NE(long1->ticker(), nullptr);
    EXPECT_FLOAT_EQ(long1->ticker()->speed, scrolling->speed());
}

}  // namespace
