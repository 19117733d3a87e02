/*
 * Converts key-frame animations between cJSON documents and an owned array of key pointers, and
 * answers per-slot values with zero defaults. fromJSON clears the animation and sizes the slot
 * array to the "frame_anim_keys" array. It then fills each slot from the element at the same
 * position and leaves a slot empty where its element names no values. toJSON writes every slot
 * back in order, writing an empty slot as an element with only a time. The animation owns its
 * keys: setKeyAt, destroyKeys and clear delete them, and the slot array comes from calloc and is
 * released with free.
 */
#include "core/keyframes/VylFrameAnim.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "core/VylDataFile.h"
#include "core/VylParseUtils.h"

namespace {

constexpr const char* kFrameAnimDataType = "VYLFAN";
constexpr const char* kFrameAnimVersion = "2.0";
constexpr const char* kKeysMember = "frame_anim_keys";
constexpr const char* kFrameAnimTimeMember = "time";
constexpr const char* kFrameIdMember = "frame_id";
constexpr const char* kFloatsMember = "float_values";
constexpr const char* kBytesMember = "uint8_values";
constexpr const char* kIntsMember = "int32_values";
constexpr const char* kInterpolationMember = "interpolation";
constexpr const char* kLinearName = "linear";
constexpr const char* kBezierName = "bezier";

// Reading answers this for keys it cannot allocate or hold.
constexpr int32_t kKeysNotMade = -5;
constexpr int32_t kFrameAnimNoDocument = -4;

uint8_t interpolationFromJSON(const cJSON* item)
{
    // A boolean true reads as linear. A missing member, a non-string value or an unknown name
    // reads as step.
    if (cJSON_IsTrue(item)) {
        return VylInterpolation::Linear;
    }
    const char* name = cJSON_GetStringValue(item);
    if (!name) {
        return VylInterpolation::Step;
    }
    if (std::strcmp(name, kLinearName) == 0) {
        return VylInterpolation::Linear;
    }
    if (std::strcmp(name, kBezierName) == 0) {
        return VylInterpolation::Bezier;
    }
    return VylInterpolation::Step;
}

// The number of values a value member gives: 1 for a number, the size of a
// non-empty array, 0 for anything else; -1 when the array holds more values
// than a key can.
int32_t valueCount(const cJSON* item)
{
    if (cJSON_IsNumber(item)) {
        return 1;
    }
    if (!cJSON_IsArray(item)) {
        return 0;
    }
    int size = cJSON_GetArraySize(item);
    // A key's count is a uint16_t, so longer arrays are refused. For example, 70000 elements give
    // -1, and an empty array gives 0 and so no key.
    return size > UINT16_MAX ? -1 : size;
}

void setFloatValue(VylFrameAnimKey* key, uint16_t index, const cJSON* value)
{
    // The double is narrowed to float.
    key->setFloatAt(index, static_cast<float>(value->valuedouble));
}

void setByteValue(VylFrameAnimKey* key, uint16_t index, const cJSON* value)
{
    // Only the low 8 bits are kept, so 300 becomes 44 and -1 becomes 255.
    key->setByteAt(index, static_cast<uint8_t>(static_cast<uint32_t>(value->valueint) & 0xFFu));
}

void setIntValue(VylFrameAnimKey* key, uint16_t index, const cJSON* value)
{
    key->setIntAt(index, static_cast<int32_t>(value->valueint));
}

// A key of `count` values from a number or an array, in order.
template <class Key, void (*Set)(VylFrameAnimKey*, uint16_t, const cJSON*)>
VylFrameAnimKey* makeValueKey(const cJSON* item, uint16_t count, bool* failed)
{
    Key* key = new (std::nothrow) Key(count);
    // A key whose count differs from the one asked for is destroyed and reported as not made.
    if (!key || key->count() != count) {
        delete key;
        *failed = true;
        return nullptr;
    }
    // A plain number was counted as one value, so it fills index 0.
    if (cJSON_IsNumber(item)) {
        Set(key, 0, item);
        return key;
    }
    uint16_t index = 0;
    // The loop stops at the end of the array or at count, whichever comes first.
    for (const cJSON* element = item->child; element && index < count; element = element->next) {
        Set(key, index++, element);
    }
    return key;
}

// The key an element of "frame_anim_keys" makes: null when it names no
// values (or `*failed` when the key cannot be made).
VylFrameAnimKey* keyFromJSON(const cJSON* element, bool* failed)
{
    // A "frame_id" member wins over any value member. The id starts at 0, and the caller sets the
    // duration.
    if (const cJSON* frameId = cJSON_GetObjectItem(element, kFrameIdMember)) {
        uint32_t id = 0;
        VylParseUtils::readUint32(frameId, &id);
        VylFrameAnimKey* key = new (std::nothrow) VylFrameAnimKeyId(id, 0.0f);
        *failed = !key;
        return key;
    }
    struct ValueMember {
        const char* name;
        VylFrameAnimKey* (*make)(const cJSON* item, uint16_t count, bool* failed);
    };
    static const ValueMember members[] = {
        {kFloatsMember, makeValueKey<VylFrameAnimKeyFloat, setFloatValue>},
        {kBytesMember, makeValueKey<VylFrameAnimKeyUint8, setByteValue>},
        {kIntsMember, makeValueKey<VylFrameAnimKeyInt32, setIntValue>},
    };
    // The members are tried in this order, and the first one present decides. An element with an
    // empty "float_values" array makes no key even when it also has "int32_values".
    for (const ValueMember& member : members) {
        const cJSON* item = cJSON_GetObjectItem(element, member.name);
        if (!item) {
            continue;
        }
        int32_t count = valueCount(item);
        if (count < 0) {
            *failed = true;
            return nullptr;
        }
        return count > 0 ? member.make(item, static_cast<uint16_t>(count), failed) : nullptr;
    }
    return nullptr;
}

// One number for a single value, an array for more, nothing for none.
template <class Read>
void addValues(cJSON* object, const char* name, uint16_t count, Read read)
{
    if (count == 0) {
        return;
    }
    // A single value is written as a plain number, which valueCount reads back as one value.
    if (count == 1) {
        cJSON_AddNumberToObject(object, name, read(0));
        return;
    }
    // If the array cannot be added, the loop does not run and the member is left out.
    cJSON* array = cJSON_AddArrayToObject(object, name);
    for (uint16_t i = 0; i < count && array; ++i) {
        cJSON_AddItemToArray(array, cJSON_CreateNumber(read(i)));
    }
}

cJSON* keyToJSON(const VylFrameAnimKey* key)
{
    cJSON* object = cJSON_CreateObject();
    if (!object) {
        return nullptr;
    }
    // An empty slot keeps its place, so the key count survives a round trip.
    if (!key) {
        cJSON_AddNumberToObject(object, kFrameAnimTimeMember, 0);
        return object;
    }
    // The time is written in milliseconds, which is what fromJSON passes to
    // setDurationMilliseconds.
    cJSON_AddNumberToObject(object, kFrameAnimTimeMember, key->durationMilliseconds());
    uint16_t count = key->count();
    switch (key->typeCode()) {
    case VylFrameAnimKeyType::FrameId:
        cJSON_AddNumberToObject(object, kFrameIdMember, key->frameId());
        break;
    case VylFrameAnimKeyType::Float:
        addValues(object, kFloatsMember, count, [key](uint16_t i) { return static_cast<double>(key->floatAt(i)); });
        break;
    case VylFrameAnimKeyType::Uint8:
        addValues(object, kBytesMember, count, [key](uint16_t i) { return static_cast<double>(key->byteAt(i)); });
        break;
    case VylFrameAnimKeyType::Int32:
        addValues(object, kIntsMember, count, [key](uint16_t i) { return static_cast<double>(key->intAt(i)); });
        break;
    // Other type codes write only the time.
    default:
        break;
    }
    // Step interpolation writes no member, and interpolationFromJSON reads a missing member back
    // as step.
    if (key->interpolation() == VylInterpolation::Linear) {
        cJSON_AddStringToObject(object, kInterpolationMember, kLinearName);
    } else if (key->interpolation() == VylInterpolation::Bezier) {
        cJSON_AddStringToObject(object, kInterpolationMember, kBezierName);
    }
    return object;
}

}  // namespace

