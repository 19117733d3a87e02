// The resources list: any bytes read as "data/res.vrs", then every id
// fetched from a data folder that holds none of the files. A list is read
// only with exactly its 31 members; every fetch of a missing file answers
// nothing, and use counts never move for nothing.
#include <cstdint>

#include "core/VylFileUtils.h"
#include "graphics3d/resources/VylResourceEntry.h"
#include "graphics3d/resources/VylResourceKind.h"
#include "graphics3d/resources/VylResourceManager.h"
#include "platform/host/Paths.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzFolder& folder = FuzzFolder::instance();
    static const bool madeFolder = host::makeParentFolders(host::resolvePath("PROGDIR:data/res.vrs"));
    if (!folder.ok() || !madeFolder || !folder.write("data/res.vrs", data, size)) {
        return 0;
    }
    VylFileUtils::setDataDirectory("PROGDIR:");
    VylResourceManager manager;
    const int32_t result = manager.loadList();
    FUZZ_REQUIRE(result == VylResourceManager::ListLoaded || result == VylResourceManager::ListNotParsed ||
                 result == VylResourceManager::ListWrongSize);
    FUZZ_REQUIRE((result == VylResourceManager::ListLoaded) == manager.hasList());
    if (!manager.hasList()) {
        return 0;
    }
    for (uint32_t id = 0; id < VylResourceManager::kResourceCount; ++id) {
        const VylResourceEntry* entry = manager.entry(id);
        FUZZ_REQUIRE(entry != nullptr);
        FUZZ_REQUIRE(entry->kind() >= VylResourceKind::Unknown && entry->kind() < VylResourceKind::Count);
        FUZZ_REQUIRE(manager.get(id) == nullptr);
        FUZZ_REQUIRE(manager.acquire(id) == 0);
        FUZZ_REQUIRE(manager.releaseResource(id) == 0);
    }
    FUZZ_REQUIRE(manager.entry(VylResourceManager::kResourceCount) == nullptr);
    return 0;
}
