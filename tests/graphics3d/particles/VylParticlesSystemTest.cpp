/*
 * Tests the particles system's shared state: the pool registry, the per-update stepping of listed
 * pools, and the static sort buffers sized from pools that sort. Constructing a system makes it
 * the shared instance, and destroying it clears that instance and frees the buffers. Registered
 * pools enter the registry when built and leave it when destroyed. The fixture therefore checks
 * that none is left over before each test and frees the buffers after it.
 */
#include <gtest/gtest.h>

#include "graphics3d/particles/VylParticlesPool.h"
#include "graphics3d/particles/VylParticlesSystem.h"
#include "tests/graphics3d/particles/ParticleFixtures.h"

namespace {

// Counts the steps the system gives it.
class CountingPool : public VylParticlesPool {
public:
    // No layers; the flag decides whether construction registers the pool.
    CountingPool(int32_t records, bool registered) : VylParticlesPool(records, 0, registered) {}
    // Counts each call, then steps as a normal pool would.
    int32_t update(VylObject* owner, double dt) override
    {
        ++steps;
        return VylParticlesPool::update(owner, dt);
    }
    int steps = 0;
};

class VylParticlesSystemTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(VylParticlesSystem::poolCount(), 0u) << "a test left a pool registered"; }
    void TearDown() override { VylParticlesSystem::destroyBuffers(); }
};

}  // namespace

TEST_F(VylParticlesSystemTest, PoolsAreListedOnceFromConstructionToDestruction)
{
    VylParticlesSystem system;
    EXPECT_EQ(VylParticlesSystem::shared(), &system);
    VylRef<CountingPool> first(new CountingPool(4, true));
    VylRef<CountingPool> unlisted(new CountingPool(4, false));
    CountingPool* second = new CountingPool(4, true);
    // Registering an already listed pool returns 0, while the unlisted one is added with 1.
    // Unregistering it twice leaves the two registered pools in construction order.
    EXPECT_EQ(VylParticlesPool::registerPool(first.get()), 0);
    EXPECT_EQ(VylParticlesPool::registerPool(unlisted.get()), 1);
    VylParticlesPool::unregisterPool(unlisted.get());
    VylParticlesPool::unregisterPool(unlisted.get());
    ASSERT_EQ(VylParticlesSystem::poolCount(), 2u);
    EXPECT_EQ(VylParticlesSystem::poolAt(1), second);

    // One system update steps each listed pool once and returns 1; the unlisted pool is never
    // stepped.
    EXPECT_EQ(system.update(nullptr, 0.016), 1);
    EXPECT_EQ(first->steps, 1);
    EXPECT_EQ(second->steps, 1);
    EXPECT_EQ(unlisted->steps, 0);

    // Releasing the pool made with new destroys it, and destruction takes it out of the registry,
    // so the next update steps only the first.
    VylObject::releaseObject(second);
    EXPECT_EQ(VylParticlesSystem::poolCount(), 1u);
    system.update(nullptr, 0.016);
    EXPECT_EQ(first->steps, 2);
}

TEST_F(VylParticlesSystemTest, SortBuffersFollowTheLargestSortingPool)
{
    VylParticlesSystem system;
    VylRef<VylParticlesPool> small(new VylParticlesPool(300, 0, true));
    VylRef<VylParticlesPool> large(new VylParticlesPool(500, 0, true));
    small->setSortingType(VylParticlesPool::SortAxisZ);
    // Choosing a sorting type marks the buffers; their size changes only at the next update, to
    // the largest record count among pools that sort.
    EXPECT_TRUE(VylParticlesSystem::sortBuffersMarked());
    EXPECT_EQ(VylParticlesSystem::sortCapacity(), 0) << "sized by the update only";
    system.update(nullptr, 0.0);
    EXPECT_EQ(VylParticlesSystem::sortCapacity(), 300);
    EXPECT_NE(VylParticlesSystem::sortKeys(), nullptr);
    EXPECT_NE(VylParticlesSystem::sortIndices(), nullptr);
    EXPECT_FALSE(VylParticlesSystem::sortBuffersMarked());

    large->setSortingType(VylParticlesPool::SortCameraDistance);
    system.update(nullptr, 0.0);
    EXPECT_EQ(VylParticlesSystem::sortCapacity(), 500);
    large->setSortingType(VylParticlesPool::SortAxisX);
    EXPECT_FALSE(VylParticlesSystem::sortBuffersMarked()) << "one sorting type for another changes no size";
    // Disabling sorting on the large pool leaves the small pool's 300 as the largest.
    large->setSortingType(VylParticlesPool::SortDisabled);
    system.update(nullptr, 0.0);
    EXPECT_EQ(VylParticlesSystem::sortCapacity(), 300);

    // A new record count on a sorting pool also resizes the buffers at the next update.
    small->setMaxParticles(200);
    system.update(nullptr, 0.0);
    EXPECT_EQ(VylParticlesSystem::sortCapacity(), 200);
    small->setSortingType(VylParticlesPool::SortDisabled);
    system.update(nullptr, 0.0);
    // With no pool sorting, the capacity drops to 0 and the buffers are freed.
    EXPECT_EQ(VylParticlesSystem::sortCapacity(), 0);
    EXPECT_EQ(VylParticlesSystem::sortKeys(), nullptr);
}

TEST_F(VylParticlesSystemTest, TheDestructorFreesTheBuffersAndTheInstance)
{
    VylRef<VylParticlesPool> pool(new VylParticlesPool(10, 0, true));
    {
        VylParticlesSystem system;
        pool->setSortingType(VylParticlesPool::SortAxisY);
        system.update(nullptr, 0.0);
        EXPECT_EQ(VylParticlesSystem::sortCapacity(), 10);
    }
    // Leaving the scope ran the system's destructor, which cleared the shared instance and freed
    // the buffers.
    EXPECT_EQ(VylParticlesSystem::shared(), nullptr);
    EXPECT_EQ(VylParticlesSystem::sortCapacity(), 0);
    EXPECT_EQ(VylParticlesSystem::sortKeys(), nullptr);
}
