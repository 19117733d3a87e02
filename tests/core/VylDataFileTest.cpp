/*
 * Exercises VylDataFile's JSON reading and writing on files in a temporary program folder reached
 * through PROGDIR: paths. The fixture's read helper writes bytes to doc.json, reads them back and
 * returns the loader's code, after checking that a document comes back exactly when the code is 0.
 * Other tests cover the size limit, the loadFile reader callback, compact and formatted output,
 * failed writes that leave the old file in place, and a SampleDocument round trip.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "core/VylDataFile.h"
#include "core/VylFileUtils.h"
#include "core/VylParseUtils.h"
#include "tests/fuzz/SampleDocument.h"
#include "tests/support/TempFolder.h"

namespace {

class VylDataFileTest : public ::testing::Test {
protected:
    // Every test stops at once if the temporary folders could not be made.
    void SetUp() override { ASSERT_TRUE(roots.ok()); }

    int32_t read(const std::string& bytes)
    {
        EXPECT_TRUE(roots.program.write("doc.json", bytes));
        cJSON* document = nullptr;
        int32_t result = VylDataFile::readDocument("PROGDIR:doc.json", &document);
        // A success code and a non-null document must go together.
        EXPECT_EQ(result == 0, document != nullptr);
        cJSON_Delete(document);
        return result;
    }

    static cJSON* sample()
    {
        // Builds a document with a header set through VylParseUtils plus two plain members; the
        // caller deletes it.
        cJSON* document = cJSON_CreateObject();
        VylParseUtils::setDataType(document, "VYLTST");
        VylParseUtils::setVersion(document, "1.0");
        cJSON_AddNumberToObject(document, "count", 3);
        cJSON_AddStringToObject(document, "name", "cube");
        return document;
    }

    TempRoots roots;
};

TEST_F(VylDataFileTest, LoaderCodes)
{
    EXPECT_EQ(read("{\"a\": 1}"), 0);
    EXPECT_EQ(read("[1, 2]"), 0);
    // Empty and malformed text both give -4.
    EXPECT_EQ(read(""), -4);
    EXPECT_EQ(read("not json"), -4);
    EXPECT_EQ(read("{\"a\": "), -4);
    cJSON* document = nullptr;
    // A missing file and a folder both give -2, a null path gives -1, and the output stays null.
    EXPECT_EQ(VylDataFile::readDocument("PROGDIR:missing.json", &document), -2);
    ASSERT_EQ(mkdir(roots.program.file("folder").c_str(), 0700), 0);
    EXPECT_EQ(VylDataFile::readDocument("PROGDIR:folder", &document), -2);
    EXPECT_EQ(VylDataFile::readDocument(nullptr, &document), -1);
    EXPECT_EQ(document, nullptr);
}

TEST_F(VylDataFileTest, ADocumentBeyondTheSizeLimitIsNotRead)
{
    // Sparse, so the test writes nothing: refused by its size, not read.
    ASSERT_TRUE(roots.program.write("huge.json", "{"));
    // Extends the file to one byte past MaxWholeFileSize; the read is refused with -2.
    ASSERT_EQ(truncate(roots.program.file("huge.json").c_str(), off_t(VylFileUtils::MaxWholeFileSize) + 1), 0);
    cJSON* document = nullptr;
    EXPECT_EQ(VylDataFile::readDocument("PROGDIR:huge.json", &document), -2);
    EXPECT_EQ(document, nullptr);
}

TEST_F(VylDataFileTest, LoadFileHandsTheDocumentToTheReader)
{
    ASSERT_TRUE(roots.program.write("doc.json", "{\"COUNT\": 7}"));
    int seen = 0;
    int32_t result = VylDataFile::loadFile("PROGDIR:doc.json", [&](const cJSON* document) {
        // cJSON_GetObjectItem matches names without regard to case, so "count" finds COUNT.
        seen = cJSON_GetObjectItem(document, "count")->valueint;
        return 5;
    });
    // loadFile returns whatever the reader returns, here 5.
    EXPECT_EQ(result, 5);
    EXPECT_EQ(seen, 7);
    EXPECT_EQ(VylDataFile::loadFile("PROGDIR:none", [](const cJSON*) { return 0; }), -2);
}

TEST_F(VylDataFileTest, FormattedAndCompactOutput)
{
    cJSON* document = sample();
    // The compact file has no whitespace and puts the vyl_info header before the other members.
    EXPECT_EQ(VylDataFile::writeDocument("PROGDIR:compact.json", document, false, {-2, -3}), 0);
    EXPECT_EQ(VylDataFile::writeDocument("PROGDIR:pretty.json", document, true, {-2, -3}), 0);
    cJSON_Delete(document);
    EXPECT_EQ(roots.program.read("compact.json"),
              "{\"vyl_info\":{\"data_type\":\"VYLTST\",\"version\":\"1.0\"},\"count\":3,\"name\":\"cube\"}");
    std::string pretty = roots.program.read("pretty.json");
    // Formatted output indents with a newline and a tab and separates the value with a tab.
    EXPECT_NE(pretty.find("\n\t\"count\":\t3"), std::string::npos) << pretty;

    cJSON* back = nullptr;
    ASSERT_EQ(VylDataFile::readDocument("PROGDIR:pretty.json", &back), 0);
    EXPECT_EQ(cJSON_GetObjectItem(back, "name")->valuestring, std::string("cube"));
    cJSON_Delete(back);
}

TEST_F(VylDataFileTest, SaverCodesLeaveTheOldFile)
{
    ASSERT_TRUE(roots.program.write("old.json", "{\"old\":true}"));
    cJSON* document = sample();
    // A null path or document gives -2 here, which is also the pair's first code.
    EXPECT_EQ(VylDataFile::writeDocument(nullptr, document, false, {-2, -3}), -2);
    EXPECT_EQ(VylDataFile::writeDocument("PROGDIR:old.json", nullptr, false, {-2, -3}), -2);
    // A missing folder gives the pair's first code, -7; with the trailing true the folder is
    // created and the write succeeds.
    EXPECT_EQ(VylDataFile::writeDocument("PROGDIR:no/folder.json", document, false, {-7, -8}), -7);
    EXPECT_EQ(VylDataFile::writeDocument("PROGDIR:new/folder.json", document, false, {-7, -8}, true), 0);

    int32_t result;
    {
        // FileSizeLimit caps file size at 8 bytes for this block, so the write fails with the
        // pair's second code, -4.
        FileSizeLimit limit(8);
        ASSERT_TRUE(limit.ok());
        result = VylDataFile::writeDocument("PROGDIR:old.json", document, true, {-3, -4});
    }
    cJSON_Delete(document);

    EXPECT_EQ(result, -4);
    EXPECT_EQ(roots.program.read("old.json"), "{\"old\":true}");
    // The listing shows no leftover files besides the new folder and the untouched old.json.
    EXPECT_EQ(roots.program.listing(), "new old.json");
}

// A class on the frame: its reader sees the members it knows whatever the
// header says, and what it saves loads back the same.
TEST_F(VylDataFileTest, AClassLoadsAndSavesThroughTheFrame)
{
    // The header names another type and version, NAME is capitalised, and one point has a single
    // coordinate.
    ASSERT_TRUE(roots.program.write("doc.json",
                                    "{\"vyl_info\": {\"data_type\": \"WRONG\", \"version\": \"9.9\"},"
                                    " \"NAME\": \"cube\", \"points\": [[1, 2, 3], [4]], \"color\": [1, 0, 0],"
                                    " \"style\": [\"bold\"], \"format\": \"gray\", \"size\": 8,"
                                    " \"values\": [1, 2], \"properties\": {\"k\": 2}}"));
    VylRef<SampleDocument> document(new SampleDocument());
    ASSERT_EQ(document->loadFile("PROGDIR:doc.json"), 0);
    EXPECT_EQ(document->name(), "cube");
    ASSERT_EQ(document->points().size(), 2u);
    // The short point is padded with zeros, and the three-part color gets alpha 1.
    EXPECT_TRUE(document->points()[1].equals(VylPoint3F(4, 0, 0)));
    EXPECT_TRUE(document->color().equals(1, 0, 0, 1));
    EXPECT_EQ(document->style(), 2u);
    EXPECT_EQ(document->format(), 4);
    EXPECT_EQ(document->size(), 8.0f);
    // The header is kept as read, even though the class writes its own.
    EXPECT_STREQ(document->dataType(), "WRONG");
    EXPECT_EQ(VylPropertyDictionary::equalsInt(document->properties(), "k", 2), 1);

    EXPECT_EQ(document->saveFile("PROGDIR:saved.json", false), 0);
    std::string saved = roots.program.read("saved.json");
    EXPECT_EQ(saved.find('\n'), std::string::npos);
    // Saving writes the class's own header, not the one it loaded, with name first after it.
    EXPECT_EQ(saved.rfind("{\"vyl_info\":{\"data_type\":\"VYLTST\",\"version\":\"1.0\"},\"name\":\"cube\"", 0), 0u)
        << saved;
    VylRef<SampleDocument> again(new SampleDocument());
    ASSERT_EQ(again->loadFile("PROGDIR:saved.json"), 0);
    EXPECT_EQ(again->points().size(), 2u);
    EXPECT_EQ(again->values(), document->values());
    EXPECT_EQ(again->saveFile("PROGDIR:again.json", false), 0);
    // Saving what was loaded from the save gives the same bytes.
    EXPECT_EQ(roots.program.read("again.json"), saved);

    EXPECT_EQ(document->loadFile(nullptr), -1);
    EXPECT_EQ(document->loadFile("PROGDIR:none.json"), -2);
    EXPECT_EQ(document->saveFile(nullptr, true), -1);
    EXPECT_EQ(document->saveFile("PROGDIR:missing/folder.json", true), -2);

    // A write that fails leaves the saved file as it was, byte for byte.
    int32_t failed;
    {
        FileSizeLimit limit(8);
        ASSERT_TRUE(limit.ok());
        failed = document->saveFile("PROGDIR:saved.json", true);
    }
    // -3 under the size limit; both the file and the folder listing stay as they were.
    EXPECT_EQ(failed, -3);
    EXPECT_EQ(roots.program.read("saved.json"), saved);
    EXPECT_EQ(roots.program.listing(), "again.json doc.json saved.json");
}

}  // namespace
