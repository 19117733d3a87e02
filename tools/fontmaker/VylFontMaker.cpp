/*
 * Turns a typeface into a bitmap font. makeFont sizes the face so its cell is the pixel height,
 * renders each wanted Latin-1 character into a cell as wide as its advance, and packs the cells
 * into the smallest power-of-two atlas. The coverage is copied into a one-channel image saved as
 * TGA. Then writeFont records each character's atlas rectangle as texture coordinates and saves
 * the font file beside it. Cells carry their coverage and, once chooseAtlas has run, their atlas
 * position, which both the image copy and writeFont read.
 */
#include "VylFontMaker.h"

#include "VylFreeTypeFace.h"

#include <algorithm>
#include <cstring>

#include "core/VylFileUtils.h"
#include "graphics3d/images/VylImage.h"
#include "graphics3d/textures/VylTexture.h"
#include "ui/text/VylFont.h"
#include "ui/text/VylFontChar.h"

namespace vylfontmaker {

namespace {

// chooseAtlas tries atlas sides over the powers of two from 16 to 4096.
constexpr uint32_t kSmallestAtlas = 16;
constexpr uint32_t kLargestAtlas = 4096;
// FreeType's 26.6 fixed point.
constexpr int32_t kFixedOne = 64;

// One character's cell: its advance wide and the cell height tall, with
// the coverage of its glyph (rows top first).
struct Cell {
    uint16_t code = 0;
    uint32_t advance = 0;
    std::vector<uint8_t> coverage;
    // Top-left of the cell in the atlas, set by placeCells; meaningful only after chooseAtlas.
    uint32_t x = 0;
    uint32_t y = 0;
};

// Rounds up to a power of two, e.g. 300 to 512, and 0 or 1 to 1. It stops at 8192, twice the
// largest side, so any larger value gives 8192, which chooseAtlas rejects.
uint32_t nextPowerOfTwo(uint32_t value)
{
    uint32_t size = 1;
    while (size < value && size < kLargestAtlas * 2) {
        size *= 2;
    }
    return size;
}

// Copies the rendered glyph into its cell, clipping what falls outside.
void drawGlyph(const FT_GlyphSlot glyph, uint32_t height, uint32_t baseline, Cell* cell)
{
    const FT_Bitmap& bitmap = glyph->bitmap;
    // Row of the cell where the bitmap's top lands: with baseline 12 and bitmap_top 9 the bitmap
    // starts at row 3. Rows above 0 or below the cell height are dropped.
    const int32_t top = static_cast<int32_t>(baseline) - glyph->bitmap_top;
    for (uint32_t row = 0; row < bitmap.rows; ++row) {
        const int32_t y = top + static_cast<int32_t>(row);
        if (y < 0 || y >= static_cast<int32_t>(height)) {
            continue;
        }
        // Rows are pitch bytes apart, which can be more than the bitmap width.
        const uint8_t* source = bitmap.buffer + static_cast<int64_t>(row) * bitmap.pitch;
        for (uint32_t column = 0; column < bitmap.width; ++column) {
            const int32_t x = glyph->bitmap_left + static_cast<int32_t>(column);
            // Columns are clipped to the advance, so ink that overhangs the advance is lost.
            if (x < 0 || x >= static_cast<int32_t>(cell->advance)) {
                continue;
            }
            cell->coverage[static_cast<size_t>(y) * cell->advance + static_cast<size_t>(x)] = source[column];
        }
    }
}

// Places the cells in rows across an atlas `width` wide; answers the height used.
uint32_t placeCells(std::vector<Cell>* cells, uint32_t width, uint32_t height, uint32_t padding)
{
    uint32_t x = padding;
    uint32_t y = padding;
    for (Cell& cell : *cells) {
        // Wraps to a new row only when the cell would overrun the width and the row already has a
        // cell, so the first cell in a row is always placed. E.g. with width 64, padding 1 and
        // advances of 20, cells go at x 1, 22 and 43, since 43 + 20 + 1 = 64 still fits; the next
        // one wraps.
        if (x + cell.advance + padding > width && x > padding) {
            x = padding;
            y += height + padding;
        }
        cell.x = x;
        cell.y = y;
        x += cell.advance + padding;
    }
    // The height used is the last row's top plus one cell height and the bottom padding.
    return y + height + padding;
}

// The smallest power-of-two atlas (the squarer of equal areas) that holds
// every cell; false when none up to the largest does.
bool chooseAtlas(std::vector<Cell>* cells, uint32_t height, uint32_t padding, uint32_t* width, uint32_t* atlasHeight)
{
    uint64_t bestArea = 0;
    for (uint32_t w = kSmallestAtlas; w <= kLargestAtlas; w *= 2) {
        bool fits = true;
        for (const Cell& cell : *cells) {
            // A width is skipped when any cell plus padding on both sides is wider than it.
            fits = fits && cell.advance + 2 * padding <= w;
        }
        if (!fits) {
            continue;
        }
        const uint32_t h = nextPowerOfTwo(placeCells(cells, w, height, padding));
        const uint64_t area = uint64_t(w) * h;
        // Widths grow, so an equal area replaces the earlier choice only when it is at least as
        // tall as wide: 64 x 128 replaces 32 x 256, but 128 x 64 does not replace 64 x 128.
        if (h <= kLargestAtlas && (bestArea == 0 || area < bestArea || (area == bestArea && h >= w))) {
            bestArea = area;
            *width = w;
            *atlasHeight = h;
        }
    }
    if (bestArea == 0) {
        return false;
    }
    // Placing again is needed because the loop left the cells placed for the last width it tried,
    // not for the chosen one.
    placeCells(cells, *width, height, padding);
    return true;
}

uint8_t attributesOf(FT_Face face)
{
    uint8_t bits = 0;
    if (face->style_flags & FT_STYLE_FLAG_BOLD) {
        bits |= VylFont::AttributeBold;
    }
    if (face->style_flags & FT_STYLE_FLAG_ITALIC) {
        bits |= VylFont::AttributeItalic;
    }
    // Plain only when neither bold nor italic is set; monospace or proportional is added to every
    // result.
    if (bits == 0) {
        bits = VylFont::AttributePlain;
    }
    return static_cast<uint8_t>(bits | (FT_IS_FIXED_WIDTH(face) ? VylFont::AttributeMonospace
                                                                 : VylFont::AttributeProportional));
}

// Writes the font file for the cells through the engine's font writer.
int32_t writeFont(const Options& options, FT_Face face, const std::vector<Cell>& cells, uint32_t baseline,
                  uint32_t atlasWidth, uint32_t atlasHeight)
{
    // nothrow new gives null on failure, which is reported as NoMemory.
    VylRef<VylFont> font(new (std::nothrow) VylFont());
    VylRef<VylTexture> atlas(new (std::nothrow) VylTexture());
    if (!font || !atlas) {
        return NoMemory;
    }
    // The writer takes the atlas's name and size; no pixels are kept here.
    const std::string atlasName = options.baseName + ".tga";
    atlas->setName(atlasName.c_str());
    atlas->setPixelFormat(VylTexture::FormatAlpha);
    if (atlas->allocatePixels(static_cast<int32_t>(atlasWidth), static_cast<int32_t>(atlasHeight)) != 0) {
        return NoMemory;
    }
    font->setTexture(atlas.get());
    std::string name = options.displayName;
    // Without a display name, the name is family, style and height, e.g. "Family Bold 16"; missing
    // names become empty.
    if (name.empty()) {
        name = std::string(face->family_name ? face->family_name : "") + " " +
               (face->style_name ? face->style_name : "") + " " + std::to_string(options.pixelHeight);
    }
    font->setName(name.c_str());
    font->setFamilyName(face->family_name);
    font->setHeight(static_cast<uint16_t>(options.pixelHeight));
    font->setBaseline(static_cast<uint16_t>(baseline));
    font->setAttributes(attributesOf(face));
    std::vector<VylFontChar> records;
    uint32_t widest = 0;
    const float w = static_cast<float>(atlasWidth);
    const float h = static_cast<float>(atlasHeight);
    for (const Cell& cell : cells) {
        // Texture coordinates are the cell's corners over the atlas size. A cell at x 1 with
        // advance 8 in a 128-wide atlas spans u 1/128 to 9/128, and v runs from the cell top to
        // one pixel height below it.
        records.emplace_back(cell.code, static_cast<float>(cell.x) / w, static_cast<float>(cell.y) / h,
                             static_cast<float>(cell.x + cell.advance) / w,
                             static_cast<float>(cell.y + options.pixelHeight) / h,
                             static_cast<uint16_t>(cell.advance));
        widest = std::max(widest, cell.advance);
    }
    // The font width is the widest advance.
    font->setWidth(static_cast<uint16_t>(widest));
    if (font->setCharacters(records.data(), static_cast<uint32_t>(records.size())) != 0) {
        return NoMemory;
    }
    const std::string path = VylFileUtils::makePath("vft", options.outputFolder, options.baseName);
    // makeFont writes the TGA first; here only the .vft file is saved.
    return font->save(path.c_str(), true) == VylFont::Saved ? Made : FontNotWritten;
}

}  // namespace

// Printable ASCII 32 to 126 and Latin-1 160 to 255, in ascending order: 95 + 96 = 191 codes.
std::vector<uint16_t> characterCodes()
{
    std::vector<uint16_t> codes;
    for (uint16_t code = 32; code <= 126; ++code) {
        codes.push_back(code);
    }
    for (uint16_t code = 160; code <= 255; ++code) {
        codes.push_back(code);
    }
    return codes;
}

int32_t makeFont(const Options& options)
{
    // Rejects empty paths or names, heights outside 1 to 1024 and padding over 64 before opening
    // anything.
    if (options.source.empty() || options.outputFolder.empty() || options.baseName.empty() ||
        options.pixelHeight < 1 || options.pixelHeight > 1024 || options.padding > 64) {
        return BadOptions;
    }
    Face holder(options.source);
    FT_Face face = holder.get();
    if (!face) {
        return FaceNotRead;
    }
    // The cell spans the typeface's ascender to its descender.
    FT_Size_RequestRec request = {};
    request.type = FT_SIZE_REQUEST_TYPE_CELL;
    // A cell request sizes the face so ascender plus descender span the pixel height, given in
    // 26.6 units; 16 pixels is 1024.
    request.height = static_cast<FT_Long>(options.pixelHeight) * kFixedOne;
    if (FT_Request_Size(face, &request) != 0) {
        return SizeRefused;
    }
    // Rounded to the nearest pixel: an ascender of 780 in 26.6 gives (780 + 32) / 64 = 12. The
    // result is then clamped into the cell to give the baseline.
    const int32_t ascender = static_cast<int32_t>((face->size->metrics.ascender + kFixedOne / 2) / kFixedOne);
    const uint32_t baseline = static_cast<uint32_t>(std::clamp<int32_t>(ascender, 0, int32_t(options.pixelHeight)));

    std::vector<Cell> cells;
    for (uint16_t code : characterCodes()) {
        // Characters the face lacks (glyph index 0) or fails to render are left out of the font.
        if (FT_Get_Char_Index(face, code) == 0 || FT_Load_Char(face, code, FT_LOAD_RENDER) != 0) {
            continue;
        }
        const FT_GlyphSlot glyph = face->glyph;
        Cell cell;
        cell.code = code;
        // The advance is rounded to whole pixels and never goes below 0. Coverage is advance ×
        // height bytes, zeroed so unpainted pixels stay clear.
        cell.advance = static_cast<uint32_t>(std::max<FT_Pos>(0, (glyph->advance.x + kFixedOne / 2) / kFixedOne));
        cell.coverage.assign(size_t(cell.advance) * options.pixelHeight, 0);
        drawGlyph(glyph, options.pixelHeight, baseline, &cell);
        cells.push_back(std::move(cell));
    }

    uint32_t atlasWidth = 0;
    uint32_t atlasHeight = 0;
    // Having no renderable character and having no fitting atlas both report AtlasTooLarge.
    if (cells.empty() || !chooseAtlas(&cells, options.pixelHeight, options.padding, &atlasWidth, &atlasHeight)) {
        return AtlasTooLarge;
    }
    VylRef<VylImage> image(new (std::nothrow) VylImage());
    if (!image || image->allocate(int32_t(atlasWidth), int32_t(atlasHeight), 1) != VylImage::Done) {
        return NoMemory;
    }
    // Zeroing leaves padding and unused atlas area transparent.
    std::memset(image->pixels(), 0, size_t(atlasWidth) * atlasHeight);
    for (const Cell& cell : cells) {
        for (uint32_t row = 0; row < options.pixelHeight; ++row) {
            // Copies each cell row into the atlas at the cell's place; atlas rows are atlasWidth
            // bytes apart.
            std::copy_n(cell.coverage.data() + size_t(row) * cell.advance, cell.advance,
                        image->pixels() + size_t(cell.y + row) * atlasWidth + cell.x);
        }
    }
    const std::string atlasPath = VylFileUtils::makePath("tga", options.outputFolder, options.baseName);
    if (image->saveTGA(atlasPath.c_str()) != VylImage::Done) {
        return AtlasNotWritten;
    }
    // The font is written only after the atlas image is saved.
    return writeFont(options, face, cells, baseline, atlasWidth, atlasHeight);
}

// Maps each result code to a message; unknown codes get a generic one.
const char* describe(int32_t result)
{
    switch (result) {
    case Made:
        return "made";
    case BadOptions:
        return "bad options";
    case FaceNotRead:
        return "the typeface file could not be read";
    case SizeRefused:
        return "the typeface refused the size";
    case AtlasTooLarge:
        return "the characters do not fit an atlas of 4096 x 4096 pixels";
    case AtlasNotWritten:
        return "the atlas image could not be written";
    case FontNotWritten:
        return "the font file could not be written";
    case NoMemory:
        return "out of memory";
    default:
        return "unknown failure";
    }
}

}  // namespace vylfontmaker
