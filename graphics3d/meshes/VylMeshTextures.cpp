/*
 * Manages a mesh's texture slots, a fixed-size array in which each slot holds one reference to its
 * texture. setTexture swaps one slot with retain and release, clearTextures releases and frees
 * them all, and loadTextures refills them from a JSON list of names resolved as .tga files in a
 * directory. textureFileName strips that extension again when the mesh is written.
 */
#include <new>

#include "core/VylFileUtils.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/textures/VylTexture.h"

int32_t VylMesh::setTexture(uint32_t index, VylTexture* texture)
{
    if (!textures_ || index >= textureCount_) {
        return -1;
    }
    if (textures_[index] == texture) {
        return 0;
    }
    if (texture) {
        texture->retain();
    }
    VylObject::releaseObject(textures_[index]);
    textures_[index] = texture;
    // Answers 1 only when the slot actually changed; 0 means the same texture was already there.
    return 1;
}

int32_t VylMesh::allocTextures(uint16_t n)
{
    clearTextures();
    if (n > 0) {
        textures_ = new (std::nothrow) VylTexture*[n]();
        textureCount_ = textures_ ? n : 0;
    }
    return 0;
}

void VylMesh::clearTextures()
{
    // Detaches the array and zeroes the count before the releases, so the mesh already reads as
    // empty while its textures are released.
    VylTexture** textures = textures_;
    const uint16_t count = textureCount_;
    textures_ = nullptr;
    textureCount_ = 0;
    for (uint16_t i = 0; textures && i < count; ++i) {
        VylObject::releaseObject(textures[i]);
    }
    delete[] textures;
}

void VylMesh::loadTextures(const cJSON* items, const char* texturesDir)
{
    const int32_t size = cJSON_GetArraySize(items);
    if (size < 1) {
        return;
    }
    // The count is clamped to 65535 because textureCount_ is 16-bit; any items beyond that are
    // dropped by the break below.
    allocTextures(uint16_t(size > 0xFFFF ? 0xFFFF : size));
    uint16_t index = 0;
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, items)
    {
        if (index >= textureCount_) {
            break;
        }
        const cJSON* name = cJSON_GetObjectItem(item, "name");
        if (cJSON_IsString(name)) {
            std::string path = VylFileUtils::makePath("tga", texturesDir, name->valuestring);
            VylTexture::createFromFileDefault(path, &textures_[index]);
        }
        // Items without a string name leave their slot null but still advance the index, so slot i
        // always matches item i of the JSON list.
        ++index;
    }
}

std::string VylMesh::textureFileName(const VylTexture* texture)
{
    static const char kExtension[] = ".tga";
    std::string name = texture && texture->name() ? texture->name() : "";
    const size_t length = sizeof kExtension - 1;
    // For example, "wood.tga" becomes "wood", while a name that is just ".tga" is not longer than
    // the extension and stays as it is.
    if (name.size() > length && name.compare(name.size() - length, length, kExtension) == 0) {
        name.resize(name.size() - length);
    }
    return name;
}
