// The mesh-frame reader: any bytes loaded as a mesh-frame file. The list
// stays within its bound; its frames hold meshes read from the data folder;
// what the writer writes reads back to the same frames and meshes; and a
// flip-book over the list, driven through every key of ids around the
// list's end, leaves every mesh's reference count as it found it.
#include <cjson/cJSON.h>
#include <new>
#include <string>
#include <vector>

#include "core/VylFileUtils.h"
#include "graphics3d/animation/VylMeshAnimFramer.h"
#include "graphics3d/animation/VylMeshFrameAnimUpdater.h"
#include "graphics3d/meshes/VylMesh.h"
#include "platform/host/Paths.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// Meshes "a" and "b" in the private folder's data/meshes/, written once.
bool writeMeshes(FuzzFolder& folder)
{
    static bool written = false;
    if (!written) {
        host::makeParentFolders(host::resolvePath("PROGDIR:data/meshes/a.vms"));
        const std::string a = R"({"vertices_xyz": [1,0,0]})";
        const std::string b = R"({"vertices_xyz": [0,0,0, 1,0,0, 0,1,0], "triangles": [0,1,2]})";
        written = folder.write("data/meshes/a.vms", reinterpret_cast<const uint8_t*>(a.data()), a.size())
                  && folder.write("data/meshes/b.vms", reinterpret_cast<const uint8_t*>(b.data()), b.size());
    }
    return written;
}

const char* nameOf(const VylMesh* mesh)
{
    return mesh && mesh->name() ? mesh->name() : "";
}

void requireSameFrames(const VylMeshAnimFramer& list, const VylMeshAnimFramer& back)
{
    FUZZ_REQUIRE(back.count() <= list.count());
    for (uint32_t i = 0; i < list.count(); ++i) {
        const VylMeshAnimFrame* frame = list.frame(i);
        const VylMeshAnimFrame* other = back.frame(i);
        FUZZ_REQUIRE((frame == nullptr) == (other == nullptr));
        if (frame) {
            FUZZ_REQUIRE((frame->mesh() == nullptr) == (other->mesh() == nullptr));
            FUZZ_REQUIRE(std::string(nameOf(frame->mesh())) == nameOf(other->mesh()));
        }
    }
}

void playFlipBook(VylMeshAnimFramer* list)
{
    std::vector<int32_t> counts;
    for (uint32_t i = 0; i < list->count(); ++i) {
        counts.push_back(list->meshAt(i) ? list->meshAt(i)->refCount() : 0);
    }
    {
        VylRef<VylFrameAnim> keys(new (std::nothrow) VylFrameAnim());
        VylRef<VylMeshFrameAnimUpdater> updater(new (std::nothrow) VylMeshFrameAnimUpdater());
        if (!keys || !updater || keys->setKeyCount(4) < 0) {
            return;
        }
        const uint32_t ids[] = {0, list->count() / 2, list->count(), list->count() + 1};
        for (uint32_t k = 0; k < 4; ++k) {
            keys->setKeyAt(k, new (std::nothrow) VylFrameAnimKeyId(ids[k], 0.5f));
        }
        updater->setFrameAnim(keys.get());
        updater->setFramer(list);
        for (int step = 0; step < 6 && updater->update(nullptr, 0.5) != 2; ++step) {
            const VylMesh* shown = updater->mesh();
            FUZZ_REQUIRE(!shown || shown->refCount() >= 2);
        }
        updater->rewind();
    }
    for (uint32_t i = 0; i < list->count(); ++i) {
        FUZZ_REQUIRE((list->meshAt(i) ? list->meshAt(i)->refCount() : 0) == counts[i]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzFolder& folder = FuzzFolder::instance();
    if (!folder.ok() || !writeMeshes(folder) || !folder.write("input.vmf", data, size)) {
        return 0;
    }
    VylFileUtils::setDataDirectory("PROGDIR:");

    VylRef<VylMeshAnimFramer> list(new (std::nothrow) VylMeshAnimFramer());
    if (!list) {
        return 0;
    }
    const int32_t result = list->loadFile("PROGDIR:input.vmf");
    FUZZ_REQUIRE(result == 0 || result == -4);
    FUZZ_REQUIRE(list->count() <= VylAnimFramer::kMaxCount);
    if (result != 0) {
        return 0;
    }
    cJSON* document = list->toJSON(true);
    FUZZ_REQUIRE(document != nullptr);
    VylRef<VylMeshAnimFramer> back(new (std::nothrow) VylMeshAnimFramer());
    if (back) {
        FUZZ_REQUIRE(back->fromJSON(document) == 0);
        requireSameFrames(*list.get(), *back.get());
    }
    cJSON_Delete(document);
    playFlipBook(list.get());
    return 0;
}
