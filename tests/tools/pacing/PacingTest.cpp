/*
 * Checks the pacing tool's pure pieces without a display: the nearest-rank percentile, the
 * per-part summary built from a swap log, the table printed from that summary, the text form of
 * the swap log and the split of command-line words between the tool and the program it runs. Swaps
 * flow from parseSwaps into summarize and from there into formatTable. The last row of a summary
 * is the whole show, marked by state 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PacedShowArguments.h"
#include "PartPacing.h"
#include "SwapLog.h"

namespace {

TEST(Pacing, PercentileIsTheNearestRank)
{
    struct Case {
        std::vector<double> values;
        double fraction;
        double expected;
    };
    std::vector<double> hundred;
    for (int i = 100; i >= 1; --i) {
        hundred.push_back(i);
    }
    // The rank is the fraction of the count rounded up, and at least 1. For {4, 1, 3, 2} at 0.5
    // the sorted values are 1 2 3 4 and rank 2 gives 2. For ten values at 0.99, 9.9 rounds up to
    // rank 10. An empty list gives 0.
    const Case cases[] = {
        {{}, 0.5, 0.0},          {{7.0}, 0.99, 7.0},          {{4.0, 1.0, 3.0, 2.0}, 0.5, 2.0},
        {{1.0, 2.0, 3.0}, 0.5, 2.0}, {hundred, 0.99, 99.0},   {hundred, 0.5, 50.0},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0.99, 10.0},        {{5.0, 9.0}, 0.0, 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.values) + " at " + std::to_string(c.fraction));
        EXPECT_DOUBLE_EQ(pacing::percentile(c.values, c.fraction), c.expected);
    }
}

// A frame's time runs from the swap before it and counts for the part it
// showed; states outside the parts (loading, report) count for none.
TEST(Pacing, SummaryGivesEachPartItsFramesAndTheWholeShowAll)
{
    // Part 4's frame times are 40, 16, 24.9 and 25.1 ms, and the two above 25 ms make it 50% late.
    // Sorted, rank 2 of 4 gives the 24.9 ms median and rank 4 gives the 40 ms p99.
    const std::vector<pacing::Swap> swaps = {
        {0.000, 3},  // the last loading frame
        {0.040, 4},  // the part's first frame carries its start: late
        {0.056, 4}, {0.0809, 4},  // 24.9 ms: not late
        {0.1060, 4},              // 25.1 ms: late
        {0.1220, 5}, {0.1380, 5},
        {0.5000, 16},  // the report
    };
    // Only states 4 to 15 count: the loading swap just opens the first frame, and the report swap
    // at 0.5 s is dropped, so the whole show ends at 0.138 s.
    const std::vector<pacing::PartPacing> parts = pacing::summarize(swaps, 4, 15);
    ASSERT_EQ(parts.size(), 3u);

    EXPECT_EQ(parts[0].state, 4);
    EXPECT_EQ(parts[0].frames, 4);
    EXPECT_NEAR(parts[0].seconds, 0.106, 1e-9);
    EXPECT_NEAR(parts[0].fps, 4 / 0.106, 1e-6);
    EXPECT_NEAR(parts[0].medianMs, 24.9, 1e-6);
    EXPECT_NEAR(parts[0].p99Ms, 40.0, 1e-6);
    EXPECT_NEAR(parts[0].latePercent, 50.0, 1e-9);

    EXPECT_EQ(parts[1].state, 5);
    EXPECT_EQ(parts[1].frames, 2);
    EXPECT_NEAR(parts[1].medianMs, 16.0, 1e-6);
    EXPECT_EQ(parts[1].latePercent, 0.0);

    EXPECT_EQ(parts[2].state, 0);
    EXPECT_EQ(parts[2].frames, 6);
    EXPECT_NEAR(parts[2].seconds, 0.138, 1e-9);
    // The whole show has six frames and the same two late ones: 2 of 6 is a third.
    EXPECT_NEAR(parts[2].latePercent, 100.0 / 3.0, 1e-9);

    EXPECT_TRUE(pacing::summarize({}, 4, 15).empty());
    EXPECT_TRUE(pacing::summarize({{0.0, 4}}, 4, 15).empty()) << "one swap is no frame";
}

TEST(Pacing, TableNamesThePartsAsTheReportDoes)
{
    // The first frame is the 16 ms from the loading swap to state 15, so there is one part plus
    // the whole show.
    std::vector<pacing::PartPacing> parts = pacing::summarize({{0.0, 3}, {0.016, 15}, {0.033, 15}}, 4, 15);
    ASSERT_EQ(parts.size(), 2u);
    parts[0].reportFps = 59.94;
    const std::string table = pacing::formatTable(parts);
    EXPECT_NE(table.find("late > 25 ms"), std::string::npos) << table;
    EXPECT_NE(table.find("part 12 (end part)"), std::string::npos) << table;
    EXPECT_NE(table.find("59.9\n"), std::string::npos) << table;
    EXPECT_NE(table.find("whole show"), std::string::npos) << table;
    // The whole-show row keeps its default reportFps, and the table must still print no NaN for
    // it.
    EXPECT_EQ(table.find("nan"), std::string::npos) << table;
}

TEST(Pacing, SwapLogReadsBackWhatItWritesAndNamesTheFirstBadLine)
{
    const std::vector<pacing::Swap> swaps = {{0.0, 1}, {0.016667, 4}, {12.5, 15}};
    std::vector<pacing::Swap> read;
    size_t badLine = 0;
    ASSERT_TRUE(pacing::parseSwaps(pacing::formatSwaps(swaps), &read, &badLine));
    ASSERT_EQ(read.size(), swaps.size());
    for (size_t i = 0; i < swaps.size(); ++i) {
        EXPECT_DOUBLE_EQ(read[i].seconds, swaps[i].seconds);
        EXPECT_EQ(read[i].state, swaps[i].state);
    }

    struct Case {
        const char* text;
        bool good;
        size_t line;
        size_t swaps;
    };
    // A line is a time and a state. Blank or space-only lines and CRLF endings are skipped, and
    // badLine stays 0 on success. A missing field, an extra word, a time that goes back, a NaN or
    // a state too big for its type each fail, and the 1-based number of that line is reported.
    const Case cases[] = {
        {"", true, 0, 0},
        {"\n0.5 4\n\n  \n0.6 4", true, 0, 2},
        {"0.5 4\r\n0.6 5\r\n", true, 0, 2},
        {"0.5\n", false, 1, 0},
        {"0.5 4\n0.6 4 x\n", false, 2, 0},
        {"0.5 4\n0.4 4\n", false, 2, 0},
        {"nan 4\n", false, 1, 0},
        {"0.5 four\n", false, 1, 0},
        {"0.5 99999999999\n", false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        badLine = 0;
        EXPECT_EQ(pacing::parseSwaps(c.text, &read, &badLine), c.good);
        EXPECT_EQ(badLine, c.line);
        if (c.good) {
            EXPECT_EQ(read.size(), c.swaps);
        }
    }
}

TEST(Pacing, ArgumentsSplitTheToolsFromTheProgramsOptions)
{
    using Words = std::vector<std::string>;
    struct Case {
        Words words;
        bool ownDisplay;
        const char* swaps;
        const char* table;
        Words program;
        bool error;
    };
    // Tool options are read only before the first other word. After that word, or after "--",
    // every word goes to the program. So a late --xvfb reaches the program. Unknown or empty tool
    // options are errors. With --table, any program word or --xvfb is an error.
    const Case cases[] = {
        {{}, false, "", "", {}, false},
        {{"--xvfb", "-window"}, true, "", "", {"-window"}, false},
        {{"--swaps", "s.txt", "--", "--odd"}, false, "s.txt", "", {"--odd"}, false},
        {{"-width", "1280", "--xvfb"}, false, "", "", {"-width", "1280", "--xvfb"}, false},
        {{"--table", "s.txt"}, false, "", "s.txt", {}, false},
        {{"--swaps"}, false, "", "", {}, true},
        {{"--swaps", ""}, false, "", "", {}, true},
        {{"--bogus"}, false, "", "", {}, true},
        {{"--table", "s.txt", "-window"}, false, "", "s.txt", {"-window"}, true},
        {{"--table", "s.txt", "--xvfb"}, true, "", "s.txt", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.words));
        const PacedShowArguments parsed = PacedShowArguments::parse(c.words);
        EXPECT_EQ(!parsed.error.empty(), c.error) << parsed.error;
        if (c.error) {
            continue;
        }
        EXPECT_EQ(parsed.ownDisplay, c.ownDisplay);
        EXPECT_EQ(parsed.swapsFile, c.swaps);
        EXPECT_EQ(parsed.tableFile, c.table);
        EXPECT_EQ(parsed.programOptions, c.program);
    }
}

}  // namespace
