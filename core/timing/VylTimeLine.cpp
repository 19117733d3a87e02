/*
 * Runs a clock over a list of heap-allocated time points kept in ascending time order, and fires
 * each point once as update carries the clock past it. lastFired_ is the index of the last fired
 * point (-1 before any), and every edit that inserts or removes points shifts it so that points
 * already fired stay fired. Listeners, of the line and of each point, are held through weak
 * references that are taken and dropped in pairs. toJSON and fromJSON turn the points into a list
 * of millisecond times and tags, written either absolute or as gaps between neighbours when
 * DeltaTimes is set, and saveFile and loadFile wrap them with VylDataFile.
 */
#include "core/timing/VylTimeLine.h"

#include <new>

#include "core/VylDataFile.h"
#include "core/VylMessageIds.h"
#include "core/VylParseUtils.h"
#include "core/VylTypeId.h"
#include "core/VylUpdateResult.h"
#include "core/VylUtils.h"
#include "core/keyframes/VylFrameAnim.h"
#include "math/VylValueArith.h"

namespace {

constexpr const char* kTimeLineDataType = "VYLTLN";
constexpr const char* kTimeLineVersion = "2.0";
constexpr const char* kDeltaMember = "delta_time";
constexpr const char* kPointsMember = "time_points";
constexpr const char* kTimeLineTimeMember = "time";
constexpr const char* kTagMember = "tag";

constexpr int32_t kTimeLineNoDocument = -4;
constexpr int32_t kPointsNotMade = -5;

// Allocates without throwing and answers null when that fails; the point holds a weak reference
// only when a listener is given.
VylTimePoint* newPoint(uint32_t tag, double time, VylObject* listener)
{
    VylTimePoint* point = new (std::nothrow) VylTimePoint{tag, time, nullptr};
    if (point && listener) {
        point->listener = VylWeakRef::hold(listener->weakRef());
    }
    return point;
}

// Takes the new hold before dropping the old one, so setting the listener a slot already holds
// never releases its reference in between; null empties the slot.
void replaceListener(VylWeakRef** slot, VylObject* listener)
{
    VylWeakRef* ref = listener ? VylWeakRef::hold(listener->weakRef()) : nullptr;
    VylWeakRef::drop(*slot);
    *slot = ref;
}

}  // namespace

VylTimeLine::~VylTimeLine()
{
    clear();
}

int32_t VylTimeLine::typeId() const
{
    return VylTypeId::TimeLine;
}

// Drops the point's weak reference before deleting it; every removal and the clearing of the list
// go through here.
void VylTimeLine::destroyPoint(VylTimePoint* point)
{
    if (point) {
        VylWeakRef::drop(point->listener);
        delete point;
    }
}

int32_t VylTimeLine::update(VylObject*, double dt)
{
    // The negated test also turns away a NaN dt, which compares false with everything.
    if (isStopped() || !(dt > 0.0)) {
        return VylUpdateResult::DidNotRun;
    }
    time_ += dt;
    // The index moves before the messages, so a listener that edits the line
    // while it is told never makes a point fire twice.
    while (lastFired_ + 1 < static_cast<int32_t>(points_.count()) && time_ >= points_[lastFired_ + 1]->time) {
        ++lastFired_;
        VylTimePoint* point = points_[lastFired_];
        // A copy, so the tag and time stay readable if the point's listener removes and destroys
        // the point.
        VylTimePoint reached = *point;
        // A listener that is gone leaves a null target and is skipped.
        if (VylObject* listener = VylWeakRef::target(point->listener)) {
            listener->handleMessage(this, VylMessageId::TimePointReached, reached.tag, point);
        }
        if (VylObject* listener = VylWeakRef::target(listener_)) {
            // The point's listener may have removed it.
            VylTimePoint* data = points_.contains(point) ? point : &reached;
            listener->handleMessage(this, VylMessageId::TimePointReached, reached.tag, data);
        }
    }
    // An empty line meets this at once, since lastFired_ + 1 is then 0.
    if (lastFired_ + 1 >= static_cast<int32_t>(points_.count())) {
        if (flags_ & StopWhenDone) {
            stop();
        }
        return VylUpdateResult::Finished;
    }
    return VylUpdateResult::GoOn;
}

void VylTimeLine::setListener(VylObject* listener)
{
    replaceListener(&listener_, listener);
}

void VylTimeLine::setPointListeners(VylObject* listener)
{
    for (uint32_t i = 0; i < points_.count(); ++i) {
        replaceListener(&points_[i]->listener, listener);
    }
}

