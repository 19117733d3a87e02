/*
 * Holds the resource table read from the JSON list and hands out objects by id. get first asks the
 * entry's weak reference for a live object and retains it. Otherwise it loads through the
 * loadResource hook, which builds the path, calls the kind's loader and points the weak reference
 * at the result, and then calls resourceDidLoad. acquire and releaseResource add and drop pinning
 * uses on the entry, and getPrepared adds the once-only upload. The table owns its entries:
 * unloadList deletes each one, which releases its remaining uses.
 */
#include "graphics3d/resources/VylResourceManager.h"

#include <cjson/cJSON.h>
#include <cstring>
#include <new>

#include "core/VylDataFile.h"
#include "core/VylFileUtils.h"
#include "core/VylObject.h"
#include "core/VylPropertyDictionary.h"
#include "graphics3d/resources/VylResourceEntry.h"
#include "graphics3d/resources/VylResourceKind.h"
#include "graphics3d/resources/VylResourceLoaders.h"

namespace {

// Not owned: setShared only stores the pointer, and the destructor never touches it.
VylResourceManager* sharedResourceManager = nullptr;

// A new entry from one member of the list, or null without memory.
VylResourceEntry* entryFromJSON(const cJSON* member)
{
    // Missing or non-string members give null, which the entry keeps as absent; a missing or
    // unknown "type" gives Unknown (-1) through kindFromName.
    const char* folder = cJSON_GetStringValue(cJSON_GetObjectItem(member, "folder"));
    const char* fileName = cJSON_GetStringValue(cJSON_GetObjectItem(member, "file_name"));
    const int32_t kind = VylResourceManager::kindFromName(cJSON_GetStringValue(cJSON_GetObjectItem(member, "type")));
    const cJSON* options = cJSON_GetObjectItem(member, "options");
    // Only an object-valued "options" member is converted; from here the dictionary belongs to the
    // entry.
    VylPropertyDictionary* dictionary = cJSON_IsObject(options) ? VylPropertyDictionary::newFromJSON(options) : nullptr;
    VylResourceEntry* entry = new (std::nothrow) VylResourceEntry(fileName, folder, kind, dictionary);
    // The entry was never built to take the dictionary over, so it is deleted here.
    if (!entry) {
        delete dictionary;
    }
    return entry;
}

}  // namespace

VylResourceManager::~VylResourceManager()
{
    unloadList();
}

VylResourceManager* VylResourceManager::shared()
{
    return sharedResourceManager;
}

void VylResourceManager::setShared(VylResourceManager* manager)
{
    sharedResourceManager = manager;
}

int32_t VylResourceManager::loadList()
{
    const std::string path = VylFileUtils::makePath("vrs", VylFileUtils::dataDirectory(), "data/", "res");
    cJSON* document = nullptr;
    const int32_t read = VylDataFile::readDocument(path.c_str(), &document);
    if (read < 0) {
        // Returning before unloadList keeps the old table when the file cannot be read;
        // readDocument's -1 becomes ListNotRead and its other negative codes pass through.
        return read == -1 ? ListNotRead : read;
    }
    unloadList();
    const cJSON* resources = cJSON_GetObjectItem(document, "resources");
    // Exactly kResourceCount (31) members are required; any other size leaves no table at all,
    // since unloadList already ran.
    if (!cJSON_IsArray(resources) || cJSON_GetArraySize(resources) != static_cast<int>(kResourceCount)) {
        cJSON_Delete(document);
        return ListWrongSize;
    }
    // Filled with null first, so a member whose entry could not be allocated stays a null slot
    // that get and acquire treat as no entry.
    table_.assign(kResourceCount, nullptr);
    uint32_t id = 0;
    const cJSON* member = nullptr;
    cJSON_ArrayForEach(member, resources)
    {
        // id stays below 31 here because the array size was checked above.
        table_[id++] = entryFromJSON(member);
    }
    cJSON_Delete(document);
    return ListLoaded;
}

void VylResourceManager::unloadList()
{
    for (VylResourceEntry* entry : table_) {
        delete entry;
    }
    table_.clear();
}

