#include "demo/timeline/DemoTimeLine.h"

#include "demo/timeline/ScreenFader.h"

namespace {

// One row per part in show order: its event, start time and fade modes
// (below 0: none). The times are the float values of the decimals, as the
// music's cue sheet was written.
struct ShowRow {
    uint32_t event;
    double start;
    int32_t fadeIn;
    int32_t fadeOut;
};

constexpr ShowRow kShow[] = {
    {1, double(0.0f), 2, 3},     {2, double(64.0f), 3, 3},   {3, double(84.0f), 3, 2},
    {4, double(120.5f), 2, 2},   {6, double(146.3f), 2, 2},  {7, double(178.3f), 2, 3},
    {8, double(215.8f), 3, 6},   {9, double(233.0f), 3, 2},  {5, double(270.0f), 2, 2},
    {10, double(288.0f), 4, 4},  {11, double(324.5f), 2, 5}, {12, double(342.8f), 3, 0},
};

struct FadeEventRow {
    uint32_t to;
    uint32_t from;
};

// By fade mode 0 to 6.
constexpr FadeEventRow kFadeEvents[] = {
    {DemoTimeLine::ToBlackAtOnce, DemoTimeLine::FromBlackAtOnce},
    {DemoTimeLine::ToWhiteAtOnce, DemoTimeLine::FromWhiteAtOnce},
    {DemoTimeLine::ToBlack, DemoTimeLine::FromBlack},
    {DemoTimeLine::ToWhite, DemoTimeLine::FromWhite},
    {DemoTimeLine::ToBlackSlowly, DemoTimeLine::FromBlackSlowly},
    {DemoTimeLine::ToWhiteIn4s, DemoTimeLine::NoEvent},
    {DemoTimeLine::ToWhiteIn2s, DemoTimeLine::NoEvent},
};

// Part events 1 to 12 to their states: the maker's logo (event 5) plays
// ninth, so the events are not in state order.
constexpr int32_t kPartStates[] = {4, 5, 6, 7, 12, 8, 9, 10, 11, 13, 14, 15};

}  // namespace

DemoTimeLine::DemoTimeLine() : VylTimeLine(Stopped | StopWhenDone)
{
    const ShowRow* previous = nullptr;
    for (const ShowRow& row : kShow) {
        if (previous && previous->fadeOut >= 0) {
            addPoint(fadeEvent(previous->fadeOut, true), nullptr, InsertAfter,
                     row.start - double(ScreenFader::fadeDuration(previous->fadeOut)));
        }
        addPoint(row.event, nullptr, InsertAfter, row.start);
        if (row.fadeIn >= 0) {
            addPoint(fadeEvent(row.fadeIn, false), nullptr, InsertAfter, row.start);
        }
        previous = &row;
    }
}

uint32_t DemoTimeLine::fadeEvent(int32_t mode, bool to)
{
    if (mode < 0 || mode >= int32_t(sizeof kFadeEvents / sizeof kFadeEvents[0])) {
        return NoEvent;
    }
    return to ? kFadeEvents[mode].to : kFadeEvents[mode].from;
}

bool DemoTimeLine::fadeOfEvent(uint32_t tag, int32_t* mode, bool* to)
{
    for (int32_t m = 0; m < int32_t(sizeof kFadeEvents / sizeof kFadeEvents[0]); ++m) {
        if (tag != NoEvent && (kFadeEvents[m].to == tag || kFadeEvents[m].from == tag)) {
            *mode = m;
            *to = kFadeEvents[m].to == tag;
            return true;
        }
    }
    return false;
}

int32_t DemoTimeLine::stateOfPartEvent(uint32_t tag)
{
    if (tag < kFirstPartEvent || tag > kLastPartEvent) {
        return 0;
    }
    return kPartStates[tag - kFirstPartEvent];
}
