#pragma once

#include <cstdint>
#include <string_view>

namespace showdata {

// A small deterministic generator (SplitMix64). Every file the generator
// writes gets its own, seeded from the file's name, so changing one maker
// never changes another file's bytes.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    static Random forFile(std::string_view name);

    uint64_t next();
    // Uniform in [0, 1).
    double unit();
    // Uniform in [low, high).
    double between(double low, double high);
    // Uniform in [0, count); 0 when count is 0.
    uint32_t below(uint32_t count);
    // A new generator whose stream does not overlap this one's in practice.
    Random split();

private:
    uint64_t state_;
};

// FNV-1a over the bytes of the text.
uint64_t hashName(std::string_view name);

}  // namespace showdata
