#include <GL/gl.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "LayerCensus.h"

namespace {

// The 3D scenes' fill is depth-tested, blended or not; of the 2D draws,
// blending costs most, then texturing.
TEST(LayerCensus, KindFollowsTheDrawState)
{
    struct Case {
        bool blended, textured, depthTested;
        census::Kind expected;
    };
    const Case cases[] = {
        {false, false, false, census::OpaqueFlat},  {false, true, false, census::OpaqueTextured},
        {true, true, false, census::Blended},       {true, false, false, census::Blended},
        {false, true, true, census::SceneOpaque},   {false, false, true, census::SceneOpaque},
        {true, true, true, census::SceneBlended},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.blended << c.textured << c.depthTested);
        EXPECT_EQ(census::kindOf(c.blended, c.textured, c.depthTested), c.expected);
    }
}

// Fragments become full-screen layers; each part gets the medians of its
// own frames, and frames of other states (loading, the report) count for
// no part.
TEST(LayerCensus, PartsGetTheMedianLayersOfTheirFrames)
{
    census::LayerCensus layers(100.0);
    const uint64_t blended[3] = {100, 300, 200};
    for (uint64_t fragments : blended) {
        layers.addDraw(census::Blended, fragments);
        layers.addDraw(census::OpaqueTextured, 100);
        layers.endFrame(15, 4, 15);
    }
    layers.addDraw(census::SceneOpaque, 5000);
    layers.endFrame(3, 4, 15);
    layers.addDraw(census::SceneBlended, 250);
    layers.addDraw(census::SceneBlended, 250);
    layers.addClear();
    layers.endFrame(5, 4, 15);
    layers.addDraw(census::Blended, 9999);
    layers.dropFrame();
    layers.addDraw(census::OpaqueFlat, 50);
    layers.endFrame(5, 4, 15);

    census::LayerCosts costs;
    costs.perLayer[census::OpaqueFlat] = 1.0;
    costs.perLayer[census::OpaqueTextured] = 2.0;
    costs.perLayer[census::Blended] = 3.0;
    costs.perLayer[census::SceneBlended] = 4.0;
    costs.perLayer[census::Clear] = 0.25;
    costs.present = 0.5;
    const std::vector<census::PartLayers> parts = layers.summarize(costs);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].state, 5);
    EXPECT_EQ(parts[0].frames, 2);
    // Frames of 5 scene layers and a clear (20.75 ms) and of half a flat
    // layer (1 ms): the nearest-rank median of two takes the upper.
    EXPECT_DOUBLE_EQ(parts[0].layers[census::SceneBlended], 5.0);
    EXPECT_DOUBLE_EQ(parts[0].layers[census::Clear], 1.0);
    EXPECT_DOUBLE_EQ(parts[0].layers[census::Blended], 0.0);
    EXPECT_DOUBLE_EQ(parts[0].predictedMs, 20.75);
    EXPECT_EQ(parts[1].state, 15);
    EXPECT_EQ(parts[1].frames, 3);
    EXPECT_DOUBLE_EQ(parts[1].layers[census::Blended], 2.0);
    EXPECT_DOUBLE_EQ(parts[1].layers[census::OpaqueTextured], 1.0);
    EXPECT_DOUBLE_EQ(parts[1].predictedMs, 2.0 * 3.0 + 2.0 + 0.5);
    EXPECT_DOUBLE_EQ(parts[1].predictedP95Ms, 3.0 * 3.0 + 2.0 + 0.5) << "the heaviest of three frames";
    EXPECT_DOUBLE_EQ(parts[1].wholeQuadMs, parts[1].predictedMs) << "draws of no triangles are priced as whole quads";
}

TEST(LayerCensus, TrianglesFollowTheDrawMode)
{
    struct Case {
        uint32_t mode;
        int64_t count;
        uint64_t expected;
    };
    const Case cases[] = {
        {GL_TRIANGLES, 600, 200}, {GL_TRIANGLES, 2, 0},        {GL_TRIANGLE_STRIP, 4, 2}, {GL_TRIANGLE_FAN, 6, 4},
        {GL_QUADS, 40, 20},       {GL_QUAD_STRIP, 6, 4},       {GL_LINES, 40, 0},         {GL_POINTS, 9, 0},
        {GL_TRIANGLE_STRIP, 2, 0}, {GL_TRIANGLES, -3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.count);
        EXPECT_EQ(census::trianglesOf(c.mode, c.count), c.expected);
    }
}

