/*
 * Keeps one shared table of key names indexed by key code. create deletes any previous shared
 * instance, makes a new one and fills it; instance answers the current one and destroy deletes it.
 * fill writes the range names (digits, letters, keypad digits, function keys) and then the single
 * named codes. name answers null for unnamed or out-of-range codes.
 */
#include "core/VylKeyNames.h"

#include <new>

namespace {

VylKeyNames* sharedNames = nullptr;

const char* const digitNames[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
const char* const letterNames[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                   "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
const char* const keypadNames[] = {"Keypad 0", "Keypad 1", "Keypad 2", "Keypad 3", "Keypad 4",
                                   "Keypad 5", "Keypad 6", "Keypad 7", "Keypad 8", "Keypad 9"};
const char* const functionNames[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8",
                                     "F9", "F10", "F11", "F12", "F13", "F14", "F15"};

struct NamedKey {
    uint16_t code;
    const char* name;
};

const NamedKey singleNames[] = {
    {8, "Backspace"}, {9, "Tab"}, {13, "Return"}, {27, "Esc"}, {32, " "}, {127, "Delete"},
    {39, "'"}, {44, ","}, {45, "-"}, {46, "."}, {47, "/"}, {59, ";"}, {61, "="},
    {91, "["}, {92, "\\"}, {93, "]"}, {96, "`"},
    {266, "."}, {267, "Keypad /"}, {268, "Keypad *"}, {269, "Keypad -"}, {270, "Keypad +"},
    {271, "Keypad Enter"}, {272, "Keypad ="},
    {273, "Up"}, {274, "Down"}, {275, "Right"}, {276, "Left"}, {277, "Insert"}, {278, "Home"},
    {279, "End"}, {280, "PageUp"}, {281, "PageDown"},
    {300, "NumLock"}, {301, "Caps Lock"}, {303, "Right Shift"}, {304, "Left Shift"},
    {305, "Right Ctrl"}, {306, "Left Ctrl"}, {307, "Right Alt"}, {308, "Left Alt"},
    {309, "Right Meta"}, {310, "Left Meta"},
    {320, "Power"}, {321, "Euro"}, {322, "Undo"},
};

}  // namespace

VylKeyNames::~VylKeyNames()
{
    delete[] table_;
}

VylKeyNames* VylKeyNames::create()
{
    // Any pointer to the previous instance is invalid after this; if allocation fails, no instance
    // is shared.
    destroy();
    VylKeyNames* names = new (std::nothrow) VylKeyNames();
    if (names) {
        // If fill cannot allocate, table_ stays null and name answers null for every code.
        names->fill();
        sharedNames = names;
    }
    return names;
}

void VylKeyNames::destroy()
{
    delete sharedNames;
    sharedNames = nullptr;
}

VylKeyNames* VylKeyNames::instance()
{
    return sharedNames;
}

bool VylKeyNames::fill()
{
    delete[] table_;
    // The () zero-initialises, so codes without a name read as null.
    table_ = new (std::nothrow) const char*[TableSize]();
    if (!table_) {
        return false;
    }
    // Every digit gets its name, the 6 included.
    for (uint32_t i = 0; i < 10; ++i) {
        // Digits fill codes 48 to 57 and keypad digits fill 256 to 265.
        table_[48 + i] = digitNames[i];
        table_[256 + i] = keypadNames[i];
    }
    for (uint32_t i = 0; i < 26; ++i) {
        table_[97 + i] = letterNames[i];
    }
    for (uint32_t i = 0; i < 15; ++i) {
        table_[282 + i] = functionNames[i];
    }
    // These are written after the ranges, so an entry here would replace a range name.
    for (const NamedKey& key : singleNames) {
        table_[key.code] = key.name;
    }
    return true;
}

const char* VylKeyNames::name(uint32_t code) const
{
    if (!table_ || code > LastNamedCode) {
        return nullptr;
    }
    return table_[code];
}
