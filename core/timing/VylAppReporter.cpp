/*
 * Measures frame rates from per-frame updates. The feature bits decide whether each frame's dt
 * feeds a once-a-second frames-per-second counter, the current record, or both. commitRecord files
 * the current record and starts a fresh one while records stay enabled. The destructor frees the
 * counter and every record.
 */
#include "core/timing/VylAppReporter.h"

#include <new>

#include "core/VylUpdateResult.h"

namespace {

// A record waiting for its first frame.
VylAppReporter::Record* newRecord()
{
    return new (std::nothrow) VylAppReporter::Record{0, -1.0, 0};
}

}  // namespace

VylAppReporter::~VylAppReporter()
{
    deleteFpsCounter();
    deleteRecords();
}

int32_t VylAppReporter::update(VylObject*, double dt)
{
    if (features_ == 0) {
        return VylUpdateResult::DidNotRun;
    }
    if ((features_ & FpsCounter) && counter_) {
        ++counter_->frames;
        counter_->seconds += dt;
        if (counter_->seconds >= 1.0) {
            // Example: 61 frames over 1.016 s gives about 60.04. Any time past the second is
            // dropped when both fields reset.
            counter_->fps = static_cast<float>(static_cast<float>(counter_->frames) / counter_->seconds);
            counter_->frames = 0;
            counter_->seconds = 0.0;
        }
    }
    if ((features_ & Records) && current_) {
        // The frame that starts a record is not part of it.
        if (current_->seconds < 0.0) {
            current_->seconds = 0.0;
        } else {
            current_->seconds += dt;
            ++current_->frames;
        }
    }
    return VylUpdateResult::GoOn;
}

int32_t VylAppReporter::createFpsCounter()
{
    if (!counter_) {
        counter_ = new (std::nothrow) Counter{0.0, 0, 0.0f};
    }
    return counter_ ? 0 : -1;
}

void VylAppReporter::deleteFpsCounter()
{
    delete counter_;
    counter_ = nullptr;
}

int32_t VylAppReporter::createRecords()
{
    if (!current_) {
        current_ = newRecord();
    }
    return current_ ? 0 : -1;
}

void VylAppReporter::deleteRecords()
{
    delete current_;
    current_ = nullptr;
    for (uint32_t i = 0; i < records_.count(); ++i) {
        delete records_[i];
    }
    records_.clear();
}

int32_t VylAppReporter::enable(uint8_t features, bool create)
{
    // Each failed creation adds -1, so the result is 0, -1 or -2. The bits are set even then, and
    // update skips a missing counter or record.
    int32_t failures = 0;
    if (create && (features & FpsCounter)) {
        failures += createFpsCounter();
    }
    if (create && (features & Records)) {
        failures += createRecords();
    }
    features_ |= features;
    return failures;
}

void VylAppReporter::disable(uint8_t features, bool free)
{
    if (free && (features & FpsCounter)) {
        deleteFpsCounter();
    }
    if (free && (features & Records)) {
        // Only the current record is freed here; committed records stay until deleteRecords.
        delete current_;
        current_ = nullptr;
    }
    features_ &= static_cast<uint8_t>(~features);
}

int32_t VylAppReporter::commitRecord()
{
    if (!current_) {
        return 0;
    }
    if (!records_.append(current_)) {
        // The list cannot grow: the record is lost rather than leaked.
        delete current_;
    }
    // This is also reached when the append failed, so 1 means the record was taken, not that it
    // was kept.
    current_ = (features_ & Records) ? newRecord() : nullptr;
    return 1;
}

VylAppReporter::Record* VylAppReporter::findRecord(int32_t id) const
{
    for (uint32_t i = 0; i < records_.count(); ++i) {
        // The first record with a matching id wins; when none matches the answer is null.
        if (records_[i]->id == id) {
            return records_[i];
        }
    }
    return nullptr;
}

float VylAppReporter::recordFps(const Record* record)
{
    // A record left before its first counted frame holds -1 seconds.
    if (!record || !(record->seconds > 0.0)) {
        return 0.0f;
    }
    return static_cast<float>(static_cast<double>(record->frames) / record->seconds);
}
