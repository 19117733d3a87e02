/*
 * Holds up to four vertex layers and one index list for GL client arrays, and draws them with a
 * single glDrawElements. It also writes them to a JSON document and reads them back. Each layer
 * and the index list own a zeroed block from allocateElements, and freeElements releases it.
 * fromJSON builds everything on the side in LayerHolders and a unique_ptr and commits only after
 * every check passes. loadFromFile parses into a fresh object and swaps its content in. Call bind
 * or enableArrays before draw, because draw relies on the pointers that setPointer leaves in the
 * GL client state.
 */
#include "graphics3d/vertexarrays/VylVertexArrayData.h"

#include <GL/gl.h>
#include <cjson/cJSON.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <utility>

#include "core/VylFileUtils.h"
#include "core/VylParseUtils.h"
#include "core/VylUtils.h"
#include "math/VylPoint2F.h"

namespace {

// JSON keys of the four slots, indexed by slot number; toJSON and fromJSON share them, so a
// written layer reads back into the same slot.
const char* const layerKeys[VylVertexArrayData::SlotCount] = {"vertices", "normals", "vertex_colors_0",
                                                              "texture_coords_0"};

// Zeroed storage for `count` elements of a GL type; null for no bytes or no memory.
void* allocateElements(uint64_t count, uint32_t type)
{
    // A non-positive size from dataTypeSize counts as 0, so an unknown type gives no bytes and a
    // null result. For example, 6 GL_FLOAT elements give 6 x 4 = 24 bytes.
    const int32_t size = VylUtils::dataTypeSize(type);
    const uint64_t bytes = count * uint64_t(size > 0 ? size : 0);
    // The count limit keeps count times size within size_t for element sizes up to 16 bytes.
    if (bytes == 0 || count > SIZE_MAX / 16) {
        return nullptr;
    }
    // The trailing () value-initialises the array, so every byte is zero; std::nothrow turns a
    // failed allocation into a null return instead of an exception.
    return new (std::nothrow) uint8_t[size_t(bytes)]();
}

void freeElements(void* data)
{
    // delete[] of a null pointer does nothing, so an absent block can be freed.
    delete[] static_cast<uint8_t*>(data);
}

void destroyLayer(VylVertexArrayLayer* layer)
{
    // A null layer is accepted and ignored.
    if (layer) {
        freeElements(layer->data);
        delete layer;
    }
}

// A layer of the reader's, destroyed unless handed over.
struct LayerHolder {
    // The owner sets this back to null after handing the layer on, so the destructor then leaves
    // it alone.
    VylVertexArrayLayer* layer = nullptr;
    ~LayerHolder() { destroyLayer(layer); }
};

// Integers saturate and NaN gives 0; floats keep NaN and clamp to their range.
template <class T>
T saturate(double value)
{
    // NaN cannot be ordered, so it is handled before the range checks.
    if (std::isnan(value)) {
        return std::numeric_limits<T>::is_integer ? T(0) : T(value);
    }
    // Limits are compared as doubles. For example, 300 gives 255 as uint8_t, -1.5 gives 0 as
    // uint8_t, and 1e39 gives FLT_MAX as float.
    if (value <= double(std::numeric_limits<T>::lowest())) {
        return std::numeric_limits<T>::lowest();
    }
    if (value >= double(std::numeric_limits<T>::max())) {
        return std::numeric_limits<T>::max();
    }
    return static_cast<T>(value);
}

template <class T>
void store(void* data, uint64_t index, T value)
{
    // index counts elements, not bytes; memcpy puts no alignment demand on the computed address.
    memcpy(static_cast<uint8_t*>(data) + index * sizeof(T), &value, sizeof(T));
}

template <class T>
double load(const void* data, uint64_t index)
{
    T value;
    memcpy(&value, static_cast<const uint8_t*>(data) + index * sizeof(T), sizeof(T));
    return double(value);
}

// Stores a file's number as an element of the type (saturating).
void storeValue(void* data, uint32_t type, uint64_t index, double value)
{
    // Any other type, including the multi-byte ones, stores nothing and leaves the zeroed element
    // as it is.
    switch (type) {
    case GL_BYTE:
        store(data, index, saturate<int8_t>(value));
        break;
    case GL_UNSIGNED_BYTE:
        store(data, index, saturate<uint8_t>(value));
        break;
    case GL_SHORT:
        store(data, index, saturate<int16_t>(value));
        break;
    case GL_UNSIGNED_SHORT:
        store(data, index, saturate<uint16_t>(value));
        break;
    case GL_INT:
        store(data, index, saturate<int32_t>(value));
        break;
    case GL_UNSIGNED_INT:
        store(data, index, saturate<uint32_t>(value));
        break;
    case GL_FLOAT:
        store(data, index, saturate<float>(value));
        break;
    case GL_DOUBLE:
        store(data, index, value);
        break;
    default:
        break;
    }
}

// An element as a number; the multi-byte types are read byte by byte.
double loadValue(const void* data, uint32_t type, uint64_t index)
{
    // GL_UNSIGNED_BYTE and every unlisted type take the default, which reads one unsigned byte at
    // the index.
    switch (type) {
    case GL_BYTE:
        return load<int8_t>(data, index);
    case GL_SHORT:
        return load<int16_t>(data, index);
    case GL_UNSIGNED_SHORT:
        return load<uint16_t>(data, index);
    case GL_INT:
        return load<int32_t>(data, index);
    case GL_UNSIGNED_INT:
        return load<uint32_t>(data, index);
    case GL_FLOAT:
        return load<float>(data, index);
    case GL_DOUBLE:
        return load<double>(data, index);
    default:
        return load<uint8_t>(data, index);
    }
}

// Values per element in a file: every byte of the multi-byte types is its own number.
uint64_t numbersPerElement(uint32_t type)
{
    // For GL_2_BYTES, GL_3_BYTES and GL_4_BYTES the answer is dataTypeSize of the type; every
    // other type gives 1.
    return type == GL_2_BYTES || type == GL_3_BYTES || type == GL_4_BYTES ? uint64_t(VylUtils::dataTypeSize(type)) : 1;
}

// Multi-byte types are written as unsigned bytes, one number per byte.
uint32_t elementTypeOfNumbers(uint32_t type)
{
    return numbersPerElement(type) > 1 ? GL_UNSIGNED_BYTE : type;
}

// Writes count elements as count x numbersPerElement numbers; a null array from cJSON_CreateArray
// stops the loop, and null is returned.
cJSON* numbersArray(const void* data, uint32_t type, uint64_t count)
{
    cJSON* array = cJSON_CreateArray();
    const uint32_t numberType = elementTypeOfNumbers(type);
    const uint64_t numbers = count * numbersPerElement(type);
    for (uint64_t i = 0; array && i < numbers; ++i) {
        cJSON_AddItemToArray(array, cJSON_CreateNumber(loadValue(data, numberType, i)));
    }
    return array;
}

bool isOneOf(uint32_t type, std::initializer_list<uint32_t> types)
{
    for (uint32_t t : types) {
        if (t == type) {
            return true;
        }
    }
    return false;
}

// A new layer from a file's layer object; null when it is missing parts or
// the GL could not draw it.
VylVertexArrayLayer* readLayer(uint32_t slot, const cJSON* object)
{
    // All three keys must be present with the right JSON kinds, or no layer is made.
    const cJSON* coordinates = cJSON_GetObjectItem(object, "num_coords");
    const cJSON* typeName = cJSON_GetObjectItem(object, "data_type");
    const cJSON* data = cJSON_GetObjectItem(object, "data");
    if (!cJSON_IsNumber(coordinates) || !cJSON_IsString(typeName) || !cJSON_IsArray(data)) {
        return nullptr;
    }
    // A NaN num_coords becomes 0, which isDrawable rejects.
    const int32_t perVertex = saturate<int32_t>(coordinates->valuedouble);
    const uint32_t type = VylUtils::dataTypeFromName(typeName->valuestring);
    const uint64_t numbers = uint64_t(cJSON_GetArraySize(data));
    // isDrawable runs first, and every slot it accepts has at least one coordinate, so the
    // divisions by perVertex cannot be by zero. Too few numbers for one vertex, or more than
    // UINT32_MAX vertices, rejects the layer.
    if (!VylVertexArrayData::isDrawable(slot, perVertex, type) || numbers / uint64_t(perVertex) == 0 ||
        numbers / uint64_t(perVertex) > UINT32_MAX) {
        return nullptr;
    }
    // Trailing numbers that do not fill a vertex are dropped. For example, 7 numbers at 3 per
    // vertex give 2 vertices and count 6, and the 7th number is ignored.
    const uint32_t vertices = uint32_t(numbers / uint64_t(perVertex));
    const uint64_t count = uint64_t(vertices) * uint64_t(perVertex);
    // The holder destroys the half-built layer on each early return below.
    LayerHolder holder;
    holder.layer = new (std::nothrow) VylVertexArrayLayer;
    if (!holder.layer || !(holder.layer->data = allocateElements(count, type))) {
        return nullptr;
    }
    holder.layer->coordinates = perVertex;
    holder.layer->type = type;
    holder.layer->vertexCount = vertices;
    uint64_t i = 0;
    // The loop stops after count items, so dropped trailing numbers are never stored; each item
    // goes in through storeValue's saturation.
    for (const cJSON* item = data->child; item && i < count; item = item->next, ++i) {
        storeValue(holder.layer->data, type, i, item->valuedouble);
    }
    // Taking the pointer and nulling the holder hands ownership to the caller.
    VylVertexArrayLayer* layer = holder.layer;
    holder.layer = nullptr;
    return layer;
}

// The largest index of a list of that type, -1 for an empty list, or
// INT64_MAX when an index is no whole number from 0 up.
int64_t largestIndex(const void* indices, uint32_t type, uint32_t count)
{
    // Starting at -1 lets an empty list pass any vertex-count check, since -1 is below 0.
    int64_t largest = -1;
    for (uint32_t i = 0; indices && i < count; ++i) {
        const double value = loadValue(indices, type, i);
        // !(value >= 0.0) catches NaN as well as negatives. The 9e18 bound keeps the int64_t cast
        // defined, and fractional values are refused.
        if (!(value >= 0.0) || value >= 9.0e18 || value != std::floor(value)) {
            return INT64_MAX;
        }
        if (value > double(largest)) {
            largest = int64_t(value);
        }
    }
    return largest;
}

}  // namespace

