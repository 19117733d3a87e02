/*
 * Checks VylMeshAnimFramer as it is read from and written to JSON frame files. The fixture writes
 * frame text into a MeshFolder whose mesh files it can reference and reads it through
 * createFromFile. It renders the slots as a string: "." for an empty slot, "-" for a frame whose
 * mesh did not load, otherwise the mesh's file name. The tests pin how frame_id places and sizes
 * frames, which ids are skipped, the codes that loading, creating and saving return, the JSON that
 * is written, and the reference counting of meshes that frames hold.
 */
#include <gtest/gtest.h>

#include <string>

#include "graphics3d/animation/VylMeshAnimFramer.h"
#include "graphics3d/meshes/VylMesh.h"
#include "support/JsonText.h"
#include "tests/graphics3d/animation/AnimationFixtures.h"

using animfixtures::meshName;

namespace {

class VylMeshAnimFramerFile : public ::testing::Test {
protected:
    // The list read from the text, the caller's reference.
    VylMeshAnimFramer* read(const char* text)
    {
        // Every read writes data/anims/list.vmf again, so tests that read several times reuse one
        // file.
        const std::string path = data_.frames("list.vmf", text);
        VylMeshAnimFramer* list = nullptr;
        EXPECT_EQ(VylMeshAnimFramer::createFromFile(path.c_str(), &list), 0) << text;
        // The pointer carries the caller's creation reference and is not yet wrapped, so callers
        // put it into a VylRef at once. It is null when creation failed.
        return list;
    }
    // Each slot as text: "." empty, "-" a frame without mesh, else the mesh's name.
    static std::string slots(const VylMeshAnimFramer* list)
    {
        std::string text;
        for (uint32_t i = 0; i < list->count(); ++i) {
            const VylMeshAnimFrame* frame = list->frame(i);
            text += i ? " " : "";
            text += !frame ? "." : (frame->mesh() ? meshName(frame->mesh()) : "-");
        }
        return text;
    }

    animfixtures::MeshFolder data_;
};

TEST_F(VylMeshAnimFramerFile, FramesGoToTheirIdsAndLaterElementsWin)
{
    // The largest id, 4, gives five slots. Both id-2 elements land in slot 2, and "c", read later,
    // replaces "b".
    VylRef<VylMeshAnimFramer> list(read(R"({"mesh_anim_frames": [
        {"frame_id": 0, "mesh_name": "a"},
        {"frame_id": 2, "mesh_name": "b"},
        {"frame_id": 2, "mesh_name": "c"},
        {"frame_id": 4, "mesh_name": 7},
        {"frame_id": 3},
        {"frame_id": 1, "mesh_name": "missing"}]})"));
    ASSERT_TRUE(list);
    // Ids without a usable name still count for the size; a missing mesh
    // file leaves a frame without mesh.
    EXPECT_EQ(slots(list.get()), "a.vms - c.vms . .");
    EXPECT_EQ(list->meshAt(1), nullptr);
    EXPECT_EQ(meshName(list->meshAt(2)), "c.vms");
    // Index 5 equals the count, so the query answers null.
    EXPECT_EQ(list->meshAt(5), nullptr);
}

