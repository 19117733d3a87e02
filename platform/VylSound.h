#pragma once

#include <cstdint>
#include <cstdio>

#include "core/VylObject.h"
#include "core/VylPointerArray.h"
#include "core/VylSharedContainer.h"

class VylAudioChannel;

namespace host {
class AudioData;
struct AudioSource;
}

// A sound or music file as a shared resource: the whole file in memory, or
// only its path for streaming. Sounds are shared by the hash of their path
// through one process-wide container; playing one makes a channel that the
// audio manager holds.
class VylSound : public VylObject {
public:
    enum : uint8_t { FlagShareable = 1, FlagMusic = 2, FlagStreamed = 4 };

    // Empty and shareable, and listed in the container.
    VylSound();
    // Unloads (stopping the channels) and leaves the container.
    ~VylSound() override;

    // The container's functions: 1 shared, 0 new, -1 no memory, -2 bad
    // arguments, -3 the new sound did not load (and was destroyed).
    static VylSharedContainer<VylSound>& container();
    static VylSound* find(uint32_t hash, uint8_t shareMode);
    static int32_t getOrCreate(uint32_t hash, VylSound** out, uint8_t shareMode, uint8_t flags);
    static int32_t createFromFile(const char* path, VylSound** out, uint8_t shareMode, uint8_t flags);
    // Flags 1.
    static int32_t createFromFile(const char* path, VylSound** out, uint8_t shareMode);
    // Share mode 1, flags 1.
    static int32_t createFromFileDefault(const char* path, VylSound** out);
    // getOrCreate with share mode 1 and flags 1, or the given flags.
    static int32_t getOrCreateShareable(uint32_t hash, VylSound** out);
    static int32_t getOrCreateShareable(uint32_t hash, VylSound** out, uint8_t flags);
    // Debug listing of the container; the program never calls it.
    static void printAll(FILE* out = stdout);

    // -1 null path, -2 empty path of a streamed sound, 1 already holding that
    // path (nothing read) or a streamed path stored, 0 file read, or the
    // failure of loadFile. A different path unloads the old one first.
    int32_t load(const char* path);
    // Reads the whole file into memory: 0, or -1 when it cannot be opened,
    // sized or read to its end, is empty, or does not fit 32 bits.
    int32_t loadFile(const char* path);
    // Stops the sound's channels and frees data, name and path: 0.
    int32_t unload();

    const char* name() const { return name_; }
    // Copies the text; null frees the name.
    void setName(const char* text);
    // The stored path of a streamed sound.
    const char* path() const { return path_; }
    uint32_t hash() const { return hash_; }
    void setHash(uint32_t hash) { hash_ = hash; }
    uint8_t flags() const { return flags_; }
    void setFlags(uint8_t flags) { flags_ = flags; }
    bool isStreamed() const { return (flags_ & FlagStreamed) != 0; }
    bool isMusic() const { return (flags_ & FlagMusic) != 0; }
    void setMusic(bool music);
    bool isShareable() const { return (flags_ & FlagShareable) != 0; }
    void setShareable() { flags_ = uint8_t(flags_ | FlagShareable); }
    void clearShareable() { flags_ = uint8_t(flags_ & ~FlagShareable); }
    // Streamed with a path, or in memory with data.
    bool isPlayable() const;
    // The bytes in memory (shared with the voices playing them), or null.
    host::AudioData* data() const { return data_; }
    uint32_t size() const { return size_; }
    // What a voice plays: the file of a streamed sound, else the bytes.
    host::AudioSource source() const;
    // Whether the sound can be heard: its bytes, or the file of a streamed
    // sound, open as a sound file and its first frames decode. A streamed
    // sound's file is only opened here or when it plays.
    bool decodes() const;

    // A channel playing the sound, held by the audio manager (the caller
    // does not own it); null when not playable, without an audio manager or
    // without memory. Music reuses its one channel, playing it unless it
    // plays, with the settings it has.
    VylAudioChannel* play(bool loop, bool notifyAtEnd, float gain);
    VylAudioChannel* play(float gain);
    VylAudioChannel* play();

    // The audio manager's channels of this sound, in list order, appended to `out`; answers how many.
    uint32_t channels(VylPointerArray<VylAudioChannel>* out) const;
    VylAudioChannel* findChannel() const;
    uint32_t channelCount() const;
    // How many of its channels are in that state (VylAudioChannel::state).
    uint32_t countInState(int32_t state) const;
    void stopAll();
    void setVolumeAll(float gain);
    void setPriorityAll(int32_t priority);
    void pauseAll();
    void restartAll();
    // The audio manager's music or effects priority; 0 without a manager.
    int32_t playbackPriority() const;

private:
    char* name_ = nullptr;
    char* path_ = nullptr;
    uint32_t hash_ = 0;
    uint8_t flags_ = FlagShareable;
    host::AudioData* data_ = nullptr;
    uint32_t size_ = 0;
};
