#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/VylProgress.h"
#include "core/VylStepCode.h"
#include "core/VylUpdater.h"
#include "graphics3d/scenes/VylScene3D.h"
#include "../meshes/MeshFixtures.h"

namespace scenefixtures {

// Records every advance and finishes once it has been advanced by `length`.
class RecordingUpdater : public VylUpdater {
public:
    explicit RecordingUpdater(float length = 10.0f) : length_(length) {}
    int8_t advance(float dt) override
    {
        steps.push_back(dt);
        elapsed_ += dt;
        return elapsed_ >= length_ ? VylStep::Finished : VylStep::Running;
    }
    void rewind() override
    {
        ++rewinds;
        elapsed_ = 0.0f;
    }
    std::vector<float> steps;
    int rewinds = 0;

private:
    float length_;
    float elapsed_ = 0.0f;
};

// A data folder with the scene, animation and mesh folders the scene files
// name, and the quad mesh as "data/meshes/quad.vms".
class SceneFolder : public meshfixtures::DataFolder {
public:
    SceneFolder()
    {
        std::error_code error;
        std::filesystem::create_directories(path("data/scenes"), error);
        std::filesystem::create_directories(path("data/anims"), error);
        write("data/meshes/quad.vms", meshfixtures::kQuad);
    }

    // A scene read from the text (the caller's reference); fails the test
    // unless the read answers `expected`.
    VylScene3D* scene(const char* text, VylScene3DDelegate* delegate = nullptr, int32_t expected = 0)
    {
        EXPECT_TRUE(write("data/scenes/test.vsc", text));
        VylScene3D* scene = nullptr;
        EXPECT_EQ(VylScene3D::createFromFile(path("data/scenes/test.vsc").c_str(), &scene, delegate), expected);
        return scene;
    }
};

// Starts a freshly read scene and plays it in frames of dt seconds.
inline void play(VylScene3D* scene, double dt, int frames = 1)
{
    if (scene->timeProgress()) {
        scene->timeProgress()->resetDirection();
    }
    for (int i = 0; i < frames; ++i) {
        scene->update(nullptr, dt);
    }
}

// The first float the updater delivers.
inline float floatValue(VylUpdater* updater)
{
    return *static_cast<const float*>(updater->value());
}

}  // namespace scenefixtures
