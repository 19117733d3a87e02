#pragma once

#include <cstdint>

#include "core/VylPointerRecord.h"
#include "core/VylPointerRecords.h"
#include "math/VylPoint2I.h"

// The application's pointer state: the last pointer position of any event and
// one record per mouse button (0 left, 1 right, 2 middle). Also the
// process-wide nesting of pointer hides.
class VylPointerInput {
public:
    // Shows (false) or hides (true) the window's pointer. The platform
    // connects it; it decides itself whether there is a window to act on.
    using CursorHook = void (*)(bool hidden);

    // Position (0, 0) and one record.
    VylPointerInput();
    VylPointerInput(const VylPointerInput&) = delete;
    VylPointerInput& operator=(const VylPointerInput&) = delete;

    // Position (0, 0) and n records (0 gives 1); earlier records are freed.
    void init(uint8_t count);
    // Frees every record; count 0, position (0, 0).
    void clear();

    uint8_t count() const { return records_.count(); }
    const VylPoint2I& position() const { return position_; }
    int32_t positionX() const { return position_.x(); }
    int32_t positionY() const { return position_.y(); }

    // Each stores the position first; the button ones answer -1 when the
    // button has no record, else 0.
    int32_t pointerMoved(const VylPoint2I& position);
    int32_t pointerDown(uint8_t button, const VylPoint2I& position);
    int32_t pointerUp(uint8_t button, const VylPoint2I& position);
    int32_t pointerDragged(uint8_t button, const VylPoint2I& position);

    VylPointerRecord* pointer(uint8_t button) const { return records_.at(button); }
    bool isPressed(uint8_t button) const;
    uint32_t pressedCount() const { return records_.pressedCount(); }
    void clearPressed() { records_.clearPressed(); }

    // The first hide hides the pointer; the show that balances the last
    // hide shows it. The count never goes below 0.
    static void hideCursor();
    static void showCursor();
    static bool isCursorHidden();
    static int32_t cursorNesting();
    // Back to 0 without touching the window (the frame clock's reset).
    static void resetCursorNesting();
    static void setCursorHook(CursorHook hook);

private:
    VylPoint2I position_;
    VylPointerRecords<VylPointerRecord> records_;
};