TEST_F(VylMeshAnimFramerFile, BadIdsAreSkippedAndNeverSizeTheList)
{
    struct Case {
        const char* what;
        const char* elements;
        const char* slots;
    };
    // 1e9, -3 and 65536 lie outside 0 to 65535, "1" is text and the fifth element has no id, so
    // only id 1 sizes the first list, to two slots. A list whose every id is rejected still ends
    // with one empty slot. 1.9 truncates to id 1.
    const Case cases[] = {
        {"huge, negative, past the bound, text and missing ids",
         R"([{"frame_id": 1e9, "mesh_name": "a"}, {"frame_id": -3, "mesh_name": "a"},
             {"frame_id": 65536, "mesh_name": "a"}, {"frame_id": "1", "mesh_name": "a"},
             {"mesh_name": "a"}, {"frame_id": 1, "mesh_name": "b"}])",
         ". b.vms"},
        {"only negative ids give one empty slot", R"([{"frame_id": -1, "mesh_name": "a"}])", "."},
        {"a fraction is cut to its integer", R"([{"frame_id": 1.9, "mesh_name": "a"}])", ". a.vms"},
        {"elements that are no objects", R"([3, "x", null, {"frame_id": 0, "mesh_name": "a"}])", "a.vms"},
    };
    for (const Case& c : cases) {
        const std::string text = std::string(R"({"mesh_anim_frames": )") + c.elements + "}";
        VylRef<VylMeshAnimFramer> list(read(text.c_str()));
        ASSERT_TRUE(list) << c.what;
        EXPECT_EQ(slots(list.get()), c.slots) << c.what;
    }
    // The largest id taken makes the largest list.
    VylRef<VylMeshAnimFramer> bound(read(R"({"mesh_anim_frames": [{"frame_id": 65535, "mesh_name": "a"}]})"));
    ASSERT_TRUE(bound);
    // 65535 is the largest accepted id and gives 65536 slots; 65536 itself was rejected above.
    EXPECT_EQ(bound->count(), 65536u);
    EXPECT_EQ(meshName(bound->meshAt(65535)), "a.vms");
}

TEST_F(VylMeshAnimFramerFile, DocumentsWithoutFramesLoadEmpty)
{
    // A missing key, an empty array and an object in place of the array all load as zero slots
    // rather than failing.
    for (const char* text : {"{}", R"({"mesh_anim_frames": []})", R"({"mesh_anim_frames": {"frame_id": 0}})"}) {
        VylRef<VylMeshAnimFramer> list(read(text));
        ASSERT_TRUE(list) << text;
        EXPECT_EQ(list->count(), 0u) << text;
    }
    VylRef<VylMeshAnimFramer> list(new VylMeshAnimFramer(2));
    EXPECT_EQ(list->fromJSON(nullptr), -1);
}

TEST_F(VylMeshAnimFramerFile, LoaderAndFactoryAnswers)
{
    const std::string good = data_.frames("good.vmf", R"({"mesh_anim_frames": [{"frame_id": 0, "mesh_name": "a"}]})");
    const std::string empty = data_.frames("empty.vmf", "");
    const std::string broken = data_.frames("broken.vmf", R"({"mesh_anim_frames": [)");
    const std::string missing = data_.path("data/anims/none.vmf");

    VylRef<VylMeshAnimFramer> list(new VylMeshAnimFramer());
    // loadFile answers -1 for a null path and -2 when the path does not open as a file, whether it
    // is missing or a directory. Empty text and incomplete JSON both answer -4, and success
    // answers 0.
    EXPECT_EQ(list->loadFile(nullptr), -1);
    EXPECT_EQ(list->loadFile(missing.c_str()), -2);
    EXPECT_EQ(list->loadFile(data_.path("data/anims").c_str()), -2);
    EXPECT_EQ(list->loadFile(empty.c_str()), -4);
    EXPECT_EQ(list->loadFile(broken.c_str()), -4);
    EXPECT_EQ(list->loadFile(good.c_str()), 0);

    VylMeshAnimFramer* out = nullptr;
    EXPECT_EQ(VylMeshAnimFramer::createFromFile(nullptr, &out), -1);
    EXPECT_EQ(VylMeshAnimFramer::createFromFile(good.c_str(), nullptr), -1);
    EXPECT_EQ(VylMeshAnimFramer::createFromFile(broken.c_str(), &out), -4);
    EXPECT_EQ(out, nullptr);
    out = list.get();
    // An out pointer that already holds a list answers -2 and is left as it was, the same code
    // loadFile gives for a path it cannot read.
    EXPECT_EQ(VylMeshAnimFramer::createFromFile(good.c_str(), &out), -2);
    EXPECT_EQ(out, list.get());
}

