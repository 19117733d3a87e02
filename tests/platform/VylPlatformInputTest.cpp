/*
 * Tests how the platform layer turns host keyboard and mouse input into what the application sees.
 * Two tables pin the conversions: SDL scancodes through raw keys to engine key codes, and host
 * qualifier bits to modifier bits. The fixture tests queue host messages, run
 * VylPlatform::handleWindowMessages once, and check the recording application's key lists, the
 * logged mouse calls and the return value. That value is 1 once a close or a quit has been seen.
 * The right-command shortcuts for the display switch and for quitting are checked with and without
 * an application.
 */
#include "VylPlatformTestFixture.h"

#include <SDL2/SDL.h>

#include "platform/host/RawKeys.h"

using Calls = std::vector<std::string>;

namespace {

// Qualifier bit the tests use for right command; qualifierToModifiers keeps it as modifier bit
// 0x0080.
constexpr uint16_t inputRightCommand = 0x0080;
// Qualifier bit marking a key repeat; it never reaches the modifiers, and a press carrying it is
// not a fresh press for the display switch.
constexpr uint16_t repeat = 0x0200;

}  // namespace

TEST(PlatformKeys, EveryKeyPositionGivesItsKeyCode)
{
    // US keyboard positions and the SDL 1.2 key codes the engine expects.
    struct Key {
        // Both control keys share 306, and the two non-US keys have raw codes but give 65535.
        SDL_Scancode scancode;
        uint16_t code;
    } keys[] = {
        {SDL_SCANCODE_GRAVE, 96}, {SDL_SCANCODE_1, 49}, {SDL_SCANCODE_2, 50}, {SDL_SCANCODE_3, 51},
        {SDL_SCANCODE_4, 52}, {SDL_SCANCODE_5, 53}, {SDL_SCANCODE_6, 54}, {SDL_SCANCODE_7, 55},
        {SDL_SCANCODE_8, 56}, {SDL_SCANCODE_9, 57}, {SDL_SCANCODE_0, 48}, {SDL_SCANCODE_MINUS, 45},
        {SDL_SCANCODE_EQUALS, 61}, {SDL_SCANCODE_BACKSLASH, 92}, {SDL_SCANCODE_KP_0, 256},
        {SDL_SCANCODE_Q, 113}, {SDL_SCANCODE_W, 119}, {SDL_SCANCODE_E, 101}, {SDL_SCANCODE_R, 114},
        {SDL_SCANCODE_T, 116}, {SDL_SCANCODE_Y, 121}, {SDL_SCANCODE_U, 117}, {SDL_SCANCODE_I, 105},
        {SDL_SCANCODE_O, 111}, {SDL_SCANCODE_P, 112}, {SDL_SCANCODE_LEFTBRACKET, 91},
        {SDL_SCANCODE_RIGHTBRACKET, 93}, {SDL_SCANCODE_KP_1, 257}, {SDL_SCANCODE_KP_2, 258},
        {SDL_SCANCODE_KP_3, 259}, {SDL_SCANCODE_A, 97}, {SDL_SCANCODE_S, 115}, {SDL_SCANCODE_D, 100},
        {SDL_SCANCODE_F, 102}, {SDL_SCANCODE_G, 103}, {SDL_SCANCODE_H, 104}, {SDL_SCANCODE_J, 106},
        {SDL_SCANCODE_K, 107}, {SDL_SCANCODE_L, 108}, {SDL_SCANCODE_SEMICOLON, 59},
        {SDL_SCANCODE_APOSTROPHE, 39}, {SDL_SCANCODE_NONUSHASH, 65535}, {SDL_SCANCODE_KP_4, 260},
        {SDL_SCANCODE_KP_5, 261}, {SDL_SCANCODE_KP_6, 262}, {SDL_SCANCODE_NONUSBACKSLASH, 65535},
        {SDL_SCANCODE_Z, 122}, {SDL_SCANCODE_X, 120}, {SDL_SCANCODE_C, 99}, {SDL_SCANCODE_V, 118},
        {SDL_SCANCODE_B, 98}, {SDL_SCANCODE_N, 110}, {SDL_SCANCODE_M, 109}, {SDL_SCANCODE_COMMA, 44},
        {SDL_SCANCODE_PERIOD, 46}, {SDL_SCANCODE_SLASH, 47}, {SDL_SCANCODE_KP_PERIOD, 266},
        {SDL_SCANCODE_KP_7, 263}, {SDL_SCANCODE_KP_8, 264}, {SDL_SCANCODE_KP_9, 265},
        {SDL_SCANCODE_SPACE, 32}, {SDL_SCANCODE_BACKSPACE, 8}, {SDL_SCANCODE_TAB, 9},
        {SDL_SCANCODE_KP_ENTER, 271}, {SDL_SCANCODE_RETURN, 13}, {SDL_SCANCODE_ESCAPE, 27},
        {SDL_SCANCODE_DELETE, 127}, {SDL_SCANCODE_INSERT, 277}, {SDL_SCANCODE_PAGEUP, 280},
        {SDL_SCANCODE_PAGEDOWN, 281}, {SDL_SCANCODE_KP_MINUS, 269}, {SDL_SCANCODE_F11, 292},
        {SDL_SCANCODE_UP, 273}, {SDL_SCANCODE_DOWN, 274}, {SDL_SCANCODE_RIGHT, 275}, {SDL_SCANCODE_LEFT, 276},
        {SDL_SCANCODE_F1, 282}, {SDL_SCANCODE_F2, 283}, {SDL_SCANCODE_F3, 284}, {SDL_SCANCODE_F4, 285},
        {SDL_SCANCODE_F5, 286}, {SDL_SCANCODE_F6, 287}, {SDL_SCANCODE_F7, 288}, {SDL_SCANCODE_F8, 289},
        {SDL_SCANCODE_F9, 290}, {SDL_SCANCODE_F10, 291}, {SDL_SCANCODE_KP_DIVIDE, 267},
        {SDL_SCANCODE_KP_MULTIPLY, 268}, {SDL_SCANCODE_KP_PLUS, 270}, {SDL_SCANCODE_HELP, 315},
        {SDL_SCANCODE_LSHIFT, 304}, {SDL_SCANCODE_RSHIFT, 303}, {SDL_SCANCODE_CAPSLOCK, 301},
        {SDL_SCANCODE_LCTRL, 306}, {SDL_SCANCODE_RCTRL, 306}, {SDL_SCANCODE_LALT, 308},
        {SDL_SCANCODE_RALT, 307}, {SDL_SCANCODE_LGUI, 311}, {SDL_SCANCODE_RGUI, 312},
        {SDL_SCANCODE_SCROLLLOCK, 302}, {SDL_SCANCODE_PRINTSCREEN, 316}, {SDL_SCANCODE_NUMLOCKCLEAR, 300},
        {SDL_SCANCODE_PAUSE, 19}, {SDL_SCANCODE_F12, 293}, {SDL_SCANCODE_HOME, 278}, {SDL_SCANCODE_END, 279},
    };
    // Marks each raw code in 0 to 127 that some table key reaches, so the second loop checks only
    // the rest.
    bool covered[128] = {};
    for (const Key& key : keys) {
        const int raw = host::rawKeyForScancode(key.scancode);
        // A negative result means the scancode has no raw key; ASSERT ends the test here, before
        // covered is indexed with it.
        ASSERT_GE(raw, 0) << SDL_GetScancodeName(key.scancode);
        EXPECT_EQ(VylPlatform::keyCodeForRawKey(uint8_t(raw)), key.code) << SDL_GetScancodeName(key.scancode);
        covered[raw] = true;
    }
    // The raw codes no key of this keyboard gives.
    for (int raw = 0; raw < 128; ++raw) {
        if (covered[raw]) {
            continue;
        }
        // Raw 0x5A and 0x5B, which no table key produces, still give 280 and 281, the codes the
        // table lists for Page Up and Page Down; every other uncovered raw code gives 65535.
        const uint16_t expected = raw == 0x5A ? 280 : raw == 0x5B ? 281 : 65535;
        EXPECT_EQ(VylPlatform::keyCodeForRawKey(uint8_t(raw)), expected) << "raw " << raw;
    }
    // Raw codes past 127 give 65535 too.
    EXPECT_EQ(VylPlatform::keyCodeForRawKey(200), 65535);
}

