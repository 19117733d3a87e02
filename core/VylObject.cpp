/*
 * Implements reference counting and the weak block shared by an object and the lists that watch
 * it. The block starts with one count for the object; each holder adds one with hold and gives it
 * back with drop, and the drop that brings it below 1 frees it.
 */
#include "core/VylObject.h"

#include <new>

#include "core/VylTypeId.h"
#include "core/VylUpdateResult.h"

VylObject::~VylObject()
{
    if (weakRef_) {
        weakRef_->object = nullptr;
        VylWeakRef::drop(weakRef_);
        weakRef_ = nullptr;
    }
}

int32_t VylObject::update(VylObject*, double)
{
    return VylUpdateResult::GoOn;
}

void VylObject::handleMessage(VylObject*, uint16_t, uint32_t, void*)
{
}

int32_t VylObject::typeId() const
{
    return VylTypeId::Plain;
}

const char* VylObject::description() const
{
    return "";
}

int32_t VylObject::release()
{
    return --refCount_;
}

VylWeakRef* VylObject::weakRef()
{
    if (!weakRef_) {
        // With nothrow a failed allocation leaves weakRef_ null, so the next call tries again.
        weakRef_ = new (std::nothrow) VylWeakRef{1, this};
    }
    return weakRef_;
}

void VylObject::releaseObject(VylObject* object)
{
    if (object && object->release() < 1) {
        delete object;
    }
}

VylWeakRef* VylWeakRef::hold(VylWeakRef* ref)
{
    if (ref) {
        ++ref->count;
    }
    return ref;
}

void VylWeakRef::drop(VylWeakRef* ref)
{
    if (ref && --ref->count < 1) {
        delete ref;
    }
}
