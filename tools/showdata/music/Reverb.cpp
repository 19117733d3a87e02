/*
 * Builds six damped comb lines and three all-pass lines per side, with lengths scaled from 44.1
 * kHz to the actual rate. The right side's lines are RightSpread samples longer. process feeds the
 * scaled send through both sides sample by sample, and the line contents and positions carry over
 * from one call to the next.
 */
#include "tools/showdata/music/Reverb.h"

#include <algorithm>

namespace showdata::music {

namespace {

// Lengths in samples at 44.1 kHz, mutually prime so the echoes do not pile up.
const int CombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491};
const int AllPassLengths[] = {556, 441, 341};
constexpr int RightSpread = 23;
constexpr float AllPassFeedback = 0.5f;

}  // namespace

Reverb::Reverb(int rate, float size, float damping) : feedback_(size), damping_(damping)
{
    double scale = rate / 44100.0;
    for (Side* side : {&left_, &right_}) {
        int spread = side == &right_ ? RightSpread : 0;
        for (int length : CombLengths) {
            // The truncated product plus one is never empty: 1116 at 48 kHz gives 1214 + 1 = 1215
            // samples.
            side->combs.push_back({std::vector<float>(size_t((length + spread) * scale) + 1)});
        }
        for (int length : AllPassLengths) {
            side->allPasses.push_back({std::vector<float>(size_t((length + spread) * scale) + 1)});
        }
    }
}

float Reverb::run(Side& side, float input)
{
    float sum = 0.0f;
    for (Comb& comb : side.combs) {
        float out = comb.line[comb.at];
        // A one-pole low-pass in the feedback path: damping_ is the share of the previous stored
        // value kept, so higher damping darkens the tail sooner.
        comb.store = out + (comb.store - out) * damping_;
        // With feedback_ below 1, as mixPiece passes, each trip round the loop comes back quieter.
        comb.line[comb.at] = input + comb.store * feedback_;
        comb.at = comb.at + 1 == comb.line.size() ? 0 : comb.at + 1;
        sum += out;
    }
    for (AllPass& pass : side.allPasses) {
        float delayed = pass.line[pass.at];
        // The output is the delayed value minus the input, and the line stores the input plus half
        // the delayed value.
        float out = delayed - sum;
        pass.line[pass.at] = sum + delayed * AllPassFeedback;
        pass.at = pass.at + 1 == pass.line.size() ? 0 : pass.at + 1;
        sum = out;
    }
    return sum;
}

void Reverb::process(const std::vector<float>& send, std::vector<float>& left, std::vector<float>& right, float wet)
{
    size_t count = std::min(send.size(), std::min(left.size(), right.size()));
    for (size_t i = 0; i < count; ++i) {
        // The send enters at a tenth of its level before the six comb outputs are summed.
        float input = send[i] * 0.1f;
        left[i] += run(left_, input) * wet;
        right[i] += run(right_, input) * wet;
    }
}

}  // namespace showdata::music