TEST(PlatformKeys, QualifiersBecomeModifierBits)
{
    // Bits 0x0001 to 0x0100 map one to one, except 0x0004, which becomes 0x0200, and 0x0008, which
    // becomes 0x000C. With every bit set the kept results combine:
    // 0x0001|0x0002|0x0200|0x000C|0x0010|0x0020|0x0040|0x0080|0x0100 = 0x03FF.
    struct Case {
        uint16_t qualifier;
        uint16_t modifiers;
    } cases[] = {
        {0x0001, 0x0001}, {0x0002, 0x0002}, {0x0004, 0x0200}, {0x0008, 0x000C}, {0x0010, 0x0010},
        {0x0020, 0x0020}, {0x0040, 0x0040}, {0x0080, 0x0080}, {0x0100, 0x0100},
        // Repeat, the buttons and every other bit are dropped.
        {0x0200, 0}, {0x0400, 0}, {0x0800, 0}, {0x1000, 0}, {0x2000, 0}, {0x4000, 0}, {0x8000, 0},
        {0xFFFF, 0x03FF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VylPlatform::qualifierToModifiers(c.qualifier), c.modifiers) << std::hex << c.qualifier;
    }
}

TEST_F(PlatformTest, KeysReachTheApplicationWithCodeModifiersAndCharacter)
{
    host.characters[0x20] = 'a';
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    host.key(0x20, 0x0008);
    host.key(0x20 | 0x80, 0x0004);
    // Raw 0x3D maps to 263, the code the key table lists for keypad 7.
    host.key(0x3D, 0x0100);
    EXPECT_EQ(VylPlatform::handleWindowMessages(), 0);
    RecordingApplication* demo = program.demoApp;
    ASSERT_EQ(demo->keysDown.size(), 2u);
    ASSERT_EQ(demo->keysUp.size(), 1u);
    EXPECT_EQ(demo->keysDown[0].code(), 97u);
    EXPECT_EQ(demo->keysDown[0].modifiers(), 0x000C);
    EXPECT_EQ(demo->keysDown[0].character(), 'a');
    EXPECT_EQ(demo->keysUp[0].code(), 97u) << "a release has its press's key code";
    EXPECT_EQ(demo->keysUp[0].character(), 'a');
    EXPECT_EQ(demo->keysUp[0].modifiers(), 0x0200);
    EXPECT_EQ(demo->keysDown[1].code(), 263u) << "keypad keys keep their codes";
    EXPECT_EQ(demo->keysDown[1].modifiers(), 0x0100);
    // The key map sees the release as such, so it can answer with the press's character.
    EXPECT_EQ(host.keyMapCalls[1].first, 0x20 | 0x80);
}