VylVertexArrayData::~VylVertexArrayData()
{
    // Layers go first, then the index list; clearIndices also zeroes the counts.
    clearLayers();
    clearIndices();
}

int32_t VylVertexArrayData::graphicKind() const
{
    return VylGraphicKind::VertexArray;
}

int32_t VylVertexArrayData::setLayer(uint32_t index, int32_t coordinates, uint32_t type, uint32_t vertexCount)
{
    vertexCount_ = vertexCount;
    if (index >= SlotCount) {
        return 0;
    }
    // A reference to the slot, so a newly made layer is stored in place.
    VylVertexArrayLayer*& layer = layers_[index];
    if (!layer) {
        layer = new (std::nothrow) VylVertexArrayLayer;
        if (!layer) {
            return 0;
        }
    } else {
        // An existing layer record is reused, and its old block is freed before the new
        // allocation.
        freeElements(layer->data);
    }
    // A negative coordinate count is treated as 0, which yields no block.
    const uint64_t perVertex = uint64_t(coordinates > 0 ? coordinates : 0);
    layer->data = allocateElements(perVertex * vertexCount, type);
    layer->coordinates = coordinates;
    layer->type = type;
    // With no block the layer's vertexCount is 0, so drawableLayer refuses it whenever the
    // object's vertex count is above 0.
    layer->vertexCount = layer->data ? vertexCount : 0;
    return 0;
}

