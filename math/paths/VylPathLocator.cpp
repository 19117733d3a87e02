/*
 * Keeps a locator's segment index in step with its progress position and manages one retained
 * reference to its path. Moves go through VylProgress and then followed, which looks up the
 * segment for the new position; rewind and toEnd set the index directly. A path is accepted only
 * when its pathType matches the type fixed at construction. setPath and copyFrom retain the new
 * path before releasing the old one.
 */
#include "math/paths/VylPathLocator.h"

VylPathLocator::VylPathLocator(int32_t pathType) : pathType_(pathType)
{
}

VylPathLocator::VylPathLocator(int32_t pathType, VylPath* path) : pathType_(pathType)
{
    init(path, 0);
}

VylPathLocator::VylPathLocator(int32_t pathType, VylPath* path, uint16_t loopLimit, uint8_t flags)
    : VylProgress(loopLimit, flags, 0.0f), pathType_(pathType)
{
    init(path, 0);
}

VylPathLocator::~VylPathLocator()
{
    releasePath();
}

void VylPathLocator::setLength(float)
{
}

float VylPathLocator::length() const
{
    return path_ ? path_->totalLength() : 0.0f;
}

int8_t VylPathLocator::followed(int8_t step)
{
    // The segment lookup runs only for a positive step from the progress; any other answer leaves
    // the index as it was.
    if (step > 0 && path_) {
        segmentIndex_ = path_->segmentIndexAt(position());
    }
    return step;
}

int8_t VylPathLocator::setPosition(float position)
{
    return followed(VylProgress::setPosition(position));
}

int8_t VylPathLocator::advance(float dt)
{
    if (dt == 0.0f || isPaused()) {
        return VylStep::None;
    }
    return followed(VylProgress::setPosition(position() + dt * directionSign(flags())));
}

void VylPathLocator::rewind()
{
    VylProgress::rewind();
    segmentIndex_ = 0;
}

void VylPathLocator::toEnd()
{
    VylProgress::toEnd();
    if (path_) {
        // The index becomes segmentCount, one past the last segment: a path of 5 points gives 4.
        segmentIndex_ = path_->segmentCount();
    }
}

void VylPathLocator::copyFrom(const VylProgress* other)
{
    VylProgress::copyFrom(other);
    const auto* locator = dynamic_cast<const VylPathLocator*>(other);
    if (!locator || locator == this) {
        return;
    }
    segmentIndex_ = locator->segmentIndex_;
    if (locator->path_ != path_) {
        if (locator->path_) {
            locator->path_->retain();
        }
        releasePath();
        path_ = locator->path_;
    }
}

int32_t VylPathLocator::acceptsPaths() const
{
    return pathType_ != 0 ? 1 : 0;
}

int32_t VylPathLocator::setPath(VylPath* path)
{
    if (!path) {
        releasePath();
        return 0;
    }
    if (pathType_ == 0 || path->pathType() != pathType_) {
        return -1;
    }
    if (path != path_) {
        path->retain();
        releasePath();
        path_ = path;
    }
    return 1;
}

void VylPathLocator::init(VylPath* path, uint32_t index)
{
    if (path && pathType_ != 0 && path->pathType() == pathType_) {
        path_ = path;
        path->retain();
    }
    segmentIndex_ = index;
}

void VylPathLocator::releasePath()
{
    // path_ is nulled before the release, so the locator never points at a path that the release
    // may have freed.
    VylPath* old = path_;
    path_ = nullptr;
    VylObject::releaseObject(old);
}

int8_t VylPathLocator::setSegmentIndex(uint32_t index)
{
    if (segmentIndex_ == index) {
        return 1;
    }
    segmentIndex_ = index;
    return 0;
}
