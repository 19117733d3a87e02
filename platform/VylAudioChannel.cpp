/*
 * Wraps one host audio voice per channel. The constructor gives each channel a fresh nonzero token
 * and a weak reference to its sound, so the sound can go while the channel lives on. Every query
 * and command checks voice_ first, so a channel without output reads as stopped and refuses to
 * play. Setters store their value and send it to the host only while playing; play sends
 * everything before starting.
 */
#include "platform/VylAudioChannel.h"

#include "platform/VylAudioManager.h"
#include "platform/VylSound.h"
#include "platform/host/Audio.h"

namespace {
// Shared by all channels, and it wraps around past the largest value.
uint32_t lastToken = 0;

uint32_t nextToken()
{
    // Skips 0 on wraparound, because 0 marks a channel without a sound and onEndMessage rejects
    // it.
    if (++lastToken == 0) {
        ++lastToken;
    }
    return lastToken;
}
}  // namespace

VylAudioChannel::VylAudioChannel(VylSound* sound)
{
    if (!sound) {
        return;
    }
    token_ = nextToken();
    voice_ = host::createAudioVoice(sound->source(), token_);
    sound_ = VylWeakRef::hold(sound->weakRef());
}

VylAudioChannel::~VylAudioChannel()
{
    host::destroyAudioVoice(voice_);
    VylWeakRef::drop(sound_);
}

uint32_t VylAudioChannel::fixedGain(float gain)
{
    // Written as "not greater than" so that NaN, which fails every comparison, also gives 0.
    if (!(gain > 0.0f)) {
        return 0;
    }
    if (gain >= 1.0f) {
        return host::AudioGainUnity;
    }
    // For example, 0.5 gives 32768, and 0.3 gives 19660 (19660.8 truncated).
    return static_cast<uint32_t>(gain * 65536.0f);
}

VylSound* VylAudioChannel::sound() const
{
    return static_cast<VylSound*>(VylWeakRef::target(sound_));
}

int32_t VylAudioChannel::play()
{
    if (!voice_) {
        return -1;
    }
    int32_t priority = 0;
    if (VylSound* played = sound()) {
        // The sound's own priority wins; the manager's effects priority is used only once the
        // sound is gone.
        priority = played->playbackPriority();
    } else if (VylAudioManager* manager = VylAudioManager::instance()) {
        priority = manager->effectsPriority();
    }
    host::setAudioVoiceGain(voice_, fixedGain(gain_));
    host::setAudioVoiceLoop(voice_, loops());
    host::setAudioVoicePriority(voice_, priority);
    host::playAudioVoice(voice_);
    return 0;
}

int32_t VylAudioChannel::playIfNotPlaying()
{
    return isPlaying() ? 1 : play();
}

int32_t VylAudioChannel::pause()
{
    if (!voice_) {
        return -1;
    }
    if (!isPlaying()) {
        return 1;
    }
    host::pauseAudioVoice(voice_);
    return 0;
}

int32_t VylAudioChannel::stop()
{
    if (isStopped()) {
        return 1;
    }
    // Without a voice isStopped is true, so the host is never handed voice 0.
    host::stopAudioVoice(voice_);
    return 0;
}

void VylAudioChannel::restart()
{
    if (isPlaying()) {
        stop();
        // Replays only when the stop took effect.
        if (!isPlaying()) {
            play();
        }
    } else {
        stop();
    }
}

int32_t VylAudioChannel::setState(int32_t state)
{
    switch (state) {
    case 0:
        return stop();
    case 1:
        return playIfNotPlaying();
    case 2:
        return pause();
    default:
        return 0;
    }
}

int32_t VylAudioChannel::state() const
{
    if (isStopped()) {
        return 0;
    }
    if (isPlaying()) {
        return 1;
    }
    if (isPaused()) {
        return 2;
    }
    // A host state that is none of the three answers -1.
    return -1;
}

bool VylAudioChannel::isPlaying() const
{
    return voice_ != 0 && host::audioVoiceState(voice_) == host::AudioPlaying;
}

bool VylAudioChannel::isPaused() const
{
    return voice_ != 0 && host::audioVoiceState(voice_) == host::AudioPaused;
}

bool VylAudioChannel::isStopped() const
{
    return voice_ == 0 || host::audioVoiceState(voice_) == host::AudioStopped;
}

int32_t VylAudioChannel::setLoop(bool loop)
{
    if (loop == loops()) {
        return 1;
    }
    // Only the loop bit changes; the notify bit is kept.
    flags_ = loop ? uint8_t(flags_ | FlagLoop) : uint8_t(flags_ & ~FlagLoop);
    if (isPlaying()) {
        host::setAudioVoiceLoop(voice_, loop);
    }
    return 0;
}

int32_t VylAudioChannel::setNotifyAtEnd(bool notify)
{
    if (notify == notifyAtEnd()) {
        return 1;
    }
    flags_ = notify ? uint8_t(flags_ | FlagNotifyAtEnd) : uint8_t(flags_ & ~FlagNotifyAtEnd);
    return 0;
}

void VylAudioChannel::setGain(float gain)
{
    if (gain == gain_) {
        return;
    }
    gain_ = gain;
    // When not playing, the stored gain is sent by the next play.
    if (isPlaying()) {
        host::setAudioVoiceGain(voice_, fixedGain(gain));
    }
}

void VylAudioChannel::setPriority(int32_t priority)
{
    // The priority is not stored; play takes it again from the sound or the manager.
    if (isPlaying()) {
        host::setAudioVoicePriority(voice_, priority);
    }
}
