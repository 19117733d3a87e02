#pragma once

class VylAudioChannel;

// Told by the audio manager when a channel that asked for it has played to
// its end, before the manager lets the channel go.
class VylAudioDelegate {
public:
    virtual ~VylAudioDelegate() = default;
    virtual void channelFinished(VylAudioChannel* channel) = 0;
};
