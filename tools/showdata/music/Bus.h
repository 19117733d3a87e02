#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace showdata::music {

// Where the notes are played into: the dry stereo sum and a mono send to
// the reverb, all at one rate, over a stretch of the piece's frames
// starting at `first` (frame 0 is the piece's start).
class Bus {
public:
    Bus(int rate, int64_t frames, int64_t first = 0);

    int rate() const { return rate_; }
    int64_t frames() const { return frames_; }
    int64_t first() const { return first_; }
    // One past the last frame of the piece the bus holds.
    int64_t end() const { return first_ + frames_; }
    // The piece's first frame at or after the time in seconds.
    int64_t frameAt(double seconds) const;

    // Adds to one frame of the piece: its left and right sound and its
    // reverb send. Frames outside the bus are dropped.
    void add(int64_t frame, float left, float right, float send)
    {
        int64_t at = frame - first_;
        if (at >= 0 && at < frames_) {
            left_[size_t(at)] += left;
            right_[size_t(at)] += right;
            send_[size_t(at)] += send;
        }
    }
    // Adds every frame of the other bus that falls inside this one.
    void mix(const Bus& other);

    std::vector<float>& left() { return left_; }
    std::vector<float>& right() { return right_; }
    std::vector<float>& send() { return send_; }

private:
    int rate_;
    int64_t frames_;
    int64_t first_;
    std::vector<float> left_;
    std::vector<float> right_;
    std::vector<float> send_;
};

}  // namespace showdata::music
