#pragma once

#include <cstdint>

#include "core/VylObjectUpdateManager.h"
#include "core/VylUpdater.h"

// The updater side shared by every linear animator: it owns one transition,
// advances it by speed x frame time and delivers the transition's address,
// which is its current value (`valuePointer` says otherwise where needed).
template <class Trans>
class VylTransUpdater : public VylUpdater {
public:
    ~VylTransUpdater() override { delete trans_; }

    int8_t advance(float distance) override { return trans_ ? trans_->advance(distance) : VylStep::None; }
    // Back to the start, delivered at once.
    void rewind() override
    {
        if (trans_) {
            trans_->rewind();
        }
        applyValue();
    }
    void setPaused(bool paused) override
    {
        if (trans_ && trans_->progress()) {
            trans_->progress()->setPaused(paused);
        }
    }
    bool isPaused() const override { return trans_ && trans_->progress() && trans_->progress()->isPaused(); }
    void updateValue() override
    {
        if (trans_) {
            trans_->updateValue();
        }
    }
    void* value() override { return trans_; }
    // speed = length / seconds; 1 when either is 0 (or the seconds are negative).
    void setDuration(float seconds) override
    {
        const float length = trans_ ? trans_->length() : 0.0f;
        setSpeed(length != 0.0f && seconds > 0.0f ? length / seconds : 1.0f);
    }

    Trans* transition() const { return trans_; }

protected:
    using VylUpdater::VylUpdater;

    // Takes the new transition (null when memory ran out), then the duration.
    void replace(Trans* trans, float duration)
    {
        delete trans_;
        trans_ = trans;
        setDuration(duration);
    }

    // Adds the target and callback and queues the updater in the manager
    // (the current one when null): the updater while the manager holds it, else null.
    template <class Updater>
    static Updater* handOverTo(Updater* updater, VylObjectUpdateManager* manager, VylObject* target,
                               VylObject* callbackObject, VylUpdaterCallback callback)
    {
        if (!updater) {
            return nullptr;
        }
        updater->addTarget(target);
        updater->setCallback(callbackObject, callback);
        if (!manager) {
            return static_cast<Updater*>(handOver(updater));
        }
        manager->add(updater, false);
        if (updater->release() < 1) {
            delete updater;
            return nullptr;
        }
        return updater;
    }

    Trans* trans_ = nullptr;
};
