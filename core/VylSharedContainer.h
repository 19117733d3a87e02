#pragma once

#include <cstdint>
#include <new>

#include "core/VylObject.h"
#include "core/VylPointerArray.h"
#include "core/VylUtils.h"

// Every live object of one resource class (sounds, meshes, textures), in
// creation order, keyed by the hash of the path it was loaded from. The
// container holds no reference: the class's constructor adds the object and
// its destructor takes it out, so its life is its reference count alone.
//
// A share mode says which existing objects a caller may reuse: bit 0 those
// marked shareable, bit 1 those that are not; 0 always makes a new object.
// `T` is a VylObject made with no arguments, with hash(), setHash(u32),
// isShareable() and setFlags(u8).
template <class T>
class VylSharedContainer {
public:
    enum : uint8_t { ShareShareable = 1, ShareNonShareable = 2 };

    // Results of getOrCreate and createFromFile.
    enum : int32_t { Shared = 1, Created = 0, NoMemory = -1, BadArguments = -2, LoadFailed = -3 };

    static bool admits(const T* object, uint8_t shareMode)
    {
        if ((shareMode & 3) == 3) {
            return true;
        }
        bool shareable = object->isShareable();
        return ((shareMode & ShareNonShareable) && !shareable) || ((shareMode & ShareShareable) && shareable);
    }

    // The class's constructor and destructor keep the list.
    void add(T* object) { items_.append(object); }
    void remove(T* object)
    {
        int32_t index = items_.indexOf(object);
        if (index >= 0) {
            items_.removeAt(uint32_t(index));
        }
    }

    uint32_t count() const { return items_.count(); }
    T* at(uint32_t index) const { return items_.at(index); }

    // The first object in creation order with the hash that the mode admits;
    // null for hash 0 (never loaded) or no match.
    T* find(uint32_t hash, uint8_t shareMode) const
    {
        if (hash == 0) {
            return nullptr;
        }
        for (uint32_t i = 0; i < items_.count(); ++i) {
            T* object = items_[i];
            if (object->hash() == hash && admits(object, shareMode)) {
                return object;
            }
        }
        return nullptr;
    }

    // An admitted object with one more reference (Shared), or a new one with
    // the flags and the hash (Created); NoMemory, or BadArguments when `out`
    // is null or already holds an object.
    int32_t getOrCreate(uint32_t hash, T** out, uint8_t shareMode, uint8_t flags)
    {
        if (!out || *out) {
            return BadArguments;
        }
        if ((shareMode & 3) != 0) {
            if (T* found = find(hash, shareMode)) {
                found->retain();
                *out = found;
                return Shared;
            }
        }
        uint32_t before = items_.count();
        T* object = new (std::nothrow) T();
        if (object && items_.count() != before + 1) {
            // Listed it could not be: an object outside the container is never made.
            VylObject::releaseObject(object);
            object = nullptr;
        }
        if (!object) {
            *out = nullptr;
            return NoMemory;
        }
        object->setFlags(flags);
        object->setHash(hash);
        *out = object;
        return Created;
    }

    // getOrCreate on the path's hash; a new object is loaded with
    // `load(object, path)`, and a negative answer destroys it (LoadFailed,
    // `out` untouched). BadArguments for a null path or a null `out`.
    template <class Load>
    int32_t createFromFile(const char* path, T** out, uint8_t shareMode, uint8_t flags, Load load)
    {
        if (!path || !out) {
            return BadArguments;
        }
        T* object = nullptr;
        int32_t result = getOrCreate(VylUtils::hashString(path), &object, shareMode, flags);
        if (result == Created && load(object, path) < 0) {
            VylObject::releaseObject(object);
            return LoadFailed;
        }
        *out = object;
        return result;
    }

private:
    VylPointerArray<T> items_;
};
