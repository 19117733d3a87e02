/*
 * Measures text set in a VylFont without drawing it. Widths come from per-code advances in
 * runWidth, with a kerning gap between neighbours. Heights come from the font height times the
 * line count, plus interline gaps. The style's kerning and interline are multiplied by the font
 * height, a null style uses the defaults, the style's scale multiplies each result, and apply adds
 * the font's own scale. textBounds places the measured box by alignment, and the triangle and fit
 * helpers build on it.
 */
#include <algorithm>

#include "math/VylRect2F.h"
#include "math/VylTriangle3F.h"
#include "ui/VylUIKit.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylFont.h"
#include "ui/text/VylStringU16.h"

namespace {

float kerningOf(const VylDrawTextStyle* style)
{
    return style ? style->kerning() : VylDrawTextStyle::kDefaultKerning;
}

float interlineOf(const VylDrawTextStyle* style)
{
    return style ? style->interline() : VylDrawTextStyle::kDefaultInterline;
}

float scaleXOf(const VylDrawTextStyle* style)
{
    return style ? style->scaleX() : VylDrawTextStyle::kDefaultScale;
}

float scaleYOf(const VylDrawTextStyle* style)
{
    return style ? style->scaleY() : VylDrawTextStyle::kDefaultScale;
}

}  // namespace

float VylFont::advance(uint16_t code) const
{
    // Codes beyond the lookup table advance by nothing; a monospace font gives every other code
    // the fixed width, even a code that has no record.
    if (code >= lookupSize_) {
        return 0.0f;
    }
    if (hasAttributes(AttributeMonospace)) {
        return width_;
    }
    const VylFontChar* record = charRecord(code);
    return record ? record->width() : 0.0f;
}

float VylFont::runWidth(const uint16_t* units, uint32_t count, float kerning) const
{
    float width = 0.0f;
    for (uint32_t i = 0; i < count; ++i) {
        width += advance(units[i]);
    }
    // One gap between each pair of neighbours: three units of advance 10 with kerning 2 give 30 +
    // 2 × 2 = 34.
    if (count > 1 && kerning != 0.0f) {
        width += kerning * static_cast<float>(count - 1);
    }
    return width;
}

uint32_t VylFont::measuredLines(VylStringU16* string, uint32_t maxLines)
{
    const uint32_t lines = string->lineCount();
    // 0 means every line, and a limit above the line count is ignored.
    return maxLines > 0 && maxLines < lines ? maxLines : lines;
}

float VylFont::charWidth(uint16_t code, const VylDrawTextStyle* style, bool applyScale) const
{
    // No kerning is added here, and a null style leaves the advance unscaled rather than using the
    // defaults.
    float width = advance(code);
    if (style) {
        width *= style->scaleX();
    }
    return applyScale ? width * scale_ : width;
}

float VylFont::unitsWidth(const uint16_t* units, uint32_t count, const VylDrawTextStyle* style, bool apply) const
{
    if (!units || count == 0) {
        return 0.0f;
    }
    // The style's kerning is scaled by the font height: 0.1 on a 20-pixel font is a 2-pixel gap.
    float width = runWidth(units, count, kerningOf(style) * height_);
    const float sx = scaleXOf(style);
    if (sx != 1.0f && width != 0.0f) {
        width *= sx;
    }
    return apply ? width * scale_ : width;
}

float VylFont::textWidth(VylStringU16* string, const VylDrawTextStyle* style, bool apply, uint32_t maxLines) const
{
    if (!string || string->isEmpty()) {
        return 0.0f;
    }
    const float kerning = kerningOf(style) * height_;
    const uint32_t lines = measuredLines(string, maxLines);
    float width = 0.0f;
    // The widest measured line sets the width; a line returned without units adds nothing.
    for (uint32_t i = 0; i < lines; ++i) {
        uint32_t length = 0;
        const uint16_t* units = string->line(i, &length);
        if (units) {
            width = std::max(width, runWidth(units, length, kerning));
        }
    }
    const float sx = scaleXOf(style);
    if (sx != 1.0f && width != 0.0f) {
        width *= sx;
    }
    return apply ? width * scale_ : width;
}

float VylFont::textHeight(VylStringU16* string, const VylDrawTextStyle* style, bool apply, uint32_t maxLines) const
{
    if (!string || string->isEmpty()) {
        return 0.0f;
    }
    // A string not split into lines counts as one line whatever maxLines says.
    const uint32_t lines = string->isSplit() ? measuredLines(string, maxLines) : 1;
    float height = height_;
    if (lines > 1) {
        height = static_cast<float>(height_) * static_cast<float>(lines);
        const float interline = interlineOf(style) * height_;
        if (interline != 0.0f) {
            // Example: height 20, three lines and interline 0.25 give 60 + 5 × 2 = 70 before the Y
            // scale.
            height += interline * static_cast<float>(lines - 1);
        }
    }
    const float sy = scaleYOf(style);
    if (sy != 1.0f && height != 0.0f) {
        height *= sy;
    }
    return apply ? height * scale_ : height;
}

