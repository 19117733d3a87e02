#pragma once

#include <cstdint>

#include "core/timing/VylTimeLine.h"

// The show's clock: for each of the twelve parts, a point at its start and
// the screen fades that bring it in and take the part before it out. The
// application listens to every point: tags 1 to 12 start parts, 13 to 24
// are fades. It starts stopped and stops by itself after its last point.
class DemoTimeLine : public VylTimeLine {
public:
    // Event tags of the fades.
    enum FadeEvent : uint32_t {
        NoEvent = 0,
        ToBlackAtOnce = 13,
        FromBlackAtOnce = 14,
        ToBlack = 15,
        FromBlack = 16,
        ToBlackSlowly = 17,
        FromBlackSlowly = 18,
        ToWhiteAtOnce = 19,
        FromWhiteAtOnce = 20,
        ToWhite = 21,
        FromWhite = 22,
        ToWhiteIn2s = 23,
        ToWhiteIn4s = 24,
    };
    static constexpr uint32_t kFirstPartEvent = 1;
    static constexpr uint32_t kLastPartEvent = 12;
    static constexpr uint32_t kFirstFadeEvent = ToBlackAtOnce;
    static constexpr uint32_t kLastFadeEvent = ToWhiteIn4s;

    DemoTimeLine();

    // The event of a fade mode (0 to 6) in one direction; 0 for a mode
    // outside the table or a direction it does not have.
    static uint32_t fadeEvent(int32_t mode, bool to);

    // What a fade event does: its mode and direction. False for any other tag.
    static bool fadeOfEvent(uint32_t tag, int32_t* mode, bool* to);
    // The part state (4 to 15) a part event starts; 0 for any other tag.
    static int32_t stateOfPartEvent(uint32_t tag);
};
