// The vertex-array reader: any file either fails with a read or parse code
// or gives layers the GL can draw, indices below the vertex count, and a
// document that reads back to itself.
#include <cjson/cJSON.h>

#include <new>
#include <string>

#include "graphics3d/vertexarrays/VylVertexArrayData.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// Formats the data as cJSON; loaded data must always convert, so a null document fails the run.
std::string printed(const VylVertexArrayData& data)
{
    cJSON* json = data.toJSON(true);
    FUZZ_REQUIRE(json);
    return printedAndDeleted(json);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzFolder& folder = FuzzFolder::instance();
    if (!folder.ok() || !folder.write("input.vad", data, size)) {
        return 0;
    }
    VylRef<VylVertexArrayData> first(new (std::nothrow) VylVertexArrayData());
    if (!first) {
        return 0;
    }
    const int32_t result = first->loadFromFile("PROGDIR:input.vad");
    FUZZ_REQUIRE(result == 0 || result == VylVertexArrayData::NotParsed);
    if (result != 0) {
        // A failed load must leave no vertices and no index buffer behind.
        FUZZ_REQUIRE(first->vertexCount() == 0 && first->indices() == nullptr);
        return 0;
    }
    const uint32_t vertices = first->vertexCount();
    // Every layer that is present must hold data with the shared vertex count, and its slot,
    // coordinate count and type must be drawable.
    for (uint32_t slot = 0; slot < VylVertexArrayData::SlotCount; ++slot) {
        const VylVertexArrayLayer* layer = first->layer(slot);
        if (layer) {
            FUZZ_REQUIRE(layer->data && layer->vertexCount == vertices);
            FUZZ_REQUIRE(VylVertexArrayData::isDrawable(slot, layer->coordinates, layer->type));
        }
    }
    const uint32_t* indices = static_cast<const uint32_t*>(first->indices());
    // The null test sits in the loop condition, so a file without indices runs no steps.
    for (uint32_t i = 0; indices && i < first->indexCount(); ++i) {
        FUZZ_REQUIRE(indices[i] < vertices);
    }

    // The printed text is parsed and loaded into a fresh object, whose own print must be exactly
    // the same text.
    const std::string text = printed(*first.get());
    cJSON* document = cJSON_Parse(text.c_str());
    FUZZ_REQUIRE(document);
    VylRef<VylVertexArrayData> second(new (std::nothrow) VylVertexArrayData());
    if (second) {
        FUZZ_REQUIRE(second->fromJSON(document) == 0);
        FUZZ_REQUIRE(printed(*second.get()) == text);
    }
    // Freed only after second has read from it.
    cJSON_Delete(document);
    return 0;
}
