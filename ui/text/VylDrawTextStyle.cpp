/*
 * Implements the text style's lazily made text block. Getters read the block or fall back to the
 * defaults without allocating, while every setter first makes the block through block(). Copies
 * and state sub-styles go through copyText, which copies the inherited part and then the text
 * values.
 */
#include "ui/text/VylDrawTextStyle.h"

#include <new>

VylDrawTextStyle::VylDrawTextStyle() = default;

VylDrawTextStyle::VylDrawTextStyle(uint8_t fillMode, const VylColor4F* colors, uint8_t flags)
    : VylDrawStyle(fillMode, colors, nullptr, flags)
{
}

// The single-colour base constructor is given no flags, so they are added afterwards and the state
// sub-style table is made here when asked for.
VylDrawTextStyle::VylDrawTextStyle(uint8_t fillMode, const VylColor4F& color, uint8_t flags)
    : VylDrawStyle(fillMode, color)
{
    addFlags(flags);
    if (flags & FlagStateStyles) {
        ensureStateStyles();
    }
}

VylDrawTextStyle::~VylDrawTextStyle()
{
    delete text_;
}

int32_t VylDrawTextStyle::kind() const
{
    return KindText;
}

VylDrawStyle* VylDrawTextStyle::clone() const
{
    // The copy starts without a block and copyText fills both parts; a failed allocation answers
    // null.
    VylDrawTextStyle* copy = new (std::nothrow) VylDrawTextStyle();
    if (copy) {
        copy->copyText(this);
    }
    return copy;
}

VylDrawStyle* VylDrawTextStyle::stateStyleCreate(uint8_t state)
{
    // Sub-styles take only this style's fill, colours and flags; the text block is not carried
    // over.
    return stateStyleCreateWith(state, [this] {
        return new (std::nothrow) VylDrawTextStyle(fillMode(), colors(), flags());
    });
}

void VylDrawTextStyle::copyTextFrom(const VylDrawTextStyle* other)
{
    if (other) {
        copyText(other);
    }
}

void VylDrawTextStyle::copyText(const VylDrawTextStyle* other)
{
    if (!other) {
        return;
    }
    copyFrom(other);
    // The values are read before block() runs, so copying a style onto itself keeps its values; a
    // source without a block yields the defaults, yet this style still gets a block.
    const TextBlock values = other->text_ ? *other->text_ : TextBlock();
    if (TextBlock* own = block()) {
        *own = values;
    }
}

VylDrawTextStyle::TextBlock* VylDrawTextStyle::block()
{
    if (!text_) {
        text_ = new (std::nothrow) TextBlock();
    }
    return text_;
}

void VylDrawTextStyle::deleteTextBlock()
{
    delete text_;
    text_ = nullptr;
}

// A pointer to member picks the field, so one pair of helpers serves all four numbers; for
// example, kerning() without a block answers 0.
float VylDrawTextStyle::value(float TextBlock::*field, float fallback) const
{
    return text_ ? text_->*field : fallback;
}

void VylDrawTextStyle::setValue(float TextBlock::*field, float value)
{
    if (TextBlock* own = block()) {
        own->*field = value;
    }
}

float VylDrawTextStyle::interline() const { return value(&TextBlock::interline, kDefaultInterline); }
void VylDrawTextStyle::setInterline(float v) { setValue(&TextBlock::interline, v); }
float VylDrawTextStyle::kerning() const { return value(&TextBlock::kerning, kDefaultKerning); }
void VylDrawTextStyle::setKerning(float v) { setValue(&TextBlock::kerning, v); }
float VylDrawTextStyle::shadowShift() const { return value(&TextBlock::shadowShift, kDefaultShadowShift); }
void VylDrawTextStyle::setShadowShift(float v) { setValue(&TextBlock::shadowShift, v); }
float VylDrawTextStyle::outlineSize() const { return value(&TextBlock::outlineSize, kDefaultOutlineSize); }
void VylDrawTextStyle::setOutlineSize(float v) { setValue(&TextBlock::outlineSize, v); }

float VylDrawTextStyle::scaleX() const
{
    return text_ ? text_->scale.x() : kDefaultScale;
}

float VylDrawTextStyle::scaleY() const
{
    return text_ ? text_->scale.y() : kDefaultScale;
}

void VylDrawTextStyle::setScale(float scale)
{
    if (TextBlock* own = block()) {
        own->scale.setAll(scale);
    }
}

void VylDrawTextStyle::setScale(const VylPoint2F* scale)
{
    if (!scale) {
        return;
    }
    if (TextBlock* own = block()) {
        own->scale = *scale;
    }
}

void VylDrawTextStyle::setScaleX(float value)
{
    if (TextBlock* own = block()) {
        own->scale.setX(value);
    }
}

void VylDrawTextStyle::setScaleY(float value)
{
    if (TextBlock* own = block()) {
        own->scale.setY(value);
    }
}

bool VylDrawTextStyle::hasScale() const
{
    // The compare is exact, so an explicitly set scale of (1, 1) counts as no scale.
    return text_ && (text_->scale.x() != kDefaultScale || text_->scale.y() != kDefaultScale);
}