VylVertexArrayLayer* VylVertexArrayData::layer(uint32_t index) const
{
    return index < SlotCount ? layers_[index] : nullptr;
}

void* VylVertexArrayData::layerData(uint32_t index) const
{
    const VylVertexArrayLayer* record = layer(index);
    return record ? record->data : nullptr;
}

void VylVertexArrayData::removeLayer(uint32_t index)
{
    // Indices of 3 and above are ignored.
    if (index < SlotCount) {
        destroyLayer(layers_[index]);
        layers_[index] = nullptr;
    }
}

void VylVertexArrayData::clearLayers()
{
    for (uint32_t slot = 0; slot < SlotCount; ++slot) {
        removeLayer(slot);
    }
}

int32_t VylVertexArrayData::setIndices(uint32_t primitive, uint32_t count, uint32_t type)
{
    // The old list is freed first. If allocation fails or count is 0, there is no list and the
    // count is 0, but primitive and type are still recorded.
    freeIndices();
    indices_ = allocateElements(count, type);
    primitive_ = primitive;
    indexCount_ = indices_ ? count : 0;
    indexType_ = type;
    return 0;
}

void VylVertexArrayData::clearIndices()
{
    vertexCount_ = 0;
    primitive_ = 0;
    indexCount_ = 0;
    indexType_ = 0;
    freeIndices();
}

