/*
 * Feeds button events into one VylPointerRecord per button, storing each event's position first,
 * even when the button has no record. The hide count and the hook are file-level state that every
 * instance shares through the static methods, so hides from anywhere balance against each other;
 * the hook runs only when the count moves between 0 and 1.
 */
#include "core/VylPointerInput.h"

namespace {

int32_t cursorHideCount = 0;
VylPointerInput::CursorHook cursorHook = nullptr;

}  // namespace

VylPointerInput::VylPointerInput()
{
    init(1);
}

void VylPointerInput::init(uint8_t count)
{
    clear();
    records_.make(count);
}

void VylPointerInput::clear()
{
    records_.clear();
    position_ = VylPoint2I();
}

int32_t VylPointerInput::pointerMoved(const VylPoint2I& position)
{
    position_ = position;
    return 0;
}

int32_t VylPointerInput::pointerDown(uint8_t button, const VylPoint2I& position)
{
    position_ = position;
    VylPointerRecord* record = pointer(button);
    if (!record) {
        return -1;
    }
    // A repeated down for a held button is ignored, so it does not reset the press position and
    // total delta of a drag in progress.
    if (!record->isPressed()) {
        record->press(position);
    }
    return 0;
}

int32_t VylPointerInput::pointerUp(uint8_t button, const VylPoint2I& position)
{
    position_ = position;
    VylPointerRecord* record = pointer(button);
    if (!record) {
        return -1;
    }
    record->release();
    return 0;
}

int32_t VylPointerInput::pointerDragged(uint8_t button, const VylPoint2I& position)
{
    position_ = position;
    VylPointerRecord* record = pointer(button);
    if (!record) {
        return -1;
    }
    record->move(position);
    return 0;
}

bool VylPointerInput::isPressed(uint8_t button) const
{
    VylPointerRecord* record = pointer(button);
    return record && record->isPressed();
}

void VylPointerInput::hideCursor()
{
    if (cursorHideCount == 0 && cursorHook) {
        cursorHook(true);
    }
    ++cursorHideCount;
}

void VylPointerInput::showCursor()
{
    // An unbalanced show returns here, so the count never drops below 0 and the hook is not
    // called.
    if (cursorHideCount == 0) {
        return;
    }
    --cursorHideCount;
    if (cursorHideCount == 0 && cursorHook) {
        cursorHook(false);
    }
}

bool VylPointerInput::isCursorHidden()
{
    return cursorHideCount > 0;
}

int32_t VylPointerInput::cursorNesting()
{
    return cursorHideCount;
}

void VylPointerInput::resetCursorNesting()
{
    cursorHideCount = 0;
}

void VylPointerInput::setCursorHook(CursorHook hook)
{
    cursorHook = hook;
}