int32_t VylTimeLine::addPoint(uint32_t tag, VylObject* listener, int8_t replaceMode, double time)
{
    // Walks back from the end past every point later than the new time, so index lands just after
    // the last point with an equal or earlier time: for times 1, 2, 2, 3 and a new time of 2,
    // index stops at 3.
    uint32_t index = points_.count();
    while (index > 0 && points_[index - 1]->time > time) {
        --index;
    }
    // Only the last of several equal-time points is compared and overwritten; InsertAfter skips
    // this and inserts at index, after all equal points. An overwritten point keeps its place and
    // its fired state.
    if (index > 0 && points_[index - 1]->time == time && replaceMode != InsertAfter) {
        if (replaceMode < 0) {
            return 2;
        }
        VylTimePoint* existing = points_[index - 1];
        existing->tag = tag;
        replaceListener(&existing->listener, listener);
        return 1;
    }
    VylTimePoint* point = newPoint(tag, time, listener);
    if (!point || !points_.insert(index, point)) {
        destroyPoint(point);
        return -1;
    }
    // A point placed before the ones already fired counts as fired.
    if (static_cast<int32_t>(index) <= lastFired_) {
        // With points 0 and 1 fired (lastFired_ 1), a point inserted at index 1 makes it 2; one
        // inserted at index 2 still waits and fires on the next update if the clock is already
        // past it.
        ++lastFired_;
    }
    return 0;
}

int32_t VylTimeLine::appendPoint(uint32_t tag, float delta)
{
    // The last time is taken as a float before the delta is added: after a last point at 1.5, a
    // delta of 0.25 gives 1.75, and an empty line starts from 0. lastFired_ needs no change since
    // the point goes after all others.
    float last = points_.isEmpty() ? 0.0f : static_cast<float>(points_[points_.count() - 1]->time);
    VylTimePoint* point = newPoint(tag, last + delta, nullptr);
    if (!point || !points_.append(point)) {
        destroyPoint(point);
        return -1;
    }
    return 0;
}

template <class Pick>
uint32_t VylTimeLine::removePoints(Pick pick)
{
    uint32_t removed = 0;
    uint32_t index = 0;
    // The index does not advance after a removal, because the next point moves into the freed
    // slot.
    while (index < points_.count()) {
        if (!pick(points_[index])) {
            ++index;
            continue;
        }
        // Removing a point at or before the last fired one shifts that index down: with lastFired_
        // 2, removing index 0 leaves 1, so the remaining fired points stay fired.
        if (static_cast<int32_t>(index) <= lastFired_) {
            --lastFired_;
        }
        destroyPoint(points_.removeAt(index));
        ++removed;
    }
    return removed;
}

uint32_t VylTimeLine::removePointsAt(double time, bool alsoAfter, bool alsoBefore)
{
    return removePoints([=](const VylTimePoint* point) {
        // Times are compared exactly; with both alsoAfter and alsoBefore every point is removed.
        return point->time == time || (alsoAfter && point->time > time) || (alsoBefore && point->time < time);
    });
}

uint32_t VylTimeLine::removePointsWithTag(uint32_t tag)
{
    return removePoints([=](const VylTimePoint* point) { return point->tag == tag; });
}

uint32_t VylTimeLine::removePointsWithListener(const VylObject* listener)
{
    if (!listener) {
        return 0;
    }
    // A point whose listener is gone is never matched, since the listener asked for is not null.
    return removePoints([=](const VylTimePoint* point) { return VylWeakRef::target(point->listener) == listener; });
}

void VylTimeLine::removeAllPoints()
{
    for (uint32_t i = 0; i < points_.count(); ++i) {
        destroyPoint(points_[i]);
    }
    points_.clear();
    // The clock is kept; only the fired index starts over.
    lastFired_ = -1;
}

const VylTimePoint* VylTimeLine::currentPoint() const
{
    return lastFired_ >= 0 ? points_.at(static_cast<uint32_t>(lastFired_)) : nullptr;
}

double VylTimeLine::timeSinceCurrentPoint() const
{
    const VylTimePoint* point = currentPoint();
    // Before any point has fired there is no reference time, so the answer is 0.
    return point ? time_ - point->time : 0.0;
}

void VylTimeLine::seekToPoint(int32_t index)
{
    if (points_.isEmpty()) {
        time_ = 0.0;
        return;
    }
    int32_t last = static_cast<int32_t>(points_.count()) - 1;
    // Clamped to the list: -3 becomes 0, and 10 on a four-point line becomes 3. lastFired_ is left
    // as is, so seeking back does not make points fire again.
    index = index < 0 ? 0 : (index > last ? last : index);
    time_ = points_[static_cast<uint32_t>(index)]->time;
}

void VylTimeLine::rewind()
{
    // Points, flags (Stopped included) and listeners stay; every point fires again as the clock
    // passes it.
    lastFired_ = -1;
    time_ = 0.0;
}

void VylTimeLine::clear()
{
    removeAllPoints();
    time_ = 0.0;
    // Clearing the flags also clears Stopped and DeltaTimes.
    flags_ = 0;
    setListener(nullptr);
}

std::vector<uint32_t> VylTimeLine::distinctTags() const
{
    std::vector<uint32_t> tags;
    for (uint32_t i = 0; i < points_.count(); ++i) {
        uint32_t tag = points_[i]->tag;
        bool seen = false;
        // A linear search of the tags found so far, keeping first-seen order: tags 3, 1, 3, 2 give
        // 3, 1, 2.
        for (uint32_t known : tags) {
            seen = seen || known == tag;
        }
        if (!seen) {
            tags.push_back(tag);
        }
    }
    return tags;
}