TEST_F(VylMeshAnimFramerFile, WrittenListsReadBackToTheSameMeshes)
{
    VylRef<VylMeshAnimFramer> list(read(R"({"mesh_anim_frames": [
        {"frame_id": 0, "mesh_name": "a"}, {"frame_id": 2, "mesh_name": "missing"},
        {"frame_id": 3, "mesh_name": "c"}]})"));
    ASSERT_TRUE(list);
    list->resize(5);
    // Only slots that hold a frame are written. Slot 1 was never given, and slot 4 comes only from
    // resize, so neither appears. The meshless frame at 2 is written with mesh_name "-", and names
    // lose the .vms suffix.
    cJSON* document = list->toJSON(false);
    EXPECT_EQ(jsontext::print(document),
              R"({"vyl_info":{"data_type":"VYLMFR","version":"2.0"},"mesh_anim_frames":[)"
              R"({"frame_id":0,"mesh_name":"a"},{"frame_id":2,"mesh_name":"-"},{"frame_id":3,"mesh_name":"c"}]})");
    cJSON_Delete(document);

    const std::string path = data_.path("data/anims/written.vmf");
    ASSERT_EQ(list->saveFile(path.c_str(), true), 0);
    VylMeshAnimFramer* back = nullptr;
    ASSERT_EQ(VylMeshAnimFramer::createFromFile(path.c_str(), &back), 0);
    VylRef<VylMeshAnimFramer> hold(back);
    // Reading back gives four slots, not five: nothing in the file sizes the trailing empty slot
    // that resize added. "-" names no mesh file, so slot 2 becomes a frame without mesh.
    EXPECT_EQ(slots(back), "a.vms . - c.vms");

    VylRef<VylMeshAnimFramer> empty(new VylMeshAnimFramer());
    document = empty->toJSON(true);
    // An empty list writes only the vyl_info header, with no mesh_anim_frames key.
    EXPECT_EQ(jsontext::print(document), R"({"vyl_info":{"data_type":"VYLMFR","version":"2.0"}})");
    cJSON_Delete(document);
    EXPECT_EQ(empty->saveFile(nullptr, false), -1);
    EXPECT_EQ(empty->saveFile(data_.path("no/such/folder/x.vmf").c_str(), false), -2);
}

TEST_F(VylMeshAnimFramerFile, FramesHoldOneReferenceToTheirMesh)
{
    // The VylRef holds the mesh's first reference, so each count below is that one plus what the
    // frame holds.
    VylRef<VylMesh> mesh(new VylMesh());
    {
        VylRef<VylMeshAnimFramer> list(new VylMeshAnimFramer(2));
        ASSERT_EQ(list->createMeshFrameAt(0), 0);
        EXPECT_EQ(list->createMeshFrameAt(0), 1);
        EXPECT_EQ(list->createMeshFrameAt(2), -1);
        list->frame(0)->setMesh(mesh.get());
        // Setting the mesh the frame already holds takes no second reference, so the count stays
        // at 2.
        list->frame(0)->setMesh(mesh.get());
        EXPECT_EQ(mesh->refCount(), 2);
        EXPECT_EQ(list->frame(0)->loadMesh(nullptr, 1), -1);
        EXPECT_EQ(mesh->refCount(), 2);
        // A failed load of a missing file answers -2 and drops the frame's reference, back to 1;
        // the null path above answered -1 and kept it.
        EXPECT_EQ(list->frame(0)->loadMesh(data_.path("data/meshes/none.vms").c_str(), 1), -2);
        EXPECT_EQ(mesh->refCount(), 1);
        list->frame(0)->setMesh(mesh.get());
    }
    // Destroying the list releases the frame's reference.
    EXPECT_EQ(mesh->refCount(), 1);
}

}  // namespace