// After MsgCloseWindow the later key is not delivered, but the mouse press after it still reaches
// the application; the 1 reports the close.
TEST_F(PlatformTest, KeysAfterACloseAreDroppedButTheMouseStillArrives)
{
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    host.post(host::MsgCloseWindow);
    host.key(0x45);
    host.post(host::MsgMouseButtons, 0x68, 0, 5, 6);
    EXPECT_EQ(VylPlatform::handleWindowMessages(), 1);
    EXPECT_TRUE(program.demoApp->keysDown.empty());
    EXPECT_TRUE(logged("demo mouse down 0 5,6"));
}

// Button messages 0x68, 0xE9 and 0x6A give down 0, up 1 and down 2 at their positions, while 0x70
// gives nothing. A move with button bits drags one button, and the lower number wins: 0x4000 with
// 0x2000 gives 0, 0x2000 with 0x1000 gives 1, and 0x1000 alone gives 2. A move without them, here
// 0x0001, is a plain move. The refresh message logs nothing.
TEST_F(PlatformTest, MouseMessagesBecomeButtonsMovesAndDrags)
{
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    host.post(host::MsgMouseButtons, 0x68, 0, 1, 2);
    host.post(host::MsgMouseButtons, 0xE9, 0, 3, 4);
    host.post(host::MsgMouseButtons, 0x6A, 0, 5, 6);
    host.post(host::MsgMouseButtons, 0x70, 0, 7, 8);
    host.post(host::MsgMouseMove, 0, 0x4000 | 0x2000, 9, 10);
    host.post(host::MsgMouseMove, 0, 0x2000 | 0x1000, 11, 12);
    host.post(host::MsgMouseMove, 0, 0x1000, 13, 14);
    host.post(host::MsgMouseMove, 0, 0x0001, 15, 16);
    host.post(host::MsgRefreshWindow);
    mark();
    VylPlatform::handleWindowMessages();
    EXPECT_EQ(since(), (Calls{
        "demo mouse down 0 1,2", "demo mouse up 1 3,4", "demo mouse down 2 5,6",
        "demo mouse dragged 0 9,10", "demo mouse dragged 1 11,12", "demo mouse dragged 2 13,14",
        "demo mouse moved 15,16",
    }));
}

