/*
 * Keeps a bounded array of owned frame pointers whose slots may be empty. resize only grows it,
 * and insertFrame and removeFrame rebuild it into a fresh array, so a failed allocation leaves the
 * old one intact. clear deletes every frame together with the array, and count_ is 0 exactly when
 * frames_ is null. Protected helpers let a file reader size the list from the largest frame id in
 * a JSON array, and let a writer start a document.
 */
#include "graphics3d/animation/VylAnimFramer.h"

#include <cmath>
#include <cstring>
#include <new>

#include "core/VylParseUtils.h"

namespace {

// A new array of `count` empty slots, or null past the bound or without memory.
VylAnimFrame** newSlots(uint64_t count)
{
    // The bound keeps an id read from a file from forcing a huge allocation; the trailing () sets
    // every slot to null.
    if (count == 0 || count > VylAnimFramer::kMaxCount) {
        return nullptr;
    }
    return new (std::nothrow) VylAnimFrame*[count]();
}

}  // namespace

VylAnimFramer::VylAnimFramer(uint32_t count)
{
    init(count);
}

VylAnimFramer::~VylAnimFramer()
{
    clear();
}

void VylAnimFramer::init(uint32_t count)
{
    clear();
    if (count > 0) {
        resize(count);
    }
}

void VylAnimFramer::reset()
{
    clear();
}

int32_t VylAnimFramer::resize(uint32_t count)
{
    // An empty list takes the count as is; a count of 0 keeps it empty.
    if (count_ == 0) {
        if (count == 0) {
            return Resized;
        }
        frames_ = newSlots(count);
        if (!frames_) {
            return NoFirstArray;
        }
        count_ = count;
        return Resized;
    }
    // An equal count falls through, reallocates and answers Grown.
    if (count < count_) {
        return NotShrunk;
    }
    VylAnimFrame** larger = newSlots(count);
    if (!larger) {
        return NoLargerArray;
    }
    // Only pointers move, so each frame keeps its slot and its single owner.
    for (uint32_t i = 0; i < count_; ++i) {
        larger[i] = frames_[i];
    }
    delete[] frames_;
    frames_ = larger;
    count_ = count;
    return Grown;
}

void VylAnimFramer::clear()
{
    for (uint32_t i = 0; i < count_; ++i) {
        delete frames_[i];
    }
    delete[] frames_;
    frames_ = nullptr;
    count_ = 0;
}

int32_t VylAnimFramer::createFrameAt(uint32_t index)
{
    if (!frames_ || index >= count_) {
        return SlotOutside;
    }
    return frames_[index] ? SlotFilled : SlotEmpty;
}

int32_t VylAnimFramer::createFrame(VylAnimFrame** out)
{
    return (!out || *out) ? -1 : 0;
}

int32_t VylAnimFramer::insertFrame(uint32_t index, bool create)
{
    // A list without slots is first sized to index + 1, so the insert below lands inside it:
    // inserting at 2 gives 3 slots, then 4.
    if (!frames_ && (index >= kMaxCount || resize(index + 1) < 0)) {
        return InsertNoFirstArray;
    }
    // Inside the list one slot is added; past the end the list grows to index + 1. With 3 slots
    // and index 5 the list gets 6 slots: old 0 to 2 stay, 3 and 4 are empty, and 5 gets the new
    // frame.
    const uint64_t newCount = index < count_ ? uint64_t(count_) + 1 : uint64_t(index) + 1;
    VylAnimFrame** slots = newSlots(newCount);
    if (!slots) {
        return InsertNoArray;
    }
    // The new frame is made before any slot moves, so a failure leaves the
    // list as it was and no frame is owned twice.
    VylAnimFrame* created = nullptr;
    if (create && createFrame(&created) < 0) {
        delete[] slots;
        return InsertNoFrame;
    }
    for (uint64_t p = 0; p < newCount; ++p) {
        if (p == index) {
            slots[p] = created;
            continue;
        }
        // Slots after index take the one before them, so inserting at 1 into 3 slots maps new 2 to
        // old 1 and new 3 to old 2.
        const uint64_t from = p < index ? p : p - 1;
        slots[p] = from < count_ ? frames_[from] : nullptr;
    }
    delete[] frames_;
    frames_ = slots;
    count_ = uint32_t(newCount);
    return Inserted;
}

int32_t VylAnimFramer::removeFrame(uint32_t index)
{
    if (!frames_ || count_ == 0) {
        return NothingToRemove;
    }
    if (index >= count_) {
        return RemoveOutside;
    }
    if (count_ == 1) {
        clear();
        return RemovedLast;
    }
    // The frame is deleted only after the new array exists, so RemoveNoArray leaves everything in
    // place.
    VylAnimFrame** slots = newSlots(count_ - 1);
    if (!slots) {
        return RemoveNoArray;
    }
    for (uint32_t i = 0, j = 0; i < count_; ++i) {
        if (i != index) {
            slots[j++] = frames_[i];
        }
    }
    delete frames_[index];
    delete[] frames_;
    frames_ = slots;
    --count_;
    return Removed;
}

VylAnimFrame* VylAnimFramer::frame(uint32_t index) const
{
    return (frames_ && index < count_) ? frames_[index] : nullptr;
}

bool VylAnimFramer::readFrameId(const cJSON* element, uint32_t* id)
{
    const cJSON* item = cJSON_GetObjectItem(element, "frame_id");
    if (!cJSON_IsNumber(item)) {
        return false;
    }
    // Fractions are cut toward zero (3.7 gives 3, -0.5 gives 0), and the negated range test also
    // rejects NaN.
    const double value = std::trunc(item->valuedouble);
    if (!(value >= 0.0 && value <= double(kMaxFrameId))) {
        return false;
    }
    *id = uint32_t(value);
    return true;
}

uint32_t VylAnimFramer::slotsForFrameIds(const cJSON* elements)
{
    uint32_t largest = 0;
    const cJSON* element = nullptr;
    cJSON_ArrayForEach(element, elements)
    {
        uint32_t id = 0;
        if (readFrameId(element, &id) && id > largest) {
            largest = id;
        }
    }
    // Ids 0, 4 and 2 give 5 slots; an array with no usable id still gives 1.
    return largest + 1;
}

const cJSON* VylAnimFramer::beginReading(const cJSON* document, const char* member)
{
    clear();
    const cJSON* elements = cJSON_GetObjectItem(document, member);
    // A missing or empty array returns null with the list already cleared.
    if (!cJSON_IsArray(elements) || cJSON_GetArraySize(elements) == 0) {
        return nullptr;
    }
    return resize(slotsForFrameIds(elements)) < 0 ? nullptr : elements;
}

cJSON* VylAnimFramer::beginWriting(const char* dataType, const char* version, const char* member,
                                   cJSON** frames) const
{
    *frames = nullptr;
    cJSON* document = VylParseUtils::newDocument(dataType, version);
    if (!document) {
        return nullptr;
    }
    if (count_ > 0) {
        *frames = cJSON_AddArrayToObject(document, member);
    }
    return document;
}

std::string VylAnimFramer::withoutExtension(const char* name, const char* extension)
{
    std::string text(name ? name : "");
    const size_t length = std::strlen(extension);
    // The name must be longer than the dot plus extension, so "walk.json" with "json" gives
    // "walk", while ".json" stays whole.
    if (text.size() > length + 1 && text[text.size() - length - 1] == '.'
        && text.compare(text.size() - length, length, extension) == 0) {
        text.resize(text.size() - length - 1);
    }
    return text;
}
