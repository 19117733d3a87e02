/*
 * Tracker records measure each move from their own last position and keep the release point. Their
 * methods hide the base ones rather than override them, so calls through a VylPointerRecord
 * pointer run the base versions.
 */
#include "core/VylPointerTracker.h"

void VylPointerTrackerRecord::press(const VylPoint2I& position)
{
    VylPointerRecord::press(position);
    lastPosition_ = position;
}

void VylPointerTrackerRecord::release(const VylPoint2I& position)
{
    releaseAt(position);
    lastPosition_ = VylPoint2I();
}

void VylPointerTrackerRecord::move(const VylPoint2I& position)
{
    // After a press at (4, 4), dragging to (9, 6) gives delta (5, 2); after a release
    // lastPosition_ is zero, so the next move is measured from (0, 0).
    moveFrom(lastPosition_, position);
    lastPosition_ = position;
}

int32_t VylPointerTracker::press(uint8_t index, const VylPoint2I& position)
{
    VylPointerTrackerRecord* tracked = record(index);
    if (!tracked) {
        return -1;
    }
    tracked->press(position);
    return 0;
}

int32_t VylPointerTracker::release(uint8_t index, const VylPoint2I& position)
{
    VylPointerTrackerRecord* tracked = record(index);
    if (!tracked) {
        return -1;
    }
    tracked->release(position);
    return 0;
}

int32_t VylPointerTracker::drag(uint8_t index, const VylPoint2I& position)
{
    VylPointerTrackerRecord* tracked = record(index);
    if (!tracked) {
        return -1;
    }
    tracked->move(position);
    return 0;
}
