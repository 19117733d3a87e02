#pragma once

#include <cstdint>

// One cell pattern of the letter recogniser: a character code and its cells
// as the bytes '0' and '1', row-major, top row first.
class VylOcrPattern {
public:
    // Copies `length` bytes of `bits`; without memory (or bits) the pattern
    // holds no bytes and a length of 0.
    VylOcrPattern(uint16_t code, const char* bits, uint16_t length);
    ~VylOcrPattern();
    VylOcrPattern(const VylOcrPattern&) = delete;
    VylOcrPattern& operator=(const VylOcrPattern&) = delete;

    uint16_t code() const { return code_; }
    const char* bits() const { return bits_; }
    uint16_t length() const { return length_; }

private:
    uint16_t code_;
    char* bits_ = nullptr;
    uint16_t length_ = 0;
};
