#pragma once

#include <cstdint>
#include <initializer_list>

class VylFont;
class VylSize2F;
class VylGraphicData;
class VylUIImage;
class VylUILabel;
class VylUITheme;
class VylUIView;

// What the composite controls (button, check box, cycle button) share about
// their parts: child views found by tag, made with flags that follow the
// owner's sizing, and stretched by the owner's layout.
namespace VylUIControlParts {

// A part's view flags from its owner's: fitting both ways when the owner
// fits both ways, else stretching along each side the owner does not fit.
uint32_t partFlags(uint32_t ownerFlags);
// A label part's alignment: left-top in a plain view, centre-top in a
// column, left-middle in a row, right-middle in a reverse row.
uint8_t labelAlignment(uint32_t ownerFlags);
// True for a column that is not also a row.
bool isColumn(uint32_t ownerFlags);

// The outer width (height) of a part that stretches that way.
void stretchWidth(VylUIView* part, float width);
void stretchHeight(VylUIView* part, float height);
void stretch(VylUIView* part, float width, float height);

// A clipping label tagged `tag` with the font and alignment, added to the
// owner, which holds it; null without memory.
VylUILabel* addLabel(VylUIView* owner, uint32_t tag, VylFont* font, uint16_t labelFlags, uint8_t alignment);
// An image view of a texture (with `bitmapFlags`) or of vertex-array data
// (with `vectorFlags`), tagged and added to the owner; null for any other
// graphic or without memory.
VylUIImage* addImage(VylUIView* owner, uint32_t tag, VylGraphicData* image, uint8_t imageFlags,
                     uint32_t bitmapFlags, uint32_t vectorFlags);
// Moves `part` just before `before` when it comes after it.
void placeBefore(VylUIView* owner, VylUIView* part, VylUIView* before);
// The owner's font line height under the label's text style, or `fallback`
// without a label or font.
float labelLineHeight(const VylUILabel* label, float fallback);

// The part of that tag after marking it and its owner; null (nothing
// marked) when missing.
VylUIView* partForChange(VylUIView* owner, uint32_t tag);
// The part of that tag stops sizing itself and takes the size, and the
// owner is marked; nothing without that part.
void setPartSize(VylUIView* owner, uint32_t tag, const VylSize2F& size);

// Themes every child of the owner but its parts, each by its own class.
void themeOtherChildren(VylUIView* owner, VylUITheme* theme, std::initializer_list<const VylUIView*> parts);

}  // namespace VylUIControlParts
