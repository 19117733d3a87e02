/*
 * Helpers for a background that takes turns between sets of views: a one-shot timer, an alpha fade
 * and a hide switch, each skipping null inputs.
 */
#include "demo/parts/FadeCycle.h"

#include "core/VylActivity.h"
#include "core/VylMessageIds.h"
#include "core/timing/VylTimeUpdater.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "math/animators/VylColor1FUpdater.h"
#include "ui/VylUIView.h"

namespace FadeCycle {

void startTimer(VylActivity* activity, VylUpdaterCallback fired, uint32_t tag)
{
    if (!activity) {
        return;
    }
    // The timer lives in the activity's update manager, requested with true, and calls `fired` on
    // the activity after kShownSeconds.
    VylTimeUpdater* timer =
        VylTimeUpdater::create(activity->updateManager(true), 1, 0, nullptr, activity, fired, kShownSeconds);
    if (timer) {
        timer->setTag(tag);
    }
}

void fade(VylActivity* activity, std::initializer_list<VylDrawStyle*> styles, float from, float to,
          VylUpdaterCallback done)
{
    VylColor1FUpdater* updater = nullptr;
    for (VylDrawStyle* style : styles) {
        if (!style) {
            continue;
        }
        // Only one updater is made, for the first non-null style. Later styles join it as extra
        // targets, so all of them fade together under one `done` callback.
        if (updater) {
            updater->addTarget(style);
            continue;
        }
        updater = VylColor1FUpdater::animate(VylMessageId::Alpha, VylDrawStyle::ColorMain, style, activity, done,
                                             kFadeSeconds, from, to);
        // A failed animate ends the loop, so the remaining styles are not faded.
        if (!updater) {
            return;
        }
    }
}

void setHidden(std::initializer_list<VylUIView*> views, int32_t mode)
{
    for (VylUIView* view : views) {
        if (view) {
            view->setHidden(mode);
        }
    }
}

}  // namespace FadeCycle
