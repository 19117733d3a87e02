/*
 * Converts a particle pool to and from its JSON form. loadFromFile reads a document through
 * VylDataFile and hands it to fromJSON. fromJSON rejects an over-limit record count before
 * touching the pool, then resets it and applies each key it recognises, ignoring absent or wrongly
 * typed ones; readLayer and the key-array helpers read the layers. toJSON writes the same keys
 * back, with layerToJSON mirroring readLayer, and saveToFile saves toJSON's document. Enumerated
 * values travel as names from the tables here, whose positions match the header's enum values.
 */
#include <cjson/cJSON.h>

#include <cmath>
#include <cstring>
#include <string>

#include "core/VylDataFile.h"
#include "core/VylFileUtils.h"
#include "core/VylParseUtils.h"
#include "graphics3d/particles/VylParticlesLayer.h"
#include "graphics3d/particles/VylParticlesPool.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylValueArith.h"

namespace {

// Positions equal the sorting enum values, so an index converts directly to a value and back.
// kShapeNames does the same for shapes, and kAxisNames for axes 0 to 2.
const char* const kSortingNames[] = {"disabled",          "camera_distance", "camera_distance_x",
                                     "camera_distance_y", "camera_distance_z", "axis_x",
                                     "axis_y",            "axis_z"};
const char* const kShapeNames[] = {"point", "plane_billboard", "plane_xy", "plane_zy", "plane_xz", "object_3d"};
const char* const kAxisNames[] = {"axis_x", "axis_y", "axis_z"};
const char* const kLayerKeys[] = {"layer_1", "layer_2"};

// Key arrays longer than a layer's 16-bit counts are ignored.
constexpr int kMaxKeys = 65535;

// Matches exactly and case-sensitively through strcmp, and answers -1 for a null or unknown name.
template <size_t N>
int32_t indexOfName(const char* const (&names)[N], const char* name)
{
    for (size_t i = 0; name && i < N; ++i) {
        if (std::strcmp(names[i], name) == 0) {
            return int32_t(i);
        }
    }
    return -1;
}

const cJSON* member(const cJSON* object, const char* key)
{
    return cJSON_GetObjectItem(object, key);
}

// A file's number as an integer of [low, high]: truncated, then held to the range.
int64_t fileInteger(double value, int64_t low, int64_t high)
{
    // NaN gives 0, and values at or below low give low. In [0, 65535], -2 gives 0, 3.9 gives 3 and
    // 70000 gives 65535, so the caller's cast to the narrower type cannot overflow.
    if (std::isnan(value) || value <= double(low)) {
        return std::isnan(value) ? 0 : low;
    }
    return value >= double(high) ? high : int64_t(value);
}

// Leaves *value untouched when the member is missing or not a number, so whatever the caller
// stored before acts as the default.
bool readNumber(const cJSON* object, const char* key, double* value)
{
    const cJSON* item = member(object, key);
    if (!cJSON_IsNumber(item)) {
        return false;
    }
    *value = item->valuedouble;
    return true;
}

// The element count of an array member, or -1 when it is missing, no array or too long.
int keyArraySize(const cJSON* array)
{
    if (!cJSON_IsArray(array)) {
        return -1;
    }
    const int size = cJSON_GetArraySize(array);
    // The limit keeps the count inside the uint16_t that the layer's count setters take.
    return size <= kMaxKeys ? size : -1;
}

// Copies a values array and a times array of `count` keys into the layer's
// arrays; values hold `width` numbers per key.
template <class T, class Convert>
void fillKeys(const cJSON* values, const cJSON* times, T* outValues, float* outTimes, Convert convert)
{
    // Writes one element per array child and checks no count itself; callers have already matched
    // the arrays' sizes to the counts they allocated.
    size_t i = 0;
    for (const cJSON* item = values->child; item; item = item->next) {
        outValues[i++] = convert(item->valuedouble);
    }
    i = 0;
    for (const cJSON* item = times->child; item; item = item->next) {
        outTimes[i++] = vylarith::saturateToFloat(item->valuedouble);
    }
}

struct ColorKeyKind {
    const char* key;
    int8_t components;
    bool alphaOnly;
};
// Table order decides precedence: only the first kind present as an array is read.
const ColorKeyKind kColorKinds[] = {{"color_keys_gray", 1, false},
                                    {"color_keys_rgb", 3, false},
                                    {"color_keys_rgba", 4, false},
                                    {"color_keys_alpha", 1, true}};

// False when a key set could not be allocated: the layer's reading ends.
bool readColorKeys(const cJSON* object, VylParticlesLayer* layer)
{
    for (const ColorKeyKind& kind : kColorKinds) {
        const cJSON* values = member(object, kind.key);
        if (!cJSON_IsArray(values)) {
            continue;
        }
        const cJSON* times = member(object, "color_key_times");
        const int n = keyArraySize(times);
        // Times must be a non-empty array with one entry per key, and values must hold
        // `components` numbers per key; for example, 2 rgb keys need 2 times and 6 values. Any
        // mismatch leaves the layer without colour keys, but reading goes on.
        if (n <= 0 || cJSON_GetArraySize(values) != n * kind.components) {
            return true;
        }
        layer->setColorComponents(kind.components);
        layer->setAlphaOnly(kind.alphaOnly);
        if (layer->setColorKeyCount(uint16_t(n)) < 0) {
            return false;
        }
        fillKeys(values, times, layer->colorValues(), layer->colorTimes(), vylarith::saturateToFloat);
        return true;
    }
    return true;
}

// The size or texture keys: both arrays with the same non-zero count.
template <class SetCount, class Fill>
bool readPairedKeys(const cJSON* object, const char* valuesKey, const char* timesKey, SetCount setCount, Fill fill)
{
    const cJSON* values = member(object, valuesKey);
    const cJSON* times = member(object, timesKey);
    const int n = keyArraySize(values);
    // Missing, non-array, empty or differently sized arrays skip this group, and true lets reading
    // go on.
    if (n <= 0 || keyArraySize(times) != n) {
        return true;
    }
    if (setCount(uint16_t(n)) < 0) {
        return false;
    }
    fill(values, times);
    return true;
}

void readLayer(const cJSON* object, VylParticlesLayer* layer)
{
    const cJSON* blending = member(object, "blending");
    if (cJSON_IsString(blending)) {
        const uint8_t mode = VylDrawStyle::blendingFromName(blending->valuestring);
        // Only alpha and multiply are kept from a name; any other string gives additive.
        const bool known = mode == VylBlending::Alpha || mode == VylBlending::Multiply;
        layer->setBlending(known ? mode : VylBlending::Additive);
    }
    // Only a literal true disables the layer; false or an absent member leaves it as created.
    if (cJSON_IsTrue(member(object, "disabled"))) {
        layer->setDisabled(true);
    }
    const cJSON* depthTest = member(object, "depth_test");
    if (cJSON_IsBool(depthTest)) {
        layer->setDepthTest(cJSON_IsTrue(depthTest));
    }
    const cJSON* depthMask = member(object, "depth_mask");
    if (cJSON_IsBool(depthMask)) {
        layer->setDepthMask(cJSON_IsTrue(depthMask));
    }
    // Colour, size and texture keys are read in that order, and an allocation failure stops the
    // groups after it.
    if (!readColorKeys(object, layer)) {
        return;
    }
    const bool sizes = readPairedKeys(
        object, "size_keys", "size_key_times", [layer](uint16_t n) { return layer->setSizeKeyCount(n); },
        [layer](const cJSON* values, const cJSON* times) {
            fillKeys(values, times, layer->sizeValues(), layer->sizeTimes(), vylarith::saturateToFloat);
        });
    if (!sizes) {
        return;
    }
    readPairedKeys(
        object, "texture_keys", "texture_key_times", [layer](uint16_t n) { return layer->setTextureKeyCount(n); },
        [layer](const cJSON* values, const cJSON* times) {
            fillKeys(values, times, layer->textureValues(), layer->textureTimes(),
                     [](double v) { return uint16_t(fileInteger(v, 0, UINT16_MAX)); });
        });
}

cJSON* numbers(const float* values, size_t count)
{
    cJSON* array = cJSON_CreateArray();
    // A failed array creation returns null; each float is added as a number.
    for (size_t i = 0; array && i < count; ++i) {
        cJSON_AddItemToArray(array, cJSON_CreateNumber(values[i]));
    }
    return array;
}

cJSON* layerToJSON(const VylParticlesLayer* layer)
{
    cJSON* object = cJSON_CreateObject();
    if (!object) {
        return nullptr;
    }
    const uint8_t mode = layer->blending();
    // Any blending other than alpha or multiply is written as additive, the same mode readLayer
    // gives unknown names.
    cJSON_AddStringToObject(object, "blending",
                            mode == VylBlending::Alpha      ? "alpha"
                            : mode == VylBlending::Multiply ? "multiply"
                                                            : "additive");
    cJSON_AddBoolToObject(object, "disabled", layer->isDisabled());
    cJSON_AddBoolToObject(object, "depth_test", layer->depthTest());
    cJSON_AddBoolToObject(object, "depth_mask", layer->depthMask());
    const int8_t components = layer->colorComponents();
    const uint16_t colors = layer->colorKeyCount();
    if (colors > 0 && components >= 1) {
        // The key is chosen to match kColorKinds so that readColorKeys reads it back, and
        // color_key_times gets one entry per key.
        const char* key = components == 1 ? (layer->isAlphaOnly() ? "color_keys_alpha" : "color_keys_gray")
                          : components == 3 ? "color_keys_rgb"
                                            : "color_keys_rgba";
        cJSON_AddItemToObject(object, key, numbers(layer->colorValues(), size_t(colors) * size_t(components)));
        cJSON_AddItemToObject(object, "color_key_times", numbers(layer->colorTimes(), colors));
    }
    if (const uint16_t sizes = layer->sizeKeyCount()) {
        cJSON_AddItemToObject(object, "size_keys", numbers(layer->sizeValues(), sizes));
        cJSON_AddItemToObject(object, "size_key_times", numbers(layer->sizeTimes(), sizes));
    }
    if (const uint16_t frames = layer->textureKeyCount()) {
        cJSON* array = cJSON_CreateArray();
        for (uint16_t i = 0; array && i < frames; ++i) {
            cJSON_AddItemToArray(array, cJSON_CreateNumber(layer->textureValues()[i]));
        }
        cJSON_AddItemToObject(object, "texture_keys", array);
        cJSON_AddItemToObject(object, "texture_key_times", numbers(layer->textureTimes(), frames));
    }
    return object;
}

}  // namespace

