/*
 * Checks a character recogniser that works on a 5 x 7 grid of cells: its template table, reading
 * patterns back as letters with scores, mapping points to cells, and rasterising pen strokes into
 * a 35-character string of '0' and '1'. Tracer turns a template's set cells into polylines through
 * cell centres. OcrBase builds the recogniser, spreads it over the 50 x 70 grid area and wraps its
 * calls. Each fixture calls setArea in SetUp because rasterising and cell lookup depend on that
 * area. Patterns read row by row, so a cell's index is row * 5 + column.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "math/VylPoint2F.h"
#include "math/VylRect2F.h"
#include "math/paths/VylPolyline2F.h"
#include "ui/recognition/VylOcr.h"
#include "ui/recognition/VylOcrPattern.h"

namespace {

// Columns and Rows fix the 35 cells of every pattern; Cell is the side of one cell, so the grid
// area is 50 x 70.
constexpr int Columns = 5;
constexpr int Rows = 7;
constexpr float Cell = 10.0f;
// Walker positions from a cell centre to a neighbour's centre never land on
// a cell corner, which the grid gives to the lower row and column.
constexpr float Step = 3.0f;

// strokes owns the polylines; pointers lists the same ones in order as the raw array rasterise
// takes. A test may fill pointers alone with polylines it holds on the stack.
struct Drawing {
    std::vector<std::unique_ptr<VylPolyline2F>> strokes;
    std::vector<VylPolyline2F*> pointers;
};

struct CellPoint {
    int column;
    int row;
};

// A pen that visits every set cell of a pattern in one stroke per connected
// group, moving only between neighbouring cells (diagonals included) and
// walking back over cells already drawn, as a hand tracing the shape would.
class Tracer {
public:
    // The seed makes every drawing repeatable; with a jitter of 0 no random numbers are drawn, so
    // each point lies exactly on a cell centre.
    Tracer(const std::string& bits, float jitter, unsigned seed) : bits_(bits), jitter_(jitter), random_(seed) {}

    // Scans cells in index order and starts a new stroke at each set cell not yet reached, so two
    // separate groups of cells give two strokes and a pattern with no '1' gives none.
    Drawing draw()
    {
        Drawing drawing;
        std::vector<bool> seen(bits_.size(), false);
        for (int cell = 0; cell < static_cast<int>(bits_.size()); ++cell) {
            if (bits_[cell] == '1' && !seen[cell]) {
                auto stroke = std::make_unique<VylPolyline2F>();
                visit({cell % Columns, cell / Columns}, seen, stroke.get());
                drawing.pointers.push_back(stroke.get());
                drawing.strokes.push_back(std::move(stroke));
            }
        }
        return drawing;
    }

private:
    // The centre of column c, row r is ((c + 0.5) * 10, (r + 0.5) * 10), e.g. (25, 35) for cell
    // 17; x and y get separate offsets in [-jitter, jitter], and a jitter of 2 keeps the point
    // inside the 10-unit cell.
    void addCentre(CellPoint at, VylPolyline2F* stroke)
    {
        std::uniform_real_distribution<float> offset(-jitter_, jitter_);
        const float x = (static_cast<float>(at.column) + 0.5f) * Cell + (jitter_ > 0.0f ? offset(random_) : 0.0f);
        const float y = (static_cast<float>(at.row) + 0.5f) * Cell + (jitter_ > 0.0f ? offset(random_) : 0.0f);
        ASSERT_EQ(stroke->addPoint(x, y), 0);
    }

    // Depth-first walk: the cell is marked before recursing so no cell is entered twice, and after
    // each finished branch the current centre is added again, so the line returns along the branch
    // before taking the next move.
    void visit(CellPoint at, std::vector<bool>& seen, VylPolyline2F* stroke)
    {
        seen[at.row * Columns + at.column] = true;
        addCentre(at, stroke);
        // Straight neighbours first, so diagonals are drawn only where the
        // shape has no straight way round.
        static const CellPoint moves[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
        for (const CellPoint& move : moves) {
            const CellPoint next{at.column + move.column, at.row + move.row};
            // Moves that leave the grid are skipped, so edge and corner cells have fewer
            // neighbours.
            if (next.column < 0 || next.column >= Columns || next.row < 0 || next.row >= Rows) {
                continue;
            }
            const int index = next.row * Columns + next.column;
            if (bits_[index] == '1' && !seen[index]) {
                visit(next, seen, stroke);
                addCentre(at, stroke);
            }
        }
    }

    std::string bits_;
    float jitter_;
    std::mt19937 random_;
};

// A recogniser of the given templates over an area of 10 x 10 cells.
class OcrBase {
protected:
    // templateSet chooses the table the recogniser loads, Letters or LettersAndDigits.
    explicit OcrBase(uint8_t templateSet) : ocr_(templateSet) {}

    int32_t spreadGrid()
    {
        const VylRect2F area(0.0f, 0.0f, Columns * Cell, Rows * Cell);
        return ocr_.setArea(&area);
    }

    // rasterise hands back a new array in bits that the caller frees with delete[]; a null result
    // becomes an empty string, so a failed call gives a failed comparison rather than a null
    // dereference.
    std::string rasterise(Drawing& drawing, float step)
    {
        char* bits = nullptr;
        uint16_t length = 0;
        EXPECT_EQ(ocr_.rasterise(drawing.pointers.data(), static_cast<int32_t>(drawing.pointers.size()), &bits,
                                 &length, step),
                  0);
        std::string pattern = bits ? std::string(bits, length) : std::string();
        delete[] bits;
        return pattern;
    }

    // i must be below templateCount, since templateAt returns null past the end and entry is used
    // unchecked.
    std::string templateBits(uint16_t i) const
    {
        const VylOcrPattern* entry = ocr_.templateAt(i);
        return std::string(entry->bits(), entry->length());
    }

    // The tests leave expected at 0 when they want the plain best match; the returned letter's
    // score is written to score.
    uint16_t recognise(const std::string& pattern, float* score, uint16_t expected = 0)
    {
        return ocr_.recognise(pattern.data(), static_cast<uint16_t>(pattern.size()), score, expected);
    }

    VylOcr ocr_;
};

class OcrTest : public ::testing::Test, public OcrBase {
protected:
    OcrTest() : OcrBase(VylOcr::Letters) {}
    void SetUp() override { ASSERT_EQ(spreadGrid(), 0); }
};

// The checks every template must pass, for the letters alone and with digits.
class OcrTemplates : public ::testing::TestWithParam<uint8_t>, public OcrBase {
protected:
    OcrTemplates() : OcrBase(GetParam()) {}
    void SetUp() override { ASSERT_EQ(spreadGrid(), 0); }
};

INSTANTIATE_TEST_SUITE_P(Sets, OcrTemplates, ::testing::Values(VylOcr::Letters, VylOcr::LettersAndDigits));

TEST_F(OcrTest, TemplatesComeInTheListedCountsOfDistinctShapes)
{
    // Each letter is followed by its decimal count, so "A2B7" expects "AABBBBBBB"; the counts add
    // up to 100, which puts templates 98 and 99 among the Z shapes.
    const std::string counts = "A2B7C5D5E3F3G13H6I4J4K3L1M3N3O3P5Q4R5S5T1U2V1W4X3Y3Z2";
    std::string seen;
    for (uint16_t i = 0; i < ocr_.templateCount(); ++i) {
        const VylOcrPattern* entry = ocr_.templateAt(i);
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(entry->length(), 35);
        ASSERT_EQ(std::string(entry->bits(), 35).find_first_not_of("01"), std::string::npos);
        seen += static_cast<char>(entry->code());
    }
    std::string expected;
    // i steps past the letter, then past its digits; after the last count find_first_not_of gives
    // npos, which substr treats as the rest of the string.
    for (size_t i = 0; i < counts.size();) {
        const char letter = counts[i++];
        const size_t digits = counts.find_first_not_of("0123456789", i);
        expected.append(std::stoul(counts.substr(i, digits - i)), letter);
        i = digits == std::string::npos ? counts.size() : digits;
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(templateBits(0), "00100011101101111011111111101110001");
    EXPECT_EQ(templateBits(98), "11111000110011001100010001100011111");
    // One past the last index gives null rather than an entry.
    EXPECT_EQ(ocr_.templateAt(ocr_.templateCount()), nullptr);

    // Asked for digits, the letters come first, then one shape per digit.
    VylOcr withDigits(VylOcr::LettersAndDigits);
    // The 100 letters plus one template for each of the 10 digits.
    ASSERT_EQ(withDigits.templateCount(), 110);
    EXPECT_EQ(templateBits(0), std::string(withDigits.templateAt(0)->bits(), 35));
    for (uint16_t i = 0; i < 10; ++i) {
        // The digits take indices 100 to 109 in order.
        EXPECT_EQ(withDigits.templateAt(100 + i)->code(), '0' + i);
    }
}

// Every template drawn with noiseless strokes must rasterise back to its exact bits and read as
// its own code with 17.5, the score an exact match gets.
TEST_P(OcrTemplates, EveryTemplateIsReadBackFromAStrokeThroughItsCells)
{
    for (uint16_t i = 0; i < ocr_.templateCount(); ++i) {
        SCOPED_TRACE(i);
        const std::string bits = templateBits(i);
        Tracer tracer(bits, 0.0f, i);
        Drawing drawing = tracer.draw();
        const std::string pattern = rasterise(drawing, Step);
        EXPECT_EQ(pattern, bits);
        float score = 0.0f;
        EXPECT_EQ(recognise(pattern, &score), ocr_.templateAt(i)->code());
        EXPECT_FLOAT_EQ(score, 17.5f);
    }
}

// A shaky diagonal can clip the corner of a neighbouring cell, so a letter
// whose shapes run close to another letter's may need the expected letter to
// win; every shaky drawing must at least read so.
TEST_P(OcrTemplates, ShakyDrawingsOfEveryTemplateReadAsTheExpectedLetter)
{
    // readWithoutHelp counts drawings read correctly with no expected letter. At least 97 percent
    // must be: 388 of the 400 drawings for the letters, 427 of the 440 with digits.
    int readWithoutHelp = 0;
    int drawings = 0;
    for (uint16_t i = 0; i < ocr_.templateCount(); ++i) {
        const uint16_t letter = ocr_.templateAt(i)->code();
        for (unsigned variant = 0; variant < 4; ++variant) {
            SCOPED_TRACE(testing::Message() << "template " << i << " variant " << variant);
            // The seed i * 16 + variant is different for every template and each of the four
            // variants, so each shaky drawing differs from the others yet repeats on every run.
            Tracer tracer(templateBits(i), 2.0f, i * 16u + variant);
            Drawing drawing = tracer.draw();
            const std::string pattern = rasterise(drawing, Step);
            float score = 0.0f;
            EXPECT_EQ(recognise(pattern, &score, letter), letter);
            readWithoutHelp += recognise(pattern, &score) == letter ? 1 : 0;
            ++drawings;
        }
    }
    EXPECT_GE(readWithoutHelp * 100, drawings * 97);
}

TEST_P(OcrTemplates, OneCellOffATemplateStillReadsAsItsLetter)
{
    for (uint16_t i = 0; i < ocr_.templateCount(); ++i) {
        const std::string bits = templateBits(i);
        // Each of the 35 single-cell flips of every template must still read as that template's
        // letter and lose at most one point from the exact 17.5.
        for (size_t cell = 0; cell < bits.size(); ++cell) {
            SCOPED_TRACE(testing::Message() << "template " << i << " cell " << cell);
            std::string noisy = bits;
            noisy[cell] = noisy[cell] == '1' ? '0' : '1';
            float score = 0.0f;
            EXPECT_EQ(recognise(noisy, &score), ocr_.templateAt(i)->code());
            // Some flips land on another shape of the same letter.
            EXPECT_GE(score, 16.5f);
        }
    }
}

TEST_F(OcrTest, ExpectedLetterWinsWhenItScoresNearlyAsWellAsTheBest)
{
    // Both drawings score 14.5 at best, for a D; the best B differs.
    const struct {
        const char* pattern;
        uint16_t expected;
        uint16_t answer;
        float score;
    } cases[] = {
        {"01110100101100110001100011000111110", 'B', 'B', 12.5f},
        {"01110100101001110001100011000111110", 'B', 'D', 14.5f},
        {"01110100101100110001100011000111110", 'D', 'D', 14.5f},
        {"01110100101100110001100011000111110", '7', 'D', 14.5f},
    };
    // The reported score belongs to the returned letter. In the first case B is returned with its
    // own 12.5 although D scores 14.5; in the second, B is too far behind and D is returned. An
    // expected code the letters set does not hold, such as '7', changes nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pattern << " expecting " << static_cast<char>(c.expected));
        float score = 0.0f;
        EXPECT_EQ(recognise(c.pattern, &score, c.expected), c.answer);
        EXPECT_FLOAT_EQ(score, c.score);
    }
}

TEST_F(OcrTest, BadPatternsGiveNoLetter)
{
    // score starts at 1 so the check shows it is overwritten with NoMatchScore for a 34-cell
    // pattern, even when a letter is expected.
    float score = 1.0f;
    const std::string short34(34, '1');
    EXPECT_EQ(recognise(short34, &score, 'A'), VylOcr::NoCharacter);
    EXPECT_FLOAT_EQ(score, VylOcr::NoMatchScore);
    const std::string full = templateBits(0);
    // Null data, zero length and a null score pointer each give NoCharacter.
    EXPECT_EQ(ocr_.recognise(nullptr, 35, &score, 0), VylOcr::NoCharacter);
    EXPECT_EQ(ocr_.recognise(full.data(), 0, &score, 0), VylOcr::NoCharacter);
    EXPECT_EQ(ocr_.recognise(full.data(), 35, nullptr, 0), VylOcr::NoCharacter);
}

TEST_F(OcrTest, CellsOfPointsOnAndAroundTheGrid)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // (25, 35) is column 2, row 3, so cell 17. A point on a cell border such as (10, 10) belongs
    // to the lower cell, and the far edges 50 and 70 still count as inside, giving 34. Points
    // outside the 50 x 70 area give -2, and NaN gives -1.
    const struct {
        float x, y;
        int32_t cell;
    } cases[] = {
        {0.0f, 0.0f, 0},      {49.0f, 1.0f, 4},   {50.0f, 70.0f, 34}, {10.0f, 10.0f, 0},
        {10.5f, 10.0f, 1},    {25.0f, 35.0f, 17}, {50.5f, 5.0f, -2},  {-0.5f, 5.0f, -2},
        {5.0f, 70.5f, -2},    {nan, 5.0f, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        const VylPoint2F point(c.x, c.y);
        EXPECT_EQ(ocr_.cellAt(&point), c.cell);
    }
    // A null point or a null area gives -1.
    EXPECT_EQ(ocr_.cellAt(nullptr), -1);
    EXPECT_EQ(ocr_.setArea(nullptr), -1);
}

TEST_F(OcrTest, RasterisingTakesPointsWalksSegmentsAndSkipsTheOutside)
{
    // The line runs along y = 35, through row 3, from cell 15 to well past the right edge at x =
    // 50.
    VylPolyline2F across;
    ASSERT_EQ(across.addPoint(5.0f, 35.0f), 0);
    ASSERT_EQ(across.addPoint(45.0f, 35.0f), 0);
    ASSERT_EQ(across.addPoint(80.0f, 35.0f), 0);
    Drawing drawing;
    drawing.pointers.push_back(&across);
    const std::string middleRow = std::string(15, '0') + "11111" + std::string(15, '0');
    // With a step the segments between points are walked, setting cells 15 to 19; the part beyond
    // x = 50 adds nothing.
    EXPECT_EQ(rasterise(drawing, Step), middleRow);
    // With a step of 0 only the given points are marked: (5, 35) is cell 15, (45, 35) is cell 19,
    // and (80, 35) lies outside and is skipped.
    EXPECT_EQ(rasterise(drawing, 0.0f), "00000000000000010001000000000000000");
    // A step far below the segment's length still finishes.
    EXPECT_EQ(rasterise(drawing, 1e-9f), middleRow);
}

TEST_F(OcrTest, ANarrowAreaIsTheUprightLetterWhateverTheStrokes)
{
    // In an area 10 wide and 200 tall, a single dot rasterises to exactly the first 'I' template.
    const VylRect2F narrow(0.0f, 0.0f, 10.0f, 200.0f);
    ASSERT_EQ(ocr_.setArea(&narrow), 0);
    VylPolyline2F dot;
    ASSERT_EQ(dot.addPoint(1.0f, 1.0f), 0);
    Drawing drawing;
    drawing.pointers.push_back(&dot);
    const std::string pattern = rasterise(drawing, Step);
    uint16_t firstI = 0;
    // Finds the first of the four templates coded 'I'.
    while (ocr_.templateAt(firstI)->code() != 'I') {
        ++firstI;
    }
    EXPECT_EQ(pattern, templateBits(firstI));
}

TEST_F(OcrTest, RasterisingRefusesBadArguments)
{
    VylPolyline2F stroke;
    ASSERT_EQ(stroke.addPoint(1.0f, 1.0f), 0);
    VylPolyline2F* strokes[] = {&stroke};
    uint16_t length = 0;
    char* bits = nullptr;
    // occupied already points at held, so &occupied is an output that is not empty; rasterise must
    // refuse it and leave it pointing at held.
    char held = '0';
    char* occupied = &held;
    // Each bad argument alone gives -1: null strokes, a count of 0, a non-null *bits, or a null
    // length.
    EXPECT_EQ(ocr_.rasterise(nullptr, 1, &bits, &length, Step), -1);
    EXPECT_EQ(ocr_.rasterise(strokes, 0, &bits, &length, Step), -1);
    EXPECT_EQ(ocr_.rasterise(strokes, 1, &occupied, &length, Step), -1);
    EXPECT_EQ(ocr_.rasterise(strokes, 1, &bits, nullptr, Step), -1);
    // After every refusal, bits is still null.
    EXPECT_EQ(bits, nullptr);
    EXPECT_EQ(occupied, &held);
}

} // namespace
