/*
 * Tests the two-way mapping between SDL scancodes and raw key codes, the turning of SDL modifier
 * and mouse-button masks into qualifier bits, and SdlKeyMap's character lookup. rawKeyForScancode
 * and scancodeForRawKey are checked as inverses over every SDL scancode, and -1 marks a code with
 * no counterpart in either direction. The key map tests need video. They feed it raw codes taken
 * from rawKeyForScancode, so they depend on that mapping.
 */
#include <set>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/host/KeyMap.h"
#include "platform/host/RawKeys.h"
#include "platform/host/WindowSystem.h"
#include "support/OffscreenVideo.h"

TEST(HostRawKeys, EveryRawKeyHasOnePositionAndMapsBack)
{
    // Collects each raw code seen, so a second scancode giving the same raw code fails the insert.
    std::set<int> raws;
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
        const int raw = host::rawKeyForScancode(scancode);
        // Scancodes with no raw key give a negative value and are skipped; F13 is one of them.
        if (raw < 0) {
            continue;
        }
        // 0x68 + 0x18 is 0x80, so every raw code must fit below that.
        EXPECT_LT(raw, 0x68 + 0x18) << "scancode " << scancode;
        EXPECT_FALSE(raw >= 0x68 && raw <= 0x6A) << "mouse button codes are no keys";
        // Right control shares left control's raw code, so it alone is exempt from the uniqueness
        // and map-back checks. Left control comes first in SDL's order, so the shared code maps
        // back to left control.
        if (scancode == SDL_SCANCODE_RCTRL) {
            EXPECT_EQ(raw, host::rawKeyForScancode(SDL_SCANCODE_LCTRL)) << "one control position";
            continue;
        }
        EXPECT_TRUE(raws.insert(raw).second) << "raw key " << raw << " given twice";
        EXPECT_EQ(host::scancodeForRawKey(raw), scancode);
    }
    EXPECT_EQ(host::rawKeyForScancode(SDL_SCANCODE_F13), -1);
    // An unused raw code has no scancode and also answers -1.
    EXPECT_EQ(host::scancodeForRawKey(0x0E), -1);
    EXPECT_EQ(host::rawKeyForScancode(SDL_SCANCODE_RGUI), 0x67) << "right command is the right GUI key";
}

TEST(HostRawKeys, ModifierStateBecomesQualifierBits)
{
    // Both controls give the single QualControl bit, num lock gives no bit, and a combined mask
    // gives the OR of its bits.
    struct Case {
        uint16_t mod;
        uint16_t qualifier;
    } cases[] = {
        {KMOD_NONE, 0},
        {KMOD_LSHIFT, host::QualLeftShift},
        {KMOD_RSHIFT, host::QualRightShift},
        {KMOD_CAPS, host::QualCapsLock},
        {KMOD_LCTRL, host::QualControl},
        {KMOD_RCTRL, host::QualControl},
        {KMOD_LALT, host::QualLeftAlt},
        {KMOD_RALT, host::QualRightAlt},
        {KMOD_LGUI, host::QualLeftCommand},
        {KMOD_RGUI, host::QualRightCommand},
        {KMOD_NUM, 0},
        {KMOD_LSHIFT | KMOD_RGUI | KMOD_CAPS,
         host::QualLeftShift | host::QualRightCommand | host::QualCapsLock},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host::qualifierFromModifiers(c.mod), c.qualifier) << "mod " << c.mod;
    }
    // Mouse button masks combine into button qualifier bits in the same way.
    EXPECT_EQ(host::qualifierFromButtons(SDL_BUTTON_LMASK | SDL_BUTTON_MMASK),
              host::QualLeftButton | host::QualMiddleButton);
    EXPECT_EQ(host::qualifierFromButtons(SDL_BUTTON_RMASK), host::QualRightButton);
}

TEST(HostKeyMap, CharactersFollowTheKeyMapWithShiftAndCaps)
{
    VYL_REQUIRE_VIDEO();
    const uint16_t shift = host::QualLeftShift;
    const uint16_t caps = host::QualCapsLock;
    // Shift and caps each uppercase a letter, and both together cancel out. Caps leaves digits
    // alone. Return, backspace, tab, escape and delete give 13, 8, 9, 27 and 127. Modifier,
    // function and arrow keys give 0.
    struct Case {
        int scancode;
        uint16_t qualifier;
        uint16_t character;
    } cases[] = {
        {SDL_SCANCODE_A, 0, 'a'},
        {SDL_SCANCODE_A, shift, 'A'},
        {SDL_SCANCODE_A, caps, 'A'},
        {SDL_SCANCODE_A, uint16_t(shift | caps), 'a'},
        {SDL_SCANCODE_1, 0, '1'},
        {SDL_SCANCODE_1, shift, '!'},
        {SDL_SCANCODE_1, caps, '1'},
        {SDL_SCANCODE_SLASH, host::QualRightShift, '?'},
        {SDL_SCANCODE_SPACE, 0, ' '},
        {SDL_SCANCODE_RETURN, 0, 13},
        {SDL_SCANCODE_BACKSPACE, 0, 8},
        {SDL_SCANCODE_TAB, 0, 9},
        {SDL_SCANCODE_ESCAPE, 0, 27},
        {SDL_SCANCODE_DELETE, 0, 127},
        {SDL_SCANCODE_KP_7, host::QualNumericPad, '7'},
        {SDL_SCANCODE_KP_ENTER, host::QualNumericPad, 13},
        {SDL_SCANCODE_LSHIFT, shift, 0},
        {SDL_SCANCODE_RGUI, host::QualRightCommand, 0},
        {SDL_SCANCODE_F1, 0, 0},
        {SDL_SCANCODE_UP, 0, 0},
    };
    host::SdlKeyMap keyMap;
    for (const Case& c : cases) {
        // The lookup takes a raw code, so each scancode is converted first; a scancode with no raw
        // code stops the test here.
        const int raw = host::rawKeyForScancode(c.scancode);
        ASSERT_GE(raw, 0);
        EXPECT_EQ(keyMap.characterFor(uint16_t(raw), c.qualifier), c.character) << "scancode " << c.scancode;
    }
}

TEST(HostKeyMap, AReleaseGetsTheCharacterOfItsPress)
{
    VYL_REQUIRE_VIDEO();
    host::SdlKeyMap keyMap;
    const uint16_t raw = uint16_t(host::rawKeyForScancode(SDL_SCANCODE_A));
    // The map remembers the character a press produced, here 'A' with shift.
    EXPECT_EQ(keyMap.characterFor(raw, host::QualLeftShift), 'A');
    // Shift went up first: the release still reports the pressed character.
    EXPECT_EQ(keyMap.characterFor(raw | host::RawKeyUp, 0), 'A');
    // A new press without shift replaces the remembered 'A' with 'a', which the release then
    // reports even though shift is now held.
    EXPECT_EQ(keyMap.characterFor(raw, 0), 'a');
    EXPECT_EQ(keyMap.characterFor(raw | host::RawKeyUp, host::QualLeftShift), 'a');
}
