/*
 * Recognises one hand-drawn character by laying pointer strokes onto a grid and comparing the set
 * cells with stored templates. The constructor copies the template tables into owned patterns and
 * allocates zeroed edge arrays, one entry longer than the columns and the rows; setArea must run
 * before cellAt and rasterise give useful cells. rasterise turns strokes into a buffer of cell
 * bytes, which recognise scores against every template, favouring an expected character that comes
 * close to the best.
 */
#include "ui/recognition/VylOcr.h"

#include <cmath>
#include <cstring>
#include <new>

#include "math/VylPoint2F.h"
#include "math/VylRect2F.h"
#include "math/paths/VylPolyline2F.h"
#include "ui/recognition/VylOcrPattern.h"
#include "ui/recognition/VylOcrTemplates.h"

namespace {

constexpr char CellClear = '0';
constexpr char CellSet = '1';
constexpr uint16_t UprightLetter = 'I';
// An area this narrow against its height is a single upright stroke.
constexpr float UprightAspect = 0.1f;
constexpr float ExpectedShare = 0.85f;
// Walker positions per segment at most, so that a tiny step on a long
// segment cannot stall the caller.
constexpr double MaxWalkSteps = 1 << 16;

} // namespace

VylOcr::VylOcr(uint8_t templateSet) : gridSize_(vylocr::GridColumns, vylocr::GridRows)
{
    cellCount_ = static_cast<int32_t>(gridSize_.area());
    // Only LettersAndDigits adds the digit shapes, giving 100 + 10 templates; any other value,
    // Letters included, gives the letters only.
    const bool digits = templateSet == LettersAndDigits;
    const uint16_t count = vylocr::TemplateCount + (digits ? vylocr::DigitTemplateCount : 0);
    // The slots are value-initialised to null, so a pattern that cannot be allocated stays null,
    // which templateAt and recognise tolerate.
    templates_ = new (std::nothrow) VylOcrPattern*[count]();
    if (templates_) {
        templateCount_ = count;
        for (uint16_t i = 0; i < templateCount_; ++i) {
            const vylocr::TemplateEntry& entry = i < vylocr::TemplateCount
                                                     ? vylocr::templates[i]
                                                     : vylocr::digitTemplates[i - vylocr::TemplateCount];
            templates_[i] = new (std::nothrow) VylOcrPattern(static_cast<uint16_t>(entry.letter), entry.bits,
                                                             static_cast<uint16_t>(std::strlen(entry.bits)));
        }
    }
    // Until setArea runs every edge is 0, so only the point (0, 0) falls in a cell, cell 0.
    columnEdges_ = new (std::nothrow) float[gridSize_.width() + 1]();
    rowEdges_ = new (std::nothrow) float[gridSize_.height() + 1]();
}

VylOcr::~VylOcr()
{
    if (templates_) {
        for (uint16_t i = 0; i < templateCount_; ++i) {
            delete templates_[i];
        }
    }
    delete[] templates_;
    delete[] columnEdges_;
    delete[] rowEdges_;
}

const VylOcrPattern* VylOcr::templateAt(uint16_t i) const
{
    return i < templateCount_ ? templates_[i] : nullptr;
}

int32_t VylOcr::setArea(const VylRect2F* area)
{
    const uint16_t columns = gridSize_.width();
    const uint16_t rows = gridSize_.height();
    if (!columnEdges_ || !rowEdges_ || !area || cellCount_ == 0 || columns == 0 || rows == 0) {
        return -1;
    }
    for (uint16_t i = 0; i < columns; ++i) {
        // An area at x 10 and 50 wide gives column edges 10, 20, 30, 40, 50 and 60.
        columnEdges_[i] = area->x() + static_cast<float>(i) * area->width() / columns;
    }
    // The loop stops one short, so the far edge is set here from the area's own sides.
    columnEdges_[columns] = area->x() + area->width();
    for (uint16_t j = 0; j < rows; ++j) {
        rowEdges_[j] = area->y() + static_cast<float>(j) * area->height() / rows;
    }
    rowEdges_[rows] = area->y() + area->height();
    return 0;
}

