#pragma once

#include "ui/messages/VylMessage.h"
#include "ui/messages/VylMessageFactory.h"

class VylUpdater;

// A message whose text fades in, holds for its duration and fades out.
class VylMessageFadeInOut : public VylMessage {
public:
    static constexpr float DefaultFadeTime = 0.5f;
    // The colour of the text style the fades change.
    static constexpr uint32_t FadedColor = 255;

    VylMessageFadeInOut(const char* text, uint32_t entityFlags, uint32_t id, float duration,
                        VylMessageFactory* owner);

    // 2 once the fade-out has ended, else 1.
    int32_t update(VylObject* owner, double dt) override;
    // A label in the factory's font with a copy of its text style (plain
    // white without one), whose fades join the current activity's update
    // manager. Null without a live factory or its font; without a current
    // activity the message is finished at once, so that it goes.
    VylUIView* createView(const VylSize2F* area) override;

    void finish() { finished_ = 1; }
    bool isFinished() const { return finished_ != 0; }
    void setFadeTimes(float fadeIn, float fadeOut);
    float fadeInTime() const { return fadeIn_; }
    float fadeOutTime() const { return fadeOut_; }

private:
    // The fade-out's completion.
    void didFadeOut(void* data, VylUpdater* updater);

    float fadeIn_ = DefaultFadeTime;
    float fadeOut_ = DefaultFadeTime;
    uint8_t finished_ = 0;
};

// Makes fading messages; label flags 5, view flags 0x400030, centred at the top.
class VylMessageFactoryFadeInOut : public VylMessageFactory {
public:
    VylMessageFactoryFadeInOut();
    VylMessageFactoryFadeInOut(VylFont* font, VylDrawTextStyle* textStyle);

    void initFadeTimes(float fadeIn, float fadeOut);
    float fadeInTime() const { return fadeIn_; }
    float fadeOutTime() const { return fadeOut_; }

protected:
    VylMessage* newMessage(const char* text, uint32_t entityFlags, uint32_t id, float duration) override;

private:
    void setDefaults();

    float fadeIn_ = VylMessageFadeInOut::DefaultFadeTime;
    float fadeOut_ = VylMessageFadeInOut::DefaultFadeTime;
};
