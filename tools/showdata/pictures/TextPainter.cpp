/*
 * Turns UTF-8 text into a coverage mask with FreeType and lays it centred on a canvas. renderText
 * opens the file from typefacePath and sizes the face to the pixel height. It then decodes the
 * code points, measures the line in one pass and rasterizes the glyphs into the mask in a second.
 * drawTextCentred stamps an optional blurred copy of that mask under the letters.
 */
#include "tools/showdata/pictures/TextPainter.h"

#include <algorithm>
#include <vector>

#include "tools/fontmaker/VylFreeTypeFace.h"

namespace showdata {

namespace {

// The code points of a UTF-8 text; a broken sequence gives '?'.
std::vector<uint32_t> codePoints(const std::string& text)
{
    std::vector<uint32_t> codes;
    // Only one- and two-byte sequences are decoded; any other byte becomes its own '?', so a
    // three-byte character gives three. For example, "é" is C3 A9, giving (0x03 << 6) | 0x29 =
    // 0xE9.
    for (size_t i = 0; i < text.size();) {
        const uint8_t lead = uint8_t(text[i]);
        if (lead < 0x80) {
            codes.push_back(lead);
            ++i;
        } else if ((lead & 0xE0) == 0xC0 && i + 1 < text.size()) {
            codes.push_back(uint32_t(lead & 0x1F) << 6 | (uint8_t(text[i + 1]) & 0x3F));
            i += 2;
        } else {
            codes.push_back('?');
            ++i;
        }
    }
    return codes;
}

// FreeType metrics are 26.6 fixed point (64 units per pixel); adding half before dividing rounds
// to the nearest pixel.
constexpr int32_t kFixedOne = 64;

}  // namespace

std::string typefacePath(Typeface face)
{
    const std::string folder = VYL_DEJAVU_DIR "/";
    // Sans and any value not listed fall through to the regular face.
    switch (face) {
    case Typeface::SansBold:
        return folder + "DejaVuSans-Bold.ttf";
    case Typeface::Mono:
        return folder + "DejaVuSansMono.ttf";
    case Typeface::Sans:
        break;
    }
    return folder + "DejaVuSans.ttf";
}

Mask renderText(Typeface typeface, uint32_t pixelHeight, const std::string& text, int32_t spacing)
{
    Mask mask;
    vylfontmaker::Face holder(typefacePath(typeface));
    FT_Face face = holder.get();
    FT_Size_RequestRec request = {};
    request.type = FT_SIZE_REQUEST_TYPE_CELL;
    request.height = FT_Long(pixelHeight) * kFixedOne;
    // A missing face or a failed sizing returns the default mask untouched.
    if (!face || FT_Request_Size(face, &request) != 0) {
        return mask;
    }
    // The ascender in pixels is the baseline's row, counted from the top of the mask.
    const int32_t ascender = int32_t((face->size->metrics.ascender + kFixedOne / 2) / kFixedOne);
    const std::vector<uint32_t> codes = codePoints(text);
    int32_t width = 0;
    // This first pass only measures. Spacing goes between letters, not after the last, even when a
    // glyph fails to load: three advances of 20 with spacing 6 give 72.
    for (size_t i = 0; i < codes.size(); ++i) {
        if (FT_Load_Char(face, codes[i], FT_LOAD_DEFAULT) == 0) {
            width += int32_t((face->glyph->advance.x + kFixedOne / 2) / kFixedOne);
        }
        width += i + 1 < codes.size() ? spacing : 0;
    }
    // The mask is at least one pixel wide, so empty text still gets a buffer.
    mask.width = std::max(width, 1);
    mask.height = int32_t(pixelHeight);
    mask.values.assign(size_t(mask.width) * size_t(mask.height), 0.0f);
    int32_t pen = 0;
    for (uint32_t code : codes) {
        if (FT_Load_Char(face, code, FT_LOAD_RENDER) != 0) {
            continue;
        }
        const FT_GlyphSlot glyph = face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        for (uint32_t row = 0; row < bitmap.rows; ++row) {
            // bitmap_top is the glyph's height above the baseline, so rows are placed from the
            // ascender line down.
            const int32_t y = ascender - glyph->bitmap_top + int32_t(row);
            for (uint32_t column = 0; column < bitmap.width; ++column) {
                const int32_t x = pen + glyph->bitmap_left + int32_t(column);
                if (x >= 0 && y >= 0 && x < mask.width && y < mask.height) {
                    float& value = mask.values[size_t(y) * size_t(mask.width) + size_t(x)];
                    // Taking the maximum keeps overlapping glyphs within 0 to 1 instead of
                    // summing.
                    value = std::max(value, float(bitmap.buffer[int64_t(row) * bitmap.pitch + column]) / 255.0f);
                }
            }
        }
        pen += int32_t((glyph->advance.x + kFixedOne / 2) / kFixedOne) + spacing;
    }
    return mask;
}

void drawTextCentred(Canvas* canvas, const std::string& text, const TextLook& look, int32_t centreX, int32_t centreY)
{
    const Mask letters = renderText(look.face, look.pixelHeight, text, look.spacing);
    // The halves are integer: a 201-wide mask centred at x 512 starts at 412.
    const int32_t left = centreX - letters.width / 2;
    const int32_t top = centreY - letters.height / 2;
    if (look.glowRadius > 0) {
        // The blurred mask spreads three radii beyond the letters, so it is placed three radii up
        // and left to stay centred. It is stamped first so the letters lie on top.
        canvas->stamp(letters.blurred(look.glowRadius), left - 3 * look.glowRadius, top - 3 * look.glowRadius,
                      look.glow, look.additive);
    }
    canvas->stamp(letters, left, top, look.color, look.additive);
}

}  // namespace showdata