float VylFont::lineHeight(const VylDrawTextStyle* style, bool apply) const
{
    const float height = static_cast<float>(height_) * (style ? style->scaleY() : 1.0f);
    return apply ? height * scale_ : height;
}

float VylFont::scaledBaseline(const VylDrawTextStyle* style, bool apply) const
{
    const float baseline = static_cast<float>(baseline_) * (style ? style->scaleY() : 1.0f);
    return apply ? baseline * scale_ : baseline;
}

int32_t VylFont::textBounds(VylStringU16* string, uint32_t alignment, const VylDrawTextStyle* style, VylRect2F* rect,
                            bool apply) const
{
    // Answers 0 even for a null or empty string, which measures zero wide and high.
    if (!rect) {
        return 0;
    }
    const float width = textWidth(string, style, false, 0);
    const float height = textHeight(string, style, false, 0);
    float x = 0.0f;
    // The box is shifted so that the anchor point lies at the origin: centred text of width 100
    // starts at x = -50.
    switch (VylUIKit::pickHorizontalTextAlignment(alignment, AlignLeft)) {
    case AlignCenter:
        x = -width / 2.0f;
        break;
    case AlignRight:
        x = -width;
        break;
    default:
        break;
    }
    float y = 0.0f;
    switch (VylUIKit::pickVerticalTextAlignment(alignment, AlignTop)) {
    case AlignBottom:
        y = -height;
        break;
    case AlignMiddle:
        y = -height / 2.0f;
        break;
    case AlignBaseline:
        y = -static_cast<float>(baseline_);
        break;
    case AlignHalfAscent:
        y = -static_cast<float>(baseline_) / 2.0f;
        break;
    default:
        break;
    }
    const float factor = apply ? scale_ : 1.0f;
    rect->set(x * factor, y * factor, width * factor, height * factor);
    return 0;
}

int32_t VylFont::checkedTextBounds(VylStringU16* string, uint32_t alignment, const VylDrawTextStyle* style,
                                   VylRect2F* rect, bool apply) const
{
    // Unlike textBounds, this answers 1 for a null or empty string and zeroes the rect.
    if (!string || string->isEmpty()) {
        if (rect) {
            rect->setZero();
        }
        return 1;
    }
    if (!rect) {
        return 1;
    }
    return textBounds(string, alignment, style, rect, apply);
}

int32_t VylFont::textTriangles(VylStringU16* string, uint32_t alignment, const VylDrawTextStyle* style,
                               VylTriangle3F* pair, bool apply) const
{
    if (!pair) {
        return -1;
    }
    VylRect2F box;
    // Its answer is not looked at: an empty string leaves a zero box, so both triangles collapse
    // to the origin.
    checkedTextBounds(string, alignment, style, &box, apply);
    const float x = box.x();
    const float y = box.y();
    const float w = box.width();
    const float h = box.height();
    // The two triangles share the diagonal from (x, y) to (x + w, y + h) and together cover the
    // box at z 0.
    pair[0].setVertices(x, y, 0.0f, x, y + h, 0.0f, x + w, y + h, 0.0f);
    pair[1].setVertices(x, y, 0.0f, x + w, y + h, 0.0f, x + w, y, 0.0f);
    return 0;
}

float VylFont::scaleToHeight(VylStringU16* string, const VylDrawTextStyle* style, bool apply, float target) const
{
    const float height = textHeight(string, style, apply, 0);
    // A zero height answers 0 instead of dividing: a 24-pixel text and a target of 48 give 2.
    return height != 0.0f ? target / height : 0.0f;
}

float VylFont::scaleToWidth(VylStringU16* string, const VylDrawTextStyle* style, bool apply, float target) const
{
    const float width = textWidth(string, style, apply, 0);
    return width != 0.0f ? target / width : 0.0f;
}

float VylFont::fitScale(VylStringU16* string, const VylDrawTextStyle* style, const VylRect2F& target,
                        bool apply) const
{
    VylRect2F box;
    // Alignment 0: only the box's size is used, not its position.
    textBounds(string, 0, style, &box, apply);
    const float byWidth = box.width() != 0.0f ? target.width() / box.width() : 1.0f;
    const float byHeight = box.height() != 0.0f ? target.height() / box.height() : 1.0f;
    // The smaller ratio fits both sides: a 100 × 40 box into 200 × 50 gives 2 and 1.25, so 1.25; a
    // zero side counts as 1.
    return std::min(byWidth, byHeight);
}
