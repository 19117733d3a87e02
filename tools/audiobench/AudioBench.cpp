// Measures the processor time that decoding and mixing music costs: a long
// Ogg Vorbis file at 44.1 kHz is written, then played to its end through the
// mixer at 48 kHz (so it is resampled too), once streamed by the decode-ahead
// thread and once decoded from memory in the mixer. The answer is the share
// of one core spent per second of audio.
//
// vyl_audio_bench [seconds of music, default 60]

#include <fcntl.h>
#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/host/Audio.h"
#include "platform/host/AudioData.h"
#include "platform/host/AudioDecoder.h"
#include "platform/host/AudioMemoryInput.h"
#include "platform/host/AudioMixer.h"
#include "platform/host/AudioStreamInput.h"

namespace {

constexpr int FileRate = 44100;
constexpr int DeviceRate = 48000;
constexpr int Block = 512;

double secondsOn(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Chords with a beat: enough spectrum that the encoder has real work.
bool writeMusic(const std::string& path, int seconds)
{
    SF_INFO info{};
    info.samplerate = FileRate;
    info.channels = 2;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        return false;
    }
    std::vector<float> block(size_t(FileRate) * 2);
    const double notes[] = {220.0, 277.18, 329.63, 440.0, 554.37};
    uint32_t noise = 1;
    bool ok = true;
    for (int second = 0; second < seconds && ok; ++second) {
        for (int i = 0; i < FileRate; ++i) {
            double t = double(second) + double(i) / FileRate;
            double value = 0.0;
            for (double hz : notes) {
                value += 0.08 * std::sin(2.0 * M_PI * hz * (1.0 + 0.01 * (second % 4)) * t);
            }
            noise = noise * 1664525u + 1013904223u;
            double beat = std::exp(-12.0 * std::fmod(t, 0.5));
            value += 0.2 * beat * (double(noise >> 8) / double(1u << 24) - 0.5);
            block[size_t(i) * 2] = float(value);
            block[size_t(i) * 2 + 1] = float(value * 0.9);
        }
        ok = sf_writef_float(file, block.data(), FileRate) == FileRate;
    }
    return sf_close(file) == 0 && ok;
}

struct Result {
    double audioSeconds;
    double cpuSeconds;
    double wallSeconds;
    bool ended;
};

// Renders the voice to its end as fast as it can; a streamed voice waits for
// its decoder whenever the ring runs low, so the wait costs no processor time.
Result playToEnd(host::AudioMixer& mixer, uint32_t voice, host::AudioStreamInput* stream)
{
    std::vector<float> out(size_t(Block) * 2);
    uint32_t token;
    while (host::takeAudioEndEvent(&token)) {
    }
    mixer.play(voice);
    double cpuStart = secondsOn(CLOCK_PROCESS_CPUTIME_ID);
    double wallStart = secondsOn(CLOCK_MONOTONIC);
    long blocks = 0;
    bool ended = false;
    while (!ended) {
        if (stream && !stream->waitForFrames(Block * 2, 5000)) {
            break;
        }
        mixer.render(out.data(), Block);
        ++blocks;
        ended = host::takeAudioEndEvent(&token);
    }
    return {double(blocks) * Block / DeviceRate, secondsOn(CLOCK_PROCESS_CPUTIME_ID) - cpuStart,
            secondsOn(CLOCK_MONOTONIC) - wallStart, ended};
}

void report(const char* name, const Result& result)
{
    std::printf("%-10s %7.1f s of audio in %6.2f s (%5.1fx real time), cpu %6.3f s: %.2f%% of one core%s\n", name,
        result.audioSeconds, result.wallSeconds, result.audioSeconds / result.wallSeconds, result.cpuSeconds,
        100.0 * result.cpuSeconds / result.audioSeconds, result.ended ? "" : " (did not reach the end)");
}

}  // namespace

int main(int argc, char** argv)
{
    int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    if (seconds < 1 || seconds > 3600) {
        std::fprintf(stderr, "usage: vyl_audio_bench [seconds of music, 1 to 3600]\n");
        return 2;
    }
    char folder[] = "/tmp/vylaudiobench-XXXXXX";
    if (!mkdtemp(folder)) {
        std::fprintf(stderr, "vyl_audio_bench: no temporary folder\n");
        return 1;
    }
    std::string path = std::string(folder) + "/music.ogg";
    std::printf("writing %d s of Ogg Vorbis at %d Hz...\n", seconds, FileRate);
    if (!writeMusic(path, seconds)) {
        std::fprintf(stderr, "vyl_audio_bench: cannot write %s\n", path.c_str());
        return 1;
    }

    host::AudioMixer streamMixer(DeviceRate);
    host::AudioStreamInput* stream =
        host::AudioStreamInput::create(host::AudioDecoder::openFile(open(path.c_str(), O_RDONLY | O_CLOEXEC)));
    uint32_t streamVoice = stream ? streamMixer.addVoice(stream, 1) : 0;

    host::AudioData* data = nullptr;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        std::fseek(file, 0, SEEK_END);
        long size = std::ftell(file);
        std::rewind(file);
        data = size > 0 ? host::AudioData::create(uint32_t(size)) : nullptr;
        if (data && std::fread(data->bytes(), 1, size_t(size), file) != size_t(size)) {
            data->release();
            data = nullptr;
        }
        std::fclose(file);
    }
    host::AudioMixer memoryMixer(DeviceRate);
    host::AudioDecoder* decoder = data ? host::AudioDecoder::openMemory(data) : nullptr;
    uint32_t memoryVoice = decoder ? memoryMixer.addVoice(new host::AudioMemoryInput(decoder), 2) : 0;
    if (data) {
        data->release();
    }
    if (!streamVoice || !memoryVoice) {
        std::fprintf(stderr, "vyl_audio_bench: cannot decode %s\n", path.c_str());
        return 1;
    }

    report("streamed", playToEnd(streamMixer, streamVoice, stream));
    report("in memory", playToEnd(memoryMixer, memoryVoice, nullptr));
    streamMixer.removeVoice(streamVoice);
    unlink(path.c_str());
    rmdir(folder);
    return 0;
}
