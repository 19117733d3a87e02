/*
 * Keeps the single audio manager in a file-scope pointer. create makes it and opens host audio;
 * destroy clears the pointer and then deletes; the destructor stops and releases every channel
 * before closing audio. Each listed channel carries one reference, taken by addChannel and given
 * back by dropAt, stopSound, stopAll or onEndMessage. Group operations pick channels through
 * isSelected by their sound's music flag, and loops that remove channels advance their index only
 * past channels that stay. End events arrive as tokens and are matched against each channel's
 * endToken.
 */
#include "platform/VylAudioManager.h"

#include <new>

#include "platform/VylAudioChannel.h"
#include "platform/VylAudioDelegate.h"
#include "platform/VylSound.h"
#include "platform/host/Audio.h"

namespace {
VylAudioManager* sharedAudioManager = nullptr;
}  // namespace

int32_t VylAudioManager::create()
{
    // A second create keeps the existing manager and its settings.
    if (sharedAudioManager) {
        return 0;
    }
    VylAudioManager* manager = new (std::nothrow) VylAudioManager();
    if (!manager) {
        return -1;
    }
    manager->open_ = host::openAudio();
    // A manager that cannot open audio is never published, so instance stays null.
    if (!manager->open_) {
        delete manager;
        return -1;
    }
    sharedAudioManager = manager;
    return 1;
}

void VylAudioManager::destroy()
{
    VylAudioManager* manager = sharedAudioManager;
    // Cleared before deleting, so instance already answers null while the destructor runs.
    sharedAudioManager = nullptr;
    delete manager;
}

VylAudioManager* VylAudioManager::instance()
{
    return sharedAudioManager;
}

bool VylAudioManager::isAvailable()
{
    return sharedAudioManager && sharedAudioManager->open_;
}

VylAudioManager::~VylAudioManager()
{
    stopAll();
    delegate_ = nullptr;
    if (open_) {
        host::closeAudio();
    }
}

bool VylAudioManager::isSelected(VylAudioChannel* channel, bool effects, bool music)
{
    // A sound that is gone puts the channel in every group.
    VylSound* sound = channel->sound();
    if (!sound) {
        return true;
    }
    return sound->isMusic() ? music : effects;
}

void VylAudioManager::dropAt(uint32_t index)
{
    VylObject::releaseObject(channels_.removeAt(index));
}

int32_t VylAudioManager::addChannel(VylAudioChannel* channel)
{
    if (!channel || !channels_.append(channel)) {
        return -1;
    }
    // Retained only after the append succeeded, so a failed append leaves the reference count as
    // it was.
    channel->retain();
    return 0;
}

int32_t VylAudioManager::removeChannel(VylAudioChannel* channel)
{
    int32_t index = channels_.indexOf(channel);
    if (index < 0) {
        return 0;
    }
    // Stopped first, because other holders may keep the channel alive after the manager's release.
    channel->stop();
    dropAt(uint32_t(index));
    return 1;
}

int32_t VylAudioManager::stopSound(VylSound* sound, int32_t maximum)
{
    int32_t stopped = 0;
    if (!sound) {
        return 0;
    }
    // The index advances only past kept channels, since a removal shifts the next channel into i.
    // For example, maximum 2 with three matching channels stops the first two in list order and
    // keeps the third.
    for (uint32_t i = 0; i < channels_.count() && (maximum == 0 || stopped < maximum);) {
        VylAudioChannel* channel = channels_[i];
        if (channel->sound() == sound) {
            channel->stop();
            dropAt(i);
            ++stopped;
        } else {
            ++i;
        }
    }
    return stopped;
}

void VylAudioManager::stopAll()
{
    VylPointerArray<VylAudioChannel> channels;
    // The list is moved out first, so channels_ is already empty while the channels are stopped
    // and released.
    channels_.moveTo(channels);
    for (uint32_t i = 0; i < channels.count(); ++i) {
        channels[i]->stop();
        VylObject::releaseObject(channels[i]);
    }
}

void VylAudioManager::setStateAll(int32_t state, bool effects, bool music)
{
    // -1 is what state() answers for none of the three states; it is not a command.
    if (state == -1) {
        return;
    }
    for (uint32_t i = 0; i < channels_.count();) {
        VylAudioChannel* channel = channels_[i];
        if (!isSelected(channel, effects, music)) {
            ++i;
            continue;
        }
        channel->setState(state);
        // Stopping also removes: a stopped channel leaves the list together with its reference.
        if (state == 0) {
            dropAt(i);
        } else {
            ++i;
        }
    }
}

int32_t VylAudioManager::setChannelState(VylAudioChannel* channel, int32_t state)
{
    if (!channel || state == -1) {
        return 0;
    }
    if (state != 0) {
        return channel->setState(state);
    }
    channel->setState(0);
    // Only the manager's own reference is given up: a channel it does not
    // list belongs to someone else.
    int32_t index = channels_.indexOf(channel);
    if (index >= 0) {
        dropAt(uint32_t(index));
    }
    return 0;
}

void VylAudioManager::setGain(bool effects, bool music, float gain)
{
    for (uint32_t i = 0; i < channels_.count(); ++i) {
        if (isSelected(channels_[i], effects, music)) {
            channels_[i]->setGain(gain);
        }
    }
}

void VylAudioManager::setPriorities(int32_t effects, int32_t music)
{
    effectsPriority_ = effects;
    musicPriority_ = music;
    for (uint32_t i = 0; i < channels_.count(); ++i) {
        VylSound* sound = channels_[i]->sound();
        // A channel whose sound is gone gets the effects priority, the same value play uses in
        // that case.
        channels_[i]->setPriority(sound && sound->isMusic() ? music : effects);
    }
}

int32_t VylAudioManager::notifyDelegate(VylAudioChannel* channel)
{
    if (!delegate_ || !channel || !channel->notifyAtEnd()) {
        return 0;
    }
    delegate_->channelFinished(channel);
    return 1;
}

int32_t VylAudioManager::onEndMessage(uint32_t token)
{
    if (token == 0) {
        return -1;
    }
    for (uint32_t i = 0; i < channels_.count(); ++i) {
        VylAudioChannel* channel = channels_[i];
        if (channel->endToken() == token) {
            // Taken out before the delegate is told and released only afterwards, so the channel
            // is still alive during the call.
            channels_.removeAt(i);
            notifyDelegate(channel);
            VylObject::releaseObject(channel);
            return 1;
        }
    }
    // An unknown token is normal: the channel may have been stopped and released before its end
    // event arrived.
    return 0;
}
