#pragma once

#include <cstdint>

#include "core/VylObject.h"
#include "math/VylSize2US.h"

class VylOcrPattern;
class VylPoint2F;
class VylPolyline2F;
class VylRect2F;

// Recognises a capital letter (or, when asked, a digit) drawn with the
// pointer: the strokes are laid onto a grid of 5 columns by 7 rows spread
// over the drawing's area, and the cells they pass through are compared
// with built-in templates.
class VylOcr : public VylObject {
public:
    // The answer of recognise when there is no letter.
    static constexpr uint16_t NoCharacter = 65535;
    // The score of a template that cannot match.
    static constexpr float NoMatchScore = -100000.0f;

    // The built-in templates: capital letters, optionally followed by digits.
    enum TemplateSet : uint8_t {
        Letters = 1,
        LettersAndDigits = 3,
    };

    explicit VylOcr(uint8_t templateSet = Letters);
    ~VylOcr() override;

    // Spreads the grid over the area: 0, or -1 for a null area, missing edges
    // or an empty grid.
    int32_t setArea(const VylRect2F* area);
    // Row x columns + column; -2 outside the area, -1 when no column or row
    // holds the point (an area never set, or a NaN coordinate). A point on a
    // shared edge belongs to the lower index.
    int32_t cellAt(const VylPoint2F* point) const;
    // Sets the cells the strokes pass through in a new buffer of '0'/'1'
    // bytes (freed by the caller with delete[]); `*outPattern` must be null
    // on entry. A step above 0 walks each segment in steps of that size; 0
    // or below takes the points only. 0, or -1 for bad arguments or no memory.
    int32_t rasterise(VylPolyline2F* const* strokes, int32_t count, char** outPattern, uint16_t* outLength,
                      float step) const;
    // The best-scoring template's character, or the expected one when it
    // scores above 0.85 of the best; NoCharacter for bad arguments or no
    // answer. The score is +0.5 per equal cell and -0.5 per different one.
    uint16_t recognise(const char* pattern, uint16_t length, float* outScore, uint16_t expected) const;

    uint16_t templateCount() const { return templateCount_; }
    // Null past the count or for a template that could not be made.
    const VylOcrPattern* templateAt(uint16_t i) const;
    const VylSize2US* gridSize() const { return &gridSize_; }
    int32_t cellCount() const { return cellCount_; }

private:
    float scoreOf(const VylOcrPattern* pattern, const char* bits, uint16_t length) const;
    void setCellAt(float x, float y, char* pattern) const;
    void walkSegment(const VylPoint2F* p, const VylPoint2F* q, float step, char* pattern) const;
    // The first template of the letter of a single upright stroke.
    const VylOcrPattern* uprightTemplate() const;

    VylOcrPattern** templates_ = nullptr;
    uint16_t templateCount_ = 0;
    VylSize2US gridSize_;
    int32_t cellCount_ = 0;
    float* columnEdges_ = nullptr;
    float* rowEdges_ = nullptr;
};