int32_t VylOcr::cellAt(const VylPoint2F* point) const
{
    const uint16_t columns = gridSize_.width();
    const uint16_t rows = gridSize_.height();
    if (!point || !columnEdges_ || !rowEdges_ || columns == 0 || rows == 0) {
        return -1;
    }
    const float x = point->x();
    const float y = point->y();
    if (x < columnEdges_[0] || x > columnEdges_[columns] || y < rowEdges_[0] || y > rowEdges_[rows]) {
        return -2;
    }
    int32_t column = -1;
    // The first column whose edges enclose x wins: with edges 10 and 20, an x of 20 lands in
    // column 0.
    for (uint16_t i = 0; i < columns && column < 0; ++i) {
        if (columnEdges_[i] <= x && x <= columnEdges_[i + 1]) {
            column = i;
        }
    }
    int32_t row = -1;
    for (uint16_t j = 0; j < rows && row < 0; ++j) {
        if (rowEdges_[j] <= y && y <= rowEdges_[j + 1]) {
            row = j;
        }
    }
    if (column < 0 || row < 0) {
        return -1;
    }
    return row * columns + column;
}

void VylOcr::setCellAt(float x, float y, char* pattern) const
{
    const VylPoint2F point(x, y);
    const int32_t cell = cellAt(&point);
    if (cell >= 0 && cell < cellCount_) {
        pattern[cell] = CellSet;
    }
}

void VylOcr::walkSegment(const VylPoint2F* p, const VylPoint2F* q, float step, char* pattern) const
{
    const float dx = q->x() - p->x();
    const float dy = q->y() - p->y();
    // When both deltas fit in one step, a segment of zero length included, only p is marked.
    if (step >= std::fabs(dx) && step >= std::fabs(dy)) {
        setCellAt(p->x(), p->y(), pattern);
        return;
    }
    // The walker moves along the longer axis, so for a step above 0 the divisor below is never 0.
    const bool alongY = std::fabs(dx) < std::fabs(dy);
    const double extent = std::fabs(alongY ? dy : dx);
    if (!std::isfinite(extent)) {
        setCellAt(p->x(), p->y(), pattern);
        return;
    }
    // The walker stops once it reaches or passes q, so q itself is left to
    // the next segment or the stroke's last point.
    double stride = step;
    // An extent of 1,000,000 with step 1 would need 1,000,000 positions, so the stride widens to
    // about 15.26 and the count drops to 65,536.
    if (extent / stride > MaxWalkSteps) {
        stride = extent / MaxWalkSteps;
    }
    // p at (0, 0), q at (10, 4) and step 3 give ceil(10 / 3) = 4 positions, at x 0, 3, 6 and 9
    // with y 0, 1.2, 2.4 and 3.6.
    const double positions = std::ceil(extent / stride);
    const auto count = static_cast<uint32_t>(positions);
    for (uint32_t k = 0; k < count; ++k) {
        const double travelled = static_cast<double>(k) * stride;
        if (alongY) {
            const double wy = p->y() + (dy < 0.0f ? -travelled : travelled);
            const double wx = p->x() + (wy - p->y()) / dy * dx;
            setCellAt(static_cast<float>(wx), static_cast<float>(wy), pattern);
        } else {
            const double wx = p->x() + (dx < 0.0f ? -travelled : travelled);
            const double wy = p->y() + (wx - p->x()) / dx * dy;
            setCellAt(static_cast<float>(wx), static_cast<float>(wy), pattern);
        }
    }
}

const VylOcrPattern* VylOcr::uprightTemplate() const
{
    for (uint16_t i = 0; i < templateCount_; ++i) {
        if (templates_[i] && templates_[i]->code() == UprightLetter) {
            return templates_[i];
        }
    }
    return nullptr;
}

