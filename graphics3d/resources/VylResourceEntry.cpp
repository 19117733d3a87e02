#include "graphics3d/resources/VylResourceEntry.h"

#include "core/VylObject.h"
#include "core/VylPropertyDictionary.h"
#include "core/VylWeakRef.h"

VylResourceEntry::VylResourceEntry(const char* fileName, const char* folder, int32_t kind,
                                   VylPropertyDictionary* options)
    : kind_(kind), options_(options)
{
    fileName_.set(fileName);
    folder_.set(folder);
}

VylResourceEntry::~VylResourceEntry()
{
    VylWeakRef::drop(weak_);
    delete options_;
    // One reference per use: an entry dropped with its uses still counted
    // must not leak them (nor the GL textures behind them).
    for (int32_t i = 0; held_ && i < useCount_; ++i) {
        if (held_->release() < 1) {
            delete held_;
            held_ = nullptr;
        }
    }
}

VylObject* VylResourceEntry::object() const
{
    return VylWeakRef::target(weak_);
}

void VylResourceEntry::setObject(VylObject* object)
{
    VylWeakRef* ref = object ? object->weakRef() : nullptr;
    if (ref == weak_) {
        return;
    }
    VylWeakRef::drop(weak_);
    weak_ = VylWeakRef::hold(ref);
}

void VylResourceEntry::setPrepared(bool prepared)
{
    flags_ = prepared ? uint8_t(flags_ | FlagPrepared) : uint8_t(flags_ & ~FlagPrepared);
}

int32_t VylResourceEntry::hold(VylObject* object)
{
    if (!object) {
        return useCount_;
    }
    if (held_ && held_ != object) {
        // A subclass that loads without a weak reference hands out a new
        // object each time: the uses keep pinning the first one.
        held_->retain();
        VylObject::releaseObject(object);
    } else {
        held_ = object;
    }
    return ++useCount_;
}

int32_t VylResourceEntry::releaseUse()
{
    if (useCount_ < 1) {
        return useCount_;
    }
    --useCount_;
    VylObject* held = held_;
    if (useCount_ == 0) {
        held_ = nullptr;
    }
    VylObject::releaseObject(held);
    return useCount_;
}
