/*
 * Drives the fader sprite from a table of fade modes. setFade picks a colour and a duration.
 * fadeTo or fadeFrom then sets the sprite's colour and visibility, and for a timed mode hands an
 * alpha animator to the application's update manager. Modes with zero duration switch at once and
 * make no animator.
 */
#include "demo/timeline/ScreenFader.h"

#include <new>

#include "core/VylApplication.h"
#include "core/VylMessageIds.h"
#include "math/VylColor3F.h"
#include "math/animators/VylColor1FUpdater.h"

namespace {

struct Fade {
    uint32_t color;  // 0x00RRGGBB
    float duration;
};

// Indexed by fade mode; modes 0 and 1 have duration 0, which makes them the instant ones.
constexpr Fade kFades[ScreenFader::kModeCount] = {
    {0x000000, 0.0f}, {0xFFFFFF, 0.0f}, {0x000000, 0.5f}, {0xFFFFFF, 0.5f},
    {0x000000, 9.0f}, {0xFFFFFF, 4.0f}, {0xFFFFFF, 2.0f},
};

// The colour index a fade's alpha animates.
constexpr uint32_t kMainColor = 0;

}  // namespace

float ScreenFader::fadeDuration(int32_t mode)
{
    return mode >= 0 && mode < kModeCount ? kFades[mode].duration : 0.0f;
}

void ScreenFader::setFade(int32_t mode)
{
    if (mode < 0 || mode >= kModeCount) {
        return;
    }
    fadeColor_ = kFades[mode].color;
    fadeDuration_ = kFades[mode].duration;
}

void ScreenFader::takeFadeColor()
{
    VylColor3F rgb;
    rgb.setPacked(fadeColor_);
    setRgbFrom(&rgb);
}

void ScreenFader::animateAlpha(float from, float to, bool hideAtEnd)
{
    // When out of memory there is no animation, and the quad keeps its current alpha and
    // visibility.
    VylColor1FUpdater* updater =
        new (std::nothrow) VylColor1FUpdater(VylMessageId::Alpha, kMainColor, fadeDuration_, from, to);
    if (!updater) {
        return;
    }
    updater->addTarget(this);
    if (hideAtEnd) {
        // Only fades back from a colour hide the quad when the alpha reaches its end.
        updater->setCompletionEvent(VylMessageId::Hide, 1);
    }
    VylApplication* application = VylApplication::instance();
    VylUpdater::handOver(updater, application ? application->updateManager(true) : nullptr);
}

void ScreenFader::fadeTo()
{
    takeFadeColor();
    setHidden(0);
    if (fadeDuration_ > 0.0f) {
        animateAlpha(0.0f, 1.0f, false);
    }
}

void ScreenFader::fadeFrom()
{
    takeFadeColor();
    if (fadeDuration_ > 0.0f) {
        setHidden(0);
        animateAlpha(1.0f, 0.0f, true);
    } else {
        setHidden(1);
    }
}
