#pragma once

#include <cstdint>
#include <string>

#include "math/VylSize2US.h"

// A screen mode: size in pixels, colour depth and the display mode id
// (NoMode for none). The size comes first, so `size` views the mode as its
// VylSize2US.
class VylDisplayMode {
public:
    static constexpr uint32_t NoMode = 0xFFFFFFFFu;

    VylDisplayMode() = default;
    VylDisplayMode(uint32_t width, uint32_t height, uint8_t depth, uint32_t modeId)
        : size_(width, height), depth_(depth), modeId_(modeId) {}

    void reset() { set(0, 0, 0, NoMode); }
    void set(uint32_t width, uint32_t height, uint8_t depth, uint32_t modeId);
    // A null mode changes nothing.
    void copyFrom(const VylDisplayMode* other);

    void setSize(uint32_t width, uint32_t height) { size_.set(width, height); }
    const VylSize2US& size() const { return size_; }
    void setWidth(uint32_t width) { size_.setWidth(width); }
    uint16_t width() const { return size_.width(); }
    void setHeight(uint32_t height) { size_.setHeight(height); }
    uint16_t height() const { return size_.height(); }
    void setDepth(uint8_t depth) { depth_ = depth; }
    uint8_t depth() const { return depth_; }
    void setModeId(uint32_t modeId) { modeId_ = modeId; }
    uint32_t modeId() const { return modeId_; }

    // Width / height in single precision.
    float aspect() const;
    // "<w><sep><h><sep><depth>", or "<w><sep><h>" with depth 0; at most 63 characters.
    std::string toString(const char* separator) const;

private:
    VylSize2US size_;
    uint8_t depth_ = 0;
    uint32_t modeId_ = NoMode;
};
