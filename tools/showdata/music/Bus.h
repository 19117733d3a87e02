#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace showdata::music {

// Where the notes are played into: the dry stereo sum and a mono send to
// the reverb, all at one rate.
class Bus {
public:
    Bus(int rate, int64_t frames);

    int rate() const { return rate_; }
    int64_t frames() const { return frames_; }
    // The first frame at or after the time in seconds.
    int64_t frameAt(double seconds) const;

    // Adds to one frame: its left and right sound and its reverb send.
    // Frames outside the bus are dropped.
    void add(int64_t frame, float left, float right, float send)
    {
        if (frame >= 0 && frame < frames_) {
            left_[size_t(frame)] += left;
            right_[size_t(frame)] += right;
            send_[size_t(frame)] += send;
        }
    }

    std::vector<float>& left() { return left_; }
    std::vector<float>& right() { return right_; }
    std::vector<float>& send() { return send_; }

private:
    int rate_;
    int64_t frames_;
    std::vector<float> left_;
    std::vector<float> right_;
    std::vector<float> send_;
};

}  // namespace showdata::music
