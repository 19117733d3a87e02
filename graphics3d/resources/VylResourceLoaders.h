#pragma once

#include <cstdint>

class VylObject;
class VylResourceEntry;
class VylScene3DDelegate;

// What the manager knows of each kind: its name in the list, the folder
// its files lie in by default, their extension (null: none, the file name
// carries it) and the loader that makes the object of a file.
namespace VylResourceLoaders {

// A new object from the file (the creator's reference), or null when the
// file does not load: a failed load never hands out an empty object.
using Loader = VylObject* (*)(const char* path, const VylResourceEntry& entry, VylScene3DDelegate* context);

struct Kind {
    const char* name;
    const char* folder;
    const char* extension;
    Loader load;
};

// The kind of the number, or null outside 0 to 12.
const Kind* kind(int32_t number);

// The texture flags of an entry: the default flags with its "mipmap" and
// "keep_data" options applied.
uint8_t textureFlags(const VylResourceEntry& entry);

}  // namespace VylResourceLoaders
