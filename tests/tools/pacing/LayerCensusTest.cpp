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
