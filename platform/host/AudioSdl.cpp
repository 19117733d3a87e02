/*
 * Implements the audio backend on an SDL device whose callback renders an AudioMixer. open
 * silences ALSA's error printing, starts SDL's audio subsystem, opens the default device for float
 * stereo and builds the mixer at the rate the device granted. Voice calls pass straight to the
 * mixer. createVoice first builds an input: memory sources decode in place, file paths through a
 * streaming thread.
 */
#include "platform/host/AudioSdl.h"

#include <SDL2/SDL.h>

#include <new>

#include "platform/host/AudioDecoder.h"
#include "platform/host/AudioMemoryInput.h"
#include "platform/host/AudioMixer.h"
#include "platform/host/AudioStreamInput.h"
#include "platform/host/LibrarySymbol.h"
#include "platform/host/Paths.h"

namespace host {

namespace {

// Only a request: the device may grant another rate, and the mixer uses the one obtained.
constexpr int PreferredRate = 48000;
constexpr Uint16 kDeviceBufferFrames = 512;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...)
{
}

// ALSA writes its own failures to stderr (a machine without a sound card
// gets a screenful), and the program prints nothing of its own accord. The
// handler goes into the library SDL is about to load.
void silenceAlsa()
{
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    // When the symbol is not found, the handler is simply not installed.
    if (auto set = reinterpret_cast<SetHandler>(librarySymbol("libasound.so.2", "snd_lib_error_set_handler"))) {
        set(&ignoreAlsaError);
    }
}

class SdlAudioBackend : public AudioBackend {
public:
    bool open() override
    {
        silenceAlsa();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return false;
        }
        SDL_AudioSpec wanted{};
        wanted.freq = PreferredRate;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = 2;
        wanted.samples = kDeviceBufferFrames;
        wanted.callback = &SdlAudioBackend::fill;
        wanted.userdata = this;
        SDL_AudioSpec obtained{};
        // SDL_AUDIO_ALLOW_FREQUENCY_CHANGE lets SDL choose its own rate while keeping the
        // requested format and channels.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (device_ != 0) {
            mixer_ = new (std::nothrow) AudioMixer(obtained.freq);
        }
        // mixer_ stays null when the device failed to open, so one check covers both failures;
        // close also undoes the subsystem init.
        if (!mixer_) {
            close();
            return false;
        }
        // The device starts paused; unpausing begins the callbacks, which need mixer_ already set.
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    void close() override
    {
        if (device_ != 0) {
            SDL_CloseAudioDevice(device_);
            device_ = 0;
        }
        delete mixer_;
        mixer_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    uint32_t createVoice(const AudioSource& source, uint32_t endToken) override
    {
        AudioInput* input = nullptr;
        if (source.data) {
            if (AudioDecoder* decoder = AudioDecoder::openMemory(source.data)) {
                input = new (std::nothrow) AudioMemoryInput(decoder);
                if (!input) {
                    delete decoder;
                }
            }
        } else if (source.path) {
            int fd = openForReading(source.path);
            // openFile takes over fd and create takes over the decoder, so each failure along the
            // way closes what was opened.
            input = fd >= 0 ? AudioStreamInput::create(AudioDecoder::openFile(fd)) : nullptr;
        }
        // addVoice deletes the input itself when it fails.
        return input ? mixer_->addVoice(input, endToken) : 0;
    }

    void destroyVoice(uint32_t voice) override { mixer_->removeVoice(voice); }
    void setVoiceGain(uint32_t voice, uint32_t gain) override { mixer_->setGain(voice, gain); }
    void setVoiceLoop(uint32_t voice, bool loop) override { mixer_->setLoop(voice, loop); }
    void setVoicePriority(uint32_t voice, int32_t priority) override { mixer_->setPriority(voice, priority); }
    void playVoice(uint32_t voice) override { mixer_->play(voice); }
    void pauseVoice(uint32_t voice) override { mixer_->pause(voice); }
    void stopVoice(uint32_t voice) override { mixer_->stop(voice); }
    int32_t voiceState(uint32_t voice) override { return mixer_->state(voice); }

private:
    static void SDLCALL fill(void* user, Uint8* stream, int length)
    {
        SdlAudioBackend* self = static_cast<SdlAudioBackend*>(user);
        // The byte length becomes frames at 8 bytes each, so 4096 bytes are 512 frames.
        self->mixer_->render(reinterpret_cast<float*>(stream), length / int(2 * sizeof(float)));
    }

    SDL_AudioDeviceID device_ = 0;
    AudioMixer* mixer_ = nullptr;
};

}  // namespace

AudioBackend& sdlAudioBackend()
{
    static SdlAudioBackend backend;
    return backend;
}

}  // namespace host