// This batch holds only a repeat press and a release, so no switch is requested, yet both still
// reach the application.
TEST_F(PlatformTest, RightCommandFTogglesOnlyOnAFreshPress)
{
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    host.key(0x23, inputRightCommand | repeat);
    host.key(0x23 | 0x80, inputRightCommand);
    VylPlatform::handleWindowMessages();
    EXPECT_EQ(VylPlatform::isDisplayTogglePending(), 0) << "repeats and releases switch nothing";
    EXPECT_EQ(program.demoApp->keysDown.size(), 1u);
    EXPECT_EQ(program.demoApp->keysUp.size(), 1u);

    // Only this fresh press requests the switch; the repeat, release and second press after it are
    // held while the switch is pending, so the application gets one more press, code 102.
    host.key(0x23, inputRightCommand);
    host.key(0x23, inputRightCommand | repeat);
    host.key(0x23 | 0x80, inputRightCommand);
    host.key(0x23, inputRightCommand);
    VylPlatform::handleWindowMessages();
    EXPECT_EQ(VylPlatform::isDisplayTogglePending(), 1);
    EXPECT_EQ(program.demoApp->keysDown.size(), 2u) << "keys wait while a switch is pending";
    EXPECT_EQ(program.demoApp->keysUp.size(), 1u);
    EXPECT_EQ(program.demoApp->keysDown.back().code(), 102u);

    // The next frame tick carries out the pending switch and tells the demo once that it entered
    // full screen.
    VylPlatform::frameTick();
    EXPECT_EQ(host.countCalls("demo did enter fullscreen"), 1u);
}

// Right command with raw 0x10 reaches the application as code 113, makes handleWindowMessages
// return 1, and the key queued after it is not delivered.
TEST_F(PlatformTest, RightCommandQQuitsAfterTheApplicationSawIt)
{
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    host.key(0x10, inputRightCommand);
    host.key(0x20);
    EXPECT_EQ(VylPlatform::handleWindowMessages(), 1);
    ASSERT_EQ(program.demoApp->keysDown.size(), 1u);
    EXPECT_EQ(program.demoApp->keysDown[0].code(), 113u);
    // The same key with qualifier 0 is an ordinary key and does not quit.
    host.key(0x10, 0);
    EXPECT_EQ(VylPlatform::handleWindowMessages(), 0) << "Q alone is only a key";
}

// When no application can be made, the mouse and activation messages go nowhere, but the
// right-command keys still work. The switch is requested and a tick clears it without closing the
// window, right-command Q returns 1, and so does a close.
TEST_F(PlatformTest, WithoutAnApplicationTheGlobalKeysStillWork)
{
    program.failApplications = true;
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    host.post(host::MsgMouseButtons, 0x68);
    host.post(host::MsgActiveWindow);
    host.key(0x23, inputRightCommand);
    EXPECT_EQ(VylPlatform::handleWindowMessages(), 0);
    EXPECT_EQ(VylPlatform::isDisplayTogglePending(), 1);
    VylPlatform::frameTick();
    EXPECT_EQ(VylPlatform::isDisplayTogglePending(), 0);
    EXPECT_FALSE(logged("window close")) << "with nothing to show, the window stays to be closed";
    host.key(0x10, inputRightCommand);
    EXPECT_EQ(VylPlatform::handleWindowMessages(), 1);
    host.post(host::MsgCloseWindow);
    EXPECT_EQ(VylPlatform::handleWindowMessages(), 1);
}
