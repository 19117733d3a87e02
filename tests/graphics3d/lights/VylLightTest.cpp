/*
 * Checks a directional light's starting state and when its setters raise the changed flag. A value
 * equal to the current one, or a null direction, leaves the flag clear; a new colour or intensity
 * raises it until a lighting manager's update or clearChanged resets it. The manager also drops a
 * null light and holds its own reference to each light added.
 */
#include <gtest/gtest.h>

#include "core/VylObject.h"
#include "graphics3d/lights/VylLightDirectional.h"
#include "graphics3d/lights/VylLightingManager.h"
#include "math/VylColor3F.h"
#include "math/VylColor4F.h"
#include "math/VylPoint3F.h"

namespace {

TEST(VylLightDirectional, StartsUpwardUncolouredAndDark)
{
    VylRef<VylLightDirectional> light(new VylLightDirectional());
    ASSERT_NE(light->direction(), nullptr);
    EXPECT_TRUE(light->direction()->equals(VylPoint3F(0, 1, 0)));
    EXPECT_FLOAT_EQ(light->intensity(), 0.0f);
    EXPECT_EQ(light->color(), nullptr);
    EXPECT_EQ(light->flags(), VylLight::FlagDirectional);
}

TEST(VylLightDirectional, SettersMarkTheLightChangedUntilItsUpdate)
{
    VylRef<VylLightDirectional> light(new VylLightDirectional());
    light->setIntensity(0.0f);
    light->setDirection(nullptr);
    EXPECT_FALSE(light->hasAnyFlag(VylLight::FlagChanged));

    const VylColor3F orange(1, 0.5f, 0);
    light->setColor(&orange);
    EXPECT_TRUE(light->hasAllFlags(VylLight::FlagDirectional | VylLight::FlagChanged));
    ASSERT_NE(light->color(), nullptr);
    EXPECT_FLOAT_EQ(light->color()->green(), 0.5f);
    light->setColorFrom4F(VylColor4F(0, 0, 1, 0.5f));
    EXPECT_FLOAT_EQ(light->color()->blue(), 1.0f);

    VylRef<VylLightingManager> manager(new VylLightingManager());
    manager->addLight(light.get());
    manager->addLight(nullptr);
    EXPECT_EQ(manager->lightCount(), 1u);
    EXPECT_EQ(manager->lightAt(1), nullptr);
    // One reference held by this test and one by the manager.
    EXPECT_EQ(light->refCount(), 2);
    EXPECT_EQ(manager->update(nullptr, 0.0), 1);
    EXPECT_FALSE(light->hasAnyFlag(VylLight::FlagChanged));

    light->setColor(nullptr);
    EXPECT_EQ(light->color(), nullptr);
    EXPECT_TRUE(light->hasAnyFlag(VylLight::FlagChanged));
    // Clears the flag so that the next check sees setIntensity alone raise it.
    light->clearChanged();
    light->setIntensity(0.5f);
    EXPECT_TRUE(light->hasAnyFlag(VylLight::FlagChanged));
}

}  // namespace
