/*
 * Adjusts loading for the show. loadResource picks the music's kind from soundMode, or loads
 * nothing when sound is off. It reads scenes that have a registry delegate maker with a temporary
 * delegate, and passes other ids straight to the base manager. resourceDidLoad and prepareResource
 * run the registry's load and preparation hooks on entries that hold a scene.
 */
#include "demo/resources/ResourcesManager.h"

#include "core/VylTypeId.h"
#include "demo/AppPreferences.h"
#include "demo/resources/SceneRegistry.h"
#include "demo/resources/ShowResources.h"
#include "graphics3d/resources/VylResourceEntry.h"
#include "graphics3d/resources/VylResourceKind.h"
#include "graphics3d/scenes/VylScene3D.h"
#include "graphics3d/scenes/VylScene3DDelegate.h"

namespace {

// Any sound mode besides 1 and 2 loads no music.
enum : int32_t { SoundOff = 0, SoundFromMemory = 1, SoundStreamed = 2 };

VylScene3D* sceneOf(VylResourceEntry* entry)
{
    // Both the entry kind and the object's type id must say scene before the cast.
    if (!entry || entry->kind() != VylResourceKind::Scene) {
        return nullptr;
    }
    VylObject* object = entry->object();
    return object && object->typeId() == VylTypeId::Scene ? static_cast<VylScene3D*>(object) : nullptr;
}

}  // namespace

int32_t ResourcesManager::soundMode() const
{
    // The sentinel -1 means no mode was set here, so the preferences decide; without preferences,
    // sound is off.
    if (soundMode_ != kPreferencesMode) {
        return soundMode_;
    }
    const AppPreferences* preferences = AppPreferences::shared();
    return preferences ? preferences->soundMode() : SoundOff;
}

VylObject* ResourcesManager::loadResource(uint32_t id, VylResourceEntry* entry, VylScene3DDelegate* context)
{
    if (id == ShowResources::Music) {
        switch (soundMode()) {
        case SoundFromMemory:
            entry->setKind(VylResourceKind::Music);
            break;
        case SoundStreamed:
            entry->setKind(VylResourceKind::MusicStream);
            break;
        default:
            return nullptr;
        }
        return VylResourceManager::loadResource(id, entry, context);
    }
    const SceneRegistry::Entry* hooks = SceneRegistry::shared().find(id);
    if (!hooks || !hooks->makeDelegate) {
        return VylResourceManager::loadResource(id, entry, context);
    }
    // The delegate lives only while the file is read; the scene must not
    // keep pointing at it.
    VylScene3DDelegate* delegate = hooks->makeDelegate();
    // Without a made delegate, the caller's context is used.
    VylObject* object = VylResourceManager::loadResource(id, entry, delegate ? delegate : context);
    if (object && object->typeId() == VylTypeId::Scene) {
        static_cast<VylScene3D*>(object)->setDelegate(nullptr);
    }
    delete delegate;
    return object;
}

void ResourcesManager::resourceDidLoad(uint32_t id, VylResourceEntry* entry)
{
    // The load hook runs after the base manager's own handling.
    VylResourceManager::resourceDidLoad(id, entry);
    const SceneRegistry::Entry* hooks = SceneRegistry::shared().find(id);
    VylScene3D* scene = sceneOf(entry);
    if (hooks && hooks->afterLoad && scene) {
        hooks->afterLoad(scene);
    }
}

int8_t ResourcesManager::prepareResource(uint32_t id, VylResourceEntry* entry)
{
    const SceneRegistry::Entry* hooks = SceneRegistry::shared().find(id);
    VylScene3D* scene = sceneOf(entry);
    // The hook runs before the base preparation, whose answer is returned unchanged.
    if (hooks && hooks->onPrepare && scene) {
        hooks->onPrepare(scene);
    }
    return VylResourceManager::prepareResource(id, entry);
}
