/*
 * Checks the slot list of VylAnimFramer through a table of resize, insert and remove cases, plus
 * two direct tests. NamedFramer overrides createFrame so that every frame carries a name. slots()
 * turns a list into a string such as "a . b c", so each case can compare the whole slot layout
 * after one call. Each case builds its list with fill, switches creation failure on only
 * afterwards, runs one operation and checks both the code it returns and the resulting layout.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "graphics3d/animation/VylAnimFramer.h"

namespace {

// A frame with a name, so a test can see which slot each one went to.
class NamedFrame : public VylAnimFrame {
public:
    explicit NamedFrame(std::string text) : name(std::move(text)) {}
    std::string name;
};

// A list that makes named frames: the pending names in turn, then "new";
// with `failing` set its creation fails as when memory runs out.
class NamedFramer : public VylAnimFramer {
public:
    int32_t createFrame(VylAnimFrame** out) override
    {
        // The base call runs first, so its checks on the out pointer still reject bad calls before
        // a frame is made: a null pointer or one already holding a frame answers -1, as
        // BaseListMakesNoFrames shows.
        const int32_t result = VylAnimFramer::createFrame(out);
        if (result < 0) {
            return result;
        }
        if (failing) {
            // The failure is returned before anything is written to *out, so the slot stays
            // untouched; the table expects -5 and an unchanged layout.
            return FrameNoMemory;
        }
        *out = new NamedFrame(pending.empty() ? "new" : pending.front());
        // Names are used up in order, so once "a", "b" and "c" are gone every later creation is
        // named "new".
        if (!pending.empty()) {
            pending.pop_front();
        }
        return 0;
    }

    std::deque<std::string> pending;
    bool failing = false;
};

// The slots as text: each frame's name, "." for an empty slot.
std::string slots(const VylAnimFramer& list)
{
    std::string text;
    for (uint32_t i = 0; i < list.count(); ++i) {
        // Only NamedFramer lists are passed in, so every non-null slot holds a NamedFrame; null
        // slots print as ".".
        const NamedFrame* frame = static_cast<const NamedFrame*>(list.frame(i));
        text += (i ? " " : "") + (frame ? frame->name : std::string("."));
    }
    return text;
}

// A list of `frames` named frames "a", "b", ... in as many slots.
void fill(NamedFramer* list, uint32_t frames)
{
    for (uint32_t i = 0; i < frames; ++i) {
        // Each creating insert at index i puts the next name in front of the empty trailing slot:
        // an empty list becomes "a .", then "a b .", and so on.
        list->pending.push_back(std::string(1, char('a' + i)));
        ASSERT_EQ(list->insertFrame(i, true), 0);
    }
    // Inserting into a list without slots leaves one empty slot at the end.
    if (frames > 0) {
        ASSERT_EQ(list->removeFrame(frames), 0);
    }
    ASSERT_EQ(list->count(), frames);
}

enum class Op { Resize, Insert, InsertCreating, Remove };

// One table row. The list starts with `frames` named frames, `failing` is applied, `op` runs with
// `argument`, and the code must equal `answer` and the slots must equal `after`.
struct Case {
    const char* what;
    uint32_t frames;  // named frames the list starts with
    bool failing;     // frame creation fails
    Op op;
    uint32_t argument;
    int32_t answer;
    const char* after;
};

// gtest prints a parameter through PrintTo, so a failing row is reported by its description
// instead of a byte dump.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.what;
}

// Codes depend on the list's state as well as on the call. Resizing to the same or a larger count
// answers 2 when frames exist but 0 on an empty list, and a resize past the bound answers -3 or -1
// for the same reason, so rows cover both states.
const Case kCases[] = {
    {"resize of an empty list makes empty slots", 0, false, Op::Resize, 4, 0, ". . . ."},
    {"resize to 0 of an empty list keeps it empty", 0, false, Op::Resize, 0, 0, ""},
    {"resize to the same count keeps every frame", 3, false, Op::Resize, 3, 2, "a b c"},
    {"resize to a smaller count changes nothing", 3, false, Op::Resize, 2, 1, "a b c"},
    {"resize grows with empty slots after the frames", 3, false, Op::Resize, 5, 2, "a b c . ."},
    {"resize past the bound keeps the list", 3, false, Op::Resize, VylAnimFramer::kMaxCount + 1, -3, "a b c"},
    {"resize of an empty list past the bound", 0, false, Op::Resize, VylAnimFramer::kMaxCount + 1, -1, ""},
    {"insert into an empty list leaves index + 2 slots", 0, false, Op::Insert, 5, 0, ". . . . . . ."},
    {"insert moves the later slots up", 3, false, Op::Insert, 1, 0, "a . b c"},
    {"creating insert puts the new frame at the index", 3, false, Op::InsertCreating, 1, 0, "a new b c"},
    {"creating insert at the end appends", 3, false, Op::InsertCreating, 3, 0, "a b c new"},
    {"insert past the end grows to index + 1", 3, false, Op::Insert, 5, 0, "a b c . . ."},
    {"insert into an empty list past the bound", 0, false, Op::Insert, 0xFFFFFFFFu, -3, ""},
    {"insert past the bound keeps the list", 3, false, Op::Insert, VylAnimFramer::kMaxCount, -4, "a b c"},
    {"failed frame creation keeps the list", 3, true, Op::InsertCreating, 1, -5, "a b c"},
    {"remove moves the later slots down", 3, false, Op::Remove, 1, 0, "a c"},
    {"remove beyond the count", 3, false, Op::Remove, 3, -1, "a b c"},
    {"remove from an empty list", 0, false, Op::Remove, 0, 1, ""},
    {"remove of the only slot empties the list", 1, false, Op::Remove, 0, 2, ""},
};

}  // namespace

class AnimFramerCases : public ::testing::TestWithParam<Case> {};

TEST_P(AnimFramerCases, AnswersAndSlots)
{
    const Case& c = GetParam();
    VylRef<NamedFramer> list(new NamedFramer());
    fill(list.get(), c.frames);
    // This is set only after fill, whose creating inserts must succeed to build the starting
    // frames.
    list->failing = c.failing;
    int32_t answer = 0;
    switch (c.op) {
    case Op::Resize:
        answer = list->resize(c.argument);
        break;
    case Op::Insert:
        answer = list->insertFrame(c.argument, false);
        break;
    case Op::InsertCreating:
        answer = list->insertFrame(c.argument, true);
        break;
    case Op::Remove:
        answer = list->removeFrame(c.argument);
        break;
    }
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(slots(*list.get()), c.after);
}

INSTANTIATE_TEST_SUITE_P(Table, AnimFramerCases, ::testing::ValuesIn(kCases));

TEST(AnimFramer, BaseListMakesNoFrames)
{
    VylRef<VylAnimFramer> list(new VylAnimFramer(3));
    ASSERT_EQ(list->count(), 3u);
    // The base's creating insert still inserts an empty slot.
    EXPECT_EQ(list->insertFrame(1, true), 0);
    EXPECT_EQ(list->count(), 4u);
    EXPECT_EQ(list->frame(1), nullptr);

    VylAnimFrame* frame = nullptr;
    // The base makes no frame: it answers 0 and leaves the null it was given.
    EXPECT_EQ(list->createFrame(&frame), 0);
    EXPECT_EQ(frame, nullptr);
    EXPECT_EQ(list->createFrame(nullptr), -1);
    NamedFrame existing("x");
    VylAnimFrame* set = &existing;
    EXPECT_EQ(list->createFrame(&set), -1);
}

TEST(AnimFramer, SlotChecks)
{
    VylRef<NamedFramer> list(new NamedFramer());
    EXPECT_EQ(list->createFrameAt(0), -1);
    EXPECT_EQ(list->frame(0), nullptr);
    fill(list.get(), 2);
    list->resize(3);
    // Slot 0 already holds "a", so the answer is 1. The empty slot 2 added by resize answers 0,
    // and index 3, equal to the count, answers -1.
    EXPECT_EQ(list->createFrameAt(0), 1);
    EXPECT_EQ(list->createFrameAt(2), 0);
    EXPECT_EQ(list->createFrameAt(3), -1);
    EXPECT_EQ(list->frame(3), nullptr);
    EXPECT_EQ(list->frame(0xFFFFFFFFu), nullptr);

    // reset drops every slot, and init(2) then gives two empty ones.
    list->reset();
    EXPECT_EQ(list->count(), 0u);
    list->init(2);
    EXPECT_EQ(slots(*list.get()), ". .");
}
