#pragma once

#include "graphics3d/resources/VylResourceManager.h"

// The show's resource manager: the music is read whole, streamed or not
// loaded at all by the sound mode of the preferences, and each scene is
// read with its part's delegate and hooks from the scene registry.
class ResourcesManager : public VylResourceManager {
public:
    ResourcesManager() = default;

    VylObject* loadResource(uint32_t id, VylResourceEntry* entry, VylScene3DDelegate* context) override;
    void resourceDidLoad(uint32_t id, VylResourceEntry* entry) override;
    // The scene's preparation hook runs at every preparation, also after
    // the once-only base preparation was done.
    int8_t prepareResource(uint32_t id, VylResourceEntry* entry) override;

    // The sound mode the music follows; the preferences' when not set.
    void setSoundMode(int32_t mode) { soundMode_ = mode; }
    int32_t soundMode() const;

private:
    static constexpr int32_t kPreferencesMode = -1;
    int32_t soundMode_ = kPreferencesMode;
};
