#pragma once

#include <cjson/cJSON.h>
#include <cstdint>
#include <map>
#include <string>

#include "core/VylPropertyValue.h"

// Named typed values, ordered by key (byte-wise), operated through static
// functions on a handle. A handle may hold no map: it then reads as empty,
// and a setter makes the map. Deleting a handle destroys its map and values.
class VylPropertyDictionary {
public:
    using Map = std::map<std::string, VylPropertyValue*>;

    VylPropertyDictionary() = default;
    VylPropertyDictionary(const VylPropertyDictionary&) = delete;
    VylPropertyDictionary& operator=(const VylPropertyDictionary&) = delete;
    ~VylPropertyDictionary();

    // A new empty map in the handle (any old one destroyed first).
    static void create(VylPropertyDictionary* handle);
    // Deletes every value and entry; the map stays.
    static void clear(VylPropertyDictionary* handle);
    // Clears and frees the map; the handle belongs to the caller.
    static void destroy(VylPropertyDictionary* handle);
    static int32_t count(const VylPropertyDictionary* handle);

    // Replace any entry of the key by a new value of the type; a null or
    // empty key does nothing, a null text stores "".
    static void setBool(VylPropertyDictionary* handle, const char* key, bool value);
    static void setInt(VylPropertyDictionary* handle, const char* key, int32_t value);
    static void setFloat(VylPropertyDictionary* handle, const char* key, float value);
    static void setString(VylPropertyDictionary* handle, const char* key, const char* value);
    static void remove(VylPropertyDictionary* handle, const char* key);

    // The value, or null for a null or empty key or a missing entry.
    static const VylPropertyValue* find(const VylPropertyDictionary* handle, const char* key);
    // The value only when it has the type.
    static const VylPropertyValue* findTyped(const VylPropertyDictionary* handle, const char* key, int32_t type);
    // 1 when the entry exists, has the type and equals the expected value.
    static int32_t equalsInt(const VylPropertyDictionary* handle, const char* key, int32_t expected);
    static int32_t equalsFloat(const VylPropertyDictionary* handle, const char* key, float expected);
    static int32_t equalsBool(const VylPropertyDictionary* handle, const char* key, bool expected);
    static int32_t equalsString(const VylPropertyDictionary* handle, const char* key, const char* expected);

    // A new object with one member per entry in key order.
    static cJSON* toJSON(const VylPropertyDictionary* handle);
    // -1 unless the item is an object; else each member becomes an entry
    // (a number equal to its integer value an integer, any other number a
    // float, strings and booleans as they are; others ignored): 0.
    static int32_t fromJSON(VylPropertyDictionary* handle, const cJSON* item);
    // A new handle (the caller deletes it), or null when the item is no
    // object or gave no entry.
    static VylPropertyDictionary* newFromJSON(const cJSON* item);
    // Replaces the dictionary `*out` holds (deleting it) by a copy of the
    // source: 0; 1 when the source is empty (`*out` becomes null); -1 for a
    // null out pointer; -2 when no memory (`*out` untouched). Copying a
    // dictionary into its own holder is safe.
    static int32_t copy(const VylPropertyDictionary* source, VylPropertyDictionary** out);

private:
    static void store(VylPropertyDictionary* handle, const char* key, VylPropertyValue* value);

    Map* map_ = nullptr;
};
