/*
 * Drives the particle pool directly. It covers fixed-rate stepping from accumulated frame time,
 * particle ageing, death and movement, affectors, hide messages, the round-robin search for free
 * records, capacity changes, texture frame grids, reset and lifetime changes. Pools come from the
 * fixture's unlistedPool and living particles from its place, and update is given a null owner.
 * Pools built directly with new take a record count, a layer count and a flag for registering with
 * the shared system.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/VylMessageIds.h"
#include "graphics3d/particles/VylParticlesAffector.h"
#include "graphics3d/particles/VylParticlesEmiter.h"
#include "graphics3d/particles/VylParticlesLayer.h"
#include "graphics3d/particles/VylParticlesPool.h"
#include "math/VylRandomizer.h"
#include "tests/graphics3d/particles/ParticleFixtures.h"

using particlefixtures::place;
using particlefixtures::unlistedPool;

TEST(VylParticlesPool, StepsAtItsOwnRateCatchingUpTheWholeAccumulatedTime)
{
    VylRef<VylParticlesPool> pool(unlistedPool(4));
    VylParticle* particle = place(pool.get(), 0, 0, 0, 0);
    particle->velocity.set(1.0f, 0.0f, 0.0f);
    // Frames of 0.016 s against the default interval of 0.04 s: a step every
    // third frame, of 0.048 s.
    std::vector<double> accumulated;
    for (int frame = 0; frame < 6; ++frame) {
        // update returns 1 even on frames that only accumulate time.
        EXPECT_EQ(pool->update(nullptr, 0.016), 1);
        accumulated.push_back(pool->accumulatedTime());
    }
    EXPECT_DOUBLE_EQ(accumulated[0], 0.016);
    EXPECT_DOUBLE_EQ(accumulated[1], 0.032);
    // Exactly 0, because a step takes the whole accumulated time rather than subtracting the
    // interval, so no remainder carries over.
    EXPECT_EQ(accumulated[2], 0.0);
    EXPECT_EQ(accumulated[5], 0.0);
    // Age adds each step in float while the accumulator is a double, so the expected age is built
    // from float steps; x follows from velocity 1 × 0.096.
    EXPECT_FLOAT_EQ(particle->age, float(0.048) + float(0.048));
    EXPECT_FLOAT_EQ(particle->position.x(), 0.096f) << "a stopped pool still moves its living particles";
}

TEST(VylParticlesPool, AStoppedPoolWithoutLivingParticlesDoesNothing)
{
    VylRef<VylParticlesPool> pool(unlistedPool(4));
    pool->update(nullptr, 0.016);
    pool->update(nullptr, 0.016);
    // Two frames of 0.016 stay below the 0.04 interval and only accumulate.
    EXPECT_DOUBLE_EQ(pool->accumulatedTime(), 0.032);
    pool->update(nullptr, 0.016);
    EXPECT_EQ(pool->accumulatedTime(), 0.0) << "a step that finds nothing to do drops the time";
    EXPECT_EQ(pool->liveCount(), 0);

    VylRef<VylParticlesPool> never(unlistedPool(4));
    never->setUpdateFrequency(0);
    VylParticle* particle = place(never.get(), 0, 0, 0, 0);
    never->start();
    // Even a started pool with a living particle, given 100 s, does not step.
    never->update(nullptr, 100.0);
    EXPECT_EQ(particle->age, 0.0f) << "a frequency of 0 never steps";
}

TEST(VylParticlesPool, AParticleDiesInTheStepThatBringsItToItsLifeAndIsNotMovedThen)
{
    VylRef<VylParticlesPool> pool(unlistedPool(2));
    pool->setLifeTime(false, 0.1f);
    VylParticle* particle = place(pool.get(), 0, 0, 0, 0);
    particle->velocity.set(0.0f, 10.0f, 0.0f);
    // Each 0.04 s update reaches the interval, so each one steps; ages 0.04 and 0.08 stay below
    // the 0.1 life.
    pool->update(nullptr, 0.04);
    pool->update(nullptr, 0.04);
    EXPECT_TRUE(particle->isAlive());
    const float y = particle->position.y();
    // The third step brings the age to the life; the particle dies before it would move, so y
    // keeps the value read above.
    pool->update(nullptr, 0.04);
    EXPECT_FALSE(particle->isAlive()) << "0.04 + 0.04 + 0.04 in float reaches 0.1";
    EXPECT_EQ(pool->liveCount(), 0);
    EXPECT_EQ(particle->position.y(), y);
}

TEST(VylParticlesPool, AffectorsPushLivingParticlesByTheirForceTimesTheStep)
{
    VylRef<VylParticlesPool> pool(unlistedPool(2));
    const VylPoint3F gravity(0.0f, -10.0f, 0.0f);
    VylRef<VylParticlesAffectorDirectional> down(new VylParticlesAffectorDirectional(&gravity));
    const VylPoint3F wind(2.0f, 0.0f, 0.0f);
    VylRef<VylParticlesAffectorDirectional> side(new VylParticlesAffectorDirectional(&wind));
    pool->addAffector(down.get());
    pool->addAffector(side.get());
    // The pool holds its own reference to each added affector, alongside the local VylRef.
    EXPECT_EQ(down->refCount(), 2);
    VylParticle* particle = place(pool.get(), 1, 0, 0, 0);
    // One step of 0.05 adds force × step to the velocity: (2, -10) × 0.05 = (0.1, -0.5). The
    // position then moves by the new velocity, -0.5 × 0.05 = -0.025 in y.
    pool->update(nullptr, 0.05);
    EXPECT_FLOAT_EQ(particle->velocity.x(), 0.1f);
    EXPECT_FLOAT_EQ(particle->velocity.y(), -0.5f);
    EXPECT_FLOAT_EQ(particle->position.y(), -0.025f) << "the new velocity moves the particle in the same step";

    pool->removeAffector(down.get());
    // Removal gives back the pool's reference.
    EXPECT_EQ(down->refCount(), 1);
    EXPECT_EQ(pool->affectorCount(), 1u);
    // An index past the end of the list is ignored.
    pool->removeAffectorAt(5);
    EXPECT_EQ(pool->affectorCount(), 1u);
}

TEST(VylParticlesPool, HideMessagesStartAndStopByTheirDataByte)
{
    VylRef<VylParticlesPool> pool(unlistedPool(2));
    // A nonzero data byte stops the pool and zero starts it; the pool begins stopped, so the first
    // message shows a start.
    int8_t stop = 1;
    int8_t go = 0;
    pool->handleMessage(nullptr, VylMessageId::Hide, 0, &go);
    EXPECT_EQ(pool->state(), VylParticlesPool::StateRunning);
    pool->handleMessage(nullptr, VylMessageId::Hide, 0, nullptr);
    EXPECT_EQ(pool->state(), VylParticlesPool::StateRunning) << "no data: ignored";
    pool->handleMessage(nullptr, VylMessageId::X, 0, &stop);
    EXPECT_EQ(pool->state(), VylParticlesPool::StateRunning) << "other messages: ignored";
    pool->handleMessage(nullptr, VylMessageId::Hide, 0, &stop);
    EXPECT_EQ(pool->state(), VylParticlesPool::StateStopped);
}

TEST(VylParticlesPool, FreeRecordsAreFoundRoundRobin)
{
    VylRef<VylParticlesPool> pool(unlistedPool(3));
    // The search returns the first dead record from the cursor, and the cursor then points past
    // it; here resetAge is what brings the record to life.
    VylParticle* first = pool->obtainFreeParticle();
    EXPECT_EQ(first, pool->particleAt(0));
    first->resetAge();
    EXPECT_EQ(pool->nextFree(), 1);
    pool->particleAt(1)->resetAge();
    // Record 1 is alive, so the search skips it to record 2, and the cursor wraps past the end to
    // 0.
    EXPECT_EQ(pool->obtainFreeParticle(), pool->particleAt(2));
    EXPECT_EQ(pool->nextFree(), 0) << "the cursor wraps";
    pool->particleAt(2)->resetAge();
    // With every record alive, the search finds none.
    EXPECT_EQ(pool->obtainFreeParticle(), nullptr);
    EXPECT_EQ(pool->nextFree(), 0) << "a full pool keeps the cursor";
}

TEST(VylParticlesPool, ANewCapacityLeavesNoLivingCountOrCursorBehind)
{
    VylRef<VylParticlesPool> pool(unlistedPool(10));
    // A negative count is rejected with -1.
    EXPECT_EQ(pool->setMaxParticles(-1), -1);
    for (int i = 0; i < 9; ++i) {
        pool->obtainFreeParticle()->resetAge();
        // The test raises the live count itself to match the nine revived records.
        pool->addLiveCount(1);
    }
    EXPECT_EQ(pool->setMaxParticles(10), 1);
    EXPECT_EQ(pool->liveCount(), 9) << "the same count keeps the particles";

    // A different count returns 0, rebuilds the records dead, and clears the live count and the
    // cursor.
    EXPECT_EQ(pool->setMaxParticles(4), 0);
    EXPECT_EQ(pool->liveCount(), 0);
    EXPECT_EQ(pool->nextFree(), 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(pool->particleAt(i)->isAlive());
    }
    EXPECT_EQ(pool->obtainFreeParticle(), pool->particleAt(0));
    EXPECT_EQ(pool->particleAt(4), nullptr);

    // A count above kMaxRecords returns -2 and leaves the pool with no records, so
    // obtainFreeParticle finds none, yet update still returns 1.
    EXPECT_EQ(pool->setMaxParticles(VylParticlesPool::kMaxRecords + 1), -2);
    EXPECT_EQ(pool->maxParticles(), 0);
    EXPECT_EQ(pool->obtainFreeParticle(), nullptr);
    EXPECT_EQ(pool->update(nullptr, 1.0), 1);
}

TEST(VylParticlesPool, TextureFrameGridsGiveTheCornersOfEachCell)
{
    VylRef<VylParticlesPool> pool(unlistedPool(1));
    EXPECT_EQ(pool->textureFrameCount(), 0);
    // Splits the texture into 4 columns and 2 rows, one frame per cell, numbered along rows.
    ASSERT_EQ(pool->setTextureFramesMatrix(4, 2), 0);
    EXPECT_EQ(pool->textureFrameCount(), 8);
    // Frame 5 is column 1, row 1; cells are 0.25 wide and 0.5 high, and row 1 covers v 0 to 0.5,
    // so rows count down from v = 1.
    const VylParticlesPool::TextureFrame* frame = pool->textureFrame(5);
    ASSERT_NE(frame, nullptr);
    const float expected[4][2] = {{0.25f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.25f, 0.5f}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(frame->corners[k].x(), expected[k][0]) << k;
        EXPECT_FLOAT_EQ(frame->corners[k].y(), expected[k][1]) << k;
    }
    // Frames run from 0 to 7 here, so 8 is out of range.
    EXPECT_EQ(pool->setTextureFrame(8, 0, 0, 0, 0), -1);

    struct Case {
        uint16_t columns, rows;
        int32_t result;
        uint16_t frames;
    } cases[] = {
        {0, 3, -1, 8},
        {3, 0, -1, 8},
        {256, 256, -1, 8},  // 65536 frames would wrap the 16-bit count to 0
        {255, 257, 0, 65535},
        {1, 1, 0, 1},
    };
    // Zero sizes and the wrapping product fail with -1 and keep the previous 8 frames; 255 × 257 =
    // 65535 still fits in 16 bits.
    for (const Case& c : cases) {
        EXPECT_EQ(pool->setTextureFramesMatrix(c.columns, c.rows), c.result) << c.columns << " x " << c.rows;
        EXPECT_EQ(pool->textureFrameCount(), c.frames) << c.columns << " x " << c.rows;
    }
}

TEST(VylParticlesPool, ResetKillsEverythingAndRestoresTheDefaults)
{
    VylRandomizer::createShared(true, 3);
    VylRef<VylParticlesPool> pool(new VylParticlesPool(20, 2, false));
    VylRef<VylParticlesEmiter> emitter(new VylParticlesEmiter());
    // Attaches the emitter to the pool, so reset also reaches it.
    emitter->setPool(pool.get());
    emitter->setAccumulator(0.5f);
    pool->start();
    pool->setLifeTime(false, 9.0f);
    pool->setSortingType(VylParticlesPool::SortAxisY);
    pool->setShape(VylParticlesPool::ShapePlaneXY);
    pool->setCreateMultiplier(4);
    pool->setTextureFramesMatrix(2, 2);
    pool->setLockedDirection(0.2f, 1.0f);
    pool->setLockedPositionAxis(VylParticlesPool::AxisZ);
    place(pool.get(), 3, 1, 1, 1);

    // Reset frees the records and layers, stops the pool and returns every setting to its default;
    // the 25 Hz frequency gives the 0.04 s interval the stepping tests rely on. The emitter keeps
    // its link but is cleared and disabled.
    pool->reset();
    EXPECT_EQ(pool->maxParticles(), 0);
    EXPECT_EQ(pool->liveCount(), 0);
    EXPECT_EQ(pool->state(), VylParticlesPool::StateStopped);
    EXPECT_EQ(pool->layer(0), nullptr);
    EXPECT_EQ(pool->layer(1), nullptr);
    EXPECT_EQ(pool->lifeTime(), 3.0f);
    EXPECT_EQ(pool->sortingType(), VylParticlesPool::SortDisabled);
    EXPECT_EQ(pool->shape(), VylParticlesPool::ShapePlaneBillboard);
    EXPECT_EQ(pool->createMultiplier(), 1);
    EXPECT_EQ(pool->updateFrequency(), 25);
    EXPECT_FLOAT_EQ(pool->updateInterval(), 0.04f);
    EXPECT_EQ(pool->textureFrameCount(), 0);
    EXPECT_EQ(pool->textureFramesMatrix().width(), 1);
    EXPECT_EQ(pool->lockedDirection(), nullptr);
    EXPECT_EQ(pool->lockedPositionAxis(), VylParticlesPool::AxisNone);
    EXPECT_EQ(emitter->accumulator(), 0.0f);
    EXPECT_FALSE(emitter->isEnabled());
    EXPECT_EQ(pool->emitterCount(), 1u) << "the emitter stays attached";
    VylRandomizer::destroyShared();
}

TEST(VylParticlesPool, ShorterLifeDropsLaterKeysAndRescalingSpreadsThemAgain)
{
    VylRef<VylParticlesPool> pool(new VylParticlesPool(1, 1, false));
    pool->setLifeTime(false, 4.0f);
    VylParticlesLayer* layer = pool->layer(0);
    layer->setColorComponents(3);
    ASSERT_EQ(layer->setColorKeyCount(3), 0);  // 0, 2, 4
    ASSERT_EQ(layer->setSizeKeyCount(5), 0);   // 0, 1, 2, 3, 4
    ASSERT_EQ(layer->setTextureKeyCount(4), 0);  // 0, 1, 2, 3
    // Without rescaling, a shorter life drops the keys timed after it: colour keeps 0 and 2, while
    // size and texture each keep 0, 1 and 2. The component count survives because colour keys
    // remain.
    EXPECT_EQ(pool->setLifeTime(false, 2.5f), 0);
    EXPECT_EQ(layer->colorKeyCount(), 2);
    EXPECT_EQ(layer->sizeKeyCount(), 3);
    EXPECT_EQ(layer->textureKeyCount(), 3);
    EXPECT_EQ(layer->colorComponents(), 3);

    // Rescaling respreads the kept keys evenly over the new life instead of scaling their times:
    // size keys land at 0, 3 and 6, colour keys at 0 and 6, and texture keys step by 6 / 3 = 2.
    EXPECT_EQ(pool->setLifeTime(true, 6.0f), 0);
    EXPECT_EQ(layer->sizeTimes()[2], 6.0f);
    EXPECT_EQ(layer->colorTimes()[1], 6.0f);
    EXPECT_EQ(layer->textureTimes()[2], 4.0f) << "texture keys stop one step short of the life";

    // A negative life comes before every key, even those at 0, so all keys are dropped.
    EXPECT_EQ(pool->setLifeTime(false, -1.0f), 0);
    EXPECT_EQ(layer->colorKeyCount(), 0);
    EXPECT_EQ(layer->colorComponents(), 0) << "removing the last colour key drops the components";
    EXPECT_EQ(layer->sizeKeyCount(), 0);
}
