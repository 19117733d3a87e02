/*
 * Builds the vertex data drawGeometry draws: one textured quad of two triangles per inked
 * character, in font units with y up. Lines stack downward from a top that the vertical alignment
 * sets. Each quad is cut to the character's ink at the given mipmap level, with its texture
 * coordinates cut alike, and blank characters only advance. Gradient fills add vertex colours
 * interpolated at the cut corners. Once a line is laid out, its quads shift left for right or
 * centre alignment, and the level is stored as the data's build key.
 */
#include <GL/gl.h>

#include <cstdint>

#include "graphics3d/vertexarrays/VylVertexArrayData.h"
#include "math/VylColor4F.h"
#include "ui/VylUIKit.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylFont.h"
#include "ui/text/VylStringU16.h"

namespace {

// Per character: four vertices and two triangles.
constexpr uint32_t kVerticesPerQuad = 4;
constexpr uint32_t kIndicesPerQuad = 6;
// The largest text whose index count still fits 32 bits.
constexpr uint32_t kMostUnits = UINT32_MAX / kIndicesPerQuad;

constexpr float kOpaqueWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};

// The four vertex colours of every quad of a gradient, in vertex order
// (top left, bottom left, bottom right, top right); false for flat text.
bool gradientColors(const VylDrawTextStyle* style, float colors[kVerticesPerQuad][4])
{
    if (!style || !style->colors()) {
        return false;
    }
    const uint8_t fill = style->fillMode();
    // With both gradient bits set, the top-to-bottom order below applies. FillFlat with either bit
    // gives flat text.
    if ((fill & (VylDrawStyle::FillHorizontalGradient | VylDrawStyle::FillVerticalGradient)) == 0 ||
        (fill & VylDrawStyle::FillFlat) != 0) {
        return false;
    }
    float first[4];
    float second[4];
    const VylColor4F* main = style->colorAt(VylDrawStyle::ColorMain);
    const VylColor4F* other = style->colorAt(VylDrawStyle::ColorSecond);
    for (int c = 0; c < 4; ++c) {
        // A missing colour is opaque white.
        first[c] = main ? main->component(c) : kOpaqueWhite[c];
        second[c] = other ? other->component(c) : kOpaqueWhite[c];
    }
    // Fill 2 runs top to bottom (second colour on top), fill 4 left to right.
    const bool vertical = (fill & VylDrawStyle::FillHorizontalGradient) != 0;
    const float* order[kVerticesPerQuad] = {vertical ? second : first, first, vertical ? first : second, second};
    for (uint32_t v = 0; v < kVerticesPerQuad; ++v) {
        for (int c = 0; c < 4; ++c) {
            colors[v][c] = order[v][c];
        }
    }
    return true;
}

// Exact at both ends, so an uncut cell keeps its coordinates bit for bit.
float lerp(float from, float to, float fraction)
{
    return from * (1.0f - fraction) + to * fraction;
}

// The gradient's colour at a point of the cell given as fractions across
// and down it, from the colours of its corners in vertex order.
void cornerColor(const float colors[kVerticesPerQuad][4], float across, float down, float* out)
{
    // The colour is found bilinearly: along the top edge (vertex 0 to 3) and the bottom edge (1 to
    // 2) by across, then between them by down. Across 0.5 and down 0 give the midpoint of the two
    // top colours.
    for (int c = 0; c < 4; ++c) {
        const float upper = lerp(colors[0][c], colors[3][c], across);
        const float lower = lerp(colors[1][c], colors[2][c], across);
        out[c] = lerp(upper, lower, down);
    }
}

void emptyGeometry(VylVertexArrayData* data)
{
    data->clearLayers();
    data->clearIndices();
    // Marked clean so the empty result stays valid for its build key instead of being rebuilt on
    // each draw.
    data->clearDirty();
}

}  // namespace

