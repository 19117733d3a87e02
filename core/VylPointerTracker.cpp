#include "core/VylPointerTracker.h"

#include <new>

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
    moveFrom(lastPosition_, position);
    lastPosition_ = position;
}

VylPointerTracker::VylPointerTracker(uint8_t count)
{
    if (count == 0) {
        count = 1;
    }
    records_ = new (std::nothrow) VylPointerTrackerRecord*[count]();
    if (!records_) {
        return;
    }
    count_ = count;
    for (uint8_t i = 0; i < count; ++i) {
        records_[i] = new (std::nothrow) VylPointerTrackerRecord();
    }
}

VylPointerTracker::~VylPointerTracker()
{
    if (records_) {
        for (uint8_t i = 0; i < count_; ++i) {
            delete records_[i];
        }
        delete[] records_;
    }
}

VylPointerTrackerRecord* VylPointerTracker::record(uint8_t index) const
{
    return index < count_ ? records_[index] : nullptr;
}

uint32_t VylPointerTracker::pressedCount() const
{
    uint32_t pressed = 0;
    for (uint8_t i = 0; i < count_; ++i) {
        if (records_[i] && records_[i]->isPressed()) {
            ++pressed;
        }
    }
    return pressed;
}

void VylPointerTracker::clearPressed()
{
    for (uint8_t i = 0; i < count_; ++i) {
        if (records_[i]) {
            records_[i]->clearPressed();
        }
    }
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
