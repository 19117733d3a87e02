/*
 * Owns one VylProgress created with nothrow new and released through VylObject::releaseObject in
 * the destructor. Each forwarding method checks the pointer first, so a failed allocation turns
 * the calls into no-ops. The fraction queries run on a stack copy, which leaves the owned progress
 * untouched.
 */
#include "math/VylTransProgress.h"

#include <new>

VylTransProgress::VylTransProgress(uint16_t loopLimit, uint8_t flags, float length)
    : progress_(new (std::nothrow) VylProgress(loopLimit, flags, length))
{
}

VylTransProgress::~VylTransProgress()
{
    VylObject::releaseObject(progress_);
}

void VylTransProgress::rewind()
{
    if (progress_) {
        progress_->rewind();
    }
}

void VylTransProgress::toEnd()
{
    if (progress_) {
        progress_->toEnd();
    }
}

void VylTransProgress::finish()
{
    if (progress_) {
        progress_->finish();
    }
}

void VylTransProgress::cutAtPosition()
{
    if (progress_) {
        progress_->cutAtPosition();
    }
}

void VylTransProgress::setLength(float length)
{
    if (progress_) {
        progress_->setLength(length);
    }
}

void VylTransProgress::setLoopCount(uint16_t count)
{
    if (progress_) {
        progress_->setLoopCount(count);
    }
}

// Nothing is copied when this side has no progress. The other side's pointer is passed on as it
// is, even when null.
void VylTransProgress::copyFrom(const VylTransProgress& other)
{
    if (progress_) {
        progress_->copyFrom(other.progress_);
    }
}

void VylTransProgress::setLengthKeepingFraction(float length)
{
    if (progress_) {
        // The fraction is read before setLength and reapplied after it, so the new length does not
        // decide how far along the progress sits.
        const float f = progress_->fraction();
        progress_->setLength(length);
        progress_->setFraction(f);
    }
}

float VylTransProgress::fractionAtPosition(float p) const
{
    if (!progress_) {
        return 0.0f;
    }
    // Moving the copy instead of the member keeps these queries const.
    VylProgress copy(*progress_);
    copy.setPosition(p);
    return copy.fraction();
}

float VylTransProgress::fractionAfter(float d) const
{
    if (!progress_) {
        return 0.0f;
    }
    VylProgress copy(*progress_);
    copy.advance(d);
    return copy.fraction();
}
