#pragma once

#include <cstdint>

#include "graphics3d/images/VylGraphicData.h"

struct cJSON;
class VylPoint2F;

// One vertex layer: `coordinates` values of GL data type `type` per vertex.
struct VylVertexArrayLayer {
    int32_t coordinates = 0;
    uint32_t type = 0;
    // The vertices the data was made for (the object's count may change later).
    uint32_t vertexCount = 0;
    // coordinates x vertexCount zeroed elements of the type, owned.
    void* data = nullptr;
};

// Geometry for GL client vertex arrays: up to four vertex layers (positions,
// normals, colours, texture coordinates of unit 0) and one index list drawn
// with one glDrawElements. Text drawing builds one per text, the UI theme
// reads its vector images from vertex-array files ("VYLVAD", "1.0"). Not
// shared through a container.
class VylVertexArrayData : public VylGraphicData {
public:
    enum : uint8_t { FlagDirty = 1 };
    enum : uint32_t { SlotVertices = 0, SlotNormals = 1, SlotColors = 2, SlotTexCoords = 3, SlotCount = 4 };
    // Masks of enableArrays and disableArrays.
    enum : uint32_t { MaskVertices = 1, MaskNormals = 2, MaskColors = 4, MaskTexCoords = 8, MaskAll = 15 };
    // Results of fromJSON and loadFromFile.
    enum : int32_t { Read = 0, BadArguments = -1, NotRead = -2, NoData = -3, NotParsed = -4 };

    // Empty and dirty.
    VylVertexArrayData() = default;
    ~VylVertexArrayData() override;

    int32_t graphicKind() const override;

    bool isDirty() const { return (flags_ & FlagDirty) != 0; }
    void setDirty() { flags_ = uint8_t(flags_ | FlagDirty); }
    void clearDirty() { flags_ = uint8_t(flags_ & ~FlagDirty); }
    // A value the builder of the content keeps with it, to tell later
    // whether the content still suits the draw; 0 at first.
    uint32_t buildKey() const { return buildKey_; }
    void setBuildKey(uint32_t key) { buildKey_ = key; }

    // Stores vertexCount as the vertex count and gives the slot a zeroed
    // block of coordinates x vertexCount elements of the type (an allocation
    // failure leaves the data null). `index` must be 0 to 3. Answers 0.
    int32_t setLayer(uint32_t index, int32_t coordinates, uint32_t type, uint32_t vertexCount);
    // Null above 3 or for an empty slot.
    VylVertexArrayLayer* layer(uint32_t index) const;
    void* layerData(uint32_t index) const;
    void removeLayer(uint32_t index);
    // Removes all four layers; the vertex count stays.
    void clearLayers();
    // A new zeroed list of `count` elements of the type: 0.
    int32_t setIndices(uint32_t primitive, uint32_t count, uint32_t type);
    // No list, and vertex count, primitive, index count and type 0.
    void clearIndices();

    uint32_t vertexCount() const { return vertexCount_; }
    uint32_t primitiveType() const { return primitive_; }
    uint32_t indexCount() const { return indexCount_; }
    uint32_t indexType() const { return indexType_; }
    void* indices() const { return indices_; }

    // Enables the client arrays of the mask's bits whose layer exists and
    // that the GL can take (a layer whose size or type its array does not
    // accept is left out), and sets their pointers. Bit 8 also enables
    // GL_TEXTURE_2D on unit 0.
    void enableArrays(uint32_t mask);
    void disableArrays(uint32_t mask);
    // Every slot: its array enabled with its pointer when present, disabled
    // when absent; texturing on unit 0 follows slot 3. Binding the texture is
    // the caller's.
    void bind();
    // One glDrawElements of the index list; nothing without one.
    void draw();

    // The smallest and largest x and y of a 2-coordinate GL_FLOAT position
    // layer; either output may be null, not both. -1 (given outputs zeroed)
    // without such a layer or vertices; else 0.
    int32_t bounds(VylPoint2F* min, VylPoint2F* max) const;

    VylVertexArrayData* retain()
    {
        VylObject::retain();
        return this;
    }

    // A new JSON object the caller deletes; with the "vyl_info" header when asked.
    virtual cJSON* toJSON(bool withHeader) const;
    // Fills the object from a document: keys present replace their part,
    // missing ones keep it. -1 for null; -4 when the document's layers do
    // not agree on the vertex count or an index is not below it (nothing
    // changes then); else 0. Layers the GL could not draw (an unknown type,
    // a size its array does not take) are skipped.
    virtual int32_t fromJSON(const cJSON* json);
    // -1 null path, -2 file not read, -3 no data, -4 not parsed or not
    // consistent; the old content stays on failure. On success the hash of
    // the path and the file-name part as the name.
    int32_t loadFromFile(const char* path);

    // Whether the GL takes `coordinates` values of `type` in the client
    // array of that slot.
    static bool isDrawable(uint32_t slot, int32_t coordinates, uint32_t type);

private:
    void freeIndices();
    // Exchanges layers, indices and counts with another object.
    void swapContent(VylVertexArrayData& other);
    // The layer of the slot when the GL can draw it for the current vertex count.
    const VylVertexArrayLayer* drawableLayer(uint32_t slot) const;
    void setPointer(uint32_t slot, const VylVertexArrayLayer* layer) const;

    uint8_t flags_ = FlagDirty;
    uint32_t buildKey_ = 0;
    VylVertexArrayLayer* layers_[SlotCount] = {};
    uint32_t vertexCount_ = 0;
    uint32_t primitive_ = 0;
    uint32_t indexCount_ = 0;
    uint32_t indexType_ = 0;
    void* indices_ = nullptr;
};
