#include "ui/labels/VylUILabel.h"

#include <new>
#include <string>
#include <vector>

#include "core/VylHeld.h"
#include "graphics3d/vertexarrays/VylVertexArrayData.h"
#include "math/VylColor4F.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylFont.h"
#include "ui/text/VylSplitStringU16.h"
#include "ui/text/VylStringU16.h"
#include "ui/VylUIKit.h"
#include "ui/theme/VylUITheme.h"

namespace {

constexpr uint16_t kLineFeed = 10;
constexpr uint16_t kCarriageReturn = 13;
constexpr uint16_t kSpace = 32;

bool isLineBreak(uint16_t unit)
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

bool VylUILabel::setNeedsUpdate(bool needsUpdate)
{
    VylUIView::setNeedsUpdate(needsUpdate);
    if (!needsUpdate) {
        return false;
    }
    if (labelFlags_ & CachesGeometry) {
        if (!geometry_) {
            geometry_ = new (std::nothrow) VylVertexArrayData();
        } else {
            geometry_->setDirty();
        }
    } else if (geometry_) {
        VylObject::releaseObject(geometry_);
        geometry_ = nullptr;
    }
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
    if (maxLines_ != 1) {
        if (text_ && text_->isSplit()) {
            text_->setText(text, entityFlags);
        } else {
            replaceText(new (std::nothrow) VylSplitStringU16(text, entityFlags));
        }
    } else {
        std::string line(text);
        for (char& byte : line) {
            if (isLineBreak(static_cast<unsigned char>(byte))) {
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
    if (maxLines_ != 1) {
        if (text_ && text_->isSplit()) {
            text_->setString(string);
        } else {
            replaceText(new (std::nothrow) VylSplitStringU16(string));
        }
    } else {
        std::vector<uint16_t> line(string->units(), string->units() + string->unitCount());
        for (uint16_t& unit : line) {
            if (isLineBreak(unit)) {
                unit = kSpace;
            }
        }
        if (text_ && !text_->isSplit()) {
            text_->setUnits(line.data(), static_cast<uint32_t>(line.size()));
        } else {
            replaceText(new (std::nothrow) VylStringU16(line.data(), static_cast<uint32_t>(line.size())));
        }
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
    const VylRect2F content = contentFrame();
    // The font is given the bits that win here, so that it aligns the text
    // around the anchor the way the anchor was chosen.
    const uint8_t horizontal = VylUIKit::pickHorizontalTextAlignment(alignment_, VylFont::AlignLeft);
    const uint8_t vertical = VylUIKit::pickVerticalTextAlignment(alignment_, VylFont::AlignTop);
    float x = content.x();
    switch (horizontal) {
    case VylFont::AlignRight:
        x = content.maxX();
        break;
    case VylFont::AlignCenter:
        x = content.x() + content.width() * 0.5f;
        break;
    default:
        break;
    }
    float y = content.y();
    switch (vertical) {
    case VylFont::AlignBottom:
        y = content.maxY();
        break;
    case VylFont::AlignMiddle:
        y = content.y() + content.height() * 0.5f;
        break;
    default:
        break;
    }
    if (!(labelFlags_ & NoTicker) && ticker_) {
        if (labelFlags_ & VerticalTicker) {
            y -= ticker_->drawOffset;
        } else {
            x -= ticker_->drawOffset;
        }
    }
    VylDrawTextStyle* style = textStyle_;
    if (textStyle_) {
        VylDrawStyle* sub = textStyle_->stateStyleOrSelf(state);
        if (sub && sub->kind() == VylDrawStyle::KindText) {
            style = static_cast<VylDrawTextStyle*>(sub);
        }
    }
    VylSplitStringU16* split = text_->isSplit() ? static_cast<VylSplitStringU16*>(text_) : nullptr;
    if (split && maxLines_ != 0) {
        split->limitLines(maxLines_);
    }
    font_->drawTextScaled(text_, static_cast<uint8_t>(horizontal | vertical), style, geometry_, x, y, 1.0f, 1.0f);
    if (split) {
        split->restoreLines();
    }
}
