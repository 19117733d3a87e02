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
    if ((fill & (VylDrawStyle::FillHorizontalGradient | VylDrawStyle::FillVerticalGradient)) == 0 ||
        (fill & VylDrawStyle::FillFlat) != 0) {
        return false;
    }
    float first[4];
    float second[4];
    const VylColor4F* main = style->colorAt(VylDrawStyle::ColorMain);
    const VylColor4F* other = style->colorAt(VylDrawStyle::ColorSecond);
    for (int c = 0; c < 4; ++c) {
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

void emptyGeometry(VylVertexArrayData* data)
{
    data->clearLayers();
    data->clearIndices();
    data->clearDirty();
}

}  // namespace

void VylFont::buildGeometry(VylStringU16* string, uint32_t alignment, const VylDrawTextStyle* style,
                            VylVertexArrayData* data)
{
    if (!data) {
        return;
    }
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
    float block = height;
    if (lines > 1) {
        block = height * static_cast<float>(lines);
        if (interline != 0.0f) {
            block += interline * static_cast<float>(lines - 1);
        }
    }
    float top = 0.0f;
    switch (VylUIKit::pickVerticalTextAlignment(alignment, AlignTop)) {
    case AlignBottom:
        top = block;
        break;
    case AlignMiddle:
        top = block / 2.0f;
        break;
    case AlignBaseline:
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
        for (uint32_t j = 0; text && j < length && quad < units; ++j) {
            const VylFontChar* record = charRecord(text[j]);
            if (!record) {
                continue;
            }
            const float step = monospace ? static_cast<float>(width_) : static_cast<float>(record->width());
            const float bottom = top - height;
            float* position = positions + quad * kVerticesPerQuad * 2;
            const float corners[8] = {x, top, x, bottom, x + step, bottom, x + step, top};
            const float uv[8] = {record->left(),  record->top(),    record->left(),  record->bottom(),
                                 record->right(), record->bottom(), record->right(), record->top()};
            float* coords = texCoords + quad * kVerticesPerQuad * 2;
            for (int k = 0; k < 8; ++k) {
                position[k] = corners[k];
                coords[k] = uv[k];
            }
            if (gradient) {
                float* color = vertexColors + quad * kVerticesPerQuad * 4;
                for (uint32_t v = 0; v < kVerticesPerQuad; ++v) {
                    for (int c = 0; c < 4; ++c) {
                        color[v * 4 + c] = colors[v][c];
                    }
                }
            }
            const uint32_t base = quad * kVerticesPerQuad;
            const uint32_t triangles[kIndicesPerQuad] = {base, base + 1, base + 2, base, base + 2, base + 3};
            for (uint32_t k = 0; k < kIndicesPerQuad; ++k) {
                indices[quad * kIndicesPerQuad + k] = triangles[k];
            }
            right = x + step;
            x += step;
            if (kerning != 0.0f && j + 1 < length) {
                x += kerning;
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
        top -= height + interline;
    }
    data->clearDirty();
}