VylFrameAnim::~VylFrameAnim()
{
    clear();
}

void VylFrameAnim::setName(const char* name)
{
    if (name == name_) {
        return;
    }
    char* copy = nullptr;
    if (name) {
        size_t length = std::strlen(name) + 1;
        copy = static_cast<char*>(std::malloc(length));
        if (copy) {
            std::memcpy(copy, name, length);
        }
    }
    // The old name is freed even when the copy could not be allocated, and the name then becomes
    // null.
    std::free(name_);
    name_ = copy;
}

void VylFrameAnim::destroyKeys()
{
    for (uint32_t i = 0; i < keyCount_; ++i) {
        // Deleting a null pointer does nothing, so empty slots need no check.
        delete keys_[i];
    }
    std::free(keys_);
    keys_ = nullptr;
    keyCount_ = 0;
}

int32_t VylFrameAnim::setKeyCount(uint32_t count)
{
    destroyKeys();
    if (count == 0) {
        return 0;
    }
    // calloc zeroes the array, so every new slot starts empty.
    keys_ = static_cast<VylFrameAnimKey**>(std::calloc(count, sizeof(VylFrameAnimKey*)));
    if (!keys_) {
        return -1;
    }
    keyCount_ = count;
    return 0;
}

int32_t VylFrameAnim::setKeyAt(uint32_t index, VylFrameAnimKey* key)
{
    if (index >= keyCount_) {
        // A key that cannot be stored is destroyed, so the call takes ownership in every case.
        delete key;
        return -1;
    }
    // Storing the key already in the slot must not delete it. A null key simply empties the slot.
    if (keys_[index] != key) {
        delete keys_[index];
        keys_[index] = key;
    }
    return 0;
}

