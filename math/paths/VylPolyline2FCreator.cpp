/*
 * Builds polylines from pointer strokes. The pointer hooks lead to beginStroke, continueStroke and
 * endStroke. A new stroke goes through addSlot and newPolyline to get a fresh polyline in the last
 * slot, and each point then goes through the private addPoint, where the delegate may move or
 * reject it and the minimum-distance filter may drop it. The slot array holds one reference per
 * polyline, and releaseAll gives all of them back. The StrokeActive bit is set only once the first
 * point is in, so moves before a press or after a failed press add nothing.
 */
#include "math/paths/VylPolyline2FCreator.h"

#include <cstring>
#include <new>

#include "core/VylPointerInput.h"
#include "math/paths/VylPolyline2F.h"

// The default delegate accepts every point unchanged.
int32_t VylPolyline2FCreatorDelegate::willAddPoint(VylPolyline2FCreator*, float*, float*)
{
    return 0;
}

VylPolyline2FCreator::VylPolyline2FCreator() = default;

VylPolyline2FCreator::VylPolyline2FCreator(uint8_t flags, uint32_t capacity, uint8_t polylineFlags)
    : VylPathCreator(flags), polylineCapacity_(capacity), polylineFlags_(polylineFlags)
{
}

VylPolyline2FCreator::~VylPolyline2FCreator()
{
    delegate_ = nullptr;
    releaseAll();
}

// The creator flags are ignored, and held pointers are overwritten rather than released, which is
// why this is for a fresh creator only.
int32_t VylPolyline2FCreator::init(uint8_t, uint32_t capacity, uint8_t polylineFlags)
{
    polylineCapacity_ = capacity;
    polylineFlags_ = polylineFlags;
    polylines_ = nullptr;
    count_ = 0;
    delegate_ = nullptr;
    return 0;
}

void VylPolyline2FCreator::reset()
{
    delegate_ = nullptr;
    releaseAll();
}

void VylPolyline2FCreator::releaseAll()
{
    // Each slot's reference is given back before the array itself is freed.
    for (uint32_t i = 0; i < count_; ++i) {
        VylObject::releaseObject(polylines_[i]);
    }
    delete[] polylines_;
    polylines_ = nullptr;
    count_ = 0;
}

int32_t VylPolyline2FCreator::addSlot()
{
    if (!polylines_) {
        // The zero-initialized array holds one null pointer, which newPolyline then fills.
        polylines_ = new (std::nothrow) VylPolyline2F*[1]();
        if (!polylines_) {
            return -1;
        }
        count_ = 1;
        return 1;
    }
    // With reuse on, no slot is added; newPolyline releases the last one and refills it.
    if (reusesLastSlot()) {
        return 2;
    }
    // Grows by exactly one: with count_ 3, a 4-slot array is made, the three pointers are copied
    // and the new last slot is null; the old array is freed only after the copy.
    auto** grown = new (std::nothrow) VylPolyline2F*[static_cast<size_t>(count_) + 1]();
    if (!grown) {
        return -1;
    }
    std::memcpy(grown, polylines_, sizeof(VylPolyline2F*) * count_);
    delete[] polylines_;
    polylines_ = grown;
    ++count_;
    return 0;
}

int32_t VylPolyline2FCreator::newPolyline()
{
    if (addSlot() < 0) {
        return -1;
    }
    // A reference to the slot, so the old polyline (reused case) is released and the new one is
    // stored in place.
    VylPolyline2F*& slot = polylines_[count_ - 1];
    VylObject::releaseObject(slot);
    slot = new (std::nothrow) VylPolyline2F(polylineCapacity_, polylineFlags_);
    // On failure the slot stays null, so lastPolyline answers null and addPoint refuses points.
    return slot ? 0 : -2;
}

int32_t VylPolyline2FCreator::addPoint(float x, float y)
{
    VylPolyline2F* line = lastPolyline();
    if (!line) {
        return -1;
    }
    // The delegate sees the point before the filter and may move it; the filter then measures the
    // moved point.
    if (delegate_ && delegate_->willAddPoint(this, &x, &y) < 0) {
        return -2;
    }
    const VylPoint2F* last = line->lastPoint();
    // The first point of a polyline is never filtered. Squared distances avoid a root: last (0,0),
    // new (3,4), minimum squared 36 gives 25 < 36, so it is dropped; an exactly equal distance is
    // kept.
    if (usesMinDistance() && last) {
        const float dx = x - last->x();
        const float dy = y - last->y();
        if (minDistanceSquared() > dx * dx + dy * dy) {
            return PointDropped;
        }
    }
    return line->addPoint(x, y) < 0 ? -2 : PointAdded;
}

int32_t VylPolyline2FCreator::beginStroke(float x, float y)
{
    if (!isEnabled()) {
        return 0;
    }
    // Cleared first so that a failed start leaves no stroke active.
    setBit(StrokeActive, false);
    // Without reuse the list is emptied, so addSlot makes the first slot and the list holds this
    // stroke's polyline alone.
    if (!reusesLastSlot()) {
        releaseAll();
    }
    const int32_t made = newPolyline();
    if (made < 0) {
        return made;
    }
    const int32_t added = addPoint(x, y);
    if (added < 0) {
        return added;
    }
    // On a fresh polyline the first point has no previous point, so it cannot be dropped.
    setBit(StrokeActive, true);
    return added;
}

int32_t VylPolyline2FCreator::continueStroke(float x, float y)
{
    return isEnabled() && isStrokeActive() ? addPoint(x, y) : 0;
}

int32_t VylPolyline2FCreator::endStroke()
{
    if (!isEnabled() || !isStrokeActive()) {
        return 0;
    }
    // Answering 1 lets callers tell a real end from a release that had no stroke.
    setBit(StrokeActive, false);
    return 1;
}

int32_t VylPolyline2FCreator::pointerPressed(const VylEvent*, const VylPointerInput* input)
{
    // A null input answers -1 without touching the stroke state.
    return input ? beginStroke(static_cast<float>(input->positionX()), static_cast<float>(input->positionY())) : -1;
}

int32_t VylPolyline2FCreator::pointerMoved(const VylEvent*, const VylPointerInput* input)
{
    return input ? continueStroke(static_cast<float>(input->positionX()), static_cast<float>(input->positionY())) : -1;
}

void VylPolyline2FCreator::pointerReleased(const VylEvent*, const VylPointerInput*)
{
    // The answer of endStroke is not passed on.
    endStroke();
}
