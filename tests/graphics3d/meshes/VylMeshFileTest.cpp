/*
 * Tests reading and writing mesh JSON files. A full mesh survives load, write and reload
 * unchanged, the reader tolerates odd key case, short arrays and unknown values, and grey and
 * alpha colour layers are widened to RGB or RGBA. Files whose parts do not fit the vertex count,
 * or that fail to parse, are refused. Meshes come from text through meshFromText or from files in
 * a DataFolder, which makes the temporary folder the data directory and shares textures without
 * uploading them, so no GL context is needed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/VylUtils.h"
#include "graphics3d/images/VylTgaFile.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/meshes/VylMeshShape.h"
#include "graphics3d/meshes/VylMeshTextureLayer.h"
#include "graphics3d/meshes/VylMeshVertexColorsLayer.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylColor4F.h"
#include "math/VylPoint2F.h"
#include "math/VylPoint3F.h"
#include "tests/graphics3d/meshes/MeshFixtures.h"

using meshfixtures::DataFolder;
using meshfixtures::meshFromText;
using meshfixtures::written;

namespace {

// Every part and every layer kind the file holds.
constexpr const char* kFullMesh = R"({
  "name": "crate",
  "material": {"diffuse_color_rgba": [0.5, 0.25, 1, 0.75]},
  "vertices_xyz": [-1,-1,0, 1,-1,0, 1,1,0, -1,1,0],
  "triangles": [0,1,2, 0,2,3],
  "vertex_normals_xyz": [0,0,1, 0,0,1, 0,0,1, 0,0,1],
  "face_normals_xyz": [0,0,1, 0,0,1],
  "vertex_colors": [
    {"name": "paint", "values": [1,0,0, 0,1,0, 0,0,1, 0.1,0.2,0.3], "format": "float", "components": "rgb"},
    {"values": [255,255,255,128, 0,0,0,255, 51,51,51,51, 1,2,3,4], "format": "ubyte", "components": "rgba"}],
  "texture_layers": [
    {"name": "base", "tex_coords_uv": [0,0, 1,0, 1,1, 0,1], "tex_index": 0, "wrap": ["extend", "clip"]},
    {"tex_coords_uv": [0,0, 2,0, 2,2, 0,2], "tex_indices": [1, 1], "wrap": "mirrored_repeat"}],
  "textures": [{"name": "wall"}, {}],
  "shapes": [{"name": "bulge", "vertices_xyz": [-2,-2,0, 2,-2,0, 2,2,0, -2,2,0],
              "vertex_normals_xyz": [0,0,1, 0,0,1, 0,0,1, 0,0,1], "face_normals_xyz": [0,0,1, 0,0,1]}],
  "properties": {"collision_sphere_scale": 2, "kind": "box"}
})";

// Writes a 2 x 2 RGBA texture to data/textures/<name>.tga and reports whether the writer returned
// 0.
bool writeTexture(const DataFolder& data, const char* name)
{
    const uint8_t pixels[4 * 4] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    return VylTgaFile::writeImage(data.path(std::string("data/textures/") + name + ".tga").c_str(), 2, 2, 4, pixels,
                                  0) == 0;
}

TEST(VylMeshFile, WhatTheWriterWritesReadsBackAsTheSameMesh)
{
    DataFolder data;
    ASSERT_TRUE(data.ok());
    ASSERT_TRUE(writeTexture(data, "wall"));
    ASSERT_TRUE(data.write("data/meshes/crate.vms", kFullMesh));

    VylMesh* loaded = nullptr;
    ASSERT_EQ(VylMesh::createFromFileDefault(data.path("data/meshes/crate.vms").c_str(), &loaded), 0);
    VylRef<VylMesh> first(loaded);
    // Slot 0 names wall and resolves to the file wall.tga; the empty slot {} stays null, yet both
    // slots count.
    ASSERT_EQ(loaded->textureCount(), 2);
    ASSERT_NE(loaded->texture(0), nullptr);
    EXPECT_STREQ(loaded->texture(0)->name(), "wall.tga");
    EXPECT_EQ(loaded->texture(1), nullptr);

    // The texture is written as the file name the reader looks for, and the
    // empty slot so that it reads back empty.
    const std::string text = written(loaded);
    EXPECT_NE(text.find(R"("textures":[{"name":"wall"},{}])"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("vyl_info":{"data_type":"VYLMSH","version":"2.0"})"), std::string::npos);

    const std::string copyPath = data.path("data/meshes/copy.vms");
    // Saves a copy. The reloaded mesh must write the same text, and since textures are shareable
    // it gets the same wall texture object.
    ASSERT_EQ(loaded->saveFile(copyPath.c_str(), true), 0);
    VylMesh* reread = nullptr;
    ASSERT_EQ(VylMesh::createFromFileDefault(copyPath.c_str(), &reread), 0);
    VylRef<VylMesh> second(reread);
    EXPECT_EQ(written(reread), text);
    EXPECT_EQ(reread->texture(0), loaded->texture(0));
    EXPECT_EQ(reread->texture(1), nullptr);
    // A mesh loaded from a file is keyed by the hash of its full path.
    EXPECT_EQ(reread->hash(), VylUtils::hashString(copyPath));
}

TEST(VylMeshFile, SavingNamesAnUnnamedMeshAfterItsFile)
{
    DataFolder data;
    VylRef<VylMesh> mesh(meshFromText(meshfixtures::kQuad));
    // A null path returns -1 and a path into a missing folder -2; neither names the mesh nor sets
    // its hash.
    EXPECT_EQ(mesh->saveFile(nullptr, false), -1);
    EXPECT_EQ(mesh->saveFile(data.path("missing/quad.vms").c_str(), false), -2);
    EXPECT_EQ(mesh->name(), nullptr);
    EXPECT_EQ(mesh->hash(), 0u);
    ASSERT_EQ(mesh->saveFile(data.path("data/meshes/quad.vms").c_str(), false), 0);
    EXPECT_STREQ(mesh->name(), "quad.vms");
    EXPECT_EQ(mesh->hash(), VylUtils::hashString(data.path("data/meshes/quad.vms")));
}

TEST(VylMeshFile, ReaderTakesTheDocumentAsWritten)
{
    // Starts nonzero so the check sees the reader report 0 for this document despite its odd
    // parts.
    int32_t result = 1;
    VylRef<VylMesh> mesh(meshFromText(R"({
      "VERTICES_XYZ": [1,2,3, 4,5,6, 7],
      "vertex_colors": [{"values": [1,2,3]}, {"values": [255, 51, 0, 0, 0, 0], "format": "ubyte", "components": "rgb"}],
      "texture_layers": [
        {"tex_coords_uv": [0,0, 1,1, 5], "tex_indices": [1, 2, "x", 3], "tex_index": 4, "wrap": "clip"},
        {"tex_index": -3, "wrap": ["extend"]},
        {"tex_index": 2, "wrap": 5}]})",
                                      &result));
    EXPECT_EQ(result, 0);
    // The upper-case key is still read, and 7 numbers make 2 whole vertices; the lone 7 is
    // dropped.
    ASSERT_EQ(mesh->vertexCount(), 2u);
    EXPECT_FLOAT_EQ(mesh->vertices()[1].z(), 6.0f);

    ASSERT_EQ(mesh->vertexColorsLayerCount(), 2);
    // A layer with no format or components holds no colours. The ubyte layer scales by 255, so 51
    // becomes 0.2.
    EXPECT_EQ(mesh->vertexColorsLayer(0)->count(), 0u);
    ASSERT_EQ(mesh->vertexColorsLayer(1)->count(), 2u);
    EXPECT_FLOAT_EQ(mesh->vertexColorsLayer(1)->values()[0], 1.0f);
    EXPECT_FLOAT_EQ(mesh->vertexColorsLayer(1)->values()[1], 0.2f);

    const VylMeshTextureLayer* first = mesh->textureLayer(0);
    // Five coordinates make two UV pairs. The index list stops at "x" but keeps its length of 4,
    // with the slots after the stop set to 0.
    EXPECT_EQ(first->texCoordCount(), 2u);
    ASSERT_EQ(first->texIndexCount(), 4u);
    EXPECT_EQ(first->texIndexAt(0), 1);
    EXPECT_EQ(first->texIndexAt(1), 2);
    EXPECT_EQ(first->texIndexAt(2), 0) << "entries after the stop are defined";
    // tex_index 4 here and -3 below both give -1, while 2 is kept. wrap "clip" gives 3 on both
    // axes, ["extend"] sets axis 0 to 1 and leaves axis 1 at 0, and a number gives 0.
    EXPECT_EQ(first->texIndex(), -1);
    EXPECT_EQ(first->wrap(0), 3);
    EXPECT_EQ(first->wrap(1), 3);
    EXPECT_EQ(mesh->textureLayer(1)->texIndex(), -1);
    EXPECT_EQ(mesh->textureLayer(1)->wrap(0), 1);
    EXPECT_EQ(mesh->textureLayer(1)->wrap(1), 0);
    EXPECT_EQ(mesh->textureLayer(2)->texIndex(), 2);
    EXPECT_EQ(mesh->textureLayer(2)->wrap(0), 0);
}

// Layers GL cannot draw are held as RGB or RGBA.
TEST(VylMeshFile, GreyAndAlphaLayersAreExpanded)
{
    // Two vertices, each layer with one value or value pair per vertex.
    VylRef<VylMesh> mesh(meshFromText(R"({"vertices_xyz": [0,0,0, 1,0,0],
      "vertex_colors": [
        {"values": [0.25, 0.5], "format": "float", "components": "gray"},
        {"values": [0.25, 1, 0.5, 0.75], "format": "float", "components": "gray_alpha"},
        {"values": [0.25, 0.5], "format": "float", "components": "alpha"}]})"));
    struct Case {
        uint8_t components;
        std::vector<float> values;
    };
    const Case cases[] = {
        {3, {0.25f, 0.25f, 0.25f, 0.5f, 0.5f, 0.5f}},
        {4, {0.25f, 0.25f, 0.25f, 1.0f, 0.5f, 0.5f, 0.5f, 0.75f}},
        {4, {1.0f, 1.0f, 1.0f, 0.25f, 1.0f, 1.0f, 1.0f, 0.5f}},
    };
    ASSERT_EQ(mesh->vertexColorsLayerCount(), 3);
    for (uint32_t i = 0; i < 3; ++i) {
        const VylMeshVertexColorsLayer* layer = mesh->vertexColorsLayer(i);
        ASSERT_EQ(layer->components(), cases[i].components) << i;
        ASSERT_EQ(layer->count(), 2u);
        // Grey is copied into red, green and blue, and grey with alpha adds the alpha as a fourth
        // channel. Alpha alone gets white colour, so 0.25 becomes 1, 1, 1, 0.25.
        EXPECT_EQ(std::vector<float>(layer->values(), layer->values() + cases[i].values.size()), cases[i].values)
            << i;
    }
}

TEST(VylMeshFile, LoadNamesTheMeshAfterItsFileAndKeysItByPath)
{
    DataFolder data;
    ASSERT_TRUE(data.write("data/meshes/rock.vms", meshfixtures::kQuad));
    ASSERT_TRUE(data.write("data/meshes/broken.vms", "{\"vertices_xyz\": [1,"));
    const std::string rock = data.path("data/meshes/rock.vms");
    const std::string broken = data.path("data/meshes/broken.vms");

    VylRef<VylMesh> mesh(new VylMesh());
    // A null path returns -1 and a missing file -2.
    EXPECT_EQ(mesh->loadFile(nullptr), -1);
    EXPECT_EQ(mesh->loadFile(data.path("data/meshes/none.vms").c_str()), -2);
    ASSERT_EQ(mesh->loadFile(rock.c_str()), 0);
    EXPECT_STREQ(mesh->name(), "rock.vms");
    EXPECT_EQ(mesh->hash(), VylUtils::hashString(rock));

    VylRef<VylMesh> unparsed(new VylMesh());
    // A file that fails to parse returns -4 but still names and keys the mesh after its path.
    EXPECT_EQ(unparsed->loadFile(broken.c_str()), -4);
    EXPECT_STREQ(unparsed->name(), "broken.vms");
    EXPECT_EQ(unparsed->hash(), VylUtils::hashString(broken));
}

// Files that would make the drawing or the lighting read past an array are
// refused as a whole: the parse-failure code, and nothing of them is kept.
TEST(VylMeshFile, PartsThatDoNotFitTheVerticesAreRefused)
{
    // Each document breaks one fit rule. The cases are a triangle index negative or at the vertex
    // count, triangles without vertices, normals, colours or texture coordinates whose count
    // differs from the vertices or triangles, and a shape whose vertices or normals do not match
    // the mesh's three vertices.
    const char* const cases[] = {
        R"({"vertices_xyz": [0,0,0, 1,0,0, 0,1,0], "triangles": [0,1,3]})",
        R"({"vertices_xyz": [0,0,0, 1,0,0, 0,1,0], "triangles": [0,-1,2]})",
        R"({"triangles": [0,0,0]})",
        R"({"vertices_xyz": [0,0,0, 1,0,0, 0,1,0], "triangles": [0,1,2], "vertex_normals_xyz": [0,0,1]})",
        R"({"vertices_xyz": [0,0,0, 1,0,0, 0,1,0], "triangles": [0,1,2], "face_normals_xyz": [0,0,1, 0,0,1]})",
        R"({"vertices_xyz": [0,0,0, 1,0,0, 0,1,0],
            "vertex_colors": [{"values": [1,1,1, 1,1,1], "format": "float", "components": "rgb"}]})",
        R"({"vertices_xyz": [0,0,0, 1,0,0, 0,1,0], "texture_layers": [{"tex_coords_uv": [0,0, 1,1]}]})",
        R"({"vertices_xyz": [0,0,0, 1,0,0, 0,1,0], "shapes": [{"vertices_xyz": [0,0,0]}]})",
        R"({"vertices_xyz": [0,0,0, 1,0,0, 0,1,0], "shapes": [{"vertex_normals_xyz": [0,0,1, 0,0,1, 0,0,1]}]})",
    };
    DataFolder data;
    for (const char* text : cases) {
        int32_t result = 0;
        VylRef<VylMesh> mesh(meshFromText(text, &result));
        EXPECT_EQ(result, -4) << text;
        // The refused mesh writes the same text as a new empty one.
        EXPECT_EQ(written(mesh.get()), written(VylRef<VylMesh>(new VylMesh()).get())) << text;

        ASSERT_TRUE(data.write("data/meshes/bad.vms", text));
        const uint32_t before = VylMesh::container().count();
        VylMesh* loaded = nullptr;
        // Loading the same text from a file gives -3, no mesh and no container entry.
        EXPECT_EQ(VylMesh::createFromFileDefault(data.path("data/meshes/bad.vms").c_str(), &loaded), -3) << text;
        EXPECT_EQ(loaded, nullptr);
        EXPECT_EQ(VylMesh::container().count(), before);
    }
}

TEST(VylMeshFile, TruncatedAndMalformedFilesFailToParse)
{
    DataFolder data;
    const std::string full = kFullMesh;
    const std::string path = data.path("data/meshes/cut.vms");
    // The full mesh is cut at 0 bytes, 1 byte, a third, a half and two bytes short of the end;
    // each cut fails to parse and leaves no vertices.
    for (size_t length : {size_t(0), size_t(1), full.size() / 3, full.size() / 2, full.size() - 2}) {
        ASSERT_TRUE(data.write("data/meshes/cut.vms", full.substr(0, length)));
        VylRef<VylMesh> mesh(new VylMesh());
        EXPECT_EQ(mesh->loadFile(path.c_str()), -4) << length;
        EXPECT_EQ(mesh->vertexCount(), 0u);
    }
    int32_t result = 0;
    VylRef<VylMesh> mesh(meshFromText(R"({"vertices_xyz": [1,2,3]})"));
    // A null document returns -4 and keeps the vertex read earlier.
    EXPECT_EQ(mesh->fromJSON(nullptr, ""), -4);
    EXPECT_EQ(mesh->vertexCount(), 1u) << "a missing document leaves the mesh as it was";
    // A top-level array parses, reports 0 and adds nothing.
    VylRef<VylMesh> odd(meshFromText(R"([1, 2, 3])", &result));
    EXPECT_EQ(result, 0) << "a document of another shape holds no mesh parts";
    EXPECT_EQ(odd->vertexCount(), 0u);
}

}  // namespace