// A draw's size is the side of one of its quads (two triangles); it falls
// in the nearest measured size, and large primitives, lines and points
// count as whole-screen quads.
TEST(LayerCensus, DrawsFallInTheNearestSize)
{
    struct Case {
        uint64_t fragments, triangles;
        int expected;
    };
    const Case cases[] = {
        {1000 * 16 * 16, 2000, 4},  // 16-pixel glyph quads
        {100 * 11 * 11, 200, 3},    // 11 is nearer 12 than 8 on a log scale
        {100 * 9 * 9, 200, 2},
        {50, 1000, 0},              // below the smallest
        {1280 * 720, 2, census::kSmallSizeCount},
        {300 * 300, 2, 8},
        {600 * 600, 2, census::kSmallSizeCount},
        {5000, 0, census::kSmallSizeCount},
        {0, 100, census::kSmallSizeCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fragments << " / " << c.triangles);
        EXPECT_EQ(census::sizeClass(c.fragments, c.triangles), c.expected);
    }
}

// Each draw is priced at its size's cost, or at the whole-screen cost where
// that size was not measured; the whole-quad figure ignores sizes.
TEST(LayerCensus, DrawsArePricedAtTheirSize)
{
    census::LayerCensus layers(100.0);
    layers.addDraw(census::Blended, 50, 50);         // 50 pixels in quads of side 1.4: size 4
    layers.addDraw(census::Blended, 64, 2);          // one quad of side 8
    layers.addDraw(census::OpaqueTextured, 64, 2);   // side 8, not measured for the kind
    layers.endFrame(15, 4, 15);
    census::LayerCosts costs;
    costs.perLayer[census::Blended] = 5.0;
    costs.perLayer[census::OpaqueTextured] = 4.0;
    costs.small[census::Blended][0] = 20.0;
    costs.small[census::Blended][2] = 10.0;
    costs.present = 0.5;
    const std::vector<census::PartLayers> parts = layers.summarize(costs);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_NEAR(parts[0].layers[census::Blended], 1.14, 1e-12);
    EXPECT_NEAR(parts[0].predictedMs, 0.5 * 20.0 + 0.64 * 10.0 + 0.64 * 4.0 + 0.5, 1e-12);
    EXPECT_NEAR(parts[0].wholeQuadMs, 1.14 * 5.0 + 0.64 * 4.0 + 0.5, 1e-12);
}

// Each frame a line in part and time order, naming the frame's heaviest draw.
TEST(LayerCensus, FramesNameTheirHeaviestDraw)
{
    census::LayerCensus layers(100.0);
    layers.addDraw(census::Blended, 50, 2);
    layers.addDraw(census::SceneBlended, 4000, 246);
    layers.addDraw(census::OpaqueFlat, 100, 2);
    layers.endFrame(8, 4, 15, 18.5);
    layers.addClear();
    layers.endFrame(5, 4, 15, 2.25);
    layers.addDraw(census::Blended, 9999, 2);
    layers.endFrame(16, 4, 15, 30.0);
    census::LayerCosts costs;
    costs.perLayer[census::SceneBlended] = 2.0;
    costs.perLayer[census::OpaqueFlat] = 1.0;
    costs.perLayer[census::Blended] = 4.0;
    costs.perLayer[census::Clear] = 0.5;
    const std::string text = layers.formatFrames(costs);
    const std::string expected =
        "5 2.250 0.000 0.000 0.000 0.000 0.000 0.000 1.000 0.50 0.000 0 -\n"
        "8 18.500 1.000 0.000 0.500 0.000 40.000 0.000 0.000 83.00 40.000 246 3D blended (depth)\n";
    EXPECT_EQ(text.substr(text.find('\n') + 1), expected);
}

TEST(LayerCensus, TableShowsMeasuredOnlyWhereKnown)
{
    census::PartLayers end;
    end.state = 15;
    end.frames = 10;
    end.layers[census::Blended] = 4.25;
    end.predictedMs = 21.5;
    census::PartLayers title = end;
    title.state = 4;
    const std::string table = census::formatTable({title, end}, {{15, 23.75}});
    EXPECT_NE(table.find("part 12 (end part)"), std::string::npos) << table;
    EXPECT_NE(table.find("23.75"), std::string::npos) << table;
    EXPECT_NE(table.find("21.50"), std::string::npos) << table;
    EXPECT_NE(table.find("16.67"), std::string::npos) << table;
    const size_t titleLine = table.find("part 1 (title)");
    ASSERT_NE(titleLine, std::string::npos) << table;
    const std::string line = table.substr(titleLine, table.find('\n', titleLine) - titleLine);
    EXPECT_NE(line.find(" - "), std::string::npos) << line;
}

}  // namespace
