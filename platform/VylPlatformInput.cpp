/*
 * Turns the host's window messages into calls on the running application. Keys become key codes,
 * characters and modifiers; mouse buttons and moves become down, up, drag and move calls at the
 * message's pointer position; focus changes also retune task priority. handleWindowMessages drains
 * the whole queue in one call and reports whether the program is to end, either from the close
 * gadget or from Q pressed with the right-command modifier. F with that modifier only marks a
 * display toggle for the next frame tick.
 */
#include "core/VylApplication.h"
#include "platform/VylPlatform.h"
#include "platform/VylPlatformState.h"
#include "platform/host/Host.h"

namespace VylPlatform {

using detail::state;

namespace {

// Key codes in SDL 1.2 numbering by raw key (row + column); 65535 no key.
constexpr uint16_t N = 65535;
constexpr uint16_t rawKeyTable[128] = {
    96,  49,  50,  51,  52,  53,  54,  55,   // 0x00
    56,  57,  48,  45,  61,  92,  N,   256,  // 0x08
    113, 119, 101, 114, 116, 121, 117, 105,  // 0x10
    111, 112, 91,  93,  N,   257, 258, 259,  // 0x18
    97,  115, 100, 102, 103, 104, 106, 107,  // 0x20
    108, 59,  39,  N,   N,   260, 261, 262,  // 0x28
    N,   122, 120, 99,  118, 98,  110, 109,  // 0x30
    44,  46,  47,  N,   266, 263, 264, 265,  // 0x38
    32,  8,   9,   271, 13,  27,  127, 277,  // 0x40
    280, 281, 269, 292, 273, 274, 275, 276,  // 0x48
    282, 283, 284, 285, 286, 287, 288, 289,  // 0x50
    290, 291, 280, 281, 267, 268, 270, 315,  // 0x58
    304, 303, 301, 306, 308, 307, 311, 312,  // 0x60
    N,   N,   N,   302, 316, 300, 19,  293,  // 0x68
    278, 279, N,   N,   N,   N,   N,   N,    // 0x70
    N,   N,   N,   N,   N,   N,   N,   N,    // 0x78
};

constexpr uint16_t qualifierRepeat = 0x0200;
constexpr uint16_t qualifierLeftButton = 0x4000;
constexpr uint16_t qualifierRightButton = 0x2000;
constexpr uint16_t qualifierMiddleButton = 0x1000;
constexpr uint16_t modifierRightCommand = 0x0080;
constexpr uint16_t keyF = 102;
constexpr uint16_t keyQ = 113;

}  // namespace

uint16_t keyCodeForRawKey(uint8_t rawKey)
{
    // Raw keys of 128 and above have no entry and give 65535.
    return rawKey < 128 ? rawKeyTable[rawKey] : N;
}

uint16_t qualifierToModifiers(uint16_t qualifier)
{
    // Each of the low nine qualifier bits is tested. Seven pass through unchanged, 0x0004 becomes
    // 0x0200, and 0x0008 sets both 0x0004 and 0x0008. Higher bits, such as the repeat and button
    // bits, are dropped. Example: 0x0009 gives 0x000D.
    uint16_t modifiers = 0;
    if (qualifier & 0x0001) modifiers |= 0x0001;
    if (qualifier & 0x0002) modifiers |= 0x0002;
    if (qualifier & 0x0004) modifiers |= 0x0200;
    if (qualifier & 0x0008) modifiers |= 0x000C;
    if (qualifier & 0x0010) modifiers |= 0x0010;
    if (qualifier & 0x0020) modifiers |= 0x0020;
    if (qualifier & 0x0040) modifiers |= 0x0040;
    if (qualifier & 0x0080) modifiers |= 0x0080;
    if (qualifier & 0x0100) modifiers |= 0x0100;
    return modifiers;
}

namespace {

void handleKey(const host::Message& message, uint16_t& quit)
{
    detail::State& s = state();
    // Key-up codes carry the release bit; the low seven bits are the raw key used for the table.
    const bool up = (message.code & host::RawKeyUp) != 0;
    const uint8_t raw = uint8_t(message.code & 0x7F);
    // The key map is given the code with its release bit: it answers a
    // release with the character of its press.
    const uint16_t character = host::keyMap().characterFor(message.code, message.qualifier);
    const uint16_t keyCode = keyCodeForRawKey(raw);
    // Keys that arrive after a toggle request, or after a quit in this batch, are dropped.
    if (s.displayTogglePending || quit) {
        return;
    }
    const uint16_t modifiers = qualifierToModifiers(message.qualifier);
    const bool repeat = (message.qualifier & qualifierRepeat) != 0;
    if (VylApplication* app = s.application) {
        // The one key event in State is overwritten for each key.
        s.keyEvent.set(keyCode, modifiers, character, repeat);
        if (up) {
            // A release returns here, so the shortcuts below fire only on presses.
            app->keyUp(&s.keyEvent);
            return;
        }
        app->keyDown(&s.keyEvent);
    }
    // The shortcuts act only on a first press. They run after the application has seen the key,
    // and also when no application is running.
    if ((modifiers & modifierRightCommand) && !repeat && !up) {
        if (keyCode == keyF) {
            s.displayTogglePending = 1;
        } else if (keyCode == keyQ) {
            quit = 1;
        }
    }
}

void handleButtons(VylApplication* app, uint16_t code, const VylPoint2I& position)
{
    switch (code) {
    // Button 0 is select, 1 is menu and 2 is middle; the same code with the release bit set is the
    // release.
    case host::ButtonSelectDown: app->mouseDown(0, position); break;
    case host::ButtonMenuDown: app->mouseDown(1, position); break;
    case host::ButtonMiddleDown: app->mouseDown(2, position); break;
    case host::ButtonSelectDown | host::RawKeyUp: app->mouseUp(0, position); break;
    case host::ButtonMenuDown | host::RawKeyUp: app->mouseUp(1, position); break;
    case host::ButtonMiddleDown | host::RawKeyUp: app->mouseUp(2, position); break;
    default: break;
    }
}

void handleMove(VylApplication* app, uint16_t qualifier, const VylPoint2I& position)
{
    // When several buttons are held, left wins over right and right over middle, so each move
    // makes a single call.
    if (qualifier & qualifierLeftButton) {
        app->mouseDragged(0, position);
    } else if (qualifier & qualifierRightButton) {
        app->mouseDragged(1, position);
    } else if (qualifier & qualifierMiddleButton) {
        app->mouseDragged(2, position);
    } else {
        app->mouseMoved(position);
    }
}

}  // namespace

uint16_t handleWindowMessages()
{
    detail::State& s = state();
    uint16_t quit = 0;
    host::Message message;
    // The window is checked again on each pass. Draining continues after a quit, so the queue is
    // empty when the function returns.
    while (s.window && host::windows().nextMessage(s.window, message)) {
        const VylPoint2I position(message.mouseX, message.mouseY);
        VylApplication* app = s.application;
        switch (message.messageClass) {
        case host::MsgCloseWindow:
            quit = 1;
            break;
        case host::MsgNewSize:
            // Only marks the resize; frame reads the new size.
            s.resizePending = 1;
            break;
        case host::MsgRefreshWindow:
            break;
        case host::MsgActiveWindow:
            if (app) {
                app->windowActivated();
            }
            // Gaining focus sets priority 1 or 2 and losing it sets 0, as in setActivityPriority.
            setActivityPriority(s.screen != nullptr, true);
            break;
        case host::MsgInactiveWindow:
            if (app) {
                app->windowDeactivated();
            }
            setActivityPriority(s.screen != nullptr, false);
            break;
        case host::MsgMouseButtons:
            if (app) {
                handleButtons(app, message.code, position);
            }
            break;
        case host::MsgMouseMove:
            if (app) {
                handleMove(app, message.qualifier, position);
            }
            break;
        case host::MsgRawKey:
            handleKey(message, quit);
            break;
        default:
            break;
        }
    }
    return quit;
}

}  // namespace VylPlatform
