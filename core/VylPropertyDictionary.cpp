/*
 * Keeps a handle's values as heap objects in a key-ordered map that the handle owns, so every path
 * that overwrites, removes or clears an entry deletes its value first. Setters check the handle
 * and key, then go through store, which removes the old entry and makes the map when needed.
 * Readers go through find and findTyped and treat a missing map as empty. JSON reading reuses the
 * setters, and copy builds a full new dictionary with copyOf before swapping it into the caller's
 * slot.
 */
#include "core/VylPropertyDictionary.h"

#include <cstring>
#include <new>

namespace {

// Makes an independent heap value of the same type by reading the source through its own typed
// view, with strings copied through toString. Any other type becomes a plain base value of
// TypeNone, and the result is null when allocation fails.
VylPropertyValue* copyOf(const VylPropertyValue& value)
{
    switch (value.type()) {
    case VylPropertyValue::TypeBool:
        return new (std::nothrow) VylPropertyValueBool(value.boolValue());
    case VylPropertyValue::TypeInt:
        return new (std::nothrow) VylPropertyValueInt(value.intValue());
    case VylPropertyValue::TypeFloat:
        return new (std::nothrow) VylPropertyValueFloat(value.floatValue());
    case VylPropertyValue::TypeString:
        return new (std::nothrow) VylPropertyValueString(value.toString().c_str());
    default:
        return new (std::nothrow) VylPropertyValue();
    }
}

// Null and empty keys are refused by every setter, remover and reader, so no entry is ever stored
// under an empty key.
bool usableKey(const char* key)
{
    return key && key[0];
}

}  // namespace

VylPropertyDictionary::~VylPropertyDictionary()
{
    destroy(this);
}

void VylPropertyDictionary::create(VylPropertyDictionary* handle)
{
    if (handle) {
        destroy(handle);
        // If allocation fails the map stays null and the handle simply reads as empty.
        handle->map_ = new (std::nothrow) Map();
    }
}

void VylPropertyDictionary::clear(VylPropertyDictionary* handle)
{
    if (!handle || !handle->map_) {
        return;
    }
    // Values are deleted before the map forgets them, since the map holds only raw pointers.
    for (auto& entry : *handle->map_) {
        delete entry.second;
    }
    handle->map_->clear();
}

void VylPropertyDictionary::destroy(VylPropertyDictionary* handle)
{
    if (handle && handle->map_) {
        clear(handle);
        delete handle->map_;
        handle->map_ = nullptr;
    }
}

int32_t VylPropertyDictionary::count(const VylPropertyDictionary* handle)
{
    return handle && handle->map_ ? static_cast<int32_t>(handle->map_->size()) : 0;
}

void VylPropertyDictionary::store(VylPropertyDictionary* handle, const char* key, VylPropertyValue* value)
{
    // The old entry goes first, so a null new value (a failed allocation) leaves the key absent
    // rather than keeping its old value.
    remove(handle, key);
    if (!value) {
        return;
    }
    // A setter on a handle without a map makes one here; if that fails, the new value is deleted
    // so it is not lost.
    if (!handle->map_) {
        handle->map_ = new (std::nothrow) Map();
        if (!handle->map_) {
            delete value;
            return;
        }
    }
    handle->map_->emplace(key, value);
}

void VylPropertyDictionary::setBool(VylPropertyDictionary* handle, const char* key, bool value)
{
    if (handle && usableKey(key)) {
        store(handle, key, new (std::nothrow) VylPropertyValueBool(value));
    }
}

void VylPropertyDictionary::setInt(VylPropertyDictionary* handle, const char* key, int32_t value)
{
    if (handle && usableKey(key)) {
        store(handle, key, new (std::nothrow) VylPropertyValueInt(value));
    }
}

void VylPropertyDictionary::setFloat(VylPropertyDictionary* handle, const char* key, float value)
{
    if (handle && usableKey(key)) {
        store(handle, key, new (std::nothrow) VylPropertyValueFloat(value));
    }
}

void VylPropertyDictionary::setString(VylPropertyDictionary* handle, const char* key, const char* value)
{
    if (handle && usableKey(key)) {
        store(handle, key, new (std::nothrow) VylPropertyValueString(value));
    }
}

void VylPropertyDictionary::remove(VylPropertyDictionary* handle, const char* key)
{
    if (!handle || !handle->map_ || !usableKey(key)) {
        return;
    }
    auto found = handle->map_->find(key);
    if (found != handle->map_->end()) {
        delete found->second;
        handle->map_->erase(found);
    }
}

const VylPropertyValue* VylPropertyDictionary::find(const VylPropertyDictionary* handle, const char* key)
{
    if (!handle || !handle->map_ || !usableKey(key)) {
        return nullptr;
    }
    auto found = handle->map_->find(key);
    return found != handle->map_->end() ? found->second : nullptr;
}

const VylPropertyValue* VylPropertyDictionary::findTyped(const VylPropertyDictionary* handle, const char* key,
                                                         int32_t type)
{
    const VylPropertyValue* value = find(handle, key);
    // A type mismatch reads as absent: a float 3.0 stored under the key does not satisfy a TypeInt
    // lookup.
    return value && value->type() == type ? value : nullptr;
}

