/*
 * Implements VylDrawStyle's owned state: the colour record, the held texture and the table of
 * state sub-styles. The colour record starts plain. A setter that addresses any index other than
 * ColorMain turns it into a per-index VylColorMulti4F through toMulti, carrying over the base
 * colour. handleMessage routes animation messages to these setters, using the low byte of the
 * parameter as the colour index. clone and stateStyleCreate copy fill, colours, texture and flags,
 * but not the blending or the sub-styles.
 */
#include "graphics3d/styles/VylDrawStyle.h"

#include <new>

#include "core/VylHeld.h"
#include "core/VylMessageIds.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylColor3F.h"
#include "math/VylColorMulti4F.h"

namespace {

// A copy made by the record's own clone, so a per-index record stays per-index.
VylColor4F* cloneColors(const VylColor4F* colors)
{
    return colors ? colors->clone() : nullptr;
}

}  // namespace

VylDrawStyle::VylDrawStyle() = default;

VylDrawStyle::VylDrawStyle(uint8_t fillMode, const VylColor4F* colors)
    : fillMode_(fillMode), colors_(cloneColors(colors))
{
}

VylDrawStyle::VylDrawStyle(uint8_t fillMode, const VylColor4F& color)
    : fillMode_(fillMode), colors_(new (std::nothrow) VylColor4F(color.red(), color.green(), color.blue(), color.alpha()))
{
}

VylDrawStyle::VylDrawStyle(uint8_t fillMode, const VylColor4F* colors, VylTexture* texture, uint8_t flags)
    : flags_(flags), fillMode_(fillMode), colors_(cloneColors(colors))
{
    // The texture is retained through setTexture; the destructor releases it.
    setTexture(texture);
    if (flags & FlagStateStyles) {
        ensureStateStyles();
    }
}

VylDrawStyle::~VylDrawStyle()
{
    delete colors_;
    VylObject::releaseObject(texture_);
    releaseStateStyles();
}

int32_t VylDrawStyle::kind() const
{
    return KindStyle;
}

VylDrawStyle* VylDrawStyle::clone() const
{
    VylDrawStyle* copy = new (std::nothrow) VylDrawStyle();
    if (copy) {
        // On a new style, OR-ing the flags into 0 gives the source's flags exactly. The blending
        // stays at Alpha and no sub-style table is copied.
        copy->copyFrom(this);
    }
    return copy;
}

void VylDrawStyle::copyFrom(const VylDrawStyle* other)
{
    if (!other) {
        return;
    }
    if (other->colors_) {
        VylColor4F* copy = other->colors_->clone();
        // A failed clone returns before anything changes, so the flags, fill mode and texture are
        // kept too.
        if (!copy) {
            return;
        }
        delete colors_;
        colors_ = copy;
    } else {
        delete colors_;
        colors_ = nullptr;
    }
    // Flags are merged, not replaced. Example: flags 1 here and 2 on the other style give 3.
    flags_ = static_cast<uint8_t>(flags_ | other->flags_);
    fillMode_ = other->fillMode_;
    setTexture(other->texture_);
}

VylDrawStyle* VylDrawStyle::stateStyle(uint8_t state)
{
    if (state == StateNormal) {
        return this;
    }
    // Any state from 3 to 254 answers null, the same as a missing table.
    if (!stateStyles_ || state >= kStateCount) {
        return nullptr;
    }
    return stateStyles_[state];
}

VylDrawStyle* VylDrawStyle::stateStyleOrSelf(uint8_t state)
{
    VylDrawStyle* style = stateStyle(state);
    return style ? style : this;
}

VylDrawStyle* VylDrawStyle::stateStyleCreate(uint8_t state)
{
    return stateStyleCreateWith(state, [this] {
        // A sub-style starts as a copy of this style's fill, colours, texture and flags.
        // FlagStateStyles among those flags gives the sub-style an empty table of its own.
        return new (std::nothrow) VylDrawStyle(fillMode_, colors_, texture_, flags_);
    });
}

const VylColor4F* VylDrawStyle::colorAt(uint8_t index) const
{
    return colors_ ? colors_->colorAt(index) : nullptr;
}

VylColorMulti4F* VylDrawStyle::toMulti()
{
    // A record that is already per-index is returned as it is, with no copy.
    if (colors_ && colors_->isMulti()) {
        return static_cast<VylColorMulti4F*>(colors_);
    }
    VylColorMulti4F* multi = new (std::nothrow) VylColorMulti4F();
    if (!multi) {
        return nullptr;
    }
    if (colors_) {
        // The plain colour becomes the multi record's base before it is deleted. With no colours
        // at all, the multi keeps its default base.
        multi->set(colors_->red(), colors_->green(), colors_->blue(), colors_->alpha());
        delete colors_;
    }
    colors_ = multi;
    return multi;
}