// Frees only the block; callers set or reset the counts themselves.
void VylVertexArrayData::freeIndices()
{
    freeElements(indices_);
    indices_ = nullptr;
}

bool VylVertexArrayData::isDrawable(uint32_t slot, int32_t coordinates, uint32_t type)
{
    // The types that all four slots accept.
    static constexpr std::initializer_list<uint32_t> wide = {GL_SHORT, GL_INT, GL_FLOAT, GL_DOUBLE};
    switch (slot) {
    case SlotVertices:
        // Positions take 2 to 4 values; for example, 3 GL_UNSIGNED_BYTE positions are refused.
        return coordinates >= 2 && coordinates <= 4 && isOneOf(type, wide);
    case SlotNormals:
        // glNormalPointer always reads three values per vertex.
        return coordinates == 3 && (type == GL_BYTE || isOneOf(type, wide));
    // Colours take 3 or 4 values and also accept the unsigned types and GL_BYTE.
    case SlotColors:
        return (coordinates == 3 || coordinates == 4) &&
               (isOneOf(type, wide) ||
                isOneOf(type, {GL_BYTE, GL_UNSIGNED_BYTE, GL_UNSIGNED_SHORT, GL_UNSIGNED_INT}));
    case SlotTexCoords:
        // Texture coordinates take 1 to 4 values of the wide types.
        return coordinates >= 1 && coordinates <= 4 && isOneOf(type, wide);
    default:
        return false;
    }
}

const VylVertexArrayLayer* VylVertexArrayData::drawableLayer(uint32_t slot) const
{
    const VylVertexArrayLayer* record = layer(slot);
    // Refuses a missing record, a record without data, one made for fewer vertices than the
    // object's current count, or one the GL cannot take.
    if (!record || !record->data || record->vertexCount < vertexCount_ ||
        !isDrawable(slot, record->coordinates, record->type)) {
        return nullptr;
    }
    return record;
}

