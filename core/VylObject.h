#pragma once

#include <cstdint>

#include "core/VylWeakRef.h"

// Root of every engine object that takes part in the frame protocol or in
// messaging: a reference count, a lazily made weak-reference block and the
// engine's virtual operations.
class VylObject {
public:
    VylObject() = default;
    VylObject(const VylObject&) = delete;
    VylObject& operator=(const VylObject&) = delete;
    virtual ~VylObject();

    // Answers 1 to go on, 2 when finished, 0 when it did not run.
    virtual int32_t update(VylObject* owner, double dt);
    // The engine's one message channel; `data` may be null.
    virtual void handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data);
    // 0 plain object, 1 updater, 2 3D object, 3 camera, 4 time line, 5 scene.
    virtual int32_t typeId() const;
    virtual const char* description() const;
    // Count minus 1; the caller destroys the object when the answer is below 1.
    virtual int32_t release();

    VylObject* retain() { ++refCount_; return this; }
    int32_t refCount() const { return refCount_; }
    // The weak-reference block, made on first use; null when it cannot be allocated.
    VylWeakRef* weakRef();

    // Releases one reference and destroys the object when that was the last.
    static void releaseObject(VylObject* object);

private:
    int32_t refCount_ = 1;
    VylWeakRef* weakRef_ = nullptr;
};

// Holds one reference for the length of a scope.
template <class T>
class VylRef {
public:
    explicit VylRef(T* object = nullptr) : object_(object) {}
    // Takes a reference of its own on an object someone else holds (null
    // allowed), so the object outlives whatever that holder does meanwhile.
    static VylRef retained(T* object)
    {
        if (object) {
            object->retain();
        }
        return VylRef(object);
    }
    VylRef(const VylRef&) = delete;
    VylRef& operator=(const VylRef&) = delete;
    ~VylRef() { VylObject::releaseObject(object_); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    // Gives the reference away to the caller.
    T* take() { T* object = object_; object_ = nullptr; return object; }

private:
    T* object_;
};
