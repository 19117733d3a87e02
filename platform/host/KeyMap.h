#pragma once

#include <cstdint>

namespace host {

// Characters of raw keys from the user's key map.
class KeyMap {
public:
    virtual ~KeyMap() = default;
    // The 16-bit character of a raw key (RawKeyUp set on a release) under the
    // qualifier; 0 for keys without one. A release answers the character its
    // press answered, whatever the qualifier is by then.
    virtual uint16_t characterFor(uint16_t rawCode, uint16_t qualifier) = 0;
};

// The current SDL key map, with Shift and Caps Lock applied.
class SdlKeyMap : public KeyMap {
public:
    uint16_t characterFor(uint16_t rawCode, uint16_t qualifier) override;

private:
    uint16_t pressed_[128] = {};
};

}  // namespace host