float VylFrameAnim::durationAt(uint32_t index) const
{
    const VylFrameAnimKey* key = keyAt(index);
    return key ? key->duration() : 0.0f;
}

uint8_t VylFrameAnim::interpolationAt(uint32_t index) const
{
    const VylFrameAnimKey* key = keyAt(index);
    return key ? key->interpolation() : VylInterpolation::Step;
}

uint32_t VylFrameAnim::frameIdAt(uint32_t index) const
{
    const VylFrameAnimKey* key = keyAt(index);
    return key ? key->frameId() : 0;
}

float VylFrameAnim::firstFloatAt(uint32_t index) const { return floatAt(index, 0); }

const float* VylFrameAnim::floatValuesAt(uint32_t index) const
{
    const VylFrameAnimKey* key = keyAt(index);
    return key ? key->floatArray() : nullptr;
}

float VylFrameAnim::floatAt(uint32_t index, uint16_t element) const
{
    const VylFrameAnimKey* key = keyAt(index);
    return key ? key->floatAt(element) : 0.0f;
}

uint8_t VylFrameAnim::firstByteAt(uint32_t index) const { return byteAt(index, 0); }

uint8_t VylFrameAnim::byteAt(uint32_t index, uint16_t element) const
{
    const VylFrameAnimKey* key = keyAt(index);
    return key ? key->byteAt(element) : 0;
}

int32_t VylFrameAnim::firstIntAt(uint32_t index) const { return intAt(index, 0); }

int32_t VylFrameAnim::intAt(uint32_t index, uint16_t element) const
{
    const VylFrameAnimKey* key = keyAt(index);
    return key ? key->intAt(element) : 0;
}

