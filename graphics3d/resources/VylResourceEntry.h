#pragma once

#include <cstdint>

#include "graphics3d/meshes/VylOptionalName.h"

class VylObject;
class VylPropertyDictionary;
struct VylWeakRef;

// One resource of the list: where its file lies, its kind and options, a
// weak reference to the loaded object and the uses that pin it. Each use
// holds one reference on the object.
class VylResourceEntry {
public:
    // Copies the strings (null: absent) and takes the options over.
    VylResourceEntry(const char* fileName, const char* folder, int32_t kind, VylPropertyDictionary* options);
    VylResourceEntry(const VylResourceEntry&) = delete;
    VylResourceEntry& operator=(const VylResourceEntry&) = delete;
    // Releases the object once per remaining use.
    ~VylResourceEntry();

    // The loaded object while it lives, else null.
    VylObject* object() const;
    // Points the weak reference at the object (none for null).
    void setObject(VylObject* object);

    int32_t kind() const { return kind_; }
    void setKind(int32_t kind) { kind_ = kind; }
    const char* fileName() const { return fileName_.get(); }
    const char* folder() const { return folder_.get(); }
    const VylPropertyDictionary* options() const { return options_; }
    int32_t useCount() const { return useCount_; }
    bool isPrepared() const { return flags_ & FlagPrepared; }
    void setPrepared(bool prepared);

    // Takes over one reference of the object as one more use: the new
    // count. Null changes nothing.
    int32_t hold(VylObject* object);
    // One use less, one reference less (the object is destroyed with its
    // last): the new count. Nothing happens below one use.
    int32_t releaseUse();

private:
    static constexpr uint8_t FlagPrepared = 1;

    VylWeakRef* weak_ = nullptr;
    VylObject* held_ = nullptr;
    int32_t useCount_ = 0;
    int32_t kind_;
    VylOptionalName folder_;
    VylOptionalName fileName_;
    uint8_t flags_ = 0;
    VylPropertyDictionary* options_;
};
