#pragma once

#include <cstddef>
#include <vector>

namespace showdata::music {

// A small room: parallel damped combs into series all-passes, with slightly
// different lengths on each side so the tail spreads across the stereo image.
class Reverb {
public:
    Reverb(int rate, float size, float damping);

    // Reads the mono send and adds the wet sound, times `wet`, to both sides.
    void process(const std::vector<float>& send, std::vector<float>& left, std::vector<float>& right, float wet);

private:
    struct Comb {
        std::vector<float> line;
        size_t at = 0;
        float store = 0.0f;
    };
    struct AllPass {
        std::vector<float> line;
        size_t at = 0;
    };
    struct Side {
        std::vector<Comb> combs;
        std::vector<AllPass> allPasses;
    };

    float run(Side& side, float input);

    Side left_;
    Side right_;
    float feedback_;
    float damping_;
};

}  // namespace showdata::music