int32_t VylTimeLine::buildFromFrameAnim(const VylFrameAnim* animation, VylObject* listener, double startTime)
{
    if (!animation) {
        return NoAnimation;
    }
    // Clearing drops the old listener too, which is why the listener is set again after the points
    // are added; the points themselves get no listener.
    clear();
    double time = startTime;
    for (uint32_t i = 0; i < animation->keyCount(); ++i) {
        const VylFrameAnimKey* key = animation->keyAt(i);
        // A missing key adds no point and no time.
        if (!key) {
            continue;
        }
        switch (key->typeCode()) {
        case VylFrameAnimKeyType::Int32:
            // InsertAfter keeps a point for every such key, in key order, even when zero durations
            // put several at one time.
            addPoint(static_cast<uint32_t>(key->firstInt()), nullptr, InsertAfter, time);
            break;
        case VylFrameAnimKeyType::Uint8:
            addPoint(key->firstByte(), nullptr, InsertAfter, time);
            break;
        case VylFrameAnimKeyType::Float:
            // A negative value wraps through the unsigned cast into a large tag.
            addPoint(static_cast<uint32_t>(vylarith::saturateToInt32(key->firstFloat())), nullptr, InsertAfter, time);
            break;
        default:
            break;
        }
        // Every present key advances the time, including keys of other types that add no point.
        time += key->duration();
    }
    setListener(listener);
    return Built;
}

cJSON* VylTimeLine::toJSON(bool header) const
{
    cJSON* document = VylParseUtils::newDocument(kTimeLineDataType, kTimeLineVersion, header);
    if (!document) {
        return nullptr;
    }
    // The member is written only when the flag is set; fromJSON reads its absence as absolute
    // times.
    bool deltas = flags_ & DeltaTimes;
    if (deltas) {
        cJSON_AddTrueToObject(document, kDeltaMember);
    }
    // An empty line has no points member at all.
    if (points_.isEmpty()) {
        return document;
    }
    cJSON* array = cJSON_AddArrayToObject(document, kPointsMember);
    double previous = 0.0;
    // A failed array or item ends the list early, leaving a document with fewer points.
    for (uint32_t i = 0; i < points_.count() && array; ++i) {
        const VylTimePoint* point = points_[i];
        cJSON* item = cJSON_CreateObject();
        if (!item) {
            break;
        }
        // With deltas each time is the gap from the previous point, the first from 0: points at
        // 0.5 and 1.25 are written as 0.5 and 0.75 before the millisecond conversion.
        double time = deltas ? point->time - previous : point->time;
        previous = point->time;
        cJSON_AddNumberToObject(item, kTimeLineTimeMember, VylUtils::roundedMilliseconds(time));
        cJSON_AddNumberToObject(item, kTagMember, point->tag);
        cJSON_AddItemToArray(array, item);
    }
    return document;
}

int32_t VylTimeLine::fromJSON(const cJSON* document)
{
    if (!document) {
        return kTimeLineNoDocument;
    }
    // Clearing resets the flags, so DeltaTimes ends up set only when this document asks for it.
    clear();
    if (cJSON_IsTrue(cJSON_GetObjectItem(document, kDeltaMember))) {
        flags_ |= DeltaTimes;
    }
    const cJSON* array = cJSON_GetObjectItem(document, kPointsMember);
    // Without a points array the line stays empty and the result is still 0.
    if (!cJSON_IsArray(array)) {
        return 0;
    }
    for (const cJSON* element = array->child; element; element = element->next) {
        uint32_t tag = 0;
        VylParseUtils::readUint32(cJSON_GetObjectItem(element, kTagMember), &tag);
        uint32_t milliseconds = 0;
        VylParseUtils::readUint32(cJSON_GetObjectItem(element, kTimeLineTimeMember), &milliseconds);
        // Exact, so that a point at 1500 ms fires on the frame that reaches 1.5 s.
        double time = milliseconds / 1000.0;
        // Delta times accumulate through appendPoint (500 then 750 ms give points at 0.5 and 1.25
        // s); absolute times go through addPoint, which sorts them, so an unordered file still
        // loads in time order.
        int32_t added = (flags_ & DeltaTimes) ? appendPoint(tag, static_cast<float>(time))
                                              : addPoint(tag, nullptr, InsertAfter, time);
        if (added < 0) {
            // One failed allocation empties the whole line rather than keep part of it.
            removeAllPoints();
            return kPointsNotMade;
        }
    }
    return 0;
}

int32_t VylTimeLine::saveFile(const char* path, bool formatted) const
{
    // The document written to the file carries the header.
    return VylDataFile::saveFile(path, formatted, [this] { return toJSON(true); }, -2, {-3, -4});
}

int32_t VylTimeLine::loadFile(const char* path)
{
    // fromJSON's answer is passed on once the file parses.
    return VylDataFile::loadFile(path, [this](const cJSON* document) { return fromJSON(document); });
}
