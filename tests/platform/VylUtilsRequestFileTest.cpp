/*
 * Tests VylUtils::requestFile against FakeHost's file requester. A confirmed choice joins the
 * chosen drawer and file into the path and answers 1. A cancelled one answers 0 and leaves the
 * path built from the initial drawer and file.
 */
#include <gtest/gtest.h>

#include "core/VylUtils.h"
#include "support/FakeHost.h"

TEST(VylUtilsRequestFile, AConfirmedChoiceReplacesTheInitialPath)
{
    FakeHost host;
    host.fileAnswer = true;
    host.chosenDrawer = "/home/user/reports/";
    host.chosenFile = "run.txt";
    std::string path = "previous";
    EXPECT_EQ(VylUtils::requestFile(&path, "Select the report file path", "", "vylane_morvandyle_report.txt", "",
                                    true, false),
              1);
    EXPECT_EQ(path, "/home/user/reports/run.txt");
    EXPECT_EQ(host.requestTitle, "Select the report file path");
    // The fake records drawer and file joined by a bar, so the empty drawer leaves the bar first.
    EXPECT_EQ(host.requestInitial, "|vylane_morvandyle_report.txt");
    EXPECT_TRUE(host.requestSaveMode);
}

TEST(VylUtilsRequestFile, ACancelledRequestLeavesTheInitialPath)
{
    struct Case {
        const char* drawer;
        const char* file;
        const char* path;
    } cases[] = {
        {"", "report.txt", "report.txt"},
        {nullptr, "report.txt", "report.txt"},
        {"RAM:", "report.txt", "RAM:report.txt"},
        {"work/out", "report.txt", "work/out/report.txt"},
        {"work/out/", nullptr, "work/out/"},
    };
    FakeHost host;
    // Joining adds a slash only when the drawer ends in neither a slash nor a colon; an empty or
    // null drawer gives the file alone.
    for (const Case& c : cases) {
        std::string path = "previous";
        EXPECT_EQ(VylUtils::requestFile(&path, nullptr, c.drawer, c.file, nullptr, false, true), 0);
        EXPECT_EQ(path, c.path);
    }
    EXPECT_EQ(VylUtils::requestFile(nullptr, "t", "", "f", "", true, false), 0);
    // A null path answers 0 without opening the requester, since the request count still equals
    // the number of cases.
    EXPECT_EQ(host.fileRequests, int(std::size(cases)));
}
