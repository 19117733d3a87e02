/*
 * Checks the text that printInfo writes for a frame animation and for its controller by capturing
 * standard output around each call and comparing it, whole, with a header line, body lines and a
 * closing rule. The animation dump lists only filled key slots, with time to three decimals and a
 * frame id. The controller dump shows a line for its animation (NULL when none), the loop count
 * and the current loop, so the test first drives the controller past one loop before the second
 * comparison.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/keyframes/VylFrameAnim.h"
#include "core/keyframes/VylFrameAnimController.h"
#include "tests/core/keyframes/FrameAnimFixtures.h"

namespace {

// What a dump wrote to standard output.
template <class Dumped>
std::string printed(const Dumped* dumped)
{
    // CaptureStdout has to start before printInfo and GetCapturedStdout has to come after it, and
    // the captured text is returned whole, so any other output in between makes the comparison
    // fail.
    testing::internal::CaptureStdout();
    dumped->printInfo();
    return testing::internal::GetCapturedStdout();
}

const std::string kAnimHead = "\n------------------- FRAME ANIM INFO -------------------\n";
const std::string kControllerHead = "\n------------------- FRAME ANIM CONTROLLER INFO -------------------\n";
const std::string kEnd = "-------------------------------------------------------\n\n";

}  // namespace

TEST(FrameAnimInfo, AnimationListsEveryKeyItHolds)
{
    VylRef<VylFrameAnim> animation(new VylFrameAnim());
    EXPECT_EQ(printed(animation.get()), kAnimHead + "Number of keys: 0\n" + kEnd);

    // An empty slot is left out; a key without a frame shows frame 0.
    animation->setKeyCount(3);
    animation->setKeyAt(0, new VylFrameAnimKeyId(3, 0.5f));
    const float value = 7.0f;
    animation->setKeyAt(2, new VylFrameAnimKeyFloat(&value, 1, 12.25f));
    // Slot 1 was never set, so only slots 0 and 2 appear under the heading, and 12.25f prints as
    // 12.250.
    EXPECT_EQ(printed(animation.get()), kAnimHead +
                                            "Number of keys: 3\n"
                                            "key: time, frame\n"
                                            "0: 0.500, 3\n"
                                            "2: 12.250, 0\n" +
                                            kEnd);
}

TEST(FrameAnimInfo, ControllerShowsItsAnimationAndLoops)
{
    VylRef<VylFrameAnimController> controller(new VylFrameAnimController());
    EXPECT_EQ(printed(controller.get()), kControllerHead +
                                             "frameAnim                : NULL\n"
                                             "numLoops                 : 1\n"
                                             "currentLoop              : 0\n" +
                                             kEnd);

    VylRef<VylFrameAnim> animation(keyframes::floatKeys({1.0f, 1.0f}));
    controller->setFrameAnim(animation.get());
    controller->setNumLoops(3);
    controller->advance(0.0f);
    controller->advance(2.5f);
    // This assert stops the test before the dump comparison if 0 s plus 2.5 s of advancing did not
    // leave the controller in its second loop.
    ASSERT_EQ(controller->currentLoop(), 1u);
    EXPECT_EQ(printed(controller.get()), kControllerHead +
                                             "frameAnim                : 2\n"
                                             "numLoops                 : 3\n"
                                             "currentLoop              : 1\n" +
                                             kEnd);
}