uint8_t VylParticlesPool::sortingTypeFromName(const char* name)
{
    const int32_t index = indexOfName(kSortingNames, name);
    // "disabled" sits at index 0, so both it and an unknown name (index -1) give SortDisabled.
    return index > 0 ? uint8_t(index) : uint8_t(SortDisabled);
}

const char* VylParticlesPool::sortingTypeName(uint8_t type)
{
    return type <= SortAxisZ ? kSortingNames[type] : kSortingNames[SortDisabled];
}

uint8_t VylParticlesPool::shapeFromName(const char* name)
{
    const int32_t index = indexOfName(kShapeNames, name);
    return index > 0 ? uint8_t(index) : uint8_t(ShapePoint);
}

const char* VylParticlesPool::shapeName(uint8_t shape)
{
    return shape <= ShapeObject3D ? kShapeNames[shape] : kShapeNames[ShapePoint];
}

int32_t VylParticlesPool::loadFromFile(const char* path)
{
    if (!path) {
        return BadArguments;
    }
    cJSON* document = nullptr;
    const int32_t result = VylDataFile::readDocument(path, &document);
    // readDocument's -2 and -3 map to NotRead and NoData; any other negative answer is NotParsed.
    if (result == -2 || result == -3) {
        return result == -2 ? NotRead : NoData;
    }
    if (result < 0) {
        return NotParsed;
    }
    // The document is deleted once fromJSON returns, whatever fromJSON answers.
    const int32_t answer = fromJSON(document, path);
    cJSON_Delete(document);
    return answer;
}

