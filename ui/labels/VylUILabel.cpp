/*
 * Draws a read-only text. When more than one line may show (maxLines_ other than 1) it holds a
 * split string; otherwise it holds a plain string with CR and LF turned into spaces. Setters
 * change the text, style, font, alignment or flags and call setNeedsUpdate, which renews the
 * geometry and invalidates lines. drawContent anchors the text in the content frame, shifts it by
 * the ticker's offset unless NoTicker is set, and limits the split lines to maxLines_ for that
 * draw only.
 */
#include "ui/labels/VylUILabel.h"

#include <new>
#include <string>

#include "core/VylHeld.h"
#include "graphics3d/vertexarrays/VylVertexArrayData.h"
#include "math/VylColor4F.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylFont.h"
#include "ui/text/VylSplitStringU16.h"
#include "ui/text/VylStringU16.h"
#include "ui/text/VylTextViewParts.h"
#include "ui/drawing/VylTextAnchor.h"
#include "ui/theme/VylUITheme.h"

namespace {

constexpr uint16_t kLineFeed = 10;
constexpr uint16_t kCarriageReturn = 13;

bool isLabelLineBreak(uint16_t unit)
{
    return unit == kLineFeed || unit == kCarriageReturn;
}

}  // namespace

VylUILabel::VylUILabel() = default;

VylUILabel::VylUILabel(uint16_t labelFlags, uint32_t viewFlags) : VylUIView(viewFlags), labelFlags_(labelFlags)
{
}

VylUILabel::VylUILabel(const VylRect2F& frame, uint16_t labelFlags, uint32_t viewFlags)
    : VylUIView(frame, viewFlags), labelFlags_(labelFlags)
{
}

VylUILabel::~VylUILabel()
{
    freeTicker();
    VylObject::releaseObject(geometry_);
    VylObject::releaseObject(font_);
    VylObject::releaseObject(textStyle_);
    VylObject::releaseObject(text_);
}

// Clearing answers false whatever the base reports; marking answers true.
bool VylUILabel::setNeedsUpdate(bool needsUpdate)
{
    VylUIView::setNeedsUpdate(needsUpdate);
    if (!needsUpdate) {
        return false;
    }
    VylTextViewParts::renewGeometry(geometry_, (labelFlags_ & CachesGeometry) != 0);
    if (text_) {
        text_->invalidateLines();
    }
    return true;
}

void VylUILabel::replaceText(VylStringU16* text)
{
    VylObject::releaseObject(text_);
    text_ = text;
}

void VylUILabel::setText(const char* text, uint32_t entityFlags)
{
    if (!text || !*text) {
        if (text_) {
            replaceText(nullptr);
            setNeedsUpdate(true);
        }
        return;
    }
    // A held text of the right kind is reset in place; otherwise a new string of the needed kind
    // replaces it.
    if (maxLines_ != 1) {
        if (text_ && text_->isSplit()) {
            text_->setText(text, entityFlags);
        } else {
            replaceText(new (std::nothrow) VylSplitStringU16(text, entityFlags));
        }
    } else {
        // CR and LF bytes become spaces before decoding, so "a\nb" shows as "a b" on one line.
        std::string line(text);
        for (char& byte : line) {
            if (isLabelLineBreak(static_cast<unsigned char>(byte))) {
                byte = ' ';
            }
        }
        if (text_ && !text_->isSplit()) {
            text_->setText(line.c_str(), entityFlags);
        } else {
            replaceText(new (std::nothrow) VylStringU16(line.c_str(), entityFlags));
        }
    }
    setNeedsUpdate(true);
}

void VylUILabel::setString(const VylStringU16* string)
{
    if (!string || string->isEmpty()) {
        if (text_) {
            replaceText(nullptr);
            setNeedsUpdate(true);
        }
        return;
    }
    VylStringU16* next = VylTextViewParts::takeString(text_, string, maxLines_ != 1);
    if (next != text_) {
        replaceText(next);
    }
    setNeedsUpdate(true);
}

VylStringU16* VylUILabel::textForChange()
{
    setNeedsUpdate(true);
    return text_;
}

void VylUILabel::setTextStyle(VylDrawTextStyle* style)
{
    if (VylHeld::replace(textStyle_, style)) {
        setNeedsUpdate(true);
    }
}

