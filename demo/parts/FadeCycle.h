#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/VylUpdater.h"

class VylActivity;
class VylDrawStyle;
class VylUIView;

// The pieces of a background that takes turns between two sets of views:
// a set shown for a while, the other fading in above it, and back. The
// launcher and the end part each run one; the timers and fades live in the
// activity's update manager and hold it only weakly.
namespace FadeCycle {

constexpr float kShownSeconds = 6.0f;
constexpr float kFadeSeconds = 3.0f;

// After kShownSeconds the activity's `fired` is called with the timer,
// which carries the tag.
void startTimer(VylActivity* activity, VylUpdaterCallback fired, uint32_t tag);
// The main colour's alpha of every style from `from` to `to` over
// kFadeSeconds, then the activity's `done`. Null styles are left out.
void fade(VylActivity* activity, std::initializer_list<VylDrawStyle*> styles, float from, float to,
          VylUpdaterCallback done);
// 0 shows, 1 hides; null views are left out.
void setHidden(std::initializer_list<VylUIView*> views, int32_t mode);

}  // namespace FadeCycle
