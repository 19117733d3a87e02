#pragma once

#include <cstdint>
#include <string>
#include <vector>

class VylFont;
class VylMesh;
class VylMeshAnimFramer;
class VylObject;
class VylObject3D;
class VylParticlesPool;
class VylResourceEntry;
class VylScene3D;
class VylScene3DDelegate;
class VylTexture;
class VylTextureAnimFramer;

// The process-wide table of the resources the show loads by number, read
// from the resources list "data/res.vrs". A resource is loaded on its first
// request and handed out retained; the manager itself keeps only a weak
// reference, so an object nobody uses is destroyed and loaded again at its
// next request. Use counts (preload, acquire) pin objects between parts.
// Subclasses take over the loading and preparation of chosen ids through
// the virtual hooks and call the base for the others.
class VylResourceManager {
public:
    static constexpr uint32_t kResourceCount = 31;
    // Results of loadList. A list that cannot be used is a failure, so the
    // application can stop with a clear message instead of running on
    // resources that are all missing.
    enum : int32_t { ListLoaded = 0, ListNotRead = -2, ListNoText = -3, ListNotParsed = -4, ListWrongSize = -5 };
    // Answer of acquire and releaseResource for an id without an entry.
    static constexpr int32_t kNoEntry = -1;
    // Results of prepareResource.
    enum : int8_t { Prepared = 0, AlreadyPrepared = 1, NothingToPrepare = -100 };

    VylResourceManager() = default;
    VylResourceManager(const VylResourceManager&) = delete;
    VylResourceManager& operator=(const VylResourceManager&) = delete;
    virtual ~VylResourceManager();

    // The shared instance, set and cleared by the application that owns it.
    static VylResourceManager* shared();
    static void setShared(VylResourceManager* manager);

    // Reads the resources list (see the results); an unusable list leaves
    // no table, except that a text that does not parse keeps the old one.
    int32_t loadList();
    void unloadList();
    bool hasList() const { return !table_.empty(); }
    // The entry of the id, or null.
    VylResourceEntry* entry(uint32_t id) const;

    // The resource with one reference for the caller, loaded on first use;
    // null for a bad id, no entry or a failed load.
    VylObject* get(uint32_t id);
    // get, then the once-only preparation.
    VylObject* getPrepared(uint32_t id);
    // get, and the entry holds the object as one more use: the use count,
    // kNoEntry without an entry.
    int32_t acquire(uint32_t id);
    // acquire for every listed id; the array form starts with the count.
    void preload(const std::vector<uint32_t>& ids);
    void preloadArray(const uint32_t* array);
    // One use less: the use count, kNoEntry without an entry.
    int32_t releaseResource(uint32_t id);
    void releaseList(const std::vector<uint32_t>& ids);
    void releaseArray(const uint32_t* array);

    // 0 to 12 by the kind names (compared exactly), -1 otherwise.
    static int32_t kindFromName(const char* name);
    // The file of an entry: data root, "data/", the folder (the kind's
    // default when the entry has none), the file name and the kind's
    // extension. Empty for an entry without file name or of no known kind.
    static std::string resourcePath(const VylResourceEntry& entry);

    // Hooks. loadResource makes the object of the entry with its creator's
    // reference (the context is the delegate a scene is read with);
    // resourceDidLoad follows every successful load; prepareResource
    // uploads the object's textures once (see the results).
    virtual VylObject* loadResource(uint32_t id, VylResourceEntry* entry, VylScene3DDelegate* context);
    virtual void resourceDidLoad(uint32_t id, VylResourceEntry* entry);
    virtual int8_t prepareResource(uint32_t id, VylResourceEntry* entry);

    // Preparation helpers: -1 for null, else 0 (prepareMesh answers the
    // first failed upload's result).
    static int32_t prepareTexture(VylTexture* texture);
    static int32_t prepareMesh(VylMesh* mesh);
    static int32_t prepareObject3D(VylObject3D* object);
    static int32_t prepareScene(VylScene3D* scene);
    static int32_t prepareParticles(VylParticlesPool* pool);
    static int32_t prepareFont(VylFont* font);
    static int32_t prepareMeshAnimFrames(VylMeshAnimFramer* frames);
    static int32_t prepareTextureAnimFrames(VylTextureAnimFramer* frames);

private:
    std::vector<VylResourceEntry*> table_;
};
