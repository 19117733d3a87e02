/*
 * Reads and writes the "VYLMFR" mesh-frame file for a mesh frame list. Writing makes one element
 * per filled slot, holding the slot index and the mesh name without its extension. Reading creates
 * a frame at each element's id and loads or shares the named mesh from data/meshes/. `saveFile`
 * and `loadFile` wrap these two through the shared data-file helpers.
 */
#include <string>

#include "core/VylDataFile.h"
#include "core/VylFileUtils.h"
#include "graphics3d/animation/VylMeshAnimFramer.h"
#include "graphics3d/meshes/VylMesh.h"

namespace {

constexpr const char* kMeshFramesDataType = "VYLMFR";
constexpr const char* kMeshFramesVersion = "2.0";
constexpr const char* kMeshFramesMember = "mesh_anim_frames";
constexpr const char* kMeshExtension = "vms";
// Written as the mesh name for a slot whose frame has no mesh or only an unnamed one.
constexpr const char* kNoMesh = "-";
// Meshes of a list are shared when they are shareable.
constexpr uint8_t kShareMode = 1;

}  // namespace

cJSON* VylMeshAnimFramer::toJSON(bool) const
{
    cJSON* frames = nullptr;
    cJSON* document = beginWriting(kMeshFramesDataType, kMeshFramesVersion, kMeshFramesMember, &frames);
    // The loop stops at once when `beginWriting` produced no frame array, and the bare document is
    // returned.
    for (uint32_t i = 0; frames && i < count(); ++i) {
        const VylMeshAnimFrame* slot = frame(i);
        if (!slot) {
            continue;
        }
        cJSON* element = cJSON_CreateObject();
        // The slot index is the frame id, so reading places each mesh back in the same slot.
        cJSON_AddNumberToObject(element, "frame_id", i);
        // A loaded mesh is named after its file, extension included.
        const VylMesh* mesh = slot->mesh();
        const bool named = mesh && mesh->name() && mesh->name()[0];
        cJSON_AddStringToObject(element, "mesh_name",
                                named ? withoutExtension(mesh->name(), kMeshExtension).c_str() : kNoMesh);
        cJSON_AddItemToArray(frames, element);
    }
    return document;
}

int32_t VylMeshAnimFramer::saveFile(const char* path, bool formatted) const
{
    return VylDataFile::saveFile(path, formatted, [this] { return toJSON(true); }, -3, {-2, -3});
}

int32_t VylMeshAnimFramer::fromJSON(const cJSON* document)
{
    if (!document) {
        return kNoDocument;
    }
    const cJSON* elements = beginReading(document, kMeshFramesMember);
    const cJSON* element = nullptr;
    cJSON_ArrayForEach(element, elements)
    {
        uint32_t id = 0;
        const cJSON* name = cJSON_GetObjectItem(element, "mesh_name");
        // An element is skipped when its id does not read, its mesh name is not a string, or no
        // frame could be created in that slot.
        if (!readFrameId(element, &id) || !cJSON_IsString(name) || createMeshFrameAt(id) < 0) {
            continue;
        }
        // The path is the data directory, then "data/meshes/", then the mesh name with the "vms"
        // extension.
        const std::string path =
            VylFileUtils::makePath(kMeshExtension, VylFileUtils::dataDirectory(), "data/meshes/", name->valuestring);
        // A mesh that does not load leaves the frame in place without a mesh, and reading goes on.
        frame(id)->loadMesh(path.c_str(), kShareMode);
    }
    return 0;
}

int32_t VylMeshAnimFramer::loadFile(const char* path)
{
    return VylDataFile::loadFile(path, [this](const cJSON* document) { return fromJSON(document); });
}