void VylFont::buildGeometry(VylStringU16* string, uint32_t alignment, const VylDrawTextStyle* style,
                            VylVertexArrayData* data, uint32_t inkLevel)
{
    if (!data) {
        return;
    }
    // Set before the early exits, so empty data also counts as built for this level.
    data->setBuildKey(inkLevel);
    // Space is reserved for one quad per code unit, and units without a record or without ink use
    // none of it.
    const uint32_t units = string ? string->length() : 0;
    if (!string || string->isEmpty() || units == 0 || units > kMostUnits) {
        emptyGeometry(data);
        return;
    }
    if (alignment == 0) {
        alignment = AlignLeft | AlignTop;
    }
    float colors[kVerticesPerQuad][4];
    const bool gradient = gradientColors(style, colors);

    // Positions hold only x and y. Normals are dropped, and colours exist only for gradients.
    data->setIndices(GL_TRIANGLES, units * kIndicesPerQuad, GL_UNSIGNED_INT);
    data->setLayer(VylVertexArrayData::SlotVertices, 2, GL_FLOAT, units * kVerticesPerQuad);
    data->removeLayer(VylVertexArrayData::SlotNormals);
    data->setLayer(VylVertexArrayData::SlotTexCoords, 2, GL_FLOAT, units * kVerticesPerQuad);
    if (gradient) {
        data->setLayer(VylVertexArrayData::SlotColors, 4, GL_FLOAT, units * kVerticesPerQuad);
    } else {
        data->removeLayer(VylVertexArrayData::SlotColors);
    }
    auto* indices = static_cast<uint32_t*>(data->indices());
    auto* positions = static_cast<float*>(data->layerData(VylVertexArrayData::SlotVertices));
    auto* texCoords = static_cast<float*>(data->layerData(VylVertexArrayData::SlotTexCoords));
    auto* vertexColors = static_cast<float*>(data->layerData(VylVertexArrayData::SlotColors));
    if (!indices || !positions || !texCoords || (gradient && !vertexColors)) {
        emptyGeometry(data);
        return;
    }

    const float height = height_;
    const float kerning = (style ? style->kerning() : 0.0f) * height;
    const float interline = (style ? style->interline() : 0.0f) * height;
    const uint32_t lines = string->lineCount();
    // Three lines of height 16 with interline 2 make a block of 48 + 4 = 52.
    float block = height;
    if (lines > 1) {
        block = height * static_cast<float>(lines);
        if (interline != 0.0f) {
            block += interline * static_cast<float>(lines - 1);
        }
    }
    float top = 0.0f;
    // AlignTop puts the first line's top at y 0 with the text below it. AlignBottom puts the
    // block's bottom at 0, and AlignMiddle its centre.
    switch (VylUIKit::pickVerticalTextAlignment(alignment, AlignTop)) {
    case AlignBottom:
        top = block;
        break;
    case AlignMiddle:
        top = block / 2.0f;
        break;
    case AlignBaseline:
        // For one line of height 16 with baseline 12, top is 12, so the origin lies 12 below the
        // cell top; AlignHalfAscent then gives 12 - 6 = 6. With more lines the same holds for the
        // last line.
        top = block - (height - static_cast<float>(baseline_));
        break;
    case AlignHalfAscent:
        top = block - (height - static_cast<float>(baseline_)) - static_cast<float>(baseline_) / 2.0f;
        break;
    default:
        break;
    }

    const bool monospace = hasAttributes(AttributeMonospace);
    uint32_t quad = 0;
    for (uint32_t line = 0; line < lines; ++line) {
        uint32_t length = 0;
        const uint16_t* text = string->line(line, &length);
        const uint32_t firstQuad = quad;
        float x = 0.0f;
        float right = 0.0f;
        // quad < units keeps writes inside the reserved space.
        for (uint32_t j = 0; text && j < length && quad < units; ++j) {
            const VylFontChar* record = charRecord(text[j]);
            if (!record) {
                // A code with no record neither draws nor advances.
                continue;
            }
            const float step = monospace ? static_cast<float>(width_) : static_cast<float>(record->width());
            const float start = x;
            right = start + step;
            x += step;
            // Kerning goes between units, never after a line's last one. Because right is taken
            // before it, right never includes kerning.
            if (kerning != 0.0f && j + 1 < length) {
                x += kerning;
            }
            // A blank character advances without a quad to draw.
            if (!record->hasInk(inkLevel)) {
                continue;
            }
            // Only the inked part of the cell, with its texture coordinates
            // cut down alike, so every pixel samples what it did.
            const float* ink = record->ink(inkLevel);
            const float inkLeft = ink[0];
            const float inkTop = ink[1];
            const float inkRight = ink[2];
            const float inkBottom = ink[3];
            // Example: a step of 8 with ink left 0.25 and right 0.75 gives a quad from start + 2
            // to start + 6. Its u covers the same middle half of the rectangle.
            const float quadLeft = start + step * inkLeft;
            const float quadRight = start + step * inkRight;
            // Ink fractions count down from the cell top while y counts up, hence the subtraction.
            const float quadTop = top - height * inkTop;
            const float quadBottom = top - height * inkBottom;
            float* position = positions + quad * kVerticesPerQuad * 2;
            const float corners[8] = {quadLeft, quadTop, quadLeft, quadBottom, quadRight, quadBottom, quadRight, quadTop};
            const float u0 = lerp(record->left(), record->right(), inkLeft);
            const float u1 = lerp(record->left(), record->right(), inkRight);
            const float v0 = lerp(record->top(), record->bottom(), inkTop);
            const float v1 = lerp(record->top(), record->bottom(), inkBottom);
            const float uv[8] = {u0, v0, u0, v1, u1, v1, u1, v0};
            float* coords = texCoords + quad * kVerticesPerQuad * 2;
            for (int k = 0; k < 8; ++k) {
                position[k] = corners[k];
                coords[k] = uv[k];
            }
            if (gradient) {
                const float at[kVerticesPerQuad][2] = {
                    {inkLeft, inkTop}, {inkLeft, inkBottom}, {inkRight, inkBottom}, {inkRight, inkTop}};
                float* color = vertexColors + quad * kVerticesPerQuad * 4;
                for (uint32_t v = 0; v < kVerticesPerQuad; ++v) {
                    // Colours are taken at the cut corners' place in the cell, so a cut quad shows
                    // the part of the gradient a whole cell would show there.
                    cornerColor(colors, at[v][0], at[v][1], color + v * 4);
                }
            }
            const uint32_t base = quad * kVerticesPerQuad;
            // Vertices run top left, bottom left, bottom right, top right, and triangles 0-1-2 and
            // 0-2-3 cover the quad.
            const uint32_t triangles[kIndicesPerQuad] = {base, base + 1, base + 2, base, base + 2, base + 3};
            for (uint32_t k = 0; k < kIndicesPerQuad; ++k) {
                indices[quad * kIndicesPerQuad + k] = triangles[k];
            }
            ++quad;
        }
        // Right alignment is tested before centring here (the box prefers centring).
        float shift = 0.0f;
        if (alignment & AlignRight) {
            shift = right;
        } else if (alignment & AlignCenter) {
            shift = right / 2.0f;
        }
        if (shift != 0.0f) {
            for (uint32_t q = firstQuad; q < quad; ++q) {
                for (uint32_t v = 0; v < kVerticesPerQuad; ++v) {
                    positions[(q * kVerticesPerQuad + v) * 2] -= shift;
                }
            }
        }
        // The next line starts one cell height plus the interline lower.
        top -= height + interline;
    }
    // Marked clean so drawGeometry reuses these quads while the build key still matches.
    data->clearDirty();
}
