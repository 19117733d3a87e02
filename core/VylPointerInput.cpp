#include "core/VylPointerInput.h"

#include <new>

namespace {

int32_t cursorHideCount = 0;
VylPointerInput::CursorHook cursorHook = nullptr;

}  // namespace

VylPointerInput::VylPointerInput()
{
    init(1);
}

VylPointerInput::~VylPointerInput()
{
    clear();
}

void VylPointerInput::init(uint8_t count)
{
    clear();
    if (count == 0) {
        count = 1;
    }
    records_ = new (std::nothrow) VylPointerRecord*[count]();
    if (!records_) {
        return;
    }
    count_ = count;
    for (uint8_t i = 0; i < count; ++i) {
        records_[i] = new (std::nothrow) VylPointerRecord();
    }
}

void VylPointerInput::clear()
{
    if (records_) {
        for (uint8_t i = 0; i < count_; ++i) {
            delete records_[i];
        }
        delete[] records_;
        records_ = nullptr;
    }
    count_ = 0;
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

VylPointerRecord* VylPointerInput::pointer(uint8_t button) const
{
    return button < count_ ? records_[button] : nullptr;
}

bool VylPointerInput::isPressed(uint8_t button) const
{
    VylPointerRecord* record = pointer(button);
    return record && record->isPressed();
}

uint32_t VylPointerInput::pressedCount() const
{
    uint32_t pressed = 0;
    for (uint8_t i = 0; i < count_; ++i) {
        if (records_[i] && records_[i]->isPressed()) {
            ++pressed;
        }
    }
    return pressed;
}

void VylPointerInput::clearPressed()
{
    for (uint8_t i = 0; i < count_; ++i) {
        if (records_[i]) {
            records_[i]->clearPressed();
        }
    }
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
