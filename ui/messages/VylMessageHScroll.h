#pragma once

#include "ui/messages/VylMessage.h"
#include "ui/messages/VylMessageFactory.h"
#include "ui/messages/VylScrollSpeeds.h"

// A message whose text runs through its label as a ticker, finished once
// it has scrolled out.
class VylMessageHScroll : public VylMessage, public VylScrollSpeeds {
public:
    VylMessageHScroll(const char* text, uint32_t entityFlags, uint32_t id, float duration,
                      VylMessageFactory* owner);

    // 1 without a view, 2 once the label's text has scrolled out, else 1.
    int32_t update(VylObject* owner, double dt) override;
    // A label in the factory's font and text style; null without a live
    // factory or its font.
    VylUIView* createView(const VylSize2F* area) override;
};

// Makes scrolling messages: label flags 121, view flags 0x200030, one line,
// speeds of 0.05 and 0.1 of the display's diagonal per second.
class VylMessageFactoryHScroll : public VylMessageFactory, public VylScrollSpeeds {
public:
    VylMessageFactoryHScroll();
    VylMessageFactoryHScroll(VylFont* font, VylDrawTextStyle* textStyle);

    // Lines of the font per second: -1 without a font, else 0.
    int32_t setSpeedInLines(float lines);
    int32_t setSecondSpeedInLines(float lines);

protected:
    VylMessage* newMessage(const char* text, uint32_t entityFlags, uint32_t id, float duration) override;

private:
    void setDefaults();
    // The font's line height in the text style times the lines, into `speed`.
    int32_t speedInLines(float lines, float& speed) const;
};
