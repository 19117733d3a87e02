#include "core/VylPointerTracker.h"

#include <cstdlib>
#include <new>

bool VylPointerTrackerRecord::movedBeyond(int32_t minX, int32_t minY) const
{
    return std::llabs(totalDelta_.x()) >= minX || std::llabs(totalDelta_.y()) >= minY;
}

void VylPointerTrackerRecord::press(const VylPoint2I& position)
{
    pressed_ = 1;
    wasPressed_ = 0;
    delta_ = VylPoint2I();
    position_ = position;
    lastPosition_ = position;
    totalDelta_ = VylPoint2I();
    pressPosition_ = position;
}

void VylPointerTrackerRecord::release(const VylPoint2I& position)
{
    wasPressed_ = pressed_;
    pressed_ = 0;
    position_ = position;
    delta_ = VylPoint2I();
    lastPosition_ = VylPoint2I();
    totalDelta_ = VylPoint2I();
    pressPosition_ = VylPoint2I();
}

void VylPointerTrackerRecord::move(const VylPoint2I& position)
{
    wasPressed_ = pressed_;
    delta_ = position;
    delta_.subtract(lastPosition_);
    position_ = position;
    lastPosition_ = position;
    totalDelta_ = position;
    totalDelta_.subtract(pressPosition_);
}

void VylPointerTrackerRecord::clearPressed()
{
    pressed_ = 0;
    wasPressed_ = 0;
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
