#pragma once

#include <cstdint>
#include <string>

#include "core/VylObject.h"
#include "graphics3d/resources/VylResourceManager.h"

// The show's shared resource manager as both applications use it.
namespace SharedResources {

// Makes the show's manager the shared one and reads the resources list,
// unless a shared manager exists; a list that cannot be used leaves none.
// True when a shared manager exists afterwards.
bool ensureManager();
// Where the resources list is read from, as a host path for messages.
std::string listPath();

// What both applications release last when they stop: the shared
// randomizer, string manager, key names and focus holder, then the shared
// resource manager.
void releaseShared();

// A prepared resource of the shared manager as its class, with the
// caller's reference; null without a manager, without the resource or when
// it is of another class.
template <class T>
T* fetch(uint32_t id)
{
    VylResourceManager* manager = VylResourceManager::shared();
    VylObject* object = manager ? manager->getPrepared(id) : nullptr;
    T* typed = dynamic_cast<T*>(object);
    if (!typed) {
        VylObject::releaseObject(object);
    }
    return typed;
}

}  // namespace SharedResources
