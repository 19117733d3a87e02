#pragma once

#include <cstdint>
#include <cstring>
#include <new>

// One key set of a particle layer: `width` values of type T per key (the
// colour components, or 1) and one time per key. Key times are expected in
// increasing order. A failed allocation never leaves half a set: the set is
// cleared and the caller reports it.
template <class T>
class VylParticleKeyTrack {
public:
    // Where even times go: up to the life itself, or stopping one step short.
    enum class Spread : uint8_t { ToLife, BeforeLife };

    VylParticleKeyTrack() = default;
    VylParticleKeyTrack(const VylParticleKeyTrack&) = delete;
    VylParticleKeyTrack& operator=(const VylParticleKeyTrack&) = delete;
    ~VylParticleKeyTrack() { clear(); }

    uint16_t count() const { return count_; }
    T* values() const { return values_; }
    float* times() const { return times_; }

    void clear()
    {
        delete[] values_;
        delete[] times_;
        values_ = nullptr;
        times_ = nullptr;
        count_ = 0;
    }

    // n keys of `width` values `fill` each, times left for spreadTimes.
    // False (set cleared) when the values cannot be allocated.
    bool allocate(uint16_t n, uint32_t width, T fill)
    {
        clear();
        if (n == 0) {
            return true;
        }
        const size_t size = size_t(n) * width;
        if (size > 0) {
            values_ = new (std::nothrow) T[size];
            if (!values_) {
                return false;
            }
            for (size_t i = 0; i < size; ++i) {
                values_[i] = fill;
            }
        }
        count_ = n;
        return true;
    }

    // New times spread evenly over the life, summed in single precision.
    // False (set cleared) when they cannot be allocated.
    bool spreadTimes(float life, Spread spread)
    {
        if (count_ == 0) {
            return true;
        }
        delete[] times_;
        times_ = new (std::nothrow) float[count_];
        if (!times_) {
            clear();
            return false;
        }
        const uint32_t steps = spread == Spread::ToLife ? count_ - 1u : count_;
        const float step = steps > 0 ? life / float(steps) : 0.0f;
        float time = 0.0f;
        for (uint16_t i = 0; i < count_; ++i) {
            times_[i] = time;
            time += step;
        }
        if (spread == Spread::ToLife && count_ > 1) {
            times_[count_ - 1] = life;
        }
        return true;
    }

    // Adds a key of `width` values `fill` at the time, in time order: 1
    // when a key has exactly that time, -1 (set cleared) without memory, 0.
    int32_t add(float time, uint32_t width, T fill)
    {
        uint16_t at = 0;
        while (at < count_ && times_[at] < time) {
            ++at;
        }
        if (at < count_ && times_[at] == time) {
            return 1;
        }
        if (count_ == UINT16_MAX) {
            return -1;
        }
        if (!resize(at, width, 1)) {
            return -1;
        }
        for (uint32_t k = 0; k < width; ++k) {
            values_[size_t(at) * width + k] = fill;
        }
        times_[at] = time;
        return 0;
    }

    // Removes one key keeping the order: -1 for an index not below the
    // count, -2 when it was the only one (the set is then empty), -3 (set
    // cleared) without memory, 0.
    int32_t remove(uint16_t index, uint32_t width)
    {
        if (index >= count_) {
            return -1;
        }
        if (count_ == 1) {
            clear();
            return -2;
        }
        return resize(index, width, -1) ? 0 : -3;
    }

    // The key to read at an age, and how far toward the next one (0 when
    // the key alone gives the value): before the first time the first key,
    // from the last time on the last key, else the pair around the age.
    uint16_t locate(float age, float* fraction) const
    {
        *fraction = 0.0f;
        if (count_ < 2 || !(age > times_[0])) {
            return 0;
        }
        const uint16_t last = uint16_t(count_ - 1);
        if (age >= times_[last]) {
            return last;
        }
        for (uint16_t i = 0; i < last; ++i) {
            if (times_[i] <= age && age < times_[i + 1]) {
                *fraction = (age - times_[i]) / (times_[i + 1] - times_[i]);
                return i;
            }
        }
        return last;
    }

    // The last key whose time is at most the age (the first before it).
    uint16_t step(float age) const
    {
        uint16_t at = 0;
        for (uint16_t i = 1; i < count_; ++i) {
            if (times_[i] <= age) {
                at = i;
            }
        }
        return at;
    }

private:
    // New arrays one key longer (shift 1, a gap at `at`) or shorter (shift
    // -1, the key at `at` dropped); false (set cleared) without memory.
    bool resize(uint16_t at, uint32_t width, int shift)
    {
        const uint16_t n = uint16_t(count_ + shift);
        T* values = width > 0 ? new (std::nothrow) T[size_t(n) * width] : nullptr;
        float* times = new (std::nothrow) float[n];
        if ((width > 0 && !values) || !times) {
            delete[] values;
            delete[] times;
            clear();
            return false;
        }
        copyAround(values, times, at, width, shift);
        clear();
        values_ = values;
        times_ = times;
        count_ = n;
        return true;
    }

    // Copies the keys into arrays one longer (shift 1, leaving a gap at
    // `at`) or one shorter (shift -1, dropping the key at `at`).
    void copyAround(T* values, float* times, uint16_t at, uint32_t width, int shift) const
    {
        const size_t before = at;
        const size_t after = size_t(count_) - at - (shift < 0 ? 1 : 0);
        const size_t from = at + (shift < 0 ? 1 : 0);
        const size_t to = at + (shift > 0 ? 1 : 0);
        if (before > 0) {
            std::memcpy(times, times_, before * sizeof(float));
            if (width > 0) {
                std::memcpy(values, values_, before * width * sizeof(T));
            }
        }
        if (after > 0) {
            std::memcpy(times + to, times_ + from, after * sizeof(float));
            if (width > 0) {
                std::memcpy(values + to * width, values_ + from * width, after * width * sizeof(T));
            }
        }
    }


    T* values_ = nullptr;
    float* times_ = nullptr;
    uint16_t count_ = 0;
};
