/*
 * Picks the update manager that new animations join. It prefers the current activity's, then the
 * application's, asking either to create one if it has none, and returns null when neither exists.
 */
#include "core/VylActivity.h"
#include "core/VylApplication.h"
#include "core/VylObjectUpdateManager.h"
#include "core/VylUpdater.h"

VylObjectUpdateManager* VylUpdater::currentManager()
{
    if (VylActivity* activity = VylActivity::current()) {
        return activity->updateManager(true);
    }
    if (VylApplication* application = VylApplication::instance()) {
        return application->updateManager(true);
    }
    return nullptr;
}
