/*
 * Tests the shared container of meshes loaded from files, keyed by a hash of the file path. Loads
 * of one path in the default share mode return the same mesh with one more reference each, and the
 * mesh leaves the container when its last reference goes. The share mode given on creation decides
 * which meshes find and findShape return. SetUp writes rock.vms, one vertex and a shape named
 * dent, into a DataFolder that stands as the data directory.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/VylUtils.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/meshes/VylMeshShape.h"
#include "tests/graphics3d/meshes/MeshFixtures.h"

using meshfixtures::DataFolder;

namespace {

class VylMeshContainer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(data_.write("data/meshes/rock.vms", R"({"vertices_xyz": [0,0,0],
            "shapes": [{"name": "dent", "vertices_xyz": [1,1,1]}]})"));
        path_ = data_.path("data/meshes/rock.vms");
    }

    DataFolder data_;
    std::string path_;
};

TEST_F(VylMeshContainer, LoadsOfOnePathShareOneMeshUntilTheLastRelease)
{
    // Counts are compared against this starting value.
    const uint32_t before = VylMesh::container().count();
    VylMesh* first = nullptr;
    VylMesh* second = nullptr;
    ASSERT_EQ(VylMesh::createFromFileDefault(path_.c_str(), &first), 0);
    // The second load returns 1 and the same mesh, with its reference count raised to 2.
    ASSERT_EQ(VylMesh::createFromFileDefault(path_.c_str(), &second), 1);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->refCount(), 2);
    EXPECT_EQ(VylMesh::container().count(), before + 1);
    const uint32_t hash = VylUtils::hashString(path_);
    EXPECT_EQ(VylMesh::find(hash, 1), first);
    EXPECT_EQ(VylMesh::findShape(VylUtils::hashString("dent"), 1), first->shape(0));
    EXPECT_EQ(VylMesh::findShape(0, 1), nullptr);

    VylObject::releaseObject(second);
    EXPECT_EQ(VylMesh::find(hash, 1), first);
    VylObject::releaseObject(first);
    EXPECT_EQ(VylMesh::find(hash, 1), nullptr);
    EXPECT_EQ(VylMesh::container().count(), before);
}

TEST_F(VylMeshContainer, ShareModesChooseWhichMeshesAreReused)
{
    VylMesh* shareable = nullptr;
    VylMesh* second = nullptr;
    VylMesh* privateMesh = nullptr;
    ASSERT_EQ(VylMesh::createFromFile(path_.c_str(), &shareable, 1, 1), 0);
    ASSERT_EQ(VylMesh::createFromFile(path_.c_str(), &second, 0, 1), 0);
    EXPECT_NE(second, shareable);
    ASSERT_EQ(VylMesh::createFromFile(path_.c_str(), &privateMesh, 2, 0), 0);
    VylRef<VylMesh> a(shareable), b(second), c(privateMesh);

    const uint32_t hash = VylUtils::hashString(path_);
    // The second argument of find acts as a set of share modes: 1 returns the mode-1 mesh, 2 the
    // mode-2 one, 3 the first created of either, and 0 none. The mode-0 mesh is returned by none
    // of these lookups.
    EXPECT_EQ(VylMesh::find(hash, 1), shareable) << "the first in creation order";
    EXPECT_EQ(VylMesh::find(hash, 2), privateMesh);
    EXPECT_EQ(VylMesh::find(hash, 3), shareable);
    EXPECT_EQ(VylMesh::find(hash, 0), nullptr);
    EXPECT_EQ(VylMesh::findShape(VylUtils::hashString("dent"), 2), privateMesh->shape(0));

    VylRef<VylMesh> unloaded(new VylMesh());
    // An unloaded mesh has hash 0, and looking up 0 still finds nothing.
    EXPECT_EQ(VylMesh::find(0, 3), nullptr);
}

TEST_F(VylMeshContainer, BadRequestsLeaveEverythingAsItWas)
{
    VylRef<VylMesh> held(new VylMesh());
    VylMesh* out = held.get();
    // This request returns -2 and leaves out pointing at the held mesh; a null out or a null path
    // also gives -2.
    EXPECT_EQ(VylMesh::getOrCreate(1, &out, 1, 1), -2);
    EXPECT_EQ(out, held.get());
    EXPECT_EQ(VylMesh::getOrCreate(1, nullptr, 1, 1), -2);
    EXPECT_EQ(VylMesh::createFromFile(nullptr, &out, 1, 1), -2);

    const uint32_t before = VylMesh::container().count();
    VylMesh* missing = nullptr;
    // A missing file returns -3, sets the output to null and adds nothing to the container.
    EXPECT_EQ(VylMesh::createFromFileDefault(data_.path("data/meshes/none.vms").c_str(), &missing), -3);
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(VylMesh::container().count(), before);
}

}  // namespace
