#pragma once

#include <cstdint>

#include "math/paths/VylPathCreator.h"

class VylEvent;
class VylPointerInput;
class VylPolyline2F;
class VylPolyline2FCreator;

// May adjust or reject each point before a creator adds it.
class VylPolyline2FCreatorDelegate {
public:
    virtual ~VylPolyline2FCreatorDelegate() = default;
    // May change x and y; a negative answer rejects the point.
    virtual int32_t willAddPoint(VylPolyline2FCreator* creator, float* x, float* y);
};

// Turns pointer strokes into polylines: a press starts a new polyline at the
// pointer, every move during the stroke appends the position, a release ends
// the stroke. With the minimum-distance filter on, points closer to the
// previous one than the distance are dropped. Without "reuse the last slot"
// each stroke starts from an empty list; with it the new stroke's polyline
// replaces the last one.
class VylPolyline2FCreator : public VylPathCreator {
public:
    static constexpr uint32_t DefaultPolylineCapacity = 200;

    // Answers of adding a point.
    static constexpr int32_t PointAdded = 0;
    static constexpr int32_t PointDropped = 1;

    VylPolyline2FCreator();
    // The polylines made get the capacity and the construction flags (1
    // lengths, 2 angles, 4 bounding rectangle).
    VylPolyline2FCreator(uint8_t flags, uint32_t capacity, uint8_t polylineFlags);
    ~VylPolyline2FCreator() override;

    // On a fresh creator: stores the capacity and polyline flags and empties
    // the list and the delegate (the creator flags are not stored): 0.
    int32_t init(uint8_t flags, uint32_t capacity, uint8_t polylineFlags);

    // Not retained.
    void setDelegate(VylPolyline2FCreatorDelegate* delegate) { delegate_ = delegate; }
    VylPolyline2FCreatorDelegate* delegate() const { return delegate_; }
    // Clears the delegate and releases every polyline.
    void reset();
    void releaseAll();

    uint32_t count() const { return count_; }
    VylPolyline2F* polylineAt(uint32_t i) const { return i < count_ ? polylines_[i] : nullptr; }
    VylPolyline2F* lastPolyline() const { return count_ > 0 ? polylines_[count_ - 1] : nullptr; }
    uint32_t polylineCapacity() const { return polylineCapacity_; }
    uint8_t polylineFlags() const { return polylineFlags_; }

    // Room for a new polyline: 1 the first slot made, 2 the last slot to be
    // reused, 0 a slot appended; -1 without memory (the list kept).
    int32_t addSlot();
    // A new polyline in the last slot (a reused slot's polyline released): 0;
    // -1 without a slot, -2 when the polyline cannot be made.
    int32_t newPolyline();

    // A new stroke: 0 when disabled; PointAdded or PointDropped; negative when
    // the polyline or the point could not be had (no stroke then).
    int32_t beginStroke(float x, float y);
    // During a stroke, adding the point's answer; otherwise 0.
    int32_t continueStroke(float x, float y);
    // 1 when a stroke ended, else 0.
    int32_t endStroke();

    // The pointer hooks take the input's position; the event is not used.
    int32_t pointerPressed(const VylEvent* event, const VylPointerInput* input);
    int32_t pointerMoved(const VylEvent* event, const VylPointerInput* input);
    void pointerReleased(const VylEvent* event, const VylPointerInput* input);

private:
    // -1 without a polyline, -2 rejected or not added, else PointAdded or PointDropped.
    int32_t addPoint(float x, float y);

    VylPolyline2F** polylines_ = nullptr;
    uint32_t count_ = 0;
    uint32_t polylineCapacity_ = DefaultPolylineCapacity;
    uint8_t polylineFlags_ = 0;
    VylPolyline2FCreatorDelegate* delegate_ = nullptr;
};