void VylVertexArrayData::setPointer(uint32_t slot, const VylVertexArrayLayer* record) const
{
    // Stride 0 means the elements are tightly packed, coordinates values per vertex.
    switch (slot) {
    case SlotVertices:
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(record->coordinates, record->type, 0, record->data);
        break;
    case SlotNormals:
        glEnableClientState(GL_NORMAL_ARRAY);
        glNormalPointer(record->type, 0, record->data);
        break;
    case SlotColors:
        glEnableClientState(GL_COLOR_ARRAY);
        glColorPointer(record->coordinates, record->type, 0, record->data);
        break;
    default:
        // The default branch serves slot 3. Texture coordinates always go to unit 0, for both the
        // server and the client active texture, and GL_TEXTURE_2D is turned on there.
        glEnable(GL_TEXTURE_2D);
        glActiveTexture(GL_TEXTURE0);
        glClientActiveTexture(GL_TEXTURE0);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(record->coordinates, record->type, 0, record->data);
        break;
    }
}

void VylVertexArrayData::enableArrays(uint32_t mask)
{
    for (uint32_t slot = 0; slot < SlotCount; ++slot) {
        // Masked-out or undrawable slots are left in whatever state they had; this never disables
        // anything.
        const VylVertexArrayLayer* record = (mask & (1u << slot)) ? drawableLayer(slot) : nullptr;
        if (record) {
            setPointer(slot, record);
        }
    }
}

