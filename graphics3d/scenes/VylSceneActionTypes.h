#pragma once

#include <cstdint>

class VylFrameAnimUpdater;

// The action types of the scene files: which key-frame updater animates
// what (its property id) for each "type" name.
namespace VylSceneActionTypes {

struct Type {
    const char* name;
    uint16_t propertyId;
    // Colour updaters address colour index 1; shape weights the hash of the
    // action's name.
    uint32_t tag;
    bool tagFromName;
    VylFrameAnimUpdater* (*make)(uint16_t propertyId);
};

// The type of that name (compared exactly), or null.
const Type* find(const char* name);
// The type an updater of that property id plays (the grey ids 9 and 13 as
// "diffuse_color_rgb"), or null.
const Type* findByPropertyId(uint16_t propertyId);
// A new updater of the type (the caller's), or null without memory.
VylFrameAnimUpdater* create(const Type& type, const char* actionName);

}  // namespace VylSceneActionTypes
