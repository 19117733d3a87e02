/*
 * Tests the updater that turns frame ids read from animation keys into frames of a
 * VylTextureAnimFramer. It delivers each frame as a TextureFrame message with the frame pointer as
 * data. The fixture fills slots 0, 1, 2 and 4 of a five-slot list and attaches a recorder. play
 * sets keys, then the list, then ticks. The tests cover how often frames are delivered, ids with
 * no frame, running with no list, rewind and replacing the list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/VylMessageIds.h"
#include "graphics3d/animation/VylTextureAnimFramer.h"
#include "graphics3d/animation/VylTextureFrameAnimUpdater.h"
#include "tests/graphics3d/animation/AnimationFixtures.h"

using animfixtures::frameIdKeys;
using animfixtures::Recorder;

namespace {

class TextureFlipBook : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Frames in slots 0, 1, 2 and 4; slot 3 empty.
        list_->resize(5);
        for (uint32_t i : {0u, 1u, 2u, 4u}) {
            ASSERT_EQ(list_->ensureFrame(i), 0);
        }
        updater_->addTarget(recorder_.get());
    }
    // Keys of 1 s with the ids, in the order scene actions set them up,
    // then `steps` updates of dt.
    void play(std::initializer_list<uint32_t> ids, double dt, int steps)
    {
        // Keys go in before the list, as scene actions set them up.
        VylRef<VylFrameAnim> keys(frameIdKeys(ids, 1.0f));
        updater_->setFrameAnim(keys.get());
        updater_->setFrameList(list_.get());
        for (int i = 0; i < steps; ++i) {
            updater_->update(nullptr, dt);
        }
    }

    VylRef<VylTextureAnimFramer> list_ {new VylTextureAnimFramer()};
    VylRef<VylTextureFrameAnimUpdater> updater_ {new VylTextureFrameAnimUpdater()};
    VylRef<Recorder> recorder_ {new Recorder()};
};

TEST_F(TextureFlipBook, DeliversEachKeysFrameOncePerKeyChange)
{
    // Three 1 s keys over 12 ticks of 0.25 s make 3 s. Frames are delivered at the start, at 1 s
    // and at 2 s, and frame 2 once more at the end.
    play({0, 1, 2}, 0.25, 12);
    EXPECT_EQ(recorder_->data_, (std::vector<void*> {list_->frame(0), list_->frame(1), list_->frame(2),
                                                     list_->frame(2)}));
    for (uint16_t message : recorder_->messages) {
        EXPECT_EQ(message, VylMessageId::TextureFrame);
    }
    EXPECT_EQ(updater_->currentFrame(), list_->frame(2));
}

TEST_F(TextureFlipBook, EmptySlotsAndIdsBeyondTheListDeliverNull)
{
    // Id 3 names the empty slot and 9 is past the five slots. Four ticks of 0.5 s deliver null at
    // the start, at the change and at the end.
    play({3, 9}, 0.5, 4);
    EXPECT_EQ(recorder_->data_, (std::vector<void*> {nullptr, nullptr, nullptr}));
}

TEST_F(TextureFlipBook, WithoutAListNothingIsDelivered)
{
    VylRef<VylFrameAnim> keys(frameIdKeys({0, 1}, {1.0f, 1.0f}));
    updater_->setFrameAnim(keys.get());
    for (int i = 0; i < 6; ++i) {
        updater_->update(nullptr, 0.5);
    }
    updater_->rewind();
    EXPECT_TRUE(recorder_->data_.empty());
    EXPECT_EQ(updater_->currentFrame(), nullptr);
}

TEST_F(TextureFlipBook, RewindAndListOwnership)
{
    // Keys 1 then 0 over 1.5 s; rewind delivers the first key's frame again at once.
    play({1, 0}, 0.5, 3);
    const size_t deliveries = recorder_->data_.size();
    updater_->rewind();
    ASSERT_EQ(recorder_->data_.size(), deliveries + 1);
    EXPECT_EQ(recorder_->data_.back(), list_->frame(1));

    const int32_t count = list_->refCount();
    // Setting the list the updater already holds answers 1.
    EXPECT_EQ(updater_->setFrameList(list_.get()), 1);
    // A new list drops the current frame, which belonged to the old one.
    EXPECT_EQ(updater_->createFrameList(), 0);
    EXPECT_EQ(list_->refCount(), count - 1);
    EXPECT_EQ(updater_->currentFrame(), nullptr);
    EXPECT_EQ(updater_->frameList()->count(), 0u);
    updater_->reset();
    EXPECT_EQ(updater_->frameList(), nullptr);
    // A constructor argument is taken as the property id.
    EXPECT_EQ(VylTextureFrameAnimUpdater(7).propertyId(), 7);
}

}  // namespace
