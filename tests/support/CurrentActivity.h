#pragma once

#include "core/VylActivity.h"
#include "core/VylObjectUpdateManager.h"

// A current activity with its update manager, for tests of updaters that
// register there; `frame` runs the manager as the activity's frame does.
class CurrentActivity {
public:
    CurrentActivity()
    {
        activity_ = new VylActivity();
        activity_->makeCurrent();
        VylObject::releaseObject(activity_);
        manager_ = activity_->updateManager(true);
    }
    ~CurrentActivity() { VylActivity::setCurrent(nullptr); }
    CurrentActivity(const CurrentActivity&) = delete;
    CurrentActivity& operator=(const CurrentActivity&) = delete;

    void frame(double dt) { manager_->update(activity_, dt); }
    VylActivity* activity() const { return activity_; }
    VylObjectUpdateManager* manager() const { return manager_; }

private:
    VylActivity* activity_ = nullptr;
    VylObjectUpdateManager* manager_ = nullptr;
};
