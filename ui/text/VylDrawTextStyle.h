#pragma once

#include "graphics3d/styles/VylDrawStyle.h"
#include "math/VylPoint2F.h"

// The draw style text is measured and drawn with: the inherited colours and
// shadow and outline switches, plus spacing and effect sizes kept in a block
// that exists only once something has set it; until then the defaults apply.
// Spacing, shift and outline are fractions of the font height.
class VylDrawTextStyle : public VylDrawStyle {
public:
    static constexpr float kDefaultInterline = 0.0f;
    static constexpr float kDefaultKerning = 0.0f;
    static constexpr float kDefaultShadowShift = 0.05f;
    static constexpr float kDefaultOutlineSize = 0.05f;
    static constexpr float kDefaultScale = 1.0f;

    VylDrawTextStyle();
    // The colours are a copy made by the record's own clone; FlagStateStyles
    // makes the empty sub-style table.
    VylDrawTextStyle(uint8_t fillMode, const VylColor4F* colors, uint8_t flags);
    VylDrawTextStyle(uint8_t fillMode, const VylColor4F& color, uint8_t flags);
    ~VylDrawTextStyle() override;

    int32_t kind() const override;
    // A text style with this one's inherited part and text values.
    VylDrawStyle* clone() const override;
    // A missing entry is a text style with this style's fill, colours and
    // flags, without texture and without text block.
    VylDrawStyle* stateStyleCreate(uint8_t state) override;
    cJSON* toJSON(bool withHeader) const override;
    // -1 for a null document; else 0.
    int32_t fromJSON(const cJSON* document) override;
    // Null does nothing; else copyText.
    virtual void copyTextFrom(const VylDrawTextStyle* other);

    float interline() const;
    void setInterline(float value);
    float kerning() const;
    void setKerning(float value);
    float shadowShift() const;
    void setShadowShift(float value);
    float outlineSize() const;
    void setOutlineSize(float value);
    float scaleX() const;
    float scaleY() const;
    void setScale(float scale);
    // Null does nothing.
    void setScale(const VylPoint2F* scale);
    void setScaleX(float value);
    void setScaleY(float value);
    // True when a block exists and its scale is not (1, 1).
    bool hasScale() const;
    bool hasTextBlock() const { return text_ != nullptr; }
    void deleteTextBlock();

    // copyFrom, then the other's text values (the defaults when it has no
    // block); afterwards this style has a block unless memory ran out.
    void copyText(const VylDrawTextStyle* other);

private:
    struct TextBlock {
        float interline = kDefaultInterline;
        float kerning = kDefaultKerning;
        float shadowShift = kDefaultShadowShift;
        float outlineSize = kDefaultOutlineSize;
        VylPoint2F scale{kDefaultScale, kDefaultScale};
    };

    // The block, made with the defaults when missing; null when memory is exhausted.
    TextBlock* block();
    float value(float TextBlock::*field, float fallback) const;
    void setValue(float TextBlock::*field, float value);

    TextBlock* text_ = nullptr;
};
