#pragma once

#include <cstdint>

// The last key event as the platform delivers it: a key code in the SDL 1.2
// numbering (65535 for none), the engine's modifier bits, the character the
// key produced (0 none) and whether it is an auto-repeat.
class VylKeyState {
public:
    static constexpr uint32_t NoKey = 65535;

    VylKeyState() = default;
    VylKeyState(uint32_t code, uint16_t modifiers, uint16_t character, bool repeat)
        : code_(code), modifiers_(modifiers), character_(character), repeat_(repeat)
    {
    }

    void reset() { set(NoKey, 0, 0, false); }
    void set(uint32_t code, uint16_t modifiers, uint16_t character, bool repeat)
    {
        code_ = code;
        modifiers_ = modifiers;
        character_ = character;
        repeat_ = repeat;
    }

    uint32_t code() const { return code_; }
    uint16_t modifiers() const { return modifiers_; }
    uint16_t character() const { return character_; }
    bool isRepeat() const { return repeat_; }
    // The key-name table's text for the code; null without a table or a name.
    const char* name() const;

private:
    uint32_t code_ = NoKey;
    uint16_t modifiers_ = 0;
    uint16_t character_ = 0;
    bool repeat_ = false;
};
