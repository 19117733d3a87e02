/*
 * Drives emitters by hand and through pool updates to check how each emission step turns its
 * accumulator into new particles. The tests cover the fractional carry between steps, the create
 * multiplier and emitter rate, the velocity spread and the locked axis, what a full pool does to
 * every emitter, the timer that redraws a locked direction, and the emitter's messages. The shared
 * randomizer is seeded in the fixture so random velocities repeat from run to run. The last test
 * follows reference counts: each emitter keeps a hold on its pool, while the pool lists its
 * emitters without a hold.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/VylMessageIds.h"
#include "graphics3d/particles/VylParticlesEmiter.h"
#include "graphics3d/particles/VylParticlesPool.h"
#include "math/VylPoint2F.h"
#include "math/VylRandomizer.h"
#include "tests/graphics3d/particles/ParticleFixtures.h"

using particlefixtures::unlistedPool;

namespace {

// Emitting with a seeded shared randomizer, as the application runs.
class VylParticlesEmiting : public ::testing::Test {
protected:
    // The fixed seed makes the random spread repeat from run to run, so the velocity checks do not
    // depend on chance.
    void SetUp() override { VylRandomizer::createShared(true, 11); }
    void TearDown() override { VylRandomizer::destroyShared(); }

    // The living particles of a pool.
    static std::vector<VylParticle*> living(VylParticlesPool* pool)
    {
        std::vector<VylParticle*> result;
        // Dead and live records are mixed in the pool, so this scans every record up to the
        // capacity instead of stopping at the live count.
        for (int32_t i = 0; i < pool->maxParticles(); ++i) {
            if (pool->particleAt(i)->isAlive()) {
                result.push_back(pool->particleAt(i));
            }
        }
        return result;
    }
};

}  // namespace

TEST_F(VylParticlesEmiting, TheAccumulatorTurnsWholeUnitsIntoParticlesAndCarriesTheRest)
{
    VylRef<VylParticlesPool> pool(unlistedPool(50));
    VylRef<VylParticlesEmiterPoint> emitter(new VylParticlesEmiterPoint());
    emitter->setPool(pool.get());
    emitter->setPosition(VylPoint3F(1, 2, 3));
    pool->start();
    // 10 particles a second, steps of exactly 0.04 s: 0.4 per step.
    pool->update(nullptr, 0.04);
    pool->update(nullptr, 0.04);
    EXPECT_EQ(pool->liveCount(), 0);
    pool->update(nullptr, 0.04);
    EXPECT_EQ(pool->liveCount(), 1);
    EXPECT_NEAR(emitter->accumulator(), 0.2f, 1e-6f);
    VylParticle* born = living(pool.get()).at(0);
    EXPECT_EQ(born->age, 0.0f);
    EXPECT_EQ(born->position.z(), 3.0f) << "a particle is not moved in the step that made it";

    // The create multiplier and the emitter's rate scale what one step adds.
    pool->setCreateMultiplier(3);
    emitter->setRate(2.0f);
    pool->update(nullptr, 0.04);
    EXPECT_EQ(pool->liveCount(), 1 + 2);
    EXPECT_NEAR(emitter->accumulator(), 0.6f, 1e-5f);

    pool->stop();
    // A stopped pool adds nothing. The live count stays at 3, and the particles made earlier are
    // still alive after this step.
    pool->update(nullptr, 0.04);
    EXPECT_EQ(pool->liveCount(), 3) << "a stopped pool emits nothing";
}

TEST_F(VylParticlesEmiting, VelocitiesStayInsideTheSpreadAndOffTheLockedAxis)
{
    VylRef<VylParticlesPool> pool(unlistedPool(200));
    pool->setSpread(0.5f);
    pool->setLockedPositionAxis(VylParticlesPool::AxisY);
    VylRef<VylParticlesEmiterPoint> emitter(new VylParticlesEmiterPoint());
    emitter->setPool(pool.get());
    // A value of 200 creates all 200 particles in one emit call, which fills the pool.
    emitter->setAccumulator(200.0f);
    EXPECT_EQ(emitter->emit(0.04), VylParticlesEmiter::Emitted);
    ASSERT_EQ(pool->liveCount(), 200);
    bool anyNegative = false;
    for (VylParticle* particle : living(pool.get())) {
        EXPECT_EQ(particle->velocity.y(), 0.0f);
        EXPECT_LE(std::fabs(particle->velocity.x()), 0.5f);
        EXPECT_LE(std::fabs(particle->velocity.z()), 0.5f);
        anyNegative = anyNegative || particle->velocity.x() < 0.0f;
    }
    // At least one negative x shows the spread goes both ways and is not only positive.
    EXPECT_TRUE(anyNegative);

    // The extra direction is added after the random part.
    pool->killAll(false);
    const VylPoint3F up(0, 5, 0);
    // Locking y zeroes only the random part. The set direction (0, 5, 0) and the added (0, 1, 0)
    // still sum to a y velocity of 6.
    emitter->setDirection(&up);
    emitter->addDirection(VylPoint3F(0, 1, 0));
    emitter->setAccumulator(1.0f);
    emitter->emit(0.04);
    EXPECT_EQ(living(pool.get()).at(0)->velocity.y(), 6.0f);
}

TEST_F(VylParticlesEmiting, AFullPoolEndsTheEmissionAndEmptiesTheAccumulator)
{
    VylRef<VylParticlesPool> pool(unlistedPool(2));
    VylRef<VylParticlesEmiter> first(new VylParticlesEmiter());
    VylRef<VylParticlesEmiter> second(new VylParticlesEmiter());
    first->setPool(pool.get());
    second->setPool(pool.get());
    // An emitter whose accumulator is empty creates nothing and says so with its own result.
    EXPECT_EQ(first->emit(0.1), VylParticlesEmiter::NothingToCreate);
    first->setAccumulator(5.5f);
    // A 2-record pool takes 2 of the 5.5 requested. The accumulator is then emptied, not left at
    // the 3.5 that could not be placed.
    EXPECT_EQ(first->emit(0.1), VylParticlesEmiter::PoolFull);
    EXPECT_EQ(first->accumulator(), 0.0f);
    EXPECT_EQ(pool->liveCount(), 2);

    // In a step, the first emitter that finds the pool full stops the others.
    pool->killAll(false);
    pool->setParticlesPerSecond(100.0f);
    pool->start();
    // At 100 a second, this step asks each emitter for 4 particles. The first emitter fills the
    // pool and ends the step before the second gets any.
    pool->update(nullptr, 0.04);
    EXPECT_EQ(pool->liveCount(), 2);
    EXPECT_EQ(first->accumulator(), 0.0f);
    EXPECT_FLOAT_EQ(second->accumulator(), 0.0f) << "the second emitter was never reached";
}

TEST_F(VylParticlesEmiting, EmittingNeedsNoSharedRandomizer)
{
    VylRandomizer::destroyShared();
    ASSERT_EQ(VylRandomizer::shared(), nullptr);
    VylRef<VylParticlesPool> pool(unlistedPool(10));
    // Spread 0.1 and lock time 0. The check below allows a velocity up to 1 plus that spread.
    pool->setLockedDirection(0.1f, 0.0f);
    VylRef<VylParticlesEmiter> emitter(new VylParticlesEmiter());
    emitter->setPool(pool.get());
    emitter->setAccumulator(10.0f);
    EXPECT_EQ(emitter->emit(0.04), VylParticlesEmiter::Emitted);
    for (VylParticle* particle : living(pool.get())) {
        EXPECT_LE(std::fabs(particle->velocity.x()), 1.0f + 0.1f);
    }
}

TEST_F(VylParticlesEmiting, ALockedDirectionIsDrawnAgainWhenTheTimerReachesTheLockTime)
{
    VylRef<VylParticlesPool> pool(unlistedPool(100));
    VylRef<VylParticlesEmiter> emitter(new VylParticlesEmiter());
    emitter->setPool(pool.get());
    pool->setLockedDirection(0.0f, 0.75f);
    // Setting a locked direction on the pool gives each attached emitter its state at once, before
    // any emission.
    ASSERT_NE(emitter->lockedDirection(), nullptr) << "attached emitters get their state at once";
    // Below one unit the timer does not run.
    emitter->setAccumulator(0.5f);
    emitter->emit(0.5);
    EXPECT_EQ(emitter->lockedDirection()->timer, 0.0f);

    emitter->setAccumulator(1.0f);
    // One unit is reached, so the timer advances by the 0.5 s step. At 0.5 it is still below the
    // 0.75 lock time.
    emitter->emit(0.5);
    EXPECT_EQ(emitter->lockedDirection()->timer, 0.5f);
    EXPECT_EQ(living(pool.get()).back()->velocity.x(), 0.0f) << "no direction drawn yet, no random part";
    emitter->setAccumulator(1.0f);
    // The timer reaches 1.0, passes 0.75, draws a direction and goes back to 0.
    emitter->emit(0.5);
    EXPECT_EQ(emitter->lockedDirection()->timer, 0.0f);
    const VylPoint3F direction = emitter->lockedDirection()->direction;
    EXPECT_NE(direction.x(), 0.0f);
    for (int i = 0; i < 3; ++i) {
        emitter->setAccumulator(1.0f);
        // Three steps of 0.1 take the timer only to 0.3, so the direction is kept. With a spread
        // of 0, every particle copies its x.
        emitter->emit(0.1);
    }
    for (VylParticle* particle : living(pool.get())) {
        // Particles made before the first draw have x velocity 0 and are skipped.
        if (particle->velocity.x() != 0.0f) {
            EXPECT_EQ(particle->velocity.x(), direction.x()) << "the base direction, with a spread of 0";
        }
    }
    pool->clearLockedDirection();
    EXPECT_EQ(emitter->lockedDirection(), nullptr);
}

TEST(VylParticlesEmiter, PositionAndHideMessages)
{
    VylRef<VylParticlesEmiterPoint> emitter(new VylParticlesEmiterPoint());
    VylPoint3F point(1, 2, 3);
    emitter->handleMessage(nullptr, VylMessageId::Position3DAlt, 0, &point);
    VylPoint2F flat(7, 8);
    emitter->handleMessage(nullptr, VylMessageId::Position2D, 0, &flat);
    float z = 9.0f;
    emitter->handleMessage(nullptr, VylMessageId::Z, 0, &z);
    // An X message with no payload is ignored, so x keeps the 7 set by Position2D.
    emitter->handleMessage(nullptr, VylMessageId::X, 0, nullptr);
    EXPECT_EQ(emitter->position().x(), 7.0f);
    EXPECT_EQ(emitter->position().y(), 8.0f);
    EXPECT_EQ(emitter->position().z(), 9.0f);

    int8_t hide = -1;
    int8_t show = 0;
    // A negative value hides the emitter, a null payload leaves it as it was, and 0 shows it
    // again.
    emitter->handleMessage(nullptr, VylMessageId::Hide, 0, &hide);
    EXPECT_FALSE(emitter->isEnabled());
    emitter->handleMessage(nullptr, VylMessageId::Hide, 0, nullptr);
    EXPECT_FALSE(emitter->isEnabled());
    emitter->handleMessage(nullptr, VylMessageId::Hide, 0, &show);
    EXPECT_TRUE(emitter->isEnabled());
    EXPECT_EQ(emitter->kind(), VylParticlesEmiterKind::Point);
}

TEST(VylParticlesEmiter, EmittersHoldTheirPoolAndThePoolHoldsThemWeakly)
{
    VylParticlesPool* pool = unlistedPool(4);
    VylParticlesEmiter* emitter = new VylParticlesEmiter();
    emitter->setPool(pool);
    // Attaching to the same pool again adds no second hold and no second list entry. The count of
    // 2 is the creator's hold plus one hold from the emitter.
    emitter->setPool(pool);
    EXPECT_EQ(pool->refCount(), 2);
    EXPECT_EQ(pool->emitterCount(), 1u);
    // The pool's list holds no reference, so the emitter's count stays at the creator's single
    // hold.
    EXPECT_EQ(emitter->refCount(), 1);
    EXPECT_EQ(pool->emitterAt(0), emitter);

    VylRef<VylParticlesPool> other(unlistedPool(4));
    // Moving to another pool drops the hold on the first pool and removes the emitter from its
    // list.
    emitter->setPool(other.get());
    EXPECT_EQ(pool->refCount(), 1);
    EXPECT_EQ(pool->emitterCount(), 0u);
    emitter->setPool(pool);
    // After the creator's release, the pool's one remaining hold is the emitter's.
    VylObject::releaseObject(pool);  // the emitter's hold keeps the pool
    EXPECT_EQ(pool->refCount(), 1);

    VylParticlesEmiter* second = new VylParticlesEmiter();
    second->setPool(pool);
    // Destroying an emitter removes it from its pool's list, which leaves only the second emitter
    // there.
    VylObject::releaseObject(emitter);
    EXPECT_EQ(pool->emitterCount(), 1u);
    EXPECT_EQ(pool->emitterAt(0), second);
    second->setPool(nullptr);  // the last hold: the pool goes
    EXPECT_EQ(second->pool(), nullptr);
    VylObject::releaseObject(second);
}