VylDrawTextStyle* VylUILabel::textStyleForChange()
{
    setNeedsUpdate(true);
    return textStyle_;
}

// A held style is recoloured in place; otherwise a flat text style is made from the colour.
void VylUILabel::setTextColor(const VylColor4F* color)
{
    if (textStyle_) {
        textStyle_->setColors(color);
        return;
    }
    textStyle_ = new (std::nothrow) VylDrawTextStyle(VylDrawStyle::FillFlat, color, 0);
}

void VylUILabel::setFont(VylFont* font)
{
    if (VylHeld::replace(font_, font)) {
        setNeedsUpdate(true);
    }
}

void VylUILabel::setAlignment(uint8_t alignment)
{
    if (alignment != alignment_) {
        alignment_ = alignment;
        setNeedsUpdate(true);
    }
}

void VylUILabel::setMaxLines(uint32_t count)
{
    if (count == maxLines_) {
        return;
    }
    maxLines_ = count;
    // Leaving single-line mode needs a split string. The plain text is copied and passed through
    // setString, which already sees the new maxLines_ when it picks the kind.
    if (text_ && !text_->isSplit()) {
        VylRef<VylStringU16> copy(new (std::nothrow) VylStringU16(text_));
        if (copy) {
            setString(copy.get());
        }
    }
    setNeedsUpdate(true);
}

void VylUILabel::changeLabelFlag(uint16_t bit, bool on)
{
    const uint16_t flags = on ? static_cast<uint16_t>(labelFlags_ | bit) : static_cast<uint16_t>(labelFlags_ & ~bit);
    if (flags != labelFlags_) {
        labelFlags_ = flags;
        setNeedsUpdate(true);
    }
}

void VylUILabel::applyTheme(VylUITheme* theme, bool recursive)
{
    if (!theme) {
        return;
    }
    setDrawStyle(theme->style(VylUITheme::LabelBackground));
    setTextStyle(theme->textStyle(VylUITheme::LabelText));
    setFont(theme->font(VylUITheme::ProportionalMedium));
    if (recursive) {
        applyThemeToSubviews(theme);
    }
    setNeedsUpdate(true);
}

bool VylUILabel::sizeToFit()
{
    if (!font_ || !text_ || !hasAnyFlag(SizeToFitBits)) {
        return false;
    }
    const VylRect2F content = contentFrame();
    VylRect2F fitted = content;
    if (hasAnyFlag(SizeWidthToFit)) {
        // A maximum of 0 means no cap. For example, a text 300 wide with a maximum width of 200 is
        // fitted at 200.
        float width = font_->textWidth(text_, textStyle_, false, maxLines_);
        if (maximumWidth() > 0.0f && maximumWidth() < width) {
            width = maximumWidth();
        }
        fitted.setWidth(width);
    }
    if (hasAnyFlag(SizeHeightToFit)) {
        float height = font_->textHeight(text_, textStyle_, false, maxLines_);
        if (maximumHeight() > 0.0f && maximumHeight() < height) {
            height = maximumHeight();
        }
        fitted.setHeight(height);
    }
    if (fitted.equalsRounded(&content)) {
        return false;
    }
    setContentFrame(&fitted);
    return true;
}

void VylUILabel::drawContent(uint8_t state)
{
    if (!text_ || !font_) {
        return;
    }
    uint8_t bits = 0;
    const VylPoint2F anchor = vylTextAnchor(contentFrame(), alignment_, &bits);
    float x = anchor.x();
    float y = anchor.y();
    // A vertical ticker moves the text up by its offset, any other ticker moves it left.
    if (!(labelFlags_ & NoTicker) && ticker_) {
        if (labelFlags_ & VerticalTicker) {
            y -= ticker_->drawOffset;
        } else {
            x -= ticker_->drawOffset;
        }
    }
    VylDrawTextStyle* style = vylStateTextStyle(textStyle_, state);
    VylSplitStringU16* split = text_->isSplit() ? static_cast<VylSplitStringU16*>(text_) : nullptr;
    // maxLines_ 0 draws every line; the limit is undone after drawing.
    if (split && maxLines_ != 0) {
        split->limitLines(maxLines_);
    }
    font_->drawTextScaled(text_, bits, style, geometry_, x, y, 1.0f, 1.0f);
    if (split) {
        split->restoreLines();
    }
}
