/*
 * Turns a content rectangle and alignment bits into the point text is drawn from, and picks the
 * text style for a control state. Both the edit text and the label call these two functions before
 * handing the text to the font.
 */
#include "ui/drawing/VylTextAnchor.h"

#include "ui/VylUIKit.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylFont.h"

VylPoint2F vylTextAnchor(const VylRect2F& content, uint8_t alignment, uint8_t* bits)
{
    const uint8_t horizontal = VylUIKit::pickHorizontalTextAlignment(alignment, VylFont::AlignLeft);
    const uint8_t vertical = VylUIKit::pickVerticalTextAlignment(alignment, VylFont::AlignTop);
    float x = content.x();
    switch (horizontal) {
    case VylFont::AlignRight:
        x = content.maxX();
        break;
    case VylFont::AlignCenter:
        // For centre alignment, a content rectangle at x 10 with width 100 gives an anchor x of
        // 60.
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
    // The caller may pass null when it does not need the chosen bits.
    if (bits) {
        *bits = static_cast<uint8_t>(horizontal | vertical);
    }
    return VylPoint2F(x, y);
}

VylDrawTextStyle* vylStateTextStyle(VylDrawTextStyle* style, uint8_t state)
{
    if (!style) {
        return nullptr;
    }
    VylDrawStyle* sub = style->stateStyleOrSelf(state);
    // A state style of any other kind is ignored, so the answer is a text style or null.
    return sub && sub->kind() == VylDrawStyle::KindText ? static_cast<VylDrawTextStyle*>(sub) : style;
}
