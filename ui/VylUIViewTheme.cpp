/*
 * Gives a view its background style: set directly, recoloured in place as a flat fill, or taken
 * from a theme, where applyTheme can walk the subtree so each descendant applies its own override.
 */
#include "ui/VylUIView.h"

#include <new>

#include "core/VylHeld.h"

#include "graphics3d/styles/VylDrawStyle.h"
#include "math/VylColor4F.h"
#include "ui/theme/VylUITheme.h"

// An existing style is recoloured in place, even with a null colour. A new flat-fill style is made
// only for a non-null colour, and a failed allocation leaves the slot null.
void VylUIView::recolorStyle(VylDrawStyle*& slot, const VylColor4F* color)
{
    if (slot) {
        slot->setColors(color);
    } else if (color) {
        slot = new (std::nothrow) VylDrawStyle(VylDrawStyle::FillFlat, *color);
    }
}

void VylUIView::setDrawStyle(VylDrawStyle* style)
{
    if (VylHeld::replace(drawStyle_, style)) {
        setNeedsUpdate(true);
    }
}

// Marks the view before handing out the style, so the caller's changes to it are picked up on the
// next update.
VylDrawStyle* VylUIView::drawStyleForChange()
{
    setNeedsUpdate(true);
    return drawStyle_;
}

// Unlike setDrawStyle, this doesn't mark the view for update.
void VylUIView::setBackgroundColor(const VylColor4F* color)
{
    recolorStyle(drawStyle_, color);
}

void VylUIView::applyTheme(VylUITheme* theme, bool recursive)
{
    if (!theme) {
        return;
    }
    setDrawStyle(theme->style(VylUITheme::MainBackground));
    if (recursive) {
        applyThemeToSubviews(theme);
    }
    setNeedsUpdate(true);
}

void VylUIView::applyThemeToSubviews(VylUITheme* theme)
{
    for (uint32_t i = 0; i < subviewCount(); ++i) {
        if (VylUIView* child = subviewAt(i)) {
            child->applyTheme(theme, true);
        }
    }
}

void VylUIView::applyCurrentTheme(bool recursive)
{
    if (VylUITheme* theme = VylUITheme::current()) {
        applyTheme(theme, recursive);
    }
}