VylResourceEntry* VylResourceManager::entry(uint32_t id) const
{
    // Any id past the table gives null, which is every id while no list is loaded.
    return id < table_.size() ? table_[id] : nullptr;
}

VylObject* VylResourceManager::get(uint32_t id)
{
    VylResourceEntry* slot = entry(id);
    if (!slot) {
        return nullptr;
    }
    // The weak reference yields the object only while some holder still keeps it alive; the retain
    // gives the caller a reference of its own.
    if (VylObject* live = slot->object()) {
        return live->retain();
    }
    // No context is passed, so a scene loaded through get has no delegate.
    VylObject* object = loadResource(id, slot, nullptr);
    if (object) {
        resourceDidLoad(id, slot);
    }
    return object;
}

VylObject* VylResourceManager::getPrepared(uint32_t id)
{
    VylObject* object = get(id);
    if (object) {
        // prepareResource finds the object again through the entry's weak reference, which the
        // reference just returned keeps alive.
        prepareResource(id, entry(id));
    }
    return object;
}

int32_t VylResourceManager::acquire(uint32_t id)
{
    VylResourceEntry* slot = entry(id);
    if (!slot) {
        return kNoEntry;
    }
    // A failed load gives null, which hold ignores, so the answer is the unchanged use count
    // rather than an error.
    return slot->hold(get(id));
}

void VylResourceManager::preload(const std::vector<uint32_t>& ids)
{
    for (uint32_t id : ids) {
        acquire(id);
    }
}

void VylResourceManager::preloadArray(const uint32_t* array)
{
    // array[0] is the count and the ids follow: {2, 5, 9} acquires ids 5 and 9. A null array does
    // nothing.
    for (uint32_t i = 0; array && i < array[0]; ++i) {
        acquire(array[i + 1]);
    }
}

int32_t VylResourceManager::releaseResource(uint32_t id)
{
    VylResourceEntry* slot = entry(id);
    return slot ? slot->releaseUse() : kNoEntry;
}

void VylResourceManager::releaseList(const std::vector<uint32_t>& ids)
{
    for (uint32_t id : ids) {
        releaseResource(id);
    }
}

void VylResourceManager::releaseArray(const uint32_t* array)
{
    // Same layout as preloadArray: the count first, then that many ids.
    for (uint32_t i = 0; array && i < array[0]; ++i) {
        releaseResource(array[i + 1]);
    }
}

int32_t VylResourceManager::kindFromName(const char* name)
{
    for (int32_t kind = 0; name && kind < VylResourceKind::Count; ++kind) {
        // kind() is never null for 0 to 12, so each name can be read; the first exact match wins.
        if (std::strcmp(VylResourceLoaders::kind(kind)->name, name) == 0) {
            return kind;
        }
    }
    return VylResourceKind::Unknown;
}

std::string VylResourceManager::resourcePath(const VylResourceEntry& entry)
{
    const VylResourceLoaders::Kind* kind = VylResourceLoaders::kind(entry.kind());
    if (!kind || !entry.fileName()) {
        return std::string();
    }
    // The entry's own folder replaces the kind's default: a texture entry without a folder is
    // looked up under "textures/".
    const char* folder = entry.folder() ? entry.folder() : kind->folder;
    return VylFileUtils::makePath(kind->extension, VylFileUtils::dataDirectory(), "data/", folder, entry.fileName());
}

VylObject* VylResourceManager::loadResource(uint32_t, VylResourceEntry* entry, VylScene3DDelegate* context)
{
    if (!entry) {
        return nullptr;
    }
    const std::string path = resourcePath(*entry);
    if (path.empty()) {
        return nullptr;
    }
    // kind() cannot be null here, because resourcePath answered empty for an unknown kind.
    VylObject* object = VylResourceLoaders::kind(entry->kind())->load(path.c_str(), *entry, context);
    // A null result also clears the weak reference, so the next get tries the load again.
    entry->setObject(object);
    return object;
}

// Empty in the base; subclasses override it to act after a successful load.
void VylResourceManager::resourceDidLoad(uint32_t, VylResourceEntry*)
{
}
