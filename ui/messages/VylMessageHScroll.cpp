/*
 * Makes messages whose text runs as a horizontal ticker in a label. The factory sets default label
 * and view flags and a single line, and newMessage gives each message a back pointer to the
 * factory and a copy of its speeds and mode. createView builds the label once from those settings,
 * and update then polls that label until its text has scrolled out.
 */
#include "ui/messages/VylMessageHScroll.h"

#include <new>

#include "core/VylDeviceInfo.h"
#include "core/VylUpdateResult.h"
#include "math/VylSize2F.h"
#include "ui/labels/VylUILabel.h"
#include "ui/text/VylFont.h"

namespace {

constexpr float SpeedShare = 0.05f;
constexpr float SecondSpeedShare = 0.1f;

// Without a device instance the speed is 0; with a logical diagonal of 1000 the shares 0.05 and
// 0.1 give 50 and 100.
float diagonalShare(float share)
{
    VylDeviceInfo* device = VylDeviceInfo::instance();
    return device ? device->logicalDiagonal() * share : 0.0f;
}

}  // namespace

VylScrollSpeeds::VylScrollSpeeds()
    : speed_(diagonalShare(SpeedShare)), secondSpeed_(diagonalShare(SecondSpeedShare))
{
}

VylMessageHScroll::VylMessageHScroll(const char* text, uint32_t entityFlags, uint32_t id, float duration,
                                     VylMessageFactory* owner)
    : VylMessage(text, entityFlags, id, duration, owner)
{
}

int32_t VylMessageHScroll::update(VylObject*, double)
{
    const auto* label = static_cast<const VylUILabel*>(view());
    return label && label->hasScrolledOut() != 0 ? VylUpdateResult::Finished : VylUpdateResult::GoOn;
}

VylUIView* VylMessageHScroll::createView(const VylSize2F* area)
{
    if (view()) {
        return view();
    }
    VylMessageFactory* factory = owner();
    if (!factory || !factory->font()) {
        return nullptr;
    }
    uint16_t labelFlags = factory->labelFlags();
    bool eased = mode_ == Eased;
    // Only this mode measures the text: a width of 180 in an area 200 wide gives eased, 240 gives
    // steady, and a null area or text leaves it steady.
    if (mode_ == EasedWhenItFits && area && text()) {
        eased = factory->font()->textWidth(text(), factory->textStyle(), false) < area->width();
    }
    if (eased) {
        // The flag goes onto a local copy, so the factory's own label flags stay unchanged.
        labelFlags = static_cast<uint16_t>(labelFlags | VylUILabel::TickerEased);
    }
    auto* label = new (std::nothrow) VylUILabel(labelFlags, factory->viewFlags());
    if (!label) {
        return nullptr;
    }
    label->setTextStyle(factory->textStyle());
    label->setFont(factory->font());
    label->setAlignment(factory->alignment());
    // An eased ticker pauses for the message's duration and runs at the second speed; a steady one
    // never pauses and uses the first speed.
    label->setScrollPause(eased ? duration() : 0.0f);
    label->setScrollSpeed(eased ? secondSpeed_ : speed_);
    label->setMaxLines(factory->maximumLines());
    label->setString(text());
    setView(label);
    return label;
}

VylMessageFactoryHScroll::VylMessageFactoryHScroll()
{
    setDefaults();
}

VylMessageFactoryHScroll::VylMessageFactoryHScroll(VylFont* font, VylDrawTextStyle* textStyle)
    : VylMessageFactory(font, textStyle)
{
    setDefaults();
}

void VylMessageFactoryHScroll::setDefaults()
{
    setLabelFlags(VylUILabel::CachesGeometry | VylUILabel::TickerAlways | VylUILabel::TickerStartsBeyond |
                  VylUILabel::TickerStopsAtEnd | VylUILabel::NoWordWrap);
    setViewFlags(VylUIView::SelfLeft | VylUIView::FillParentWidth | VylUIView::SizeHeightToFit);
    setMaximumLines(1);
}

int32_t VylMessageFactoryHScroll::speedInLines(float lines, float& speed) const
{
    if (!font()) {
        return -1;
    }
    // With a line height of 20 and 1.5 lines the speed becomes 30; without a font the speed is
    // left as it was.
    speed = font()->lineHeight(textStyle(), false) * lines;
    return 0;
}

int32_t VylMessageFactoryHScroll::setSpeedInLines(float lines)
{
    return speedInLines(lines, speed_);
}

int32_t VylMessageFactoryHScroll::setSecondSpeedInLines(float lines)
{
    return speedInLines(lines, secondSpeed_);
}

VylMessage* VylMessageFactoryHScroll::newMessage(const char* text, uint32_t entityFlags, uint32_t id,
                                                 float duration)
{
    auto* message = new (std::nothrow) VylMessageHScroll(text, entityFlags, id, duration, this);
    if (message) {
        // The assignment copies both speeds and the mode, so later changes to the factory leave
        // this message as it is.
        message->copySpeeds(*this);
    }
    return message;
}
