/*
 * Exercises a particles layer's three key tracks (size, colour and texture frame), each kept as
 * parallel arrays of times and values that the layer evaluates at a particle's age. The fixture
 * builds a pool with one layer and a 2 s life, then borrows that layer, which the pool owns. Keys
 * are made in three ways: by count setters that spread times over the life, by writing straight
 * into the returned arrays, or by add and remove calls that keep times sorted.
 */
#include <gtest/gtest.h>

#include <vector>

#include "graphics3d/particles/VylParticlesLayer.h"
#include "graphics3d/particles/VylParticlesPool.h"

namespace {

// A pool of life 2 s with one fresh layer.
class VylParticlesLayerKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One record, one layer, and false so construction does not put the pool in the shared
        // system's registry.
        pool_.reset(new VylParticlesPool(1, 1, false));
        // This is the life the count setters spread key times over; false means existing keys are
        // not respread, and there are none yet.
        pool_->setLifeTime(false, 2.0f);
        layer = pool_->layer(0);
        ASSERT_NE(layer, nullptr);
    }
    void TearDown() override { pool_.reset(); }

    // The pool is reference counted, so the deleter releases it instead of deleting it.
    struct PoolRelease {
        void operator()(VylParticlesPool* pool) const { VylObject::releaseObject(pool); }
    };
    std::unique_ptr<VylParticlesPool, PoolRelease> pool_;
    VylParticlesLayer* layer = nullptr;
};

// Prefills with -1 so any component that colorAt leaves unwritten shows up in the comparison.
std::vector<float> color(const VylParticlesLayer* layer, float age)
{
    float rgba[4] = {-1, -1, -1, -1};
    layer->colorAt(rgba, age);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

}  // namespace

TEST_F(VylParticlesLayerKeys, ANewLayerDrawsAdditiveWithDepthTestAndNoKeys)
{
    EXPECT_EQ(layer->flags(), VylParticlesLayer::FlagDepthTest);
    EXPECT_EQ(layer->blending(), VylBlending::Additive);
    EXPECT_EQ(layer->sizeAt(1.0f), 1.0f);
    // With no keys, a layer evaluates to size 1, opaque white and frame -1.
    EXPECT_EQ(color(layer, 1.0f), (std::vector<float>{1, 1, 1, 1}));
    EXPECT_EQ(layer->textureFrameAt(1.0f), -1);
    EXPECT_EQ(layer->lifeTime(), 2.0f);
}

TEST_F(VylParticlesLayerKeys, CountSettersSpreadTimesOverTheLife)
{
    // Returns 0 when the count changes and 1 when it already matches; size times run from 0 to the
    // life in equal steps of 2 / (5 - 1) = 0.5, and new values are 1.
    EXPECT_EQ(layer->setSizeKeyCount(5), 0);
    EXPECT_EQ(std::vector<float>(layer->sizeTimes(), layer->sizeTimes() + 5),
              (std::vector<float>{0.0f, 0.5f, 1.0f, 1.5f, 2.0f}));
    EXPECT_EQ(layer->sizeValues()[3], 1.0f);
    EXPECT_EQ(layer->setSizeKeyCount(5), 1);
    // Texture times step by life / count instead, 2 / 4 = 0.5, so the last key sits one step short
    // of the life; new frames are 0.
    EXPECT_EQ(layer->setTextureKeyCount(4), 0);
    EXPECT_EQ(std::vector<float>(layer->textureTimes(), layer->textureTimes() + 4),
              (std::vector<float>{0.0f, 0.5f, 1.0f, 1.5f}));
    EXPECT_EQ(layer->textureValues()[2], 0);
    // Colour keys need a component count first; without one, addColorKey fails.
    layer->setColorComponents(4);
    EXPECT_EQ(layer->setColorKeyCount(1), 0);
    EXPECT_EQ(layer->colorTimes()[0], 0.0f);
    float key[4] = {};
    // colorKey copies one key's components into the buffer, and a lone new key is white; a bad
    // index or a null buffer gives -1.
    EXPECT_EQ(layer->colorKey(0, key), 0);
    EXPECT_EQ(std::vector<float>(key, key + 4), (std::vector<float>{1, 1, 1, 1}));
    EXPECT_EQ(layer->colorKey(1, key), -1);
    EXPECT_EQ(layer->colorKey(0, nullptr), -1);
    // A count of 0 is accepted and clears the track.
    EXPECT_EQ(layer->setSizeKeyCount(0), 0);
    EXPECT_EQ(layer->sizeKeyCount(), 0);
}