void VylDrawStyle::setColor(uint8_t index, const VylColor4F& color)
{
    // The components are taken first: the colour may live in our own record.
    const float r = color.red(), g = color.green(), b = color.blue(), a = color.alpha();
    // Any index other than ColorMain needs the per-index record, so toMulti is called; it stays
    // quiet when memory runs out.
    if (index != ColorMain) {
        if (VylColorMulti4F* multi = toMulti()) {
            multi->setColor(index, r, g, b, a);
        }
        return;
    }
    // For ColorMain, either kind of record takes the new base colour through set.
    if (colors_) {
        colors_->set(r, g, b, a);
    } else {
        colors_ = new (std::nothrow) VylColor4F(r, g, b, a);
    }
}

void VylDrawStyle::setColor(uint8_t index, const VylColor4F* color)
{
    if (color) {
        if (index == ColorMain && !colors_) {
            // With no record yet, clone keeps a per-index argument per-index.
            colors_ = color->clone();
        } else {
            setColor(index, *color);
        }
        return;
    }
    if (!colors_) {
        return;
    }
    // Null resets the entry on a per-index record, and deletes a plain record only for ColorMain;
    // null at any other index on a plain record does nothing.
    if (colors_->isMulti()) {
        colors_->resetColor(index);
    } else if (index == ColorMain) {
        delete colors_;
        colors_ = nullptr;
    }
}

void VylDrawStyle::setAlpha(uint8_t index, float alpha)
{
    // A plain record is changed in place only for ColorMain. Any other case, including a style
    // with no colours, makes a per-index record.
    if (index == ColorMain && colors_ && !colors_->isMulti()) {
        colors_->setAlpha(alpha);
    } else if (VylColorMulti4F* multi = toMulti()) {
        multi->setAlpha(index, alpha);
    }
}

void VylDrawStyle::setGrey(uint8_t index, float grey)
{
    if (index == ColorMain && colors_ && !colors_->isMulti()) {
        colors_->setGrey(grey);
    } else if (VylColorMulti4F* multi = toMulti()) {
        multi->setGrey(index, grey);
    }
}

void VylDrawStyle::setColors(const VylColor4F* colors)
{
    VylColor4F* copy = cloneColors(colors);
    // A failed clone keeps the old record rather than leaving the style with no colours.
    if (colors && !copy) {
        return;
    }
    delete colors_;
    colors_ = copy;
}

void VylDrawStyle::setTexture(VylTexture* texture)
{
    VylHeld::replace(texture_, texture);
}

void VylDrawStyle::ensureStateStyles()
{
    if (!stateStyles_) {
        // The trailing () value-initialises the table, so every entry starts null. A failed
        // allocation leaves the table null.
        stateStyles_ = new (std::nothrow) VylDrawStyle*[kStateCount]();
    }
}

void VylDrawStyle::releaseStateStyles()
{
    if (!stateStyles_) {
        return;
    }
    for (int32_t i = 0; i < kStateCount; ++i) {
        VylObject::releaseObject(stateStyles_[i]);
        stateStyles_[i] = nullptr;
    }
    delete[] stateStyles_;
    stateStyles_ = nullptr;
}

void VylDrawStyle::clear()
{
    delete colors_;
    colors_ = nullptr;
    // Only the colours and sub-styles go; texture, fill mode, flags and blending stay.
    releaseStateStyles();
}

void VylDrawStyle::handleMessage(VylObject*, uint16_t message, uint32_t param, void* data)
{
    // Null data is ignored for every message, so a Texture message cannot clear the texture.
    if (!data) {
        return;
    }
    // Only the low byte is the colour index. Example: param 0x1FF gives 255, which is ColorMain.
    const uint8_t index = static_cast<uint8_t>(param & 0xFFu);
    switch (VylMessageId::canonical(message)) {
    case VylMessageId::Grey:
        setGrey(index, *static_cast<const float*>(data));
        break;
    case VylMessageId::ColorRGB:
        // The three-component colour is converted to a VylColor4F before it is stored.
        setColor(index, VylColor4F(static_cast<const VylColor3F*>(data)));
        break;
    case VylMessageId::ColorRGBA:
        setColor(index, *static_cast<const VylColor4F*>(data));
        break;
    case VylMessageId::ColorMulti:
        // The whole colour record is replaced, so per-index colours are taken as given.
        setColors(static_cast<const VylColor4F*>(data));
        break;
    case VylMessageId::Alpha:
        setAlpha(index, *static_cast<const float*>(data));
        break;
    case VylMessageId::Texture:
        setTexture(static_cast<VylTexture*>(data));
        break;
    default:
        break;
    }
}
