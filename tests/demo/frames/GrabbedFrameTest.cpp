/*
 * Checks compare against a table of byte edits to a flat 2 × 2 frame at tolerance 3, and checks
 * that a PPM written by writePpm reads back byte for byte while truncated, extended, wrong-kind,
 * wrong-level, sizeless, oversized and empty files, and a missing file, are refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "GrabbedFrame.h"
#include "support/TempFolder.h"

namespace {

GrabbedFrame flat(int width, int height, unsigned char value)
{
    GrabbedFrame frame;
    frame.width = width;
    frame.height = height;
    frame.rgb.assign(size_t(width) * size_t(height) * 3, value);
    return frame;
}

// One pixel counts once however many of its channels are off, and only
// past the tolerance.
TEST(GrabbedFrame, CompareCountsPixelsPastTheTolerance)
{
    struct Case {
        const char* name;
        std::vector<std::pair<size_t, int>> changes;  // byte, added value
        size_t differing;
        int largest;
    };
    // Bytes 0–2 belong to pixel 0, 3–5 to pixel 1 and 9–11 to pixel 3. In "within", bytes 0 and 4
    // are each off by exactly 3, which is not past the tolerance; "two pixels" touches pixels 0
    // and 3.
    const Case cases[] = {
        {"equal", {}, 0, 0},
        {"within", {{0, 3}, {4, -3}}, 0, 3},
        {"past", {{0, 4}}, 1, 4},
        {"three channels of one pixel", {{3, 9}, {4, 9}, {5, -9}}, 1, 9},
        {"two pixels", {{0, 50}, {11, -100}}, 2, 100},
    };
    const GrabbedFrame base = flat(2, 2, 120);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GrabbedFrame changed = base;
        int total = 0;
        for (const auto& [byte, added] : c.changes) {
            // The base value 120 with changes of at most ±100 stays within 0–255, so the cast
            // never wraps and total is the true absolute sum.
            changed.rgb[byte] = static_cast<unsigned char>(changed.rgb[byte] + added);
            total += added < 0 ? -added : added;
        }
        const FrameDifference difference = grabbedframe::compare(changed, base, 3);
        EXPECT_TRUE(difference.sameSize);
        EXPECT_EQ(difference.differingPixels, c.differing);
        EXPECT_EQ(difference.largest, c.largest);
        // For "three channels of one pixel" this is (9 + 9 + 9) / 12 = 2.25.
        EXPECT_DOUBLE_EQ(difference.mean, total / 12.0);
    }
    // Both frames hold 12 bytes, so only the differing width and height refuse them.
    EXPECT_FALSE(grabbedframe::compare(flat(2, 2, 0), flat(4, 1, 0), 3).sameSize);
}

// A reference that is not the whole picture is refused, not compared.
TEST(GrabbedFrame, PpmReadsBackWhatWasWrittenAndRefusesOtherFiles)
{
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    GrabbedFrame frame = flat(3, 2, 7);
    // One changed byte makes the read-back comparison tell bytes apart, not just count them.
    frame.rgb[5] = 200;
    ASSERT_TRUE(grabbedframe::writePpm(folder.file("frame.ppm"), frame));
    GrabbedFrame read;
    ASSERT_TRUE(grabbedframe::readPpm(folder.file("frame.ppm"), &read));
    EXPECT_EQ(read.width, 3);
    EXPECT_EQ(read.height, 2);
    EXPECT_EQ(read.rgb, frame.rgb);
    const std::string whole = folder.read("frame.ppm");

    // "huge" is stopped by headerNumber's digit cap, "longer" by the EOF check after the body, and
    // "other levels" by the 255-only rule.
    const std::pair<const char*, std::string> bad[] = {
        {"short", whole.substr(0, whole.size() - 1)},
        {"longer", whole + "x"},
        {"other kind", "P5" + whole.substr(2)},
        {"other levels", "P6\n3 2\n65535\n" + std::string(36, '\0')},
        {"no size", "P6\n\n255\n"},
        {"huge", "P6\n99999999 99999999\n255\n"},
        {"empty", ""},
    };
    for (const auto& [name, bytes] : bad) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(folder.write("bad.ppm", bytes));
        EXPECT_FALSE(grabbedframe::readPpm(folder.file("bad.ppm"), &read));
    }
    EXPECT_FALSE(grabbedframe::readPpm(folder.file("missing.ppm"), &read));
}

}  // namespace
