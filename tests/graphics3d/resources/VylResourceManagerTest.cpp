/*
 * Exercises VylResourceManager, which reads the list data/res.vrs into a fixed number of entries.
 * Each entry has a kind, a file path built from its folder and name, and an object loaded on the
 * first get. Objects are shared by id while anything references them and are loaded again once
 * every reference is gone, and preloads add counted uses that each pin the object. The fixture
 * writes a scene, a texture and the list, then loads the list, so each test starts from a loaded
 * list. Subclasses override loadResource and resourceDidLoad, and VylResourceEntry's use counting
 * is checked alone at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/VylPropertyDictionary.h"
#include "core/VylWeakRef.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/resources/VylResourceEntry.h"
#include "graphics3d/resources/VylResourceKind.h"
#include "graphics3d/resources/VylResourceLoaders.h"
#include "graphics3d/resources/VylResourceManager.h"
#include "graphics3d/scenes/VylScene3D.h"
#include "graphics3d/scenes/VylScene3DDelegate.h"
#include "graphics3d/textures/VylTexture.h"
#include "platform/VylSound.h"
#include "ResourceFixtures.h"

namespace {

// Ids into kList; every other member of the written list names a time line whose file does not
// exist.
constexpr uint32_t kMesh = 0;
constexpr uint32_t kMissingMesh = 1;
constexpr uint32_t kScene = 2;
constexpr uint32_t kTexture = 3;

// kMissingMesh names a mesh file that is never written; kTexture's options turn mipmaps off and
// keep the pixels, which is checked later through the texture's flags.
const std::map<uint32_t, std::string> kList = {
    {kMesh, R"({"type": "mesh", "file_name": "quad"})"},
    {kMissingMesh, R"({"type": "mesh", "file_name": "absent"})"},
    {kScene, R"({"type": "scene", "file_name": "stage", "folder": "scenes/"})"},
    {kTexture, R"({"type": "texture", "file_name": "brick", "options": {"mipmap": false, "keep_data": true}})"},
};

// In the stage scene, wall uses the mesh named quad, and prop carries tag 3 for the delegate in
// SubclassesLoadScenesWithTheirDelegate.
constexpr const char* kStage = R"({"cameras": [{"name": "camera_1"}],
  "objects": [{"name": "wall", "mesh_name": "quad"}, {"name": "prop", "tag": 3}]})";

// A weak watch on an object, to see when it is destroyed.
class Watch {
public:
    // The weak reference is taken here and dropped in the destructor, and alive turns false once
    // the target has been destroyed.
    explicit Watch(VylObject* object) : ref_(VylWeakRef::hold(object->weakRef())) {}
    ~Watch() { VylWeakRef::drop(ref_); }
    bool alive() const { return VylWeakRef::target(ref_) != nullptr; }

private:
    VylWeakRef* ref_;
};

class ResourceManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The files must exist before loadList, because each test relies on this list already
        // being loaded.
        ASSERT_TRUE(folder_.ok());
        ASSERT_TRUE(folder_.write("data/scenes/stage.vsc", kStage));
        ASSERT_TRUE(folder_.texture("brick", 200, 10, 10));
        ASSERT_TRUE(folder_.list(kList));
        ASSERT_EQ(manager_.loadList(), VylResourceManager::ListLoaded);
    }
    resourcefixtures::ResourceFolder folder_;
    VylResourceManager manager_;
};

}  // namespace

TEST_F(ResourceManager, ListsThatCannotBeUsedAreFailures)
{
    struct Case {
        const char* name;
        const char* text;
        int32_t result;
    };
    // Neither 30 nor 32 members is accepted, nor a resources value that is an object instead of an
    // array; text that is empty or not JSON fails earlier, as not parsed.
    const Case cases[] = {
        {"thirty members", nullptr, VylResourceManager::ListWrongSize},
        {"thirty-two members", nullptr, VylResourceManager::ListWrongSize},
        {"no array", R"({"resources": {"type": "mesh"}})", VylResourceManager::ListWrongSize},
        {"no text", "", VylResourceManager::ListNotParsed},
        {"no JSON", "resources", VylResourceManager::ListNotParsed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.text) {
            ASSERT_TRUE(folder_.write("data/res.vrs", c.text));
        } else {
            ASSERT_TRUE(folder_.list(kList, std::string(c.name) == "thirty members" ? 30 : 32));
        }
        // A fresh manager per case, so a list left by an earlier case cannot hide the failure.
        VylResourceManager manager;
        EXPECT_EQ(manager.loadList(), c.result);
        EXPECT_FALSE(manager.hasList());
        EXPECT_EQ(manager.get(kMesh), nullptr);
        // Without a list, acquire answers kNoEntry rather than 0.
        EXPECT_EQ(manager.acquire(kMesh), VylResourceManager::kNoEntry);
    }
    // A text that does not parse keeps the list read before; a wrong size drops it.
    ASSERT_TRUE(folder_.write("data/res.vrs", "{"));
    // On a manager that has a list, text that does not parse leaves that list in place, while a
    // list of the wrong size drops it.
    EXPECT_EQ(manager_.loadList(), VylResourceManager::ListNotParsed);
    EXPECT_TRUE(manager_.hasList());
    ASSERT_TRUE(folder_.list(kList, 30));
    EXPECT_EQ(manager_.loadList(), VylResourceManager::ListWrongSize);
    EXPECT_FALSE(manager_.hasList());

    std::filesystem::remove(folder_.path("data/res.vrs"));
    VylResourceManager missing;
    // With no file at all the result is ListNotRead.
    EXPECT_EQ(missing.loadList(), VylResourceManager::ListNotRead);
}

TEST_F(ResourceManager, EntriesKindsAndPaths)
{
    // Paths are data/ plus a folder and the file name; the folder defaults by kind, such as
    // meshes/ for a mesh.
    const std::string data = folder_.path("data/");
    struct Case {
        const char* member;
        int32_t kind;
        std::string path;
    };
    // An empty folder puts the file straight in data/ and a folder that is not a string is
    // ignored. Type names match exactly, so Mesh is Unknown with no path, and a texture without
    // file_name keeps its kind but has no path. A folder without a trailing slash still gets one.
    const Case cases[] = {
        {R"({"type": "mesh", "file_name": "rock"})", VylResourceKind::Mesh, data + "meshes/rock.vms"},
        {R"({"type": "mesh", "file_name": "rock", "folder": ""})", VylResourceKind::Mesh, data + "rock.vms"},
        {R"({"type": "mesh", "file_name": "rock", "folder": 4})", VylResourceKind::Mesh, data + "meshes/rock.vms"},
        {R"({"type": "Mesh", "file_name": "rock"})", VylResourceKind::Unknown, ""},
        {R"({"file_name": "rock"})", VylResourceKind::Unknown, ""},
        {R"({"type": "texture"})", VylResourceKind::Texture, ""},
        {R"({"type": "music_stream", "file_name": "song.ogg"})", VylResourceKind::MusicStream,
         data + "sounds/song.ogg"},
        {R"({"type": "font_info_set", "file_name": "ui", "folder": "sets"})", VylResourceKind::FontInfoSet,
         data + "sets/ui.vfs"},
        {R"({"type": "time_line", "file_name": "show"})", VylResourceKind::TimeLine, data + "others/show.vtl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        // Only member 5 changes per case, and the list is loaded again each time. Extensions come
        // from the kind (.vms, .vfs, .vtl), while the music stream's name already ends in .ogg and
        // its path keeps it as given.
        ASSERT_TRUE(folder_.list({{5, c.member}}));
        ASSERT_EQ(manager_.loadList(), VylResourceManager::ListLoaded);
        const VylResourceEntry* entry = manager_.entry(5);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->kind(), c.kind);
        EXPECT_EQ(VylResourceManager::resourcePath(*entry), c.path);
        // With no path, get gives nothing instead of loading.
        if (c.path.empty()) {
            EXPECT_EQ(manager_.get(5), nullptr);
        }
    }
    // Id 31 is past the list, so entry, get and releaseResource all refuse it.
    EXPECT_EQ(manager_.entry(31), nullptr);
    EXPECT_EQ(manager_.get(31), nullptr);
    EXPECT_EQ(manager_.releaseResource(31), VylResourceManager::kNoEntry);
    EXPECT_EQ(VylResourceManager::kindFromName("font_info"), VylResourceKind::FontInfo);
    EXPECT_EQ(VylResourceManager::kindFromName(nullptr), VylResourceKind::Unknown);
}

TEST_F(ResourceManager, TextureOptionsSetTheFlags)
{
    struct Case {
        const char* options;
        uint8_t flags;
    };
    // The expected flags are built from the defaults, so the cases hold whatever those are: each
    // option only sets or clears its own bit.
    const uint8_t defaults = VylTexture::defaultFlags();
    // Only JSON booleans count: 0 and "yes" leave the defaults, as do options given as an array.
    const Case cases[] = {
        {R"({"mipmap": false, "keep_data": true})",
         uint8_t((defaults & ~VylTexture::FlagMipmaps) | VylTexture::FlagKeepPixels)},
        {R"({"mipmap": true, "keep_data": false})", uint8_t((defaults | VylTexture::FlagMipmaps) & ~VylTexture::FlagKeepPixels)},
        {R"({"mipmap": 0, "keep_data": "yes"})", defaults},
        {"[]", defaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        cJSON* options = jsontext::parse(c.options);
        VylResourceEntry entry("brick", nullptr, VylResourceKind::Texture,
                               VylPropertyDictionary::newFromJSON(options));
        // The cJSON tree is deleted before textureFlags reads the entry's dictionary.
        cJSON_Delete(options);
        EXPECT_EQ(VylResourceLoaders::textureFlags(entry), c.flags);
    }
    // A texture loaded by get takes keep_data from kList's options.
    VylRef<VylObject> texture(manager_.get(kTexture));
    ASSERT_TRUE(texture);
    EXPECT_TRUE(static_cast<VylTexture*>(texture.get())->flags() & VylTexture::FlagKeepPixels);
}

TEST_F(ResourceManager, ResourcesAreSharedByIdAndReloadedOnceGone)
{
    // Each get returns a new reference, and the entry records the object without holding one of
    // its own, as the refCount of 2 after two gets shows.
    VylObject* first = manager_.get(kMesh);
    ASSERT_NE(first, nullptr);
    Watch watch(first);
    VylObject* again = manager_.get(kMesh);
    EXPECT_EQ(again, first);
    EXPECT_EQ(first->refCount(), 2);
    EXPECT_EQ(manager_.entry(kMesh)->object(), first);
    // Releasing both references destroys the mesh and clears the entry's object, so the next get
    // loads it again from the file.
    VylObject::releaseObject(again);
    VylObject::releaseObject(first);
    EXPECT_FALSE(watch.alive());
    EXPECT_EQ(manager_.entry(kMesh)->object(), nullptr);

    VylRef<VylObject> reloaded(manager_.get(kMesh));
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(static_cast<VylMesh*>(reloaded.get())->vertexCount(), 4u);
    EXPECT_EQ(manager_.entry(kMesh)->object(), reloaded.get());
}

TEST_F(ResourceManager, FilesThatDoNotLoadGiveNothing)
{
    // Each kind here has a file that does not exist, and ids 10 and up keep the default time line
    // named none.
    ASSERT_TRUE(folder_.list({{0, R"({"type": "mesh", "file_name": "absent"})"},
                              {1, R"({"type": "texture", "file_name": "absent"})"},
                              {2, R"({"type": "scene", "file_name": "absent"})"},
                              {3, R"({"type": "particles", "file_name": "absent"})"},
                              {4, R"({"type": "font", "file_name": "absent"})"},
                              {5, R"({"type": "font_info_set", "file_name": "absent"})"},
                              {6, R"({"type": "texture_anim_frames", "file_name": "absent"})"},
                              {7, R"({"type": "mesh_anim_frames", "file_name": "absent"})"},
                              {8, R"({"type": "font_info", "file_name": "absent"})"},
                              {9, R"({"type": "sound", "file_name": "absent.wav"})"}}));
    ASSERT_EQ(manager_.loadList(), VylResourceManager::ListLoaded);
    // The list's other members name a time line that does not exist.
    for (uint32_t id = 0; id < 11; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(manager_.get(id), nullptr);
        // With a list loaded, a resource that fails to load gives acquire 0, not kNoEntry, and
        // leaves nothing to prepare.
        EXPECT_EQ(manager_.acquire(id), 0);
        EXPECT_EQ(manager_.prepareResource(id, manager_.entry(id)), VylResourceManager::NothingToPrepare);
    }
}

TEST_F(ResourceManager, UseCountsOfPreloadsAndReleases)
{
    // The first element is the count, so 3 ids follow: kMesh gets two uses and kTexture one. Had
    // the leading 3 been read as an id, kTexture would have two.
    const uint32_t group[] = {3, kMesh, kTexture, kMesh};
    manager_.preloadArray(group);
    VylResourceEntry* mesh = manager_.entry(kMesh);
    EXPECT_EQ(mesh->useCount(), 2);
    EXPECT_EQ(manager_.entry(kTexture)->useCount(), 1);
    VylObject* held = mesh->object();
    ASSERT_NE(held, nullptr);
    // Each use holds one reference, hence 2 with no get made.
    EXPECT_EQ(held->refCount(), 2);
    Watch watch(held);

    // The first release keeps the object for the remaining use.
    EXPECT_EQ(manager_.releaseResource(kMesh), 1);
    EXPECT_TRUE(watch.alive());
    // Releasing the array again drops the mesh's last use and the texture's only one, so both
    // objects go.
    manager_.releaseArray(group);
    EXPECT_FALSE(watch.alive());
    EXPECT_EQ(mesh->useCount(), 0);
    EXPECT_EQ(manager_.entry(kTexture)->object(), nullptr);
    // With no uses left, releaseResource returns 0.
    EXPECT_EQ(manager_.releaseResource(kMesh), 0);

    // A mesh that fails to load gets no use, so releasing the list afterwards only drops kMesh's
    // use.
    manager_.preload({kMesh, kMissingMesh});
    EXPECT_EQ(mesh->useCount(), 1);
    EXPECT_EQ(manager_.entry(kMissingMesh)->useCount(), 0);
    manager_.releaseList({kMesh, kMissingMesh});
    EXPECT_EQ(mesh->useCount(), 0);
    EXPECT_EQ(mesh->object(), nullptr);
}

TEST_F(ResourceManager, DroppingTheListReleasesEveryRemainingUse)
{
    // Three uses now pin the mesh; unloadList drops them all at once, leaving kept as its one
    // reference.
    manager_.preload({kMesh, kMesh, kMesh});
    VylObject* held = manager_.entry(kMesh)->object();
    ASSERT_NE(held, nullptr);
    Watch watch(held);
    VylRef<VylObject> kept(manager_.get(kMesh));
    manager_.unloadList();
    EXPECT_TRUE(watch.alive());
    EXPECT_EQ(kept->refCount(), 1);
}

TEST_F(ResourceManager, SubclassesLoadScenesWithTheirDelegate)
{
    // Replaces the object tagged 3, and counts the loads.
    class PartManager : public VylResourceManager {
    public:
        // Only the scene load gets the delegate; every other id loads with none.
        VylObject* loadResource(uint32_t id, VylResourceEntry* entry, VylScene3DDelegate*) override
        {
            return VylResourceManager::loadResource(id, entry, id == kScene ? &delegate : nullptr);
        }
        // Counts loads, so a second get while the scene is still held must not load again.
        void resourceDidLoad(uint32_t, VylResourceEntry*) override { ++loads; }
        class : public VylScene3DDelegate {
        public:
            VylObject3D* objectForLoadedObject(VylObject3D* object) override
            {
                // Objects without tag 3 get null back; prop, tagged 3, is replaced by a new object
                // named fog.
                if (object->tag() != 3) {
                    return nullptr;
                }
                VylObject3D* fog = new VylObject3D();
                fog->setName("fog");
                return fog;
            }
        } delegate;
        int loads = 0;
    } manager;
    ASSERT_EQ(manager.loadList(), VylResourceManager::ListLoaded);
    VylRef<VylObject> scene(manager.get(kScene));
    ASSERT_TRUE(scene);
    VylRef<VylObject> again(manager.get(kScene));
    // Both gets share one load because scene still holds the first object.
    EXPECT_EQ(manager.loads, 1);
    auto* stage = static_cast<VylScene3D*>(scene.get());
    EXPECT_NE(stage->objectByName("fog"), nullptr);
    EXPECT_EQ(stage->objectByName("prop"), nullptr);
}

TEST_F(ResourceManager, ObjectsTakeOnlyMeshesFromResources)
{
    VylRef<VylObject3D> object(new VylObject3D());
    // With no shared manager set, the object has nowhere to look and returns -1.
    EXPECT_EQ(object->setMeshFromResource(kMesh), -1);
    VylResourceManager::setShared(&manager_);
    EXPECT_EQ(object->setMeshFromResource(kMesh), 0);
    ASSERT_NE(object->mesh(), nullptr);
    EXPECT_EQ(object->mesh(), manager_.entry(kMesh)->object());
    // The object holds the only reference; the entry records the mesh without one.
    EXPECT_EQ(object->mesh()->refCount(), 1);
    // Setting the mesh the object already has returns 1.
    EXPECT_EQ(object->setMeshFromResource(kMesh), 1);
    struct Case {
        const char* name;
        uint32_t id;
    };
    // Each refusal returns -1 and keeps the current mesh, and a refused scene is not left in its
    // entry either.
    const Case refused[] = {{"a scene", kScene}, {"a texture", kTexture}, {"a missing mesh", kMissingMesh},
                            {"no such id", 40}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(object->setMeshFromResource(c.id), -1);
    }
    EXPECT_NE(object->mesh(), nullptr);
    EXPECT_EQ(manager_.entry(kScene)->object(), nullptr);
    // Cleared so the shared pointer does not outlive manager_, which is destroyed with the
    // fixture.
    VylResourceManager::setShared(nullptr);
}

TEST_F(ResourceManager, SubclassesChooseHowMusicIsMade)
{
    // Turns "music" into "music_stream" before the base loads it.
    class StreamingManager : public VylResourceManager {
    public:
        VylObject* loadResource(uint32_t id, VylResourceEntry* entry, VylScene3DDelegate* context) override
        {
            // The kind is changed on the entry itself before the base class loads by kind.
            entry->setKind(VylResourceKind::MusicStream);
            return VylResourceManager::loadResource(id, entry, context);
        }
    };
    std::error_code error;
    // The sounds folder gets a file of plain text, so get must succeed with content that is not
    // audio.
    std::filesystem::create_directories(folder_.path("data/sounds"), error);
    ASSERT_TRUE(folder_.write("data/sounds/song.ogg", "not decoded while loading"));
    ASSERT_TRUE(folder_.list({{6, R"({"type": "music", "file_name": "song.ogg"})"}}));
    struct Case {
        const char* name;
        bool streamed;
    };
    // The same list is loaded by a plain manager and by the subclass; both report music, but only
    // the subclass gives a stream.
    for (const Case& c : {Case{"in memory", false}, Case{"streamed", true}}) {
        SCOPED_TRACE(c.name);
        VylResourceManager plain;
        StreamingManager streaming;
        VylResourceManager& manager = c.streamed ? streaming : plain;
        ASSERT_EQ(manager.loadList(), VylResourceManager::ListLoaded);
        VylRef<VylObject> music(manager.get(6));
        ASSERT_TRUE(music);
        auto* sound = static_cast<VylSound*>(music.get());
        EXPECT_TRUE(sound->isMusic());
        EXPECT_EQ(sound->isStreamed(), c.streamed);
    }
}

TEST(ResourceEntry, UsesPinOneObjectWithOneReferenceEach)
{
    VylResourceEntry entry("rock", nullptr, VylResourceKind::Mesh, nullptr);
    // An entry holding nothing has no uses to release, and holding null adds none.
    EXPECT_EQ(entry.releaseUse(), 0);
    EXPECT_EQ(entry.hold(nullptr), 0);
    VylObject* first = new VylObject();
    VylObject* second = new VylObject();
    Watch watchFirst(first);
    Watch watchSecond(second);
    // hold returns the use count: 1 for the first object.
    EXPECT_EQ(entry.hold(first), 1);
    // A second object for the same entry gives its reference back; the
    // use pins the first.
    EXPECT_EQ(entry.hold(second), 2);
    EXPECT_FALSE(watchSecond.alive());
    // Holding second counts a second use but gives back second's reference and pins first instead,
    // so second is destroyed and first's two references belong to the two uses.
    EXPECT_EQ(first->refCount(), 2);
    // Each releaseUse returns the uses left and drops one reference; the last one destroys first.
    EXPECT_EQ(entry.releaseUse(), 1);
    EXPECT_TRUE(watchFirst.alive());
    EXPECT_EQ(entry.releaseUse(), 0);
    EXPECT_FALSE(watchFirst.alive());
}
