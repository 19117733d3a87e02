#pragma once

#include <cstdint>

#include "core/VylProgress.h"

// The progress a transition owns, held with the reference it was created
// with. Every operation is safe when the progress could not be allocated:
// such a transition has length 0 and never moves.
class VylTransProgress {
public:
    VylTransProgress(uint16_t loopLimit, uint8_t flags, float length);
    VylTransProgress(const VylTransProgress&) = delete;
    VylTransProgress& operator=(const VylTransProgress&) = delete;
    ~VylTransProgress();

    VylProgress* get() const { return progress_; }

    float length() const { return progress_ ? progress_->length() : 0.0f; }
    float position() const { return progress_ ? progress_->position() : 0.0f; }
    float fraction() const { return progress_ ? progress_->fraction() : 0.0f; }

    int8_t advance(float distance) { return progress_ ? progress_->advance(distance) : VylStep::None; }
    int8_t advanceByFraction(float df) { return progress_ ? progress_->advanceByFraction(df) : VylStep::None; }
    int8_t setPosition(float p) { return progress_ ? progress_->setPosition(p) : VylStep::None; }
    int8_t setFraction(float f) { return progress_ ? progress_->setFraction(f) : VylStep::None; }
    void rewind();
    void toEnd();
    void finish();
    void cutAtPosition();
    void setLength(float length);
    void setLoopCount(uint16_t count);
    void copyFrom(const VylTransProgress& other);
    // A new length at the same fraction of the way.
    void setLengthKeepingFraction(float length);

    // The fraction a copy of the progress would reach, placed at p or
    // advanced by d; this progress does not change.
    float fractionAtPosition(float p) const;
    float fractionAfter(float d) const;

private:
    VylProgress* progress_;
};
