/*
 * Scene delegates that adjust or replace objects by tag while a scene file is read. Returning null
 * keeps the loaded object, so most delegates only change its mesh layer, blending, colour or
 * enabled state in place. The Temple, GoodTrip and BadTrip delegates instead answer a fog or
 * twilight object filled from the loaded one through replaceByClone. registerAll pairs each scene
 * resource id with a factory that makes that scene's delegate.
 */
#include "demo/parts/SceneDelegates.h"

#include <new>

#include "demo/fog/FoggableObject3D.h"
#include "demo/fog/TwilightObject3D.h"
#include "demo/resources/SceneRegistry.h"
#include "demo/resources/ShowResources.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/meshes/VylMeshTextureLayer.h"
#include "graphics3d/styles/VylBlending.h"
#include "math/VylColor4F.h"

namespace {

// Null when the object has no mesh, so callers leave the object as it is.
VylMeshTextureLayer* firstLayer(VylObject3D* object)
{
    return object->mesh() ? object->mesh()->textureLayer(0) : nullptr;
}

// A fog object built from the loaded one, with its fog look and no fog yet.
VylObject3D* foggedCopy(VylObject3D* loaded, int8_t mode, const VylColor4F& color)
{
    // A failed allocation passes null to replaceByClone, which answers null, so the loaded object
    // is kept.
    FoggableObject3D* fogged = static_cast<FoggableObject3D*>(
        SceneDelegates::replaceByClone(loaded, new (std::nothrow) FoggableObject3D(nullptr, mode)));
    if (fogged) {
        // The fog layers are built in the given colour; a factor of 0 shows no fog until the part
        // raises it.
        fogged->buildFogLayers(&color);
        fogged->setFogFactor(0.0f);
    }
    return fogged;
}

// Factory stored in the registry; answers null when allocation fails.
template <class Delegate>
VylScene3DDelegate* makeDelegate()
{
    return new (std::nothrow) Delegate();
}

}  // namespace

VylCamera* ShowSceneDelegate::cameraForLoadedCamera(VylCamera*)
{
    return nullptr;
}

VylObject3D* TempleSceneDelegate::objectForLoadedObject(VylObject3D* object)
{
    if (object->tag() == SceneDelegates::TagScrolled) {
        if (VylMeshTextureLayer* layer = firstLayer(object)) {
            layer->setWrap(VylMeshTextureLayer::WrapMirroredRepeat, VylMeshTextureLayer::WrapMirroredRepeat);
        }
        return nullptr;
    }
    if (object->tag() < SceneDelegates::TagFirstFogged) {
        return nullptr;
    }
    // Example: tag 150 becomes texture fog and tag 230 alpha fog; both get grey 0.5.
    const int8_t mode = object->tag() >= SceneDelegates::TagFirstAlphaFog ? FoggableObject3D::AlphaFog
                                                                          : FoggableObject3D::TextureFog;
    return foggedCopy(object, mode, VylColor4F(0.5f, 0.5f, 0.5f, 1.0f));
}

VylObject3D* GoodTripSceneDelegate::objectForLoadedObject(VylObject3D* object)
{
    if (object->tag() < SceneDelegates::TagFirstFogged) {
        return nullptr;
    }
    return foggedCopy(object, FoggableObject3D::TextureFog, VylColor4F(1.0f, 1.0f, 1.0f, 1.0f));
}

VylObject3D* BadTripSceneDelegate::objectForLoadedObject(VylObject3D* object)
{
    if (object->tag() < SceneDelegates::TagFirstFogged) {
        return nullptr;
    }
    // Same replacement path as foggedCopy, but the twilight object gets no colour or mode; it
    // starts at factor 0.
    TwilightObject3D* twilight = static_cast<TwilightObject3D*>(
        SceneDelegates::replaceByClone(object, new (std::nothrow) TwilightObject3D(nullptr)));
    if (twilight) {
        twilight->setFogFactor(0.0f);
    }
    return twilight;
}

VylObject3D* SpikeBallSceneDelegate::objectForLoadedObject(VylObject3D* object)
{
    if (object->tag() == SceneDelegates::TagScrolled) {
        if (VylMeshTextureLayer* layer = firstLayer(object)) {
            // Besides turning on the sphere map, the layer's stored texture coordinates are freed;
            // the object itself is kept.
            layer->setSphereMap(true);
            layer->freeTexCoords();
        }
    }
    return nullptr;
}

VylObject3D* GoodBadSceneDelegate::objectForLoadedObject(VylObject3D* object)
{
    if (object->tag() >= SceneDelegates::TagFirstAdditive) {
        // With depth writes off, these additive objects do not stop objects drawn after them from
        // passing the depth test.
        object->setBlending(VylBlending::Additive);
        object->disableDepthMask();
    }
    return nullptr;
}

VylObject3D* SleepingManSceneDelegate::objectForLoadedObject(VylObject3D* object)
{
    if (object->tag() >= SceneDelegates::TagFirstSleeper) {
        // A grey of 0 and a disabled state remain until SleepingMan lights the object.
        object->setColorGrey(0.0f);
        object->disable();
    }
    return nullptr;
}

namespace SceneDelegates {

VylObject3D* replaceByClone(VylObject3D* loaded, VylObject3D* replacement)
{
    // A null replacement, from a failed nothrow new, is passed straight back.
    if (!replacement) {
        return nullptr;
    }
    // The loaded object's data is copied into the replacement; the loaded object itself is not
    // modified by this call.
    loaded->cloneInto(kCloneMeshParts, 1, 0, replacement);
    return replacement;
}

void registerAll(SceneRegistry& registry)
{
    using namespace ShowResources;
    // Both logo scenes use the SpikeBall delegate; each id gets its own entry and so its own
    // delegate instance.
    const struct {
        uint32_t id;
        SceneRegistry::DelegateMaker make;
    } delegates[] = {
        {TitleScene, makeDelegate<TitleSceneDelegate>},
        {TempleScene, makeDelegate<TempleSceneDelegate>},
        {RoomScene, makeDelegate<RoomSceneDelegate>},
        {CoMakerLogoScene, makeDelegate<SpikeBallSceneDelegate>},
        {MakerLogoScene, makeDelegate<SpikeBallSceneDelegate>},
        {PipeScene, makeDelegate<PipeSceneDelegate>},
        {GoodTripScene, makeDelegate<GoodTripSceneDelegate>},
        {BadTripScene, makeDelegate<BadTripSceneDelegate>},
        {GoodBadScene, makeDelegate<GoodBadSceneDelegate>},
        {GreetingsScene, makeDelegate<GreetingsSceneDelegate>},
        {SleepingManScene, makeDelegate<SleepingManSceneDelegate>},
    };
    for (const auto& d : delegates) {
        registry.setDelegateMaker(d.id, d.make);
    }
}

}  // namespace SceneDelegates
