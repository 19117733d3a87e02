/*
 * Implements the fading message and its factory. The factory stamps each message with its fade
 * times. The first request for the view builds a label with a private copy of the text style and
 * chains three updaters, fade in, hold and fade out, on the current activity's update manager. The
 * fade-out's callback marks the message finished, and update then answers Finished.
 */
#include "ui/messages/VylMessageFadeInOut.h"

#include <new>

#include "core/VylActivity.h"
#include "core/VylObjectUpdateManager.h"
#include "core/VylUpdateResult.h"
#include "math/VylColor4F.h"
#include "math/animators/VylColor4FUpdater.h"
#include "math/animators/VylPoint1FUpdater.h"
#include "ui/labels/VylUILabel.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylFont.h"

namespace {

constexpr uint16_t RunOnce = 1;
constexpr uint8_t NoProgressFlags = 0;

// A copy of the factory's text style to fade, or a plain white one.
VylDrawTextStyle* fadingStyle(const VylDrawTextStyle* style)
{
    // A clone, so that fading its alpha leaves the factory's style, which other messages share,
    // unchanged.
    if (style) {
        return static_cast<VylDrawTextStyle*>(style->clone());
    }
    return new (std::nothrow) VylDrawTextStyle(VylDrawStyle::FillFlat, VylColor4F(1, 1, 1, 1), 0);
}

}  // namespace

VylMessageFadeInOut::VylMessageFadeInOut(const char* text, uint32_t entityFlags, uint32_t id, float duration,
                                         VylMessageFactory* owner)
    : VylMessage(text, entityFlags, id, duration, owner)
{
}

void VylMessageFadeInOut::setFadeTimes(float fadeIn, float fadeOut)
{
    fadeIn_ = fadeIn;
    fadeOut_ = fadeOut;
}

int32_t VylMessageFadeInOut::update(VylObject*, double)
{
    return finished_ ? VylUpdateResult::Finished : VylUpdateResult::GoOn;
}

void VylMessageFadeInOut::didFadeOut(void*, VylUpdater*)
{
    finish();
}

VylUIView* VylMessageFadeInOut::createView(const VylSize2F*)
{
    // Built once: later calls answer the same label and start no new fades.
    if (view()) {
        return view();
    }
    VylMessageFactory* factory = owner();
    if (!factory || !factory->font()) {
        return nullptr;
    }
    VylActivity* activity = VylActivity::current();
    VylObjectUpdateManager* manager = activity ? activity->updateManager(true) : nullptr;
    if (!manager) {
        // Nothing would ever run the fades: the message goes instead of
        // holding its place for good.
        finish();
        return nullptr;
    }
    VylRef<VylDrawTextStyle> style(fadingStyle(factory->textStyle()));
    VylRef<VylUILabel> label(new (std::nothrow) VylUILabel(factory->labelFlags(), factory->viewFlags()));
    // A failed allocation also finishes the message instead of leaving it queued.
    if (!style || !label) {
        finish();
        return nullptr;
    }
    label->setTextStyle(style.get());
    label->setFont(factory->font());
    label->setAlignment(factory->alignment());
    label->setMaxLines(factory->maximumLines());
    label->setString(text());

    // The fades keep the style colour's red, green and blue and change only alpha. Alpha starts at
    // 0 so that nothing shows before the fade-in's first step.
    const VylColor4F* base = style->colorAt(FadedColor);
    const VylColor4F color = base ? *base : VylColor4F(1, 1, 1, 1);
    style->setAlpha(FadedColor, 0.0f);
    const VylColor4F clear(color.red(), color.green(), color.blue(), 0.0f);
    const VylColor4F opaque(color.red(), color.green(), color.blue(), 1.0f);

    VylRef<VylColor4FUpdater> fadeIn(
        new (std::nothrow) VylColor4FUpdater(FadedColor, &clear, &opaque, RunOnce, NoProgressFlags, fadeIn_));
    // The hold is given no target; it only spans the message's duration between the two fades.
    VylRef<VylPoint1FUpdater> hold(
        new (std::nothrow) VylPoint1FUpdater(RunOnce, NoProgressFlags, duration(), 0.0f, duration()));
    VylRef<VylColor4FUpdater> fadeOut(
        new (std::nothrow) VylColor4FUpdater(FadedColor, &opaque, &clear, RunOnce, NoProgressFlags, fadeOut_));
    if (!fadeIn || !hold || !fadeOut) {
        finish();
        return nullptr;
    }
    // Only the fade-out reports its end, and only the head of the chain goes to the manager; hold
    // and fade-out follow as children.
    fadeIn->addTarget(style.get());
    fadeOut->addTarget(style.get());
    fadeOut->setCallback(this, static_cast<VylUpdaterCallback>(&VylMessageFadeInOut::didFadeOut));
    fadeIn->addChild(hold.get());
    hold->addChild(fadeOut.get());
    manager->add(fadeIn.get(), false);
    // take passes the label's reference to setView, which keeps it in place of the VylRef.
    setView(label.take());
    return view();
}

VylMessageFactoryFadeInOut::VylMessageFactoryFadeInOut()
{
    setDefaults();
}

VylMessageFactoryFadeInOut::VylMessageFactoryFadeInOut(VylFont* font, VylDrawTextStyle* textStyle)
    : VylMessageFactory(font, textStyle)
{
    setDefaults();
}

// The label has no ticker, fills the parent's width and fits its height to its text, centred at
// the top.
void VylMessageFactoryFadeInOut::setDefaults()
{
    setLabelFlags(VylUILabel::CachesGeometry | VylUILabel::NoTicker);
    setViewFlags(VylUIView::SelfCenterX | VylUIView::FillParentWidth | VylUIView::SizeHeightToFit);
    setAlignment(VylFont::AlignCenter | VylFont::AlignTop);
}

void VylMessageFactoryFadeInOut::initFadeTimes(float fadeIn, float fadeOut)
{
    fadeIn_ = fadeIn;
    fadeOut_ = fadeOut;
}

// A failed allocation answers null, which createMessage reports as -2.
VylMessage* VylMessageFactoryFadeInOut::newMessage(const char* text, uint32_t entityFlags, uint32_t id,
                                                   float duration)
{
    auto* message = new (std::nothrow) VylMessageFadeInOut(text, entityFlags, id, duration, this);
    if (message) {
        message->setFadeTimes(fadeIn_, fadeOut_);
    }
    return message;
}
