#pragma once

#include <cjson/cJSON.h>
#include <cstdint>
#include <vector>

#include "core/VylObject.h"
#include "core/VylPointerArray.h"
#include "core/VylWeakRef.h"

class VylFrameAnim;
class VylScene3DAction;

// A tag at a time on a time line; its listener is held weakly.
struct VylTimePoint {
    uint32_t tag;
    double time;
    VylWeakRef* listener;
};

// An ordered list of time points and a clock that advances with the frames.
// When the clock reaches a point, the point is reported (message
// TimePointReached with the point's tag) to the point's listener and to the
// line's listener; each point fires once, in list order. Time lines are read
// from and written to the time-line files (data type "VYLTLN").
class VylTimeLine : public VylObject {
public:
    // Flag bits.
    static constexpr uint8_t Stopped = 1;
    static constexpr uint8_t StopWhenDone = 2;
    static constexpr uint8_t DeltaTimes = 4;

    // What addPoint does with a point at the time of an existing one: 0
    // inserts after it, a positive mode overwrites it, a negative one keeps it.
    static constexpr int8_t InsertAfter = 0;
    static constexpr int8_t Overwrite = 1;
    static constexpr int8_t KeepExisting = -1;

    // Results of the builders.
    static constexpr int32_t Built = 0;
    static constexpr int32_t NoAnimation = -1;
    static constexpr int32_t NoAction = -1;
    static constexpr int32_t NoUpdater = -2;

    VylTimeLine() = default;
    explicit VylTimeLine(uint8_t flags) : flags_(flags) {}
    ~VylTimeLine() override;

    // Adds dt to the clock and fires every point it reached: 0 when stopped
    // or dt is not above 0, 2 once every point has fired (an empty line at
    // once; with StopWhenDone the line also stops), else 1.
    int32_t update(VylObject* owner, double dt) override;
    int32_t typeId() const override;

    void stop() { flags_ |= Stopped; }
    void resume() { flags_ &= static_cast<uint8_t>(~Stopped); }
    bool isStopped() const { return flags_ & Stopped; }
    void setFlags(uint8_t flags) { flags_ |= flags; }
    void clearFlags(uint8_t flags) { flags_ &= static_cast<uint8_t>(~flags); }
    uint8_t flags() const { return flags_; }

    // Null drops the listener.
    void setListener(VylObject* listener);
    VylObject* listener() const { return VylWeakRef::target(listener_); }
    void setPointListeners(VylObject* listener);

    // Keeps the points in ascending time order, equal times in insertion
    // order: 0 added, 1 overwritten, 2 kept as it was (negative mode), -1
    // when the point cannot be allocated.
    int32_t addPoint(uint32_t tag, VylObject* listener, int8_t replaceMode, double time);
    // Appends a point `delta` seconds after the last one without sorting: 0,
    // or -1 when it cannot be allocated.
    int32_t appendPoint(uint32_t tag, float delta);

    // Each answers the number of points removed; the last fired index
    // follows the points that stay.
    uint32_t removePointsAt(double time, bool alsoAfter, bool alsoBefore);
    uint32_t removePointsWithTag(uint32_t tag);
    // Null removes nothing.
    uint32_t removePointsWithListener(const VylObject* listener);
    void removeAllPoints();

    const VylTimePoint* pointAt(uint32_t index) const { return points_.at(index); }
    // The last fired point, or null.
    const VylTimePoint* currentPoint() const;
    uint32_t pointCount() const { return points_.count(); }
    int32_t lastFiredIndex() const { return lastFired_; }
    double time() const { return time_; }
    // Fires nothing until the next update.
    void setTime(double time) { time_ = time; }
    // The clock minus the time of the last fired point; 0 before the first.
    double timeSinceCurrentPoint() const;
    // Moves the clock to a point's time (the index held to the points); the
    // next update fires every point up to it that has not fired yet.
    void seekToPoint(int32_t index);
    void rewind();
    // Points, clock, flags and listener.
    void clear();
    // The points' tags without repeats, in point order.
    std::vector<uint32_t> distinctTags() const;

    // Clears the line and adds a point for every integer, byte or float key
    // of the animation (its first value as the tag) at the running sum of the
    // key durations from `startTime`; then sets the listener. NoAnimation
    // for a null animation, else Built.
    int32_t buildFromFrameAnim(const VylFrameAnim* animation, VylObject* listener, double startTime);
    // The same from a scene action: its key-frame animation from its start
    // time, the first target of its updater as the listener. NoAction for a
    // null action, NoUpdater for one without an updater; an updater that
    // plays no key-frame animation gives NoAnimation.
    int32_t buildFromSceneAction(const VylScene3DAction* action);

    // A new document (with the "vyl_info" header when asked), or null.
    cJSON* toJSON(bool header) const;
    // 0, or -4 for a null document; -5 when a point cannot be allocated
    // (the line is then empty).
    int32_t fromJSON(const cJSON* document);
    // 0; -1 without a path, -2 when no document was built, -3 when the file
    // cannot be opened, -4 when writing fails. The old file stays on failure.
    int32_t saveFile(const char* path, bool formatted) const;
    // 0; -1 without a path, -2 when the file is not read, -3 when it gave no
    // text, -4 when it does not parse; else fromJSON's answer.
    int32_t loadFile(const char* path);

private:
    // Removes the points the predicate picks.
    template <class Pick>
    uint32_t removePoints(Pick pick);
    static void destroyPoint(VylTimePoint* point);

    double time_ = 0.0;
    int32_t lastFired_ = -1;
    VylPointerArray<VylTimePoint> points_;
    VylWeakRef* listener_ = nullptr;
    uint8_t flags_ = 0;
};
