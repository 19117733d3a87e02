/*
 * Runs one action as a small state machine. `run` leaves a Waiting action idle until scene time
 * reaches its start time. It then switches the action to Running and feeds the updater each frame.
 * An updater answering `VylUpdateResult::Finished` moves the action to Finished, after which `run`
 * answers 0 until `reset` puts it back to Waiting. The action holds one reference to its updater,
 * taken in `setUpdater` and dropped in the destructor.
 */
#include "graphics3d/scenes/VylScene3DAction.h"

#include <cmath>

#include "core/VylUpdateResult.h"
#include "core/VylUpdater.h"

VylScene3DAction::VylScene3DAction(VylUpdater* updater)
{
    setUpdater(updater);
}

VylScene3DAction::VylScene3DAction(const char* name, uint32_t userValue, VylUpdater* updater)
    : userValue_(userValue)
{
    name_.set(name);
    setUpdater(updater);
}

VylScene3DAction::~VylScene3DAction()
{
    VylObject::releaseObject(updater_);
}

int8_t VylScene3DAction::run(VylObject* owner, double dt, double time)
{
    if (!updater_) {
        return 0;
    }
    switch (state_) {
    case Running:
        return runUpdater(owner, dt);
    case Waiting: {
        const double start = startTime_;
        // A NaN start or scene time never starts the action. For example, start 2.0 at time 2.5
        // starts it, and this first call passes 0.5 rather than `dt`.
        if (std::isnan(start) || std::isnan(time) || start > time) {
            return 0;
        }
        state_ = Running;
        return runUpdater(owner, time - start);
    }
    default:
        return 0;
    }
}

int8_t VylScene3DAction::runUpdater(VylObject* owner, double dt)
{
    const int32_t answer = updater_->update(owner, dt);
    if (answer == VylUpdateResult::Finished) {
        state_ = Finished;
    }
    return static_cast<int8_t>(answer);
}

void VylScene3DAction::reset()
{
    if (updater_) {
        // A key-frame updater that played to its end stays stopped through a
        // rewind; the action starts it over, as a fresh one.
        updater_->rewind();
        updater_->setPaused(false);
    }
    state_ = Waiting;
}

void VylScene3DAction::setUpdater(VylUpdater* updater)
{
    if (updater == updater_) {
        return;
    }
    VylObject::releaseObject(updater_);
    updater_ = updater;
    if (updater_) {
        updater_->retain();
    }
}

void VylScene3DAction::setName(const char* name)
{
    if (name) {
        name_.set(name);
    }
}