TEST_F(VylParticlesLayerKeys, EvaluationAtExactAges)
{
    // Three components give RGB keys, so alpha stays 1 in every case below.
    layer->setColorComponents(3);
    ASSERT_EQ(layer->setColorKeyCount(2), 0);
    // Black at time 0 and white at time 2, the life.
    const float colors[] = {0, 0, 0, 1, 1, 1};
    std::copy(colors, colors + 6, layer->colorValues());
    ASSERT_EQ(layer->setSizeKeyCount(3), 0);
    const float sizes[] = {1.0f, 3.0f, 2.0f};
    std::copy(sizes, sizes + 3, layer->sizeValues());
    ASSERT_EQ(layer->setTextureKeyCount(3), 0);
    // Overwrites the spread times 0, 2/3 and 4/3 so frames change on whole seconds.
    const float frameTimes[] = {0.0f, 1.0f, 2.0f};
    std::copy(frameTimes, frameTimes + 3, layer->textureTimes());
    const uint16_t frames[] = {0, 1, 2};
    std::copy(frames, frames + 3, layer->textureValues());

    struct Case {
        float age;
        float grey;
        float size;
        int32_t frame;
    } cases[] = {
        {-1.0f, 0.0f, 1.0f, 0}, {0.0f, 0.0f, 1.0f, 0}, {0.5f, 0.25f, 2.0f, 0}, {1.0f, 0.5f, 3.0f, 1},
        {1.5f, 0.75f, 2.5f, 1}, {2.0f, 1.0f, 2.0f, 2}, {3.0f, 1.0f, 2.0f, 2},
    };
    // Ages before the first key or after the last take that key's value. Colour and size
    // interpolate linearly: at age 1.5 the size is 3 + (2 - 3) × 0.5 = 2.5. Frames hold the key at
    // or before the age, so age 1.5 still gives frame 1.
    for (const Case& c : cases) {
        EXPECT_EQ(color(layer, c.age), (std::vector<float>{c.grey, c.grey, c.grey, 1.0f})) << c.age;
        EXPECT_FLOAT_EQ(layer->sizeAt(c.age), c.size) << c.age;
        EXPECT_EQ(layer->textureFrameAt(c.age), c.frame) << c.age;
    }
}

TEST_F(VylParticlesLayerKeys, SingleComponentKeysAreGreyOrAlphaOverWhite)
{
    layer->setColorComponents(1);
    ASSERT_EQ(layer->setColorKeyCount(1), 0);
    layer->colorValues()[0] = 0.25f;
    // Age 5 is past the life and still takes the single key's value.
    EXPECT_EQ(color(layer, 5.0f), (std::vector<float>{0.25f, 0.25f, 0.25f, 1.0f}));
    layer->setAlphaOnly(true);
    EXPECT_EQ(color(layer, 5.0f), (std::vector<float>{1.0f, 1.0f, 1.0f, 0.25f}));

    // Setting the components again, even to the same count, clears the keys.
    layer->setColorComponents(1);
    EXPECT_EQ(layer->colorKeyCount(), 0);
}

TEST_F(VylParticlesLayerKeys, AddingAndRemovingKeysKeepsTimeOrder)
{
    // Fails with -1 while the colour component count is 0.
    EXPECT_EQ(layer->addColorKey(1.0f), -1) << "no components";
    EXPECT_EQ(layer->addSizeKey(1.0f), 0);
    EXPECT_EQ(layer->addSizeKey(0.25f), 0);
    EXPECT_EQ(layer->addSizeKey(3.0f), 0);
    EXPECT_EQ(layer->addSizeKey(0.5f), 0);
    // A time already present returns 1 and adds nothing, so four keys stay, sorted whatever the
    // insertion order.
    EXPECT_EQ(layer->addSizeKey(1.0f), 1);
    EXPECT_EQ(std::vector<float>(layer->sizeTimes(), layer->sizeTimes() + 4),
              (std::vector<float>{0.25f, 0.5f, 1.0f, 3.0f}));
    // Index 1 is the key at 0.5; removing index 0 shifts it down, which the next checks confirm.
    layer->sizeValues()[1] = 7.0f;
    // Index 4 is past the last key.
    EXPECT_EQ(layer->removeSizeKey(4), -1);
    EXPECT_EQ(layer->removeSizeKey(0), 0);
    EXPECT_EQ(layer->sizeValues()[0], 7.0f);
    EXPECT_EQ(std::vector<float>(layer->sizeTimes(), layer->sizeTimes() + 3),
              (std::vector<float>{0.5f, 1.0f, 3.0f}));

    layer->setColorComponents(4);
    EXPECT_EQ(layer->addColorKey(0.5f), 0);
    EXPECT_EQ(layer->addColorKey(0.0f), 0);
    EXPECT_EQ(layer->colorKeyCount(), 2);
    // The keys sort to 0 and 0.5, so this removes 0.5; removing the last key returns -2 and resets
    // the components to 0.
    EXPECT_EQ(layer->removeColorKey(1), 0);
    EXPECT_EQ(layer->removeColorKey(0), -2);
    EXPECT_EQ(layer->colorComponents(), 0);

    EXPECT_EQ(layer->addTextureKey(2.0f), 0);
    // Inserting 1.0 before 2.0 leaves the key at 2.0 at index 1, which is set to 9 and returned
    // for an age past the last key.
    EXPECT_EQ(layer->addTextureKey(1.0f), 0);
    layer->textureValues()[1] = 9;
    EXPECT_EQ(layer->textureFrameAt(5.0f), 9);
}