int32_t VylPropertyDictionary::equalsInt(const VylPropertyDictionary* handle, const char* key, int32_t expected)
{
    const VylPropertyValue* value = findTyped(handle, key, VylPropertyValue::TypeInt);
    return value && value->intValue() == expected ? 1 : 0;
}

int32_t VylPropertyDictionary::equalsFloat(const VylPropertyDictionary* handle, const char* key, float expected)
{
    const VylPropertyValue* value = findTyped(handle, key, VylPropertyValue::TypeFloat);
    // The float comparison is exact: 0.1f matches only the identical float, and a stored NaN never
    // compares equal.
    return value && value->floatValue() == expected ? 1 : 0;
}

int32_t VylPropertyDictionary::equalsBool(const VylPropertyDictionary* handle, const char* key, bool expected)
{
    const VylPropertyValue* value = findTyped(handle, key, VylPropertyValue::TypeBool);
    return value && value->boolValue() == expected ? 1 : 0;
}

int32_t VylPropertyDictionary::equalsString(const VylPropertyDictionary* handle, const char* key,
                                            const char* expected)
{
    const VylPropertyValue* value = findTyped(handle, key, VylPropertyValue::TypeString);
    return value && expected && value->toString() == expected ? 1 : 0;
}

cJSON* VylPropertyDictionary::toJSON(const VylPropertyDictionary* handle)
{
    cJSON* object = cJSON_CreateObject();
    if (!object || !handle || !handle->map_) {
        return object;
    }
    // Ints and floats both become plain JSON numbers, so a float 2.0 written here reads back
    // through fromJSON as the int 2; TypeNone values are skipped.
    for (const auto& [key, value] : *handle->map_) {
        switch (value->type()) {
        case VylPropertyValue::TypeBool:
            cJSON_AddBoolToObject(object, key.c_str(), value->boolValue());
            break;
        case VylPropertyValue::TypeInt:
            cJSON_AddNumberToObject(object, key.c_str(), value->intValue());
            break;
        case VylPropertyValue::TypeFloat:
            cJSON_AddNumberToObject(object, key.c_str(), value->floatValue());
            break;
        case VylPropertyValue::TypeString:
            cJSON_AddStringToObject(object, key.c_str(), value->toString().c_str());
            break;
        default:
            break;
        }
    }
    return object;
}

int32_t VylPropertyDictionary::fromJSON(VylPropertyDictionary* handle, const cJSON* item)
{
    if (!handle || !cJSON_IsObject(item)) {
        return -1;
    }
    const cJSON* member = nullptr;
    // Members go through the public setters, so a later duplicate name overwrites an earlier one
    // and a member with an empty name is dropped.
    cJSON_ArrayForEach(member, item)
    {
        const char* key = member->string;
        if (cJSON_IsNumber(member)) {
            // A number counts as an integer only when its double equals cJSON's int copy: 7 gives
            // setInt(7), while 7.5 gives setFloat(7.5f).
            if (member->valuedouble == static_cast<double>(member->valueint)) {
                setInt(handle, key, member->valueint);
            } else {
                setFloat(handle, key, static_cast<float>(member->valuedouble));
            }
        } else if (cJSON_IsString(member)) {
            setString(handle, key, member->valuestring);
        } else if (cJSON_IsBool(member)) {
            setBool(handle, key, cJSON_IsTrue(member));
        }
    }
    return 0;
}

VylPropertyDictionary* VylPropertyDictionary::newFromJSON(const cJSON* item)
{
    if (!cJSON_IsObject(item)) {
        return nullptr;
    }
    VylPropertyDictionary* handle = new (std::nothrow) VylPropertyDictionary();
    if (!handle) {
        return nullptr;
    }
    fromJSON(handle, item);
    // An object holding only nulls, arrays or nested objects yields no entry, and the empty handle
    // is freed instead of returned.
    if (count(handle) == 0) {
        delete handle;
        return nullptr;
    }
    return handle;
}

int32_t VylPropertyDictionary::copy(const VylPropertyDictionary* source, VylPropertyDictionary** out)
{
    if (!out) {
        return -1;
    }
    // This covers a null source and a source with no map or no entries: the holder's dictionary is
    // deleted and the holder set to null.
    if (count(source) == 0) {
        delete *out;
        *out = nullptr;
        return 1;
    }
    // The copy is complete before the old dictionary goes: the source may be it.
    VylPropertyDictionary* copied = new (std::nothrow) VylPropertyDictionary();
    if (!copied) {
        return -2;
    }
    // create gives the new handle its map; checking map_ catches a failed map allocation, which
    // create does not report.
    create(copied);
    if (!copied->map_) {
        delete copied;
        return -2;
    }
    for (const auto& [key, value] : *source->map_) {
        // A value that fails to copy is left out while the rest are copied, and the result still
        // answers 0.
        if (VylPropertyValue* duplicate = copyOf(*value)) {
            copied->map_->emplace(key, duplicate);
        }
    }
    delete *out;
    *out = copied;
    return 0;
}