void VylParticlesPool::applyTexture(const char* name, const char* filePath)
{
    // The texture is looked for in the pool file's directory, with makePath given the tga
    // extension and the stored name. A null file path gives an empty directory, and reading goes
    // on whatever setTextureFromFile answers.
    const std::string beside = VylFileUtils::makePath("tga", VylFileUtils::directory(filePath ? filePath : ""), name);
    setTextureFromFile(beside.c_str());
}

int32_t VylParticlesPool::fromJSON(const cJSON* json, const char* path)
{
    if (!json) {
        return BadArguments;
    }
    double value = 0.0;
    // The check comes before reset, so a file asking for more than kMaxRecords leaves the pool as
    // it was.
    if (readNumber(json, "max_num_particles", &value) && value > double(kMaxRecords)) {
        return NotParsed;
    }
    reset();
    // The count is held to the int32 range; a negative count goes to setMaxParticles, which
    // answers -1 for it.
    if (readNumber(json, "max_num_particles", &value)) {
        setMaxParticles(int32_t(fileInteger(value, INT32_MIN, INT32_MAX)));
    }
    if (readNumber(json, "num_create_particles", &value)) {
        createMultiplier_ = int32_t(fileInteger(value, INT32_MIN, INT32_MAX));
    }
    if (readNumber(json, "life_time", &value)) {
        const float life = vylarith::saturateToFloat(value);
        // A life not above 0 is ignored, and an equal one skips setLifeTime. Passing false
        // rescales no keys; reset has removed the layers, which are read later.
        if (life > 0.0f && life != lifeTime_) {
            setLifeTime(false, life);
        }
    }
    const cJSON* sorting = member(json, "sorting_type");
    if (cJSON_IsString(sorting)) {
        // A boolean is the other accepted form: true means camera distance and false means
        // disabled.
        setSortingType(sortingTypeFromName(sorting->valuestring));
    } else if (cJSON_IsBool(sorting)) {
        setSortingType(cJSON_IsTrue(sorting) ? SortCameraDistance : SortDisabled);
    }
    const cJSON* shape = member(json, "shape_type");
    if (cJSON_IsString(shape)) {
        shape_ = shapeFromName(shape->valuestring);
    }
    if (readNumber(json, "particles_per_sec", &value)) {
        particlesPerSecond_ = vylarith::saturateToFloat(value);
    }
    if (readNumber(json, "update_freq", &value)) {
        setUpdateFrequency(uint16_t(fileInteger(value, 0, UINT16_MAX)));
    }
    if (readNumber(json, "spread", &value)) {
        spread_ = vylarith::saturateToFloat(value);
    }
    const cJSON* axis = member(json, "locked_position_axis");
    // A known axis name sets the axis and false clears it; an unknown string keeps the value reset
    // gave.
    if (cJSON_IsString(axis)) {
        const int32_t index = indexOfName(kAxisNames, axis->valuestring);
        if (index >= 0) {
            lockedPositionAxis_ = int8_t(index);
        }
    } else if (cJSON_IsFalse(axis)) {
        lockedPositionAxis_ = AxisNone;
    }
    const cJSON* matrix = member(json, "texture_frames_matrix");
    // Exactly two numbers are needed; [4, 2] asks for 4 columns and 2 rows, 8 frames. A 0 side
    // makes setTextureFramesMatrix answer -1, and no frames are made.
    if (cJSON_IsArray(matrix) && cJSON_GetArraySize(matrix) == 2 && cJSON_IsNumber(matrix->child) &&
        cJSON_IsNumber(matrix->child->next)) {
        setTextureFramesMatrix(uint16_t(fileInteger(matrix->child->valuedouble, 0, UINT16_MAX)),
                               uint16_t(fileInteger(matrix->child->next->valuedouble, 0, UINT16_MAX)));
    }
    const cJSON* textureName = member(json, "texture_file_name");
    if (cJSON_IsString(textureName)) {
        applyTexture(textureName->valuestring, path);
    }
    const cJSON* locked = member(json, "locked_direction");
    if (cJSON_IsObject(locked)) {
        // These defaults stay when the object lacks a number for either member.
        double spread = 0.5;
        double lockTime = 0.75;
        readNumber(locked, "spread", &spread);
        readNumber(locked, "lock_time", &lockTime);
        setLockedDirection(vylarith::saturateToFloat(spread), vylarith::saturateToFloat(lockTime));
    }
    // A layer slot is read only when its member is an object and the layer could be created.
    for (uint32_t slot = 0; slot < 2; ++slot) {
        const cJSON* object = member(json, kLayerKeys[slot]);
        if (cJSON_IsObject(object) && createLayer(slot) == 0) {
            readLayer(object, layers_[slot]);
        }
    }
    return Read;
}

