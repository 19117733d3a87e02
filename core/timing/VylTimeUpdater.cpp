/*
 * Implements the timer by delegating to a VylProgress it owns, allocated without throwing, and
 * copying that progress's remaining length into remaining_ after every call that can change it;
 * value() hands out the address of that float. The static helpers allocate a timer, attach the
 * target and callback, and give it to an update manager through handOver.
 */
#include "core/timing/VylTimeUpdater.h"

#include <new>

#include "core/VylMessageIds.h"

VylTimeUpdater::VylTimeUpdater() : VylTimeUpdater(1, 0, 0.0f) {}

VylTimeUpdater::VylTimeUpdater(float seconds) : VylTimeUpdater(1, 0, seconds) {}

// progress_ is null when its allocation fails; remaining_ still starts at the full seconds.
VylTimeUpdater::VylTimeUpdater(uint16_t loopLimit, uint8_t progressFlags, float seconds)
    : VylUpdater(VylMessageId::Timer),
      remaining_(seconds),
      progress_(new (std::nothrow) VylProgress(loopLimit, progressFlags, seconds))
{
}

VylTimeUpdater::~VylTimeUpdater()
{
    VylObject::releaseObject(progress_);
}

void VylTimeUpdater::updateRemaining()
{
    // Without a progress the remaining time reads 0.
    remaining_ = progress_ ? progress_->remainingLength() : 0.0f;
}

int8_t VylTimeUpdater::advance(float dt)
{
    // Without its clock the timer cannot count: it ends at once.
    if (!progress_) {
        return VylStep::Finished;
    }
    int8_t code = progress_->advance(dt);
    // Refreshed after each step, so a target reading value() this frame sees the new remaining
    // time.
    updateRemaining();
    return code;
}

void VylTimeUpdater::rewind()
{
    if (progress_) {
        progress_->rewind();
    }
    // Refreshed even without a progress, which sets the remaining time to 0.
    updateRemaining();
}

void VylTimeUpdater::setPaused(bool paused)
{
    if (progress_) {
        progress_->setPaused(paused);
    }
    updateRemaining();
}

bool VylTimeUpdater::isPaused() const
{
    return progress_ && progress_->isPaused();
}

void* VylTimeUpdater::value()
{
    return &remaining_;
}

void VylTimeUpdater::setDuration(float seconds)
{
    float length = progress_ ? progress_->length() : 0.0f;
    // The speed is the progress length over the wanted seconds: a 2-second length made to last 4
    // seconds runs at 0.5; seconds of 0 or less give a speed equal to the length, 2 here.
    setSpeed(seconds > 0.0f ? length / seconds : length);
}

VylTimeUpdater* VylTimeUpdater::create(VylObjectUpdateManager* manager, uint16_t loopLimit, uint8_t progressFlags,
                                       VylObject* target, VylObject* callbackObject, VylUpdaterCallback method,
                                       float seconds)
{
    VylTimeUpdater* timer = new (std::nothrow) VylTimeUpdater(loopLimit, progressFlags, seconds);
    if (!timer) {
        return nullptr;
    }
    timer->addTarget(target);
    timer->setCallback(callbackObject, method);
    return static_cast<VylTimeUpdater*>(handOver(timer, manager));
}

VylTimeUpdater* VylTimeUpdater::notifyAfter(VylObject* target, float seconds)
{
    // A null manager, one loop and no progress flags, as in the other shortcuts below.
    return create(nullptr, 1, 0, target, nullptr, nullptr, seconds);
}

VylTimeUpdater* VylTimeUpdater::callAfter(VylObject* callbackObject, VylUpdaterCallback method, float seconds)
{
    return create(nullptr, 1, 0, nullptr, callbackObject, method, seconds);
}

VylTimeUpdater* VylTimeUpdater::callAfter(VylObject* target, VylObject* callbackObject, VylUpdaterCallback method,
                                          float seconds)
{
    return create(nullptr, 1, 0, target, callbackObject, method, seconds);
}

VylTimeUpdater* VylTimeUpdater::callAfter(uint16_t loopLimit, uint8_t progressFlags, VylObject* target,
                                          VylObject* callbackObject, VylUpdaterCallback method, float seconds)
{
    return create(nullptr, loopLimit, progressFlags, target, callbackObject, method, seconds);
}
