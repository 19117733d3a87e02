#pragma once

#include <cstdint>

#include "graphics3d/scenes/VylScene3DDelegate.h"

class SceneRegistry;

// The parts' scene delegates. Each sees every camera and object as its
// scene file is read; cameras stay as the file gives them. A delegate that
// replaces an object builds the replacement from a full copy of it (meshes
// copied, the name kept, without children), so the part can rely on the
// object's place, look and name.
class ShowSceneDelegate : public VylScene3DDelegate {
public:
    VylCamera* cameraForLoadedCamera(VylCamera* camera) override;
};

// Keeps every object.
class TitleSceneDelegate : public ShowSceneDelegate {};
class RoomSceneDelegate : public ShowSceneDelegate {};
class PipeSceneDelegate : public ShowSceneDelegate {};
class GreetingsSceneDelegate : public ShowSceneDelegate {};

// Tag 10: its texture mirrored both ways. Tags above 99: grey fog, by
// texture below 200 and by alpha from 200.
class TempleSceneDelegate : public ShowSceneDelegate {
public:
    VylObject3D* objectForLoadedObject(VylObject3D* object) override;
};

// Tags above 99: white texture fog.
class GoodTripSceneDelegate : public ShowSceneDelegate {
public:
    VylObject3D* objectForLoadedObject(VylObject3D* object) override;
};

// Tags above 99: twilight objects.
class BadTripSceneDelegate : public ShowSceneDelegate {
public:
    VylObject3D* objectForLoadedObject(VylObject3D* object) override;
};

// Tag 10: its texture layer becomes a sphere map.
class SpikeBallSceneDelegate : public ShowSceneDelegate {
public:
    VylObject3D* objectForLoadedObject(VylObject3D* object) override;
};

// Tags 22 and above: additive, without depth writes.
class GoodBadSceneDelegate : public ShowSceneDelegate {
public:
    VylObject3D* objectForLoadedObject(VylObject3D* object) override;
};

// Tags 50 and above: black and disabled until the part lights them.
class SleepingManSceneDelegate : public ShowSceneDelegate {
public:
    VylObject3D* objectForLoadedObject(VylObject3D* object) override;
};

namespace SceneDelegates {

// Scene tags the delegates and the parts look for.
enum : uint32_t { TagScrolled = 10, TagFirstAdditive = 22, TagFirstSleeper = 50, TagFirstFogged = 100,
                  TagFirstAlphaFog = 200 };
// The full copy of a replaced object: every mesh part.
constexpr uint16_t kCloneMeshParts = 8191;

// The loaded object copied into its replacement, which is answered with its
// creation reference; null (the loaded object stays) when the replacement
// could not be made.
VylObject3D* replaceByClone(VylObject3D* loaded, VylObject3D* replacement);

// Gives each scene resource of the show its delegate.
void registerAll(SceneRegistry& registry);

}  // namespace SceneDelegates
