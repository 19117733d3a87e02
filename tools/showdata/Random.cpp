/*
 * Deterministic pseudo-random numbers: each file's generator is seeded from a hash of its name, so
 * the same name always yields the same sequence.
 */
#include "tools/showdata/Random.h"

namespace showdata {

uint64_t hashName(std::string_view name)
{
    uint64_t hash = 0xcbf29ce484222325ull;
    for (char c : name) {
        hash ^= uint8_t(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

Random Random::forFile(std::string_view name)
{
    return Random(hashName(name));
}

uint64_t Random::next()
{
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

double Random::unit()
{
    return double(next() >> 11) * (1.0 / 9007199254740992.0);
}

double Random::between(double low, double high)
{
    return low + (high - low) * unit();
}

uint32_t Random::below(uint32_t count)
{
    // A zero count answers 0 without drawing, so the sequence does not advance.
    return count == 0 ? 0 : uint32_t(next() % count);
}

Random Random::split()
{
    // Draws from this generator, so splitting advances it too.
    return Random(next());
}

}  // namespace showdata