void VylVertexArrayData::disableArrays(uint32_t mask)
{
    static constexpr GLenum arrays[] = {GL_VERTEX_ARRAY, GL_NORMAL_ARRAY, GL_COLOR_ARRAY};
    // Slots 0 to 2 index arrays[] directly; slot 3 needs extra texture-unit state and is handled
    // after the loop.
    for (uint32_t slot = SlotVertices; slot < SlotTexCoords; ++slot) {
        if (mask & (1u << slot)) {
            glDisableClientState(arrays[slot]);
        }
    }
    if (mask & MaskTexCoords) {
        glActiveTexture(GL_TEXTURE0);
        glClientActiveTexture(GL_TEXTURE0);
        glDisable(GL_TEXTURE_2D);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
}

void VylVertexArrayData::bind()
{
    // Unlike enableArrays, an absent or undrawable slot is disabled here, so arrays left on by
    // another object do not stay enabled.
    for (uint32_t slot = SlotVertices; slot < SlotCount; ++slot) {
        if (const VylVertexArrayLayer* record = drawableLayer(slot)) {
            setPointer(slot, record);
        } else {
            disableArrays(1u << slot);
        }
    }
}

void VylVertexArrayData::draw()
{
    // Counts above INT32_MAX are clamped so they fit GLsizei.
    if (indices_ && indexCount_ > 0) {
        glDrawElements(primitive_, GLsizei(indexCount_ > INT32_MAX ? INT32_MAX : indexCount_), indexType_, indices_);
    }
}

int32_t VylVertexArrayData::bounds(VylPoint2F* min, VylPoint2F* max) const
{
    const VylVertexArrayLayer* positions = layer(SlotVertices);
    // Only a 2-float position layer qualifies, and it must cover the object's vertex count, so the
    // loop below stays inside its block.
    const bool usable = positions && positions->data && positions->coordinates == 2 && positions->type == GL_FLOAT &&
                        vertexCount_ > 0 && positions->vertexCount >= vertexCount_;
    if (!usable || (!min && !max)) {
        if (min) {
            min->set(0.0f, 0.0f);
        }
        if (max) {
            max->set(0.0f, 0.0f);
        }
        return -1;
    }
    const float* xy = static_cast<const float*>(positions->data);
    // The first vertex seeds all four extremes; the loop then compares the rest.
    float lowX = xy[0], lowY = xy[1], highX = xy[0], highY = xy[1];
    for (uint32_t i = 1; i < vertexCount_; ++i) {
        const float x = xy[2 * i];
        const float y = xy[2 * i + 1];
        lowX = x < lowX ? x : lowX;
        lowY = y < lowY ? y : lowY;
        highX = x > highX ? x : highX;
        highY = y > highY ? y : highY;
    }
    if (min) {
        min->set(lowX, lowY);
    }
    if (max) {
        max->set(highX, highY);
    }
    return 0;
}

cJSON* VylVertexArrayData::toJSON(bool withHeader) const
{
    cJSON* json = VylParseUtils::newDocument("VYLVAD", "1.0", withHeader);
    if (!json) {
        return nullptr;
    }
    // The index list is written only when it exists; its numbers use its own element type.
    if (indices_ && indexCount_ > 0) {
        cJSON* indices = cJSON_AddObjectToObject(json, "indices");
        if (indices) {
            cJSON_AddStringToObject(indices, "primitive_type", VylUtils::primitiveName(primitive_));
            cJSON_AddItemToObject(indices, "data", numbersArray(indices_, indexType_, indexCount_));
        }
    }
    for (uint32_t slot = 0; slot < SlotCount; ++slot) {
        const VylVertexArrayLayer* record = layers_[slot];
        // Layers without data, without a type or with no coordinates are not written.
        if (!record || !record->data || record->type == 0 || record->coordinates <= 0) {
            continue;
        }
        cJSON* object = cJSON_AddObjectToObject(json, layerKeys[slot]);
        if (!object) {
            continue;
        }
        cJSON_AddNumberToObject(object, "num_coords", record->coordinates);
        cJSON_AddStringToObject(object, "data_type", VylUtils::dataTypeName(record->type));
        // The number count comes from the layer's own vertexCount, not from the object's current
        // count.
        const uint64_t count = uint64_t(record->coordinates) * record->vertexCount;
        cJSON_AddItemToObject(object, "data", numbersArray(record->data, record->type, count));
    }
    return json;
}

int32_t VylVertexArrayData::fromJSON(const cJSON* json)
{
    if (!json) {
        return BadArguments;
    }
    // Everything is read aside first and checked; only a consistent whole replaces the content.
    const cJSON* indicesObject = cJSON_GetObjectItem(json, "indices");
    // Any "indices" object counts as a new list. If it lacks a primitive name or has no data
    // items, the old list is replaced by none, with type 0.
    const bool newIndexList = cJSON_IsObject(indicesObject);
    std::unique_ptr<uint32_t[]> indices;
    uint32_t indexCount = 0;
    uint32_t primitive = 0;
    if (newIndexList) {
        const cJSON* primitiveName = cJSON_GetObjectItem(indicesObject, "primitive_type");
        const cJSON* data = cJSON_GetObjectItem(indicesObject, "data");
        // Data that is not an array counts as 0 items, which gives no list.
        const int count = cJSON_IsArray(data) ? cJSON_GetArraySize(data) : 0;
        if (cJSON_IsString(primitiveName) && count > 0) {
            indices.reset(static_cast<uint32_t*>(allocateElements(uint64_t(count), GL_UNSIGNED_INT)));
            if (!indices) {
                return NotParsed;
            }
            for (const cJSON* item = data->child; item; item = item->next) {
                const double value = item->valuedouble;
                // A non-number, a negative value, NaN or a value above UINT32_MAX fails the whole
                // read. Fractions are truncated, so 2.7 becomes index 2.
                if (!cJSON_IsNumber(item) || !(value >= 0.0) || value > double(UINT32_MAX)) {
                    return NotParsed;
                }
                indices[indexCount++] = uint32_t(value);
            }
            primitive = VylUtils::primitiveFromName(primitiveName->valuestring);
        }
    }

    // Staged layers not adopted at the end are destroyed by the holders when the function returns.
    LayerHolder staged[SlotCount];
    bool replaced[SlotCount] = {};
    bool anyNewLayer = false;
    uint32_t newCount = 0;
    for (uint32_t slot = 0; slot < SlotCount; ++slot) {
        const cJSON* object = cJSON_GetObjectItem(json, layerKeys[slot]);
        if (!cJSON_IsObject(object)) {
            continue;
        }
        // A present key marks the slot as replaced even when readLayer refuses it, so the commit
        // leaves that slot empty.
        replaced[slot] = true;
        staged[slot].layer = readLayer(slot, object);
        if (!staged[slot].layer) {
            continue;
        }
        // Every new layer must share one vertex count; for example, 4 positions and 3 normals give
        // NotParsed.
        if (anyNewLayer && staged[slot].layer->vertexCount != newCount) {
            return NotParsed;
        }
        anyNewLayer = true;
        newCount = staged[slot].layer->vertexCount;
    }

    // The new layers' count wins. Without new layers, a new index list sets the count to 0, and
    // otherwise the current count is kept.
    const uint32_t vertexCount = anyNewLayer ? newCount : (newIndexList ? 0 : vertexCount_);
    for (uint32_t slot = 0; slot < SlotCount; ++slot) {
        // Kept layers must match the chosen count, unless that count is 0.
        if (!replaced[slot] && layers_[slot] && vertexCount > 0 && layers_[slot]->vertexCount != vertexCount) {
            return NotParsed;
        }
    }
    // The new list, or the kept one, is checked against the chosen count. For example, with 4
    // vertices an index of 4 fails while 3 passes.
    const int64_t largest = newIndexList ? largestIndex(indices.get(), GL_UNSIGNED_INT, indexCount)
                                         : largestIndex(indices_, indexType_, indexCount_);
    if (largest >= int64_t(vertexCount)) {
        return NotParsed;
    }

    // Every check has passed; nothing below can fail, so the commit is all or nothing.
    if (newIndexList) {
        freeIndices();
        indices_ = indices.release();
        indexCount_ = indexCount;
        primitive_ = primitive;
        // A replaced-but-empty list gets type 0.
        indexType_ = indices_ ? GL_UNSIGNED_INT : 0;
    }
    for (uint32_t slot = 0; slot < SlotCount; ++slot) {
        if (replaced[slot]) {
            destroyLayer(layers_[slot]);
            layers_[slot] = staged[slot].layer;
            staged[slot].layer = nullptr;
        }
    }
    vertexCount_ = vertexCount;
    return Read;
}

int32_t VylVertexArrayData::loadFromFile(const char* path)
{
    if (!path) {
        return BadArguments;
    }
    // readFile hands back a buffer that is released here with delete[].
    uint8_t* bytes = nullptr;
    uint32_t size = 0;
    if (VylFileUtils::readFile(path, &bytes, &size) != 0) {
        return NotRead;
    }
    if (!bytes) {
        return NoData;
    }
    // The length-limited parse does not need a terminating zero in the buffer.
    cJSON* document = cJSON_ParseWithLength(reinterpret_cast<const char*>(bytes), size);
    delete[] bytes;
    if (!document) {
        return NotParsed;
    }
    // Parsing into an empty object leaves this one untouched on failure; after the swap, fresh
    // takes the old content and destroys it.
    VylVertexArrayData fresh;
    const int32_t result = fresh.fromJSON(document);
    cJSON_Delete(document);
    if (result < 0) {
        return result;
    }
    // Only layers, indices and counts change hands; the dirty flag and build key stay as they
    // were.
    swapContent(fresh);
    setHash(VylUtils::hashString(path));
    setName(VylFileUtils::fileName(path).c_str());
    return result;
}

void VylVertexArrayData::swapContent(VylVertexArrayData& other)
{
    for (uint32_t slot = 0; slot < SlotCount; ++slot) {
        std::swap(layers_[slot], other.layers_[slot]);
    }
    std::swap(vertexCount_, other.vertexCount_);
    std::swap(primitive_, other.primitive_);
    std::swap(indexCount_, other.indexCount_);
    std::swap(indexType_, other.indexType_);
    std::swap(indices_, other.indices_);
}