double VylFrameAnim::totalDuration() const
{
    double total = 0.0;
    for (uint32_t i = 0; i < keyCount_; ++i) {
        // Empty slots add 0 to the sum, which is kept in a double.
        total += durationAt(i);
    }
    return total;
}

void VylFrameAnim::clear()
{
    setName(nullptr);
    destroyKeys();
}

cJSON* VylFrameAnim::toJSON(bool header) const
{
    cJSON* document = VylParseUtils::newDocument(kFrameAnimDataType, kFrameAnimVersion, header);
    if (!document) {
        return nullptr;
    }
    // An empty name is left out, and reading the document back gives a null name.
    if (name_ && name_[0] != '\0') {
        cJSON_AddStringToObject(document, "name", name_);
    }
    // Without keys no "frame_anim_keys" member is written, and fromJSON reads that as 0 keys.
    if (keyCount_ == 0) {
        return document;
    }
    cJSON* keys = cJSON_AddArrayToObject(document, kKeysMember);
    for (uint32_t i = 0; i < keyCount_ && keys; ++i) {
        cJSON_AddItemToArray(keys, keyToJSON(keys_[i]));
    }
    return document;
}

int32_t VylFrameAnim::fromJSON(const cJSON* document)
{
    if (!document) {
        return kFrameAnimNoDocument;
    }
    // Clearing comes first, so the old name and keys are gone whatever the outcome.
    clear();
    setName(cJSON_GetStringValue(cJSON_GetObjectItem(document, "name")));
    const cJSON* keys = cJSON_GetObjectItem(document, kKeysMember);
    // A missing or non-array member, or an empty array, leaves only the name.
    int size = cJSON_IsArray(keys) ? cJSON_GetArraySize(keys) : 0;
    if (size <= 0) {
        return 0;
    }
    // There is one slot per element, so slot indices match element positions even where elements
    // make no key.
    if (setKeyCount(static_cast<uint32_t>(size)) < 0) {
        return kKeysNotMade;
    }
    uint32_t index = 0;
    for (const cJSON* element = keys->child; element && index < keyCount_; element = element->next, ++index) {
        bool failed = false;
        VylFrameAnimKey* key = keyFromJSON(element, &failed);
        if (failed) {
            // If any one key cannot be made, the whole animation is emptied, name included.
            clear();
            return kKeysNotMade;
        }
        if (!key) {
            continue;
        }
        uint32_t milliseconds = 0;
        // A missing "time" member leaves the duration at 0 ms.
        VylParseUtils::readUint32(cJSON_GetObjectItem(element, kFrameAnimTimeMember), &milliseconds);
        key->setDurationMilliseconds(milliseconds);
        key->setInterpolation(interpolationFromJSON(cJSON_GetObjectItem(element, kInterpolationMember)));
        // Only slots whose element made a key are filled; the others stay null from calloc.
        keys_[index] = key;
    }
    return 0;
}

int32_t VylFrameAnim::saveFile(const char* path, bool formatted) const
{
    // The document is built with its header.
    return VylDataFile::saveFile(path, formatted, [this] { return toJSON(true); }, -2, {-3, -4});
}

int32_t VylFrameAnim::load(const char* path)
{
    return VylDataFile::loadFile(path, [this](const cJSON* document) { return fromJSON(document); });
}

int32_t VylFrameAnim::createFromFile(const char* path, VylFrameAnim** output)
{
    if (!path || !output) {
        return BadArguments;
    }
    // A non-null *output is refused rather than overwritten.
    if (*output) {
        return OutputInUse;
    }
    VylFrameAnim* animation = new (std::nothrow) VylFrameAnim();
    if (!animation) {
        return NoMemory;
    }
    *output = animation;
    // *output already holds the new animation here, so the caller gets it back for LoadFailed as
    // well as for Created.
    return animation->load(path) < 0 ? LoadFailed : Created;
}
