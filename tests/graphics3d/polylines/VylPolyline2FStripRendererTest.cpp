/*
 * Checks how the polyline strip renderer turns each point of a VylPolyline2F into a pair of
 * vertices, left-hand one first, set half the width out along the normal. It also checks that
 * vertices, optional colours and texture coordinates stay in step as the polyline grows, shrinks
 * or is replaced. The first tests read the built arrays and return codes directly, while the
 * StripDraw fixture renders into a 64 by 64 offscreen GL context and reads pixels back. Every
 * object is owned through VylRef, and the reference counts checked show which side holds what.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <initializer_list>
#include <utility>

#include "graphics3d/polylines/VylPolyline2FStripRenderer.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/paths/VylBezier3F.h"
#include "math/paths/VylPolyline2F.h"
#include "support/GLContext.h"

namespace {

using Points = std::initializer_list<std::pair<float, float>>;

// Returns the line carrying the one reference from new, for the caller's VylRef to take over; the
// capacity given here is what the renderer's capacity is later compared with.
VylPolyline2F* makeLine(Points points, uint32_t capacity = 8)
{
    auto* line = new VylPolyline2F(capacity, 0);
    for (const auto& p : points) {
        line->addPoint(p.first, p.second);
    }
    return line;
}

void expectVertices(const VylPolyline2FStripRenderer* r, Points expected)
{
    // Two vertices per built point, so four expected vertices mean two built points; the ASSERT
    // stops the loop below from reading past the array.
    ASSERT_EQ(r->builtCount() * 2, expected.size());
    uint32_t i = 0;
    for (const auto& e : expected) {
        // The tolerance covers kR, which is rounded to eight digits.
        EXPECT_NEAR(r->vertices()[i].x(), e.first, 1e-4f) << "vertex " << i;
        EXPECT_NEAR(r->vertices()[i].y(), e.second, 1e-4f) << "vertex " << i;
        ++i;
    }
}

// Either coordinate of a unit vector at 45 degrees: at a right-angle join with width 2, the
// half-width of 1 goes out along the bisector of the two normals, not lengthened to a mitre.
constexpr float kR = 0.70710678f;

TEST(StripRenderer, BuildsAPairAcrossEveryPoint)
{
    // Right angle traced: at (10,0) the left normals of the two segments are (0,1) and (-1,0),
    // whose normalised sum is (-kR, kR), so the left vertex is (10 - kR, kR) and the right one
    // mirrors it. A single point has no direction and is offset as for a line drawn along +x.
    const struct {
        const char* name;
        Points points;
        Points vertices;
    } cases[] = {
        {"horizontal", {{0, 0}, {10, 0}}, {{0, 1}, {0, -1}, {10, 1}, {10, -1}}},
        {"one point", {{3, 4}}, {{3, 5}, {3, 3}}},
        {"upwards", {{0, 0}, {0, 10}}, {{-1, 0}, {1, 0}, {-1, 10}, {1, 10}}},
        {"right angle",
         {{0, 0}, {10, 0}, {10, 10}},
         {{0, 1}, {0, -1}, {10 - kR, kR}, {10 + kR, -kR}, {9, 10}, {11, 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VylRef<VylPolyline2F> line(makeLine(c.points));
        VylRef<VylPolyline2FStripRenderer> renderer(new VylPolyline2FStripRenderer());
        // Width 2 gives a half-width of 1, which is why the horizontal case lands on y = 1 and y =
        // -1.
        renderer->setWidth(2.0f);
        EXPECT_EQ(renderer->setPolyline(line.get()), 0);
        // The VylRef from makeLine holds one reference and the renderer takes a second.
        EXPECT_EQ(line->refCount(), 2);
        expectVertices(renderer.get(), c.vertices);
        // Capacity follows the polyline's capacity of 8, not its point count: the one-point case
        // also gives 8.
        EXPECT_EQ(renderer->capacity(), 8u);
    }
}

TEST(StripRenderer, UpdateBuildsNewPointsAndRejoinsTheOneBefore)
{
    // A capacity of 2 holding two points, so the points added below force the renderer to grow.
    VylRef<VylPolyline2F> line(makeLine({{0, 0}, {10, 0}}, 2));
    VylRef<VylPolyline2FStripRenderer> renderer(new VylPolyline2FStripRenderer(line.get()));
    renderer->setWidth(2.0f);
    // update gives 2 here, with nothing added since the constructor; rebuild then redoes the pairs
    // at the new width of 2.
    EXPECT_EQ(renderer->update(), 2);
    EXPECT_EQ(renderer->rebuild(), 0);
    line->addPoint(10, 10);
    line->addPoint(0, 10);
    line->addPoint(0, 20);
    // Point (10,0) was built as an end, as (10,1) and (10,-1); once (10,10) follows, update must
    // build it again as a join, which the expected (10 - kR, kR) checks.
    EXPECT_EQ(renderer->update(), 0);
    EXPECT_GE(renderer->capacity(), 5u);
    // At (10,10) the line turns from up to left: the left normals (-1,0) and (0,-1) sum to the
    // direction (-kR,-kR), giving (10 - kR, 10 - kR) on the left.
    expectVertices(renderer.get(), {{0, 1},
                                    {0, -1},
                                    {10 - kR, kR},
                                    {10 + kR, -kR},
                                    {10 - kR, 10 - kR},
                                    {10 + kR, 10 + kR},
                                    {0 - kR, 10 - kR},
                                    {0 + kR, 10 + kR},
                                    {-1, 20},
                                    {1, 20}});

    // A shorter polyline draws fewer points; an empty one frees the arrays.
    VylRef<VylPolyline2F> other(makeLine({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
    EXPECT_EQ(renderer->setPolyline(other.get()), 0);
    // Setting the same polyline again returns 1 rather than 0.
    EXPECT_EQ(renderer->setPolyline(other.get()), 1);
    other->clear();
    other->allocate(4);
    other->addPoint(0, 0);
    // After the clear, the reallocation to 4 and a single point, against five built, update
    // returns 3 and keeps one built point.
    EXPECT_EQ(renderer->update(), 3);
    EXPECT_EQ(renderer->builtCount(), 1u);
    other->clear();
    // An empty polyline makes update return 1 and free the arrays, leaving capacity 0 and no
    // vertex pointer.
    EXPECT_EQ(renderer->update(), 1);
    EXPECT_EQ(renderer->capacity(), 0u);
    EXPECT_EQ(renderer->vertices(), nullptr);

    VylRef<VylBezier3F> curve(new VylBezier3F(4));
    // A Bezier curve is refused with -1, and the current polyline stays.
    EXPECT_EQ(renderer->setPolyline(curve.get()), -1);
    EXPECT_EQ(renderer->polyline(), other.get());
    // Clearing with null gives back the renderer's reference, leaving only the test's.
    EXPECT_EQ(renderer->setPolyline(nullptr), 0);
    EXPECT_EQ(other->refCount(), 1);
}

TEST(StripRenderer, ColoursAndTextureCoordinatesFollowTheFlags)
{
    VylRef<VylPolyline2F> line(makeLine({{0, 0}, {1, 0}, {2, 0}}));
    VylRef<VylPolyline2FStripRenderer> renderer(new VylPolyline2FStripRenderer());
    const VylColor4F red(1, 0, 0, 1);
    // setPointColor needs both built points and a colour array; the two -1 results show either one
    // missing is refused.
    EXPECT_EQ(renderer->setPointColor(0, &red), -1);  // nothing built yet
    renderer->setPolyline(line.get());
    EXPECT_EQ(renderer->setPointColor(0, &red), -1);  // no colour array
    EXPECT_EQ(renderer->vertexColors(), nullptr);

    // Arrays made by the flags are filled for the points already built.
    renderer->setFlags(VylPolyline2FStripRenderer::VertexColors | VylPolyline2FStripRenderer::TextureCoords);
    ASSERT_NE(renderer->vertexColors(), nullptr);
    ASSERT_NE(renderer->texcoords(), nullptr);
    // Three points build six vertices of four floats each, and before any colour is set every
    // float is 1.
    for (uint32_t f = 0; f < 6 * 4; ++f) {
        EXPECT_EQ(renderer->vertexColors()[f], 1.0f) << f;
    }
    // Vertex 5 is the right-hand vertex of point 2: s is 1 on the right and 0 on the left (vertex
    // 4), and t is 2 at this point.
    EXPECT_EQ(renderer->texcoords()[5].x(), 1.0f);
    EXPECT_EQ(renderer->texcoords()[5].y(), 2.0f);
    EXPECT_EQ(renderer->texcoords()[4].x(), 0.0f);

    // A range reaching past the built points colours only those.
    const VylColor4F blue(0, 0, 1, 0.5f);
    // Starting at point 1 with an end far past the three built points colours points 1 and 2,
    // which are vertices 2 to 5, and still returns 0.
    EXPECT_EQ(renderer->setColorRange(1, 1000, &blue), 0);
    EXPECT_EQ(renderer->vertexColors()[4 * 1], 1.0f);  // vertices 0 and 1: point 0
    EXPECT_EQ(renderer->vertexColors()[4 * 2], 0.0f);
    EXPECT_EQ(renderer->vertexColors()[4 * 2 + 2], 1.0f);
    EXPECT_EQ(renderer->vertexColors()[4 * 5 + 3], 0.5f);
    // Vertex 6 lies in the array's spare capacity past the built points and keeps its 0.
    EXPECT_EQ(renderer->vertexColors()[4 * 6], 0.0f);  // past the built points, untouched
    // A start at point 3, past the built points, and the range (0, 0) are both refused.
    EXPECT_EQ(renderer->setColorRange(3, 1, &blue), -1);
    EXPECT_EQ(renderer->setColorRange(0, 0, &blue), -1);

    // The own colour colours new points; growing keeps the old colours.
    renderer->setColor(&red);
    // Nine more points make twelve, past the capacity of 8, so update must grow the arrays while
    // keeping the colours already set.
    for (int i = 3; i < 12; ++i) {
        line->addPoint(static_cast<float>(i), 0);
    }
    EXPECT_EQ(renderer->update(), 0);
    EXPECT_EQ(renderer->vertexColors()[4 * 5 + 3], 0.5f);
    // Vertex 23, the right-hand vertex of point 11, takes the red set by setColor: red 1, green 0.
    EXPECT_EQ(renderer->vertexColors()[4 * 23 + 1], 0.0f);
    EXPECT_EQ(renderer->vertexColors()[4 * 23], 1.0f);

    // Clearing the flag frees the colour array, while the colour from setColor stays until set to
    // null.
    renderer->clearFlags(VylPolyline2FStripRenderer::VertexColors);
    EXPECT_EQ(renderer->vertexColors(), nullptr);
    ASSERT_NE(renderer->color(), nullptr);
    renderer->setColor(nullptr);
    EXPECT_EQ(renderer->color(), nullptr);
}

TEST(StripRenderer, CapacityKeepsTheBuiltVertices)
{
    VylRef<VylPolyline2F> line(makeLine({{0, 0}, {10, 0}, {20, 0}}));
    VylRef<VylPolyline2FStripRenderer> renderer(new VylPolyline2FStripRenderer(line.get()));
    // The capacity is already 8 from the polyline, so asking for 8 returns 1; growing to 32
    // returns 0 and keeps all three built points, vertex 5 being the right-hand one at x = 20.
    EXPECT_EQ(renderer->setCapacity(8), 1);
    EXPECT_EQ(renderer->setCapacity(32), 0);
    EXPECT_EQ(renderer->builtCount(), 3u);
    EXPECT_FLOAT_EQ(renderer->vertices()[5].x(), 20.0f);
    // Shrinking below the built points keeps only what fits.
    EXPECT_EQ(renderer->setCapacity(2), 0);
    // Capacity 2 keeps points 0 and 1, so the last kept vertex, 3, sits at x = 10.
    EXPECT_EQ(renderer->builtCount(), 2u);
    EXPECT_FLOAT_EQ(renderer->vertices()[3].x(), 10.0f);
    // Capacity 0 returns 2 and drops every built point; rebuild then builds all three again.
    EXPECT_EQ(renderer->setCapacity(0), 2);
    EXPECT_EQ(renderer->builtCount(), 0u);
    EXPECT_EQ(renderer->rebuild(), 0);
    EXPECT_EQ(renderer->builtCount(), 3u);
    // Start 3 is past the three points, and buildRange returns 2.
    EXPECT_EQ(renderer->buildRange(3, 1), 2);
}

// The ribbon as drawn, in window pixels.
class StripDraw : public ::testing::Test {
protected:
    static constexpr int kSize = 64;

    void SetUp() override
    {
        // Stops the test when no offscreen context could be made; the depth buffer is cleared
        // before each draw.
        ASSERT_TRUE(ctx_.ok()) << "no offscreen GL context: " << ctx_.error();
        usePixelView(kSize, kSize);
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    // How many pixels of the column are lit (any channel above half).
    int litInColumn(int x) const
    {
        int lit = 0;
        for (int y = 0; y < kSize; ++y) {
            unsigned char rgba[4];
            ctx_.pixel(x, y, rgba);
            // A pixel counts as lit when any of red, green or blue is above 128; alpha is ignored.
            lit += rgba[0] > 128 || rgba[1] > 128 || rgba[2] > 128;
        }
        return lit;
    }

    void expectPixel(int x, int y, int r, int g, int b)
    {
        unsigned char rgba[4];
        ctx_.pixel(x, y, rgba);
        // A tolerance of 3 per channel allows for rounding in blending and interpolation.
        EXPECT_NEAR(rgba[0], r, 3) << x << "," << y;
        EXPECT_NEAR(rgba[1], g, 3) << x << "," << y;
        EXPECT_NEAR(rgba[2], b, 3) << x << "," << y;
    }

    GLContext ctx_{kSize, kSize};
};

TEST_F(StripDraw, DrawsARibbonOfTheGivenWidth)
{
    VylRef<VylPolyline2F> line(makeLine({{8, 32}, {56, 32}}));
    VylRef<VylPolyline2FStripRenderer> renderer(new VylPolyline2FStripRenderer());
    renderer->setWidth(10.0f);
    renderer->setPolyline(line.get());
    const VylColor4F green(0, 1, 0, 1);
    renderer->setColor(&green);
    renderer->draw();
    // Centred on y = 32 with width 10, the ribbon spans y = 27 to 37 and covers the 10 pixel
    // centres 27.5 to 36.5 in each column inside the line; column 4 is left of the start at x = 8.
    EXPECT_EQ(litInColumn(32), 10);
    EXPECT_EQ(litInColumn(20), 10);
    EXPECT_EQ(litInColumn(4), 0);
    expectPixel(32, 32, 0, 255, 0);
    expectPixel(32, 36, 0, 255, 0);
    // Row 36 is the last inside the ribbon and row 37 the first outside it.
    expectPixel(32, 37, 0, 0, 0);
    expectPixel(60, 32, 0, 0, 0);
    // After draw, depth writes and the depth test are off and both client arrays are disabled;
    // starting from GL_TRUE makes a query that leaves the value alone fail the check.
    GLboolean depthWrites = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    EXPECT_FALSE(depthWrites);
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
}

TEST_F(StripDraw, DrawsVertexColoursAndTheTextureAcrossTheRibbon)
{
    // Red fading to blue along the line, half transparent over white on the right.
    VylRef<VylPolyline2F> line(makeLine({{8, 16}, {56, 16}}));
    VylRef<VylPolyline2FStripRenderer> renderer(new VylPolyline2FStripRenderer());
    renderer->setWidth(8.0f);
    renderer->setFlags(VylPolyline2FStripRenderer::VertexColors);
    renderer->setPolyline(line.get());
    const VylColor4F red(1, 0, 0, 1);
    const VylColor4F blue(0, 0, 1, 1);
    renderer->setPointColor(0, &red);
    renderer->setPointColor(1, &blue);
    renderer->draw();
    // Colours blend along the line: the centre of pixel 9 is 1.5 of the 48 pixels from the red
    // end, about 8 of 255 toward blue, within the tolerance of 3 of (250, 0, 5). Pixel 55 is the
    // mirror case.
    expectPixel(9, 16, 250, 0, 5);
    expectPixel(55, 16, 5, 0, 250);

    // Texels green then blue: s runs across the ribbon, so its left side
    // (upper, for a line drawn to the right) is green and its right side blue.
    VylRef<VylTexture> texture(new VylTexture());
    texture->setPixelFormat(VylTexture::FormatRGB);
    ASSERT_EQ(texture->allocatePixels(4, 1), 0);
    // Four RGB texels in one row, two green then two blue.
    const unsigned char texels[] = {0, 255, 0, 0, 255, 0, 0, 0, 255, 0, 0, 255};
    std::copy(texels, texels + sizeof texels, texture->pixels());
    VylRef<VylPolyline2F> upper(makeLine({{8, 44}, {56, 44}}));
    VylRef<VylPolyline2FStripRenderer> textured(new VylPolyline2FStripRenderer(upper.get()));
    // Width 16 around y = 44 spans y = 36 to 52, so the pixels read at y = 50 and y = 38 lie 6
    // above and 6 below the centre line, on the green and blue halves.
    textured->setWidth(16.0f);
    textured->setFlags(VylPolyline2FStripRenderer::TextureCoords);
    textured->setTexture(texture.get());
    // One reference is the test's VylRef, the other the renderer's.
    EXPECT_EQ(texture->refCount(), 2);
    textured->draw();
    unsigned char above[4];
    unsigned char below[4];
    ctx_.pixel(32, 50, above);
    ctx_.pixel(32, 38, below);
    EXPECT_GT(above[1], 150);
    EXPECT_LT(above[2], 100);
    EXPECT_GT(below[2], 150);
    EXPECT_LT(below[1], 100);
    glDisable(GL_TEXTURE_2D);
}

}  // namespace
