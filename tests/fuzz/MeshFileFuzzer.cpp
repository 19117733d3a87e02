// The mesh file reader: any bytes loaded as a mesh file. A mesh that loads
// has only triangles within its vertices and parts of the counts they go
// with; one that does not is left empty. What the writer writes of a
// loaded mesh reads back with the same parts, and writing what that reads
// settles; a copy writes as its source.
#include <cjson/cJSON.h>
#include <new>
#include <string>

#include "core/VylFileUtils.h"
#include "graphics3d/lights/VylLightDirectional.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/meshes/VylMeshTextureLayer.h"
#include "graphics3d/meshes/VylMeshVertexColorsLayer.h"
#include "graphics3d/meshes/VylModifiableMesh.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylPoint3F.h"
#include "math/VylPoint3I.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

std::string written(const VylMesh& mesh)
{
    cJSON* document = mesh.toJSON();
    FUZZ_REQUIRE(document != nullptr);
    return printedAndDeleted(document);
}

void requireFits(VylMesh& mesh)
{
    const uint32_t vertices = mesh.vertexCount();
    for (uint32_t i = 0; i < mesh.triangleCount(); ++i) {
        for (int corner = 0; corner < 3; ++corner) {
            const int32_t index = mesh.triangles()[i].component(corner);
            FUZZ_REQUIRE(index >= 0 && uint32_t(index) < vertices);
        }
    }
    FUZZ_REQUIRE(mesh.vertexNormalCount() == 0 || mesh.vertexNormalCount() == vertices);
    FUZZ_REQUIRE(mesh.faceNormalCount() == 0 || mesh.faceNormalCount() == mesh.triangleCount());
    for (uint32_t i = 0; i < mesh.vertexColorsLayerCount(); ++i) {
        const VylMeshVertexColorsLayer* layer = mesh.vertexColorsLayer(i);
        FUZZ_REQUIRE(layer->count() == 0 || (layer->count() == vertices && layer->components() >= 3));
    }
    for (uint32_t i = 0; i < mesh.textureLayerCount(); ++i) {
        const uint32_t count = mesh.textureLayer(i)->texCoordCount();
        FUZZ_REQUIRE(count == 0 || count == vertices);
    }
}

// The mesh the text reads as, the caller's; null without memory.
VylMesh* reread(const std::string& text)
{
    cJSON* document = cJSON_Parse(text.c_str());
    FUZZ_REQUIRE(document != nullptr);
    VylMesh* mesh = new (std::nothrow) VylMesh();
    if (mesh) {
        FUZZ_REQUIRE(mesh->fromJSON(document, "PROGDIR:") == 0);
    }
    cJSON_Delete(document);
    return mesh;
}

void requireRoundTrip(const VylMesh& mesh)
{
    VylRef<VylMesh> once(reread(written(mesh)));
    if (!once) {
        return;
    }
    FUZZ_REQUIRE(once->vertexCount() == mesh.vertexCount() && once->triangleCount() == mesh.triangleCount());
    FUZZ_REQUIRE(once->vertexNormalCount() == mesh.vertexNormalCount());
    FUZZ_REQUIRE(once->faceNormalCount() == mesh.faceNormalCount());
    FUZZ_REQUIRE(once->vertexColorsLayerCount() == mesh.vertexColorsLayerCount());
    FUZZ_REQUIRE(once->textureLayerCount() == mesh.textureLayerCount());
    FUZZ_REQUIRE(once->textureCount() == mesh.textureCount() && once->shapeCount() == mesh.shapeCount());
    const std::string text = written(*once.get());
    VylRef<VylMesh> twice(reread(text));
    FUZZ_REQUIRE(!twice || written(*twice.get()) == text);
}

// Lighting and the derived parts only ever read within the arrays.
void exercise(VylMesh* mesh)
{
    mesh->computeFaceNormals();
    mesh->boundingSphere(true);
    mesh->collisionSphere(true);
    VylRef<VylLightDirectional> light(new (std::nothrow) VylLightDirectional());
    for (uint32_t i = 0; light && i < mesh->vertexColorsLayerCount(); ++i) {
        mesh->vertexColorsLayer(i)->applyLight(light.get(), mesh, nullptr);
    }
    VylRef<VylModifiableMesh> variant(new (std::nothrow) VylModifiableMesh(VylMesh::PartVertices));
    if (variant) {
        variant->setSource(mesh);
        variant->computeFaceNormals();
        variant->boundingSphere(true);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzFolder& folder = FuzzFolder::instance();
    if (!folder.ok() || !folder.write("input.vms", data, size)) {
        return 0;
    }
    // Textures named by the input are looked for in the empty private folder
    // and would not be uploaded there: no GL context is needed.
    VylFileUtils::setDataDirectory("PROGDIR:");
    VylTexture::setDefaultShareMode(VylTexture::ShareShareable);

    VylRef<VylMesh> mesh(new (std::nothrow) VylMesh());
    if (!mesh) {
        return 0;
    }
    const int32_t result = mesh->loadFile("PROGDIR:input.vms");
    FUZZ_REQUIRE(result == 0 || result == -4);
    if (result != 0) {
        FUZZ_REQUIRE(mesh->vertexCount() == 0 && mesh->triangleCount() == 0 && mesh->textureLayerCount() == 0);
        return 0;
    }
    requireFits(*mesh.get());
    requireRoundTrip(*mesh.get());
    VylRef<VylMesh> copy(mesh->copy(VylMesh::PartsAll));
    if (copy) {
        copy->setName(mesh->name());
        FUZZ_REQUIRE(written(*copy.get()) == written(*mesh.get()));
    }
    exercise(mesh.get());
    return 0;
}
