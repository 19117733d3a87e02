/*
 * Maps each resource kind number to its list name, default folder, file extension and loader
 * function, through a fixed table indexed by kind. Every loader builds the object from a path and
 * passes the create or load result through one helper. A negative result releases whatever was
 * made, so the caller gets either the object or null. Texture loading also reads the entry's
 * options: a string pixel format and boolean mipmap and keep-data switches adjust the defaults.
 * The sound kinds differ only by the flags given as a template argument.
 */
#include "graphics3d/resources/VylResourceLoaders.h"

#include <new>

#include "core/VylParseUtils.h"
#include "core/VylPropertyDictionary.h"
#include "core/timing/VylTimeLine.h"
#include "graphics3d/animation/VylMeshAnimFramer.h"
#include "graphics3d/animation/VylTextureAnimFramer.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/particles/VylParticlesPool.h"
#include "graphics3d/resources/VylResourceEntry.h"
#include "graphics3d/resources/VylResourceKind.h"
#include "graphics3d/scenes/VylScene3D.h"
#include "graphics3d/textures/VylTexture.h"
#include "platform/VylSound.h"
#include "ui/text/VylFont.h"
#include "ui/text/VylFontInfo.h"
#include "ui/text/VylFontInfoSet.h"

namespace VylResourceLoaders {
namespace {

// Whatever a create function placed in its output on failure is released:
// the caller gets the object or null.
template <class T>
VylObject* created(int32_t result, T* object)
{
    // Only the sign counts: a negative result releases the object even when the create function
    // filled in the output, and zero or positive keeps it.
    if (result < 0) {
        VylObject::releaseObject(object);
        return nullptr;
    }
    return object;
}

// Kinds made by a static create function.
template <class T, auto Create>
VylObject* createdBy(const char* path, const VylResourceEntry&, VylScene3DDelegate*)
{
    T* object = nullptr;
    const int32_t result = Create(path, &object);
    return created(result, object);
}

// Kinds made with `new` and then loaded: null when the file does not load.
template <class T, auto Load>
VylObject* loadedNew(const char* path, const VylResourceEntry&, VylScene3DDelegate*)
{
    // Without memory the load is never attempted; -1 goes to created together with the null
    // pointer, so null comes back.
    T* object = new (std::nothrow) T();
    // Load is a member pointer called on the new object; its result is converted to int32_t so the
    // sign decides, as in createdBy.
    return created(object ? int32_t((object->*Load)(path)) : -1, object);
}

VylObject* loadTexture(const char* path, const VylResourceEntry& entry, VylScene3DDelegate*)
{
    // Only a string-typed "pixel_format" option counts; another type, or an entry without options,
    // leaves PixelFormatDefault.
    const VylPropertyValue* format =
        VylPropertyDictionary::findTyped(entry.options(), "pixel_format", VylPropertyValue::TypeString);
    // The default is also handed to pixelFormatFromName as its fallback, and the code is narrowed
    // to uint8_t below.
    const int32_t code =
        format ? VylParseUtils::pixelFormatFromName(format->toString().c_str(), VylParseUtils::PixelFormatDefault)
               : VylParseUtils::PixelFormatDefault;
    VylTexture* texture = nullptr;
    const int32_t result = VylTexture::createFromFile(path, &texture, VylTexture::defaultShareMode(),
                                                      textureFlags(entry), static_cast<uint8_t>(code));
    return created(result, texture);
}

VylObject* loadScene(const char* path, const VylResourceEntry&, VylScene3DDelegate* context)
{
    VylScene3D* scene = nullptr;
    // The context is the delegate passed down from loadResource; scenes are the only kind here
    // whose loader uses it.
    const int32_t result = VylScene3D::createFromFile(path, &scene, context);
    return created(result, scene);
}

template <uint8_t Flags>
VylObject* loadSound(const char* path, const VylResourceEntry&, VylScene3DDelegate*)
{
    VylSound* sound = nullptr;
    // Flags is fixed per table row, so sound, music and music_stream reach the same create call
    // and differ only in these bits.
    const int32_t result = VylSound::createFromFile(path, &sound, 1, Flags);
    return created(result, sound);
}

// Indexed by VylResourceKind.
const Kind kKinds[VylResourceKind::Count] = {
    {"mesh", "meshes/", "vms", createdBy<VylMesh, VylMesh::createFromFileDefault>},
    {"texture", "textures/", "tga", loadTexture},
    {"scene", "scenes/", "vsc", loadScene},
    {"sound", "sounds/", nullptr, loadSound<VylSound::FlagShareable>},
    {"music", "sounds/", nullptr, loadSound<VylSound::FlagShareable | VylSound::FlagMusic>},
    {"music_stream", "sounds/", nullptr,
     loadSound<VylSound::FlagShareable | VylSound::FlagMusic | VylSound::FlagStreamed>},
    {"particles", "particles/", "vpr", loadedNew<VylParticlesPool, &VylParticlesPool::loadFromFile>},
    {"font", "fonts/", "vft", createdBy<VylFont, VylFont::createFromFile>},
    {"font_info", "fonts/", nullptr, createdBy<VylFontInfo, VylFontInfo::create>},
    {"font_info_set", "fonts/", "vfs", loadedNew<VylFontInfoSet, &VylFontInfoSet::load>},
    {"mesh_anim_frames", "anims/", "vmf", createdBy<VylMeshAnimFramer, VylMeshAnimFramer::createFromFile>},
    {"texture_anim_frames", "anims/", "vtf", loadedNew<VylTextureAnimFramer, &VylTextureAnimFramer::load>},
    {"time_line", "others/", "vtl", loadedNew<VylTimeLine, &VylTimeLine::loadFile>},
};

// Sets or clears the flag when the option is a boolean.
uint8_t applyOption(const VylResourceEntry& entry, const char* key, uint8_t flag, uint8_t flags)
{
    // An option of another type is ignored as if absent, so a string "true" leaves the flag as it
    // was.
    const VylPropertyValue* option = VylPropertyDictionary::findTyped(entry.options(), key, VylPropertyValue::TypeBool);
    if (!option) {
        return flags;
    }
    // Each option overrides only its own bit, e.g. "mipmap": false clears FlagMipmaps even when
    // defaultFlags set it.
    return option->boolValue() ? uint8_t(flags | flag) : uint8_t(flags & ~flag);
}

}  // namespace

const Kind* kind(int32_t number)
{
    // Both ends are checked: Unknown (-1) and 13 or more give null, which resourcePath turns into
    // an empty path.
    return number >= 0 && number < VylResourceKind::Count ? &kKinds[number] : nullptr;
}

uint8_t textureFlags(const VylResourceEntry& entry)
{
    // The two options touch different bits, so their order does not change the result.
    uint8_t flags = VylTexture::defaultFlags();
    flags = applyOption(entry, "mipmap", VylTexture::FlagMipmaps, flags);
    return applyOption(entry, "keep_data", VylTexture::FlagKeepPixels, flags);
}

}  // namespace VylResourceLoaders
