#pragma once

#include <gtest/gtest.h>

#include "core/VylActivity.h"
#include "core/VylDeviceInfo.h"
#include "core/VylFileUtils.h"
#include "core/VylUpdater.h"
#include "demo/ShowActivities.h"
#include "demo/parts/ScenePart.h"
#include "demo/resources/ResourcesManager.h"
#include "demo/resources/SceneRegistry.h"
#include "demo/resources/ShowResources.h"
#include "graphics3d/VylCamera.h"
#include "graphics3d/scenes/VylScene3D.h"
#include "graphics3d/scenes/VylScene3DAction.h"
#include "graphics3d/textures/VylTexture.h"
#include "platform/host/Paths.h"
#include "support/GLContext.h"

// A part of the show over the generated data the build made (the test
// binaries' "PROGDIR:data"), its resource group preloaded as the show does
// (images read, uploaded when the part fetches them), made current and
// driven frame by frame on a fixed step: the fake clock.
class GeneratedShowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VYL_REQUIRE_GL(gl);
        host::setProgramRoot(nullptr);
        VylFileUtils::setDataDirectory("PROGDIR:");
        if (VylDeviceInfo* info = VylDeviceInfo::instance()) {
            screenWidth = info->screenWidth();
            screenHeight = info->screenHeight();
            info->setScreenSize(float(gl.width()), float(gl.height()));
        }
        SceneRegistry::shared().clear();
        ShowActivities::registerSceneHooks();
        manager = new ResourcesManager();
        manager->setSoundMode(0);
        VylResourceManager::setShared(manager);
        ASSERT_EQ(manager->loadList(), VylResourceManager::ListLoaded) << "the build generates data/res.vrs";
    }
    void TearDown() override
    {
        VylActivity::setCurrent(nullptr);
        part = nullptr;
        VylResourceManager::setShared(nullptr);
        delete manager;
        VylCamera::releaseCurrent();
        VylFileUtils::setDataDirectory(nullptr);
        if (VylDeviceInfo* info = VylDeviceInfo::instance()) {
            info->setScreenSize(screenWidth, screenHeight);
        }
    }

    // Preloads the state's group, then makes its part current; null when
    // the part could not start.
    template <class Part>
    Part* startPart(int32_t state)
    {
        const uint8_t shareMode = VylTexture::defaultShareMode();
        VylTexture::setDefaultShareMode(VylTexture::ShareShareable);
        manager->preloadArray(ShowResources::partGroup(state));
        VylTexture::setDefaultShareMode(shareMode);
        BaseActivity* made = ShowActivities::create(state);
        Part* typed = dynamic_cast<Part*>(made);
        EXPECT_NE(typed, nullptr) << "state " << state;
        VylActivity::setCurrent(made);
        VylObject::releaseObject(made);
        part = typed;
        return typed;
    }

    // Frames of `dt` until `seconds` more have passed.
    void run(double seconds, double dt = 0.1)
    {
        for (double t = 0.0; t < seconds - 1e-9; t += dt) {
            part->frame(dt);
            elapsed += dt;
        }
    }

    // Frames of `dt` until `seconds` have passed since the part started.
    void runUntil(double seconds, double dt = 0.1)
    {
        while (elapsed < seconds - 1e-6) {
            part->frame(dt);
            elapsed += dt;
        }
    }

    static VylCamera* camera() { return VylCamera::current(); }

    // True when the action's updater delivers to the part and not the scene.
    static bool routedToPart(ScenePart* p, VylScene3D* scene, const char* name, uint16_t property)
    {
        VylScene3DAction* action = scene ? scene->actionByName(name, property) : nullptr;
        VylUpdater* updater = action ? action->updater() : nullptr;
        return updater && updater->indexOfTarget(p) >= 0 && updater->indexOfTarget(scene) < 0;
    }

    GLContext gl{160, 90};
    ResourcesManager* manager = nullptr;
    ScenePart* part = nullptr;
    double elapsed = 0.0;
    float screenWidth = 0.0f;
    float screenHeight = 0.0f;
};
