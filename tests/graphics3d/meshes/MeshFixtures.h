#pragma once

#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/VylFileUtils.h"
#include "core/VylObject.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/textures/VylTexture.h"
#include "support/JsonText.h"
#include "support/TempFolder.h"

namespace meshfixtures {

// A mesh read from JSON text, the caller's reference; textures come from
// `texturesDir` (none by default). The reader's answer goes to `result`.
inline VylMesh* meshFromText(const char* text, int32_t* result = nullptr, const char* texturesDir = "")
{
    cJSON* document = cJSON_Parse(text);
    VylMesh* mesh = new VylMesh();
    int32_t answer = mesh->fromJSON(document, texturesDir);
    cJSON_Delete(document);
    if (result) {
        *result = answer;
    }
    return mesh;
}

// The mesh as its writer prints it, without white space.
inline std::string written(const VylMesh* mesh)
{
    cJSON* document = mesh->toJSON();
    std::string text = jsontext::print(document);
    cJSON_Delete(document);
    return text;
}

// One unit quad in the z = 0 plane facing +z, two triangles, with
// coordinates (0, 0) to (1, 1).
constexpr const char* kQuad = R"({
  "vertices_xyz": [-1,-1,0, 1,-1,0, 1,1,0, -1,1,0],
  "triangles": [0,1,2, 0,2,3]})";

// The data folder of a test: mesh and texture files under a temporary
// "data/" folder that the engine takes as its data directory. Textures are
// shared but not uploaded while they load (as the show preloads them), so
// meshes load without a GL context; drawing uploads them.
class DataFolder {
public:
    DataFolder() : old_(VylFileUtils::dataDirectory()), oldShareMode_(VylTexture::defaultShareMode())
    {
        VylTexture::setDefaultShareMode(VylTexture::ShareShareable);
        std::error_code error;
        std::filesystem::create_directories(folder_.path() + "data/meshes", error);
        std::filesystem::create_directories(folder_.path() + "data/textures", error);
        VylFileUtils::setDataDirectory(folder_.path().c_str());
    }
    ~DataFolder()
    {
        VylFileUtils::setDataDirectory(old_.c_str());
        VylTexture::setDefaultShareMode(oldShareMode_);
    }

    bool ok() const { return folder_.ok(); }
    std::string path(const std::string& name) const { return folder_.file(name); }
    bool write(const std::string& name, const std::string& bytes) const { return folder_.write(name, bytes); }
    std::string read(const std::string& name) const { return folder_.read(name); }
    // The folder the meshes' textures are read from.
    std::string texturesDir() const { return folder_.path() + "data/textures/"; }

private:
    TempFolder folder_;
    std::string old_;
    uint8_t oldShareMode_;
};

}  // namespace meshfixtures
