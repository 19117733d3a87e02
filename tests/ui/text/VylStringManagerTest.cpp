/*
 * Checks the VylStringManager singleton: creating it for a language code, loading a language's
 * table from a temporary locale folder, and the codes setLanguage answers when a table is missing,
 * unreadable or malformed. The fixture writes each table as "<code>/strings.vst" and destroys the
 * singleton after every test so that no instance carries over.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/LocaleFolder.h"
#include "ui/text/VylStringManager.h"

namespace {

class VylStringManagerFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.ok()); }
    // Destroying the singleton here lets every test start with no instance.
    void TearDown() override { VylStringManager::destroyInstance(); }

    void putTable(const std::string& code, const std::string& text)
    {
        ASSERT_TRUE(folder.makeFolder(code));
        ASSERT_TRUE(folder.write(code + "/strings.vst", text));
    }

    LocaleFolder folder;
};

TEST_F(VylStringManagerFiles, TheSingletonReadsItsLanguage)
{
    // The capitalised "Language_Code" key is still read as the code, and the unknown "other" key
    // is passed over. A table without strings answers a count of 0 and null for index 0.
    putTable("en", R"({"Language_Code": "en-GB", "language_name": "English", "other": [1]})");
    EXPECT_EQ(VylStringManager::createInstance("en"), VylStringManager::Loaded);
    VylStringManager* first = VylStringManager::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->languageCode(), "en-GB");
    EXPECT_EQ(first->languageName(), "English");
    EXPECT_EQ(first->stringCount(), 0u);
    EXPECT_EQ(first->stringAt(0), nullptr);
    EXPECT_EQ(first->textAt(0), nullptr);

    // A second create keeps the first instance and its language rather than switching to "fr".
    EXPECT_EQ(VylStringManager::createInstance("fr"), VylStringManager::AlreadyThere);
    EXPECT_EQ(VylStringManager::instance(), first);
    EXPECT_EQ(first->languageCode(), "en-GB");

    VylStringManager::destroyInstance();
    EXPECT_EQ(VylStringManager::instance(), nullptr);
    EXPECT_EQ(VylStringManager::createInstance(""), VylStringManager::BadCode);
    EXPECT_EQ(VylStringManager::createInstance(nullptr), VylStringManager::BadCode);
    EXPECT_EQ(VylStringManager::instance(), nullptr);

    // A manager made directly and installed with setInstance refuses an empty code with -1 and
    // keeps an empty code.
    VylStringManager::setInstance(new VylStringManager());
    EXPECT_EQ(VylStringManager::instance()->setLanguage(""), -1);
    EXPECT_EQ(VylStringManager::instance()->languageCode(), "");
}

TEST_F(VylStringManagerFiles, BadTablesAnswerTheirCodes)
{
    putTable("en", R"({"language_code": "en", "language_name": "English"})");
    putTable("num", R"({"language_code": 12, "language_name": "Numbers"})");
    putTable("bad", R"({"language_code": "bad",)");
    putTable("empty", "");
    putTable("list", R"(["language_code", "list"])");
    ASSERT_TRUE(folder.makeFolder("dir"));
    // A folder named strings.vst makes reading the table fail with NotRead.
    ASSERT_TRUE(folder.makeFolder("dir/strings.vst"));
    struct Case {
        const char* code;
        int32_t result;
        const char* languageCode;
        const char* languageName;
    } cases[] = {
        {"num", VylStringManager::Loaded, "", "Numbers"},
        {"missing", VylStringManager::NotRead, "missing", "English"},
        {"dir", VylStringManager::NotRead, "dir", "English"},
        {"bad", VylStringManager::NotParsed, "bad", "English"},
        {"empty", VylStringManager::NotParsed, "empty", "English"},
        {"list", VylStringManager::Loaded, "", ""},
    };
    for (const Case& c : cases) {
        VylStringManager::destroyInstance();
        // Reloading "en" for every case gives each failure the same earlier name to keep.
        ASSERT_EQ(VylStringManager::createInstance("en"), VylStringManager::Loaded);
        VylStringManager* manager = VylStringManager::instance();
        EXPECT_EQ(manager->setLanguage(c.code), c.result) << c.code;
        EXPECT_EQ(manager->languageCode(), c.languageCode) << c.code;
        EXPECT_EQ(manager->languageName(), c.languageName) << c.code;
    }

    // A failed first load keeps the singleton with the code it was given.
    VylStringManager::destroyInstance();
    EXPECT_EQ(VylStringManager::createInstance("missing"), VylStringManager::NotRead);
    ASSERT_NE(VylStringManager::instance(), nullptr);
    EXPECT_EQ(VylStringManager::instance()->languageCode(), "missing");
    // The name is empty because no table was ever read.
    EXPECT_EQ(VylStringManager::instance()->languageName(), "");
}

}  // namespace
