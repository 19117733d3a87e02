#pragma once

#include <cjson/cJSON.h>
#include <cstdint>
#include <new>
#include <string>

#include "core/VylObject.h"

// One picture of a flip-book. A frame belongs to its list, which deletes it
// through this virtual destructor.
class VylAnimFrame {
public:
    VylAnimFrame() = default;
    VylAnimFrame(const VylAnimFrame&) = delete;
    VylAnimFrame& operator=(const VylAnimFrame&) = delete;
    virtual ~VylAnimFrame() = default;
};

// The indexed list a flip-book looks its frames up in: owned, polymorphic
// frames in slots that may be empty. The base decides nothing about what a
// frame holds; subclasses make their frames through createFrameAt and
// createFrame. A list holds at most kMaxCount slots, so no frame id read
// from a file can make it allocate without bound or wrap a count to 0.
class VylAnimFramer : public VylObject {
public:
    static constexpr uint32_t kMaxCount = 65536;
    // The largest frame id the file readers take; larger ids are skipped.
    static constexpr uint32_t kMaxFrameId = kMaxCount - 1;

    // resize answers.
    enum : int32_t { Resized = 0, NotShrunk = 1, Grown = 2, NoFirstArray = -1, NoLargerArray = -3 };
    // createFrameAt answers.
    enum : int32_t { SlotEmpty = 0, SlotFilled = 1, SlotOutside = -1, FrameNoMemory = -2 };
    // insertFrame answers.
    enum : int32_t { Inserted = 0, InsertNoFirstArray = -3, InsertNoArray = -4, InsertNoFrame = -5 };
    // removeFrame answers.
    enum : int32_t { Removed = 0, NothingToRemove = 1, RemovedLast = 2, RemoveOutside = -1, RemoveNoArray = -3 };

    VylAnimFramer() = default;
    // `count` empty slots; an empty list when they cannot be allocated.
    explicit VylAnimFramer(uint32_t count);
    ~VylAnimFramer() override;

    // Empties the list, then makes `count` empty slots when count > 0.
    virtual void init(uint32_t count);
    virtual void reset();
    // Grows the list keeping every frame in its slot: 0 from an empty list
    // (-1 when the slots cannot be made), 2 after growing or for the same
    // count, 1 for a smaller count (a list never shrinks this way), -3 when
    // the larger array cannot be made (the list is then unchanged).
    virtual int32_t resize(uint32_t count);
    // Deletes every frame and the array.
    virtual void clear();
    // -1 outside the list, 1 when the slot holds a frame, 0 when it is
    // empty. The base makes nothing; subclasses put a frame in the empty
    // slot (0), or answer -2 when it cannot be allocated.
    virtual int32_t createFrameAt(uint32_t index);
    // -1 for a null or already set out pointer, else 0 with it left null;
    // subclasses store a new frame of their kind (0), or -2 without memory.
    virtual int32_t createFrame(VylAnimFrame** out);
    // Inserts a slot at `index`, with a frame from createFrame when `create`
    // is set; later slots move up by one. Inserting past the end makes the
    // list index + 1 slots long, and into a list without slots index + 2
    // (the list is first sized to index + 1). 0; -3 when the first sizing
    // fails, -4 when the new array cannot be made, -5 when createFrame
    // fails; the list is unchanged on each failure.
    virtual int32_t insertFrame(uint32_t index, bool create);
    // Deletes the slot and its frame; later slots move down. 1 for an empty
    // list, -1 for an index outside it, 2 when the last slot went (the list
    // is then empty), -3 when the new array cannot be made (nothing
    // changes), else 0.
    virtual int32_t removeFrame(uint32_t index);
    // Null for an empty slot or an index outside the list.
    virtual VylAnimFrame* frame(uint32_t index) const;
    virtual uint32_t count() const { return count_; }

protected:
    // The frame id of a file's element: false when "frame_id" is missing,
    // no number, negative or above kMaxFrameId.
    static bool readFrameId(const cJSON* element, uint32_t* id);
    // 1 + the largest id readFrameId takes from the elements; 1 when none.
    static uint32_t slotsForFrameIds(const cJSON* elements);
    // The start of a file reader: the list is cleared, then sized for the
    // frame ids of the array `member`. The array, or null when it is
    // missing, empty or the slots cannot be made (the list then empty).
    const cJSON* beginReading(const cJSON* document, const char* member);
    // A new document with the header and, when the list has slots, an
    // empty array `member` in `*frames` (null otherwise). Null without memory.
    cJSON* beginWriting(const char* dataType, const char* version, const char* member, cJSON** frames) const;
    // The name without the extension (".ext") a reader adds back.
    static std::string withoutExtension(const char* name, const char* extension);
    // The creation hooks of a subclass whose frames are `Frame`s.
    template <class Frame>
    int32_t createFrameOf(VylAnimFrame** out)
    {
        const int32_t result = VylAnimFramer::createFrame(out);
        if (result < 0) {
            return result;
        }
        *out = new (std::nothrow) Frame();
        return *out ? 0 : FrameNoMemory;
    }
    template <class Frame>
    int32_t createFrameOfAt(uint32_t index)
    {
        const int32_t result = VylAnimFramer::createFrameAt(index);
        if (result != SlotEmpty) {
            return result;
        }
        frames_[index] = new (std::nothrow) Frame();
        return frames_[index] ? SlotEmpty : FrameNoMemory;
    }

private:
    VylAnimFrame** frames_ = nullptr;
    uint32_t count_ = 0;
};