cJSON* VylParticlesPool::toJSON(bool withHeader) const
{
    // withHeader decides whether the document carries the header; null is answered when the
    // document cannot be made.
    cJSON* json = VylParseUtils::newDocument("VYLPAR", "2.0", withHeader);
    if (!json) {
        return nullptr;
    }
    cJSON_AddNumberToObject(json, "max_num_particles", maxParticles_);
    cJSON_AddNumberToObject(json, "num_create_particles", createMultiplier_);
    cJSON_AddStringToObject(json, "sorting_type", sortingTypeName(sortingType_));
    cJSON_AddStringToObject(json, "shape_type", shapeName(shape_));
    cJSON_AddNumberToObject(json, "life_time", lifeTime_);
    cJSON_AddNumberToObject(json, "particles_per_sec", particlesPerSecond_);
    cJSON_AddNumberToObject(json, "update_freq", updateFrequency_);
    cJSON_AddNumberToObject(json, "spread", spread_);
    // An axis outside X..Z is written as false, which fromJSON reads back as AxisNone.
    if (lockedPositionAxis_ >= AxisX && lockedPositionAxis_ <= AxisZ) {
        cJSON_AddStringToObject(json, "locked_position_axis", kAxisNames[lockedPositionAxis_]);
    } else {
        cJSON_AddFalseToObject(json, "locked_position_axis");
    }
    cJSON* matrix = cJSON_AddArrayToObject(json, "texture_frames_matrix");
    if (matrix) {
        cJSON_AddItemToArray(matrix, cJSON_CreateNumber(framesMatrix_.width()));
        cJSON_AddItemToArray(matrix, cJSON_CreateNumber(framesMatrix_.height()));
    }
    if (texture_ && texture_->name()) {
        std::string name = texture_->name();
        // "smoke.tga" is written as "smoke"; on reading, applyTexture passes tga to makePath with
        // the name.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tga") == 0) {
            name.resize(name.size() - 4);
        }
        cJSON_AddStringToObject(json, "texture_file_name", name.c_str());
    }
    if (lockedDirection_) {
        cJSON* locked = cJSON_AddObjectToObject(json, "locked_direction");
        if (locked) {
            cJSON_AddNumberToObject(locked, "spread", lockedDirection_->spread);
            cJSON_AddNumberToObject(locked, "lock_time", lockedDirection_->lockTime);
        }
    }
    for (uint32_t slot = 0; slot < 2; ++slot) {
        if (layers_[slot]) {
            cJSON_AddItemToObject(json, kLayerKeys[slot], layerToJSON(layers_[slot]));
        }
    }
    return json;
}

int32_t VylParticlesPool::saveToFile(const char* path, bool formatted) const
{
    // Saves the document from toJSON(true), which has the header, through VylDataFile::saveFile,
    // handing it -2 and -3 as the failure codes it answers with.
    return VylDataFile::saveFile(
        path, formatted, [this] { return toJSON(true); }, -3, VylDataFile::SaveCodes{-2, -3});
}
