/*
 * Runs the show's states. enterState makes the activity of a part or of the report screen current,
 * creating it on first entry into activities_. exitState commits the part's timing record, drops
 * its activity and releases its resources. Preload moves on to ShowStart once checkMusic agrees,
 * and ShowStart starts the timeline, the fader and the music. Timeline events arrive in
 * handleMessage, which requests the next part state or drives the fader, and finishShow ends
 * through the report screen or straight to QuitProgram. enterState and exitState share
 * activities_, which is indexed by state minus FirstPart for the parts and for the report screen
 * alike.
 */
#include "demo/Application.h"

#include <new>

#include "core/VylActivity.h"
#include "core/VylHeld.h"
#include "core/VylObjectUpdateManager.h"
#include "core/timing/VylAppReporter.h"
#include "demo/AppPreferences.h"
#include "demo/ShowActivities.h"
#include "demo/ShowSettings.h"
#include "demo/parts/BaseActivity.h"
#include "demo/resources/ShowResources.h"
#include "demo/timeline/DemoTimeLine.h"
#include "demo/timeline/ScreenFader.h"
#include "graphics3d/resources/VylResourceManager.h"
#include "platform/VylSound.h"

void Application::enterState(int32_t state)
{
    // A part's slot is its offset from FirstPart: state FirstPart + 2 uses activities_[2].
    if (state >= FirstPart && state <= LastPart) {
        BaseActivity*& slot = activities_[state - FirstPart];
        // A filled slot is reused, so the activity is built only on the first entry since the last
        // exitState cleared it.
        if (!slot) {
            slot = ShowActivities::create(state);
        }
        // create answers null for a state without an activity or without memory; the current
        // activity is then not changed here.
        if (slot) {
            VylActivity::setCurrent(slot);
        }
        // The report records the part's timing from here until exitState disables Records and
        // commits the record.
        if (ShowSettings::reportOn() && reporter_) {
            reporter_->enable(VylAppReporter::Records, true);
        }
        return;
    }
    switch (state) {
    case Preload:
        preloadResourceGroups();
        // Unless checkMusic agrees, no new state is requested here and the show stays in Preload.
        if (checkMusic()) {
            requestState(ShowStart, LeaveOldState | ZeroElapsedTime);
        }
        break;
    case QuitProgram:
        VylActivity::setCurrent(nullptr);
        quit();
        break;
    case ShowStart:
        startTimeLine();
        if (fader_) {
            fader_->setFade(0);
            fader_->fadeTo();
        }
        // Music plays only when the sound mode is above SoundOff; it is not looped and asks to be
        // notified at its end.
        if (ShowSettings::soundMode() > ShowSettings::SoundOff) {
            playMusic(ShowResources::Music, false, true);
        }
        if (timeLine_) {
            timeLine_->resume();
        }
        break;
    case ReportScreen: {
        if (ShowSettings::soundMode() > ShowSettings::SoundOff) {
            stopMusic(true);
        }
        // The counter and recording are switched off so the report screen itself is not measured.
        if (ShowSettings::reportOn() && reporter_) {
            reporter_->disable(VylAppReporter::FpsCounter | VylAppReporter::Records, false);
        }
        BaseActivity*& slot = activities_[ReportScreen - FirstPart];
        if (!slot) {
            slot = ShowActivities::create(ReportScreen);
        }
        if (slot) {
            VylActivity::setCurrent(slot);
        }
        break;
    }
    default:
        VylActivity::setCurrent(nullptr);
        break;
    }
}

void Application::exitState(int32_t state)
{
    if (state >= FirstPart && state <= LastPart) {
        if (ShowSettings::reportOn() && reporter_) {
            reporter_->disable(VylAppReporter::Records, false);
            // The record gets the part's state as its id before it is committed, so each committed
            // record names its part.
            if (VylAppReporter::Record* record = reporter_->currentRecord()) {
                record->id = state;
            }
            reporter_->commitRecord();
        }
        // The current activity is reset before the slot is cleared, so nothing current still
        // refers to the part's activity.
        VylActivity::setCurrent(nullptr);
        BaseActivity*& slot = activities_[state - FirstPart];
        VylHeld::clear(slot);
        ShowResources::releasePart(state);
    } else if (state == ReportScreen) {
        VylActivity::setCurrent(nullptr);
        BaseActivity*& slot = activities_[ReportScreen - FirstPart];
        VylHeld::clear(slot);
    }
}

void Application::handleMessage(VylObject*, uint16_t, uint32_t param, void*)
{
    // A nonzero answer is a part event: its state is requested and the event is not read as a
    // fade.
    if (const int32_t state = DemoTimeLine::stateOfPartEvent(param)) {
        requestState(state, LeaveOldState);
        return;
    }
    int32_t mode = 0;
    bool to = false;
    if (fader_ && DemoTimeLine::fadeOfEvent(param, &mode, &to)) {
        fader_->setFade(mode);
        if (to) {
            fader_->fadeTo();
        } else {
            fader_->fadeFrom();
        }
    }
}

void Application::finishShow()
{
    if (timeLine_) {
        timeLine_->stop();
    }
    // With reports on, leaving a part leads to ReportScreen and leaving the report leads to
    // QuitProgram; with reports off the show quits at once.
    requestState(state() == ReportScreen || !ShowSettings::reportOn() ? QuitProgram : ReportScreen, LeaveOldState);
}

int32_t Application::playMusic(uint32_t resourceId, bool loop, bool notifyAtEnd)
{
    // Any earlier music is cleared first; a resource that is not a VylSound is released and the
    // call answers -1.
    VylHeld::clear(music_);
    VylResourceManager* manager = VylResourceManager::shared();
    VylObject* object = manager ? manager->getPrepared(resourceId) : nullptr;
    music_ = dynamic_cast<VylSound*>(object);
    if (!music_) {
        VylObject::releaseObject(object);
        return -1;
    }
    music_->play(loop, notifyAtEnd, 0.0f);
    const AppPreferences* preferences = AppPreferences::shared();
    // Without preferences the volume factor is 1.
    music_->setVolumeAll(preferences ? preferences->musicVolumeFactor() : 1.0f);
    return 0;
}

void Application::stopMusic(bool release)
{
    if (!music_) {
        return;
    }
    music_->stopAll();
    // With release false, music_ is kept for a later play.
    if (release) {
        VylHeld::clear(music_);
    }
}

void Application::startTimeLine()
{
    // Only one timeline is made; this application is its listener, and the update manager updates
    // it.
    if (timeLine_) {
        return;
    }
    timeLine_ = new (std::nothrow) DemoTimeLine();
    if (!timeLine_) {
        return;
    }
    timeLine_->setListener(this);
    if (VylObjectUpdateManager* manager = updateManager(true)) {
        manager->add(timeLine_, true);
    }
}