int32_t VylOcr::rasterise(VylPolyline2F* const* strokes, int32_t count, char** outPattern, uint16_t* outLength,
                          float step) const
{
    if (!strokes || count < 1 || !outPattern || *outPattern || !outLength || cellCount_ <= 0 || !columnEdges_ ||
        !rowEdges_) {
        return -1;
    }
    char* pattern = new (std::nothrow) char[static_cast<size_t>(cellCount_)];
    if (!pattern) {
        return -1;
    }
    // The buffer is handed to the caller before it is filled, so every return of 0 leaves the
    // caller a buffer to delete.
    std::memset(pattern, CellClear, static_cast<size_t>(cellCount_));
    *outPattern = pattern;
    *outLength = static_cast<uint16_t>(cellCount_);

    const float width = columnEdges_[gridSize_.width()] - columnEdges_[0];
    const float height = rowEdges_[gridSize_.height()] - rowEdges_[0];
    // An area 4 wide and 60 tall, a ratio of about 0.067, takes the upright letter's template and
    // ignores the strokes; a zero height never passes this test.
    const VylOcrPattern* upright = width / height <= UprightAspect ? uprightTemplate() : nullptr;
    if (upright) {
        // At most the buffer's length is copied; any cells past the template stay clear.
        const uint16_t n = upright->length() < *outLength ? upright->length() : *outLength;
        if (n > 0) {
            std::memcpy(pattern, upright->bits(), n);
        }
        return 0;
    }
    for (int32_t s = 0; s < count; ++s) {
        const VylPolyline2F* stroke = strokes[s];
        if (!stroke || stroke->pointCount() == 0) {
            continue;
        }
        const uint32_t points = stroke->pointCount();
        // A stroke of a single point marks that point in either branch.
        if (step > 0.0f) {
            for (uint32_t i = 0; i + 1 < points; ++i) {
                walkSegment(stroke->pointAt(i), stroke->pointAt(i + 1), step, pattern);
            }
            const VylPoint2F* last = stroke->lastPoint();
            setCellAt(last->x(), last->y(), pattern);
        } else {
            for (uint32_t i = 0; i < points; ++i) {
                setCellAt(stroke->pointAt(i)->x(), stroke->pointAt(i)->y(), pattern);
            }
        }
    }
    return 0;
}

float VylOcr::scoreOf(const VylOcrPattern* entry, const char* bits, uint16_t length) const
{
    // On 35 cells, 30 equal and 5 different give 15 - 2.5 = 12.5; scores run from -17.5 to 17.5.
    if (!entry || !entry->bits() || entry->length() != length) {
        return NoMatchScore;
    }
    float score = 0.0f;
    for (uint16_t i = 0; i < length; ++i) {
        score += entry->bits()[i] == bits[i] ? 0.5f : -0.5f;
    }
    return score;
}

uint16_t VylOcr::recognise(const char* pattern, uint16_t length, float* outScore, uint16_t expected) const
{
    if (!pattern || length == 0 || !outScore || templateCount_ == 0) {
        return NoCharacter;
    }
    uint16_t best = NoCharacter;
    float bestScore = NoMatchScore;
    float expectedScore = NoMatchScore;
    for (uint16_t i = 0; i < templateCount_; ++i) {
        const VylOcrPattern* entry = templates_[i];
        const float score = scoreOf(entry, pattern, length);
        // The strict comparison keeps the earliest template among equal scores; a null entry
        // scores NoMatchScore and never passes, so it is never dereferenced here.
        if (score > bestScore) {
            bestScore = score;
            best = entry->code();
        }
        if (entry && entry->code() == expected && score > expectedScore) {
            expectedScore = score;
        }
    }
    // With a best of 12.5 the expected character needs more than 10.625: 11.5 returns it, 10
    // returns the best. A negative best sets a bar above itself, so the best wins; when nothing
    // matches, NoCharacter comes back with NoMatchScore.
    if (best == expected || expectedScore <= ExpectedShare * bestScore) {
        *outScore = bestScore;
        return best;
    }
    *outScore = expectedScore;
    return expected;
}
