/*
 * Makes the show's resource manager the shared one and tears it down after the other shared
 * singletons when the show stops.
 */
#include "demo/resources/SharedResources.h"

#include <new>

#include "core/VylFileUtils.h"
#include "core/VylKeyNames.h"
#include "demo/resources/ResourcesManager.h"
#include "math/VylRandomizer.h"
#include "platform/host/Paths.h"
#include "ui/VylUIKit.h"
#include "ui/text/VylStringManager.h"

namespace SharedResources {

bool ensureManager()
{
    if (VylResourceManager::shared()) {
        return true;
    }
    ResourcesManager* manager = new (std::nothrow) ResourcesManager();
    if (!manager) {
        return false;
    }
    // The manager is made shared before its list is read. A negative result unsets it and deletes
    // it, so no manager with an unusable list stays shared.
    VylResourceManager::setShared(manager);
    if (manager->loadList() < 0) {
        VylResourceManager::setShared(nullptr);
        delete manager;
        return false;
    }
    return true;
}

std::string listPath()
{
    return host::resolvePath(VylFileUtils::makePath("vrs", VylFileUtils::dataDirectory(), "data/", "res").c_str());
}

void releaseShared()
{
    VylRandomizer::destroyShared();
    VylStringManager::destroyInstance();
    VylKeyNames::destroy();
    VylUIKit::releaseFocusHolder();
    // The shared pointer is cleared before the delete, so code run by the destructor finds no
    // shared manager.
    VylResourceManager* manager = VylResourceManager::shared();
    VylResourceManager::setShared(nullptr);
    delete manager;
}

}  // namespace SharedResources
