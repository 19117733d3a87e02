#pragma once

#include <cstdint>

#include "core/VylPointerArray.h"

class VylAudioChannel;
class VylAudioDelegate;
class VylSound;

// The one owner of everything that plays: opens the host's audio output,
// holds the live channels (one reference each), applies gain, play state and
// priority to the effects or the music, and takes the end events of finished
// playbacks from the main loop. Used on the main thread only.
class VylAudioManager {
public:
    // 1 created, 0 one exists already, -1 failure (no audio device: the
    // program runs silent and nothing is printed).
    static int32_t create();
    static void destroy();
    static VylAudioManager* instance();
    // A manager exists and has its channel list.
    static bool isAvailable();

    VylAudioDelegate* delegate() const { return delegate_; }
    void setDelegate(VylAudioDelegate* delegate) { delegate_ = delegate; }
    int32_t effectsPriority() const { return effectsPriority_; }
    int32_t musicPriority() const { return musicPriority_; }
    const VylPointerArray<VylAudioChannel>& channels() const { return channels_; }

    // Retains and appends: 0, -1 for null or without memory.
    int32_t addChannel(VylAudioChannel* channel);
    // Stops, takes out and releases: 1, 0 for null or a channel not listed.
    int32_t removeChannel(VylAudioChannel* channel);
    // Stops, takes out and releases the channels of the sound in list order,
    // at most `maximum` of them unless it is 0; answers how many.
    int32_t stopSound(VylSound* sound, int32_t maximum);
    void stopAll();
    // Gives the state to every channel of the selected groups; state 0 also
    // takes them out and releases them; -1 does nothing.
    void setStateAll(int32_t state, bool effects, bool music);
    // The channel's answer for states other than 0; state 0 stops it and
    // releases it when listed. Null or state -1 does nothing (0).
    int32_t setChannelState(VylAudioChannel* channel, int32_t state);
    void setGain(bool effects, bool music, float gain);
    void setPriorities(int32_t effects, int32_t music);
    // 1 when a delegate exists and the channel asked to be told, and was told.
    int32_t notifyDelegate(VylAudioChannel* channel);
    // The main loop hands over each end event's token (host::takeAudioEndEvent):
    // 1 handled, 0 no listed channel has it (gone already), -1 for token 0.
    int32_t onEndMessage(uint32_t token);

private:
    VylAudioManager() = default;
    ~VylAudioManager();
    VylAudioManager(const VylAudioManager&) = delete;
    VylAudioManager& operator=(const VylAudioManager&) = delete;

    // Effects and music select their groups; a channel whose sound is gone is
    // in every group.
    static bool isSelected(VylAudioChannel* channel, bool effects, bool music);
    // Takes the channel at `index` out and releases it.
    void dropAt(uint32_t index);

    VylPointerArray<VylAudioChannel> channels_;
    // The output opened: the manager is complete.
    bool open_ = false;
    VylAudioDelegate* delegate_ = nullptr;
    int32_t effectsPriority_ = 0;
    int32_t musicPriority_ = 0;
};
