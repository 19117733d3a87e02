// musicstats <sound file>: for each section of the piece, its window, bars,
// tempo, key, RMS and peak level in dBFS, and the same for the whole file.

#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "tools/showdata/music/Score.h"

namespace {

// Levels are floored at 1e-9 before the logarithm, so silence reads -180 dB rather than minus
// infinity.
double decibels(double value)
{
    return 20.0 * std::log10(std::max(value, 1e-9));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: musicstats <sound file>\n");
        return 2;
    }
    SF_INFO info{};
    SNDFILE* file = sf_open(argv[1], SFM_READ, &info);
    // Only two-channel files pass; every later index assumes two interleaved floats a frame.
    if (!file || info.channels != 2) {
        std::fprintf(stderr, "musicstats: cannot read %s as stereo\n", argv[1]);
        return 1;
    }
    std::vector<float> samples(size_t(info.frames) * 2);
    // The frames actually read can be fewer than the header's count, and every window below is
    // clamped to them.
    sf_count_t frames = sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    std::printf("%lld frames, %.3f s at %d Hz\n", (long long)frames, double(frames) / info.samplerate,
                info.samplerate);
    std::printf("%-14s %8s %8s %5s %7s %-9s %8s %8s\n", "section", "start", "end", "bars", "bpm", "key", "rms dB",
                "peak dB");
    for (const showdata::music::Section& section : showdata::music::pieceSections()) {
        sf_count_t first = sf_count_t(section.start * info.samplerate);
        // Section times become frame indices: at 48000 Hz a section from 2.5 s starts at frame
        // 120000. A section past the end gives last <= first, an empty window and an RMS of 0.
        sf_count_t last = std::min(frames, sf_count_t(section.end * info.samplerate));
        double sum = 0.0;
        double peak = 0.0;
        for (sf_count_t i = 2 * first; i < 2 * last; ++i) {
            double v = samples[size_t(i)];
            sum += v * v;
            peak = std::max(peak, std::abs(v));
        }
        double rms = last > first ? std::sqrt(sum / double(2 * (last - first))) : 0.0;
        std::printf("%-14s %8.1f %8.1f %5d %7.2f %-9s %8.1f %8.2f\n", section.name, section.start, section.end,
                    section.bars, section.beatsPerMinute(), section.key, decibels(rms), decibels(peak));
    }
    // Loudness second by second, to see swells and fades.
    for (sf_count_t second = 0; second * info.samplerate < frames; second += 10) {
        double sum = 0.0;
        // The final window is cut at the file's end, and its mean divides by the frames it really
        // holds.
        sf_count_t last = std::min(frames, (second + 10) * info.samplerate);
        for (sf_count_t i = 2 * second * info.samplerate; i < 2 * last; ++i) {
            sum += double(samples[size_t(i)]) * samples[size_t(i)];
        }
        std::printf("%s%4lld:%6.1f", second % 80 == 0 ? "\n" : " ", (long long)second,
                    decibels(std::sqrt(sum / double(2 * (last - second * info.samplerate)))));
    }
    std::printf("\n");
    return 0;
}
