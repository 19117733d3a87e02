/*
 * Tests loading the language list from locales.vlo in a temporary folder. A new VylLocales reads
 * the file when it is built, so the first test checks entries without calling load. load reports
 * Loaded, NotRead or NotParsed. The cases show these parse rules: key names match in any letter
 * case, and an element that is not an object ends the list. An object without a string name and
 * code is skipped, and a missing or non-array locales value gives no entries.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/VylLocales.h"
#include "tests/support/LocaleFolder.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

Entries entriesOf(const VylLocales& locales)
{
    Entries entries;
    for (uint32_t i = 0; i < locales.count(); ++i) {
        entries.emplace_back(locales.entryAt(i)->name, locales.entryAt(i)->code);
    }
    // Asking for the entry one past the last answers null.
    EXPECT_EQ(locales.entryAt(locales.count()), nullptr);
    return entries;
}

class VylLocalesFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.ok()); }

    // Each call overwrites the same file, so the cases run one after another.
    void putList(const std::string& text) { ASSERT_TRUE(folder.write("locales.vlo", text)); }

    LocaleFolder folder;
};

TEST_F(VylLocalesFiles, ReadsTheEntriesUpToTheFirstThatIsNoObject)
{
    struct Case {
        const char* text;
        Entries entries;
    } cases[] = {
        {R"({"locales": [{"language_name": "English", "language_code": "en"},
                         {"LANGUAGE_NAME": "Deutsch", "language_code": "de"}]})",
         {{"English", "en"}, {"Deutsch", "de"}}},
        {R"({"locales": [{"language_name": "English", "language_code": "en"}, 3,
                         {"language_name": "Deutsch", "language_code": "de"}]})",
         {{"English", "en"}}},
        {R"({"locales": [{"language_name": "Numbers", "language_code": 7}, {"language_code": "xx"},
                         {"language_name": "Deutsch", "language_code": "de"}]})",
         {{"Deutsch", "de"}}},
        {R"({"locales": {"language_name": "English", "language_code": "en"}})", {}},
        {R"({"other": []})", {}},
    };
    for (const Case& c : cases) {
        putList(c.text);
        VylRef<VylLocales> locales(new VylLocales());
        EXPECT_EQ(entriesOf(*locales.get()), c.entries) << c.text;
    }
}

TEST_F(VylLocalesFiles, BadFilesKeepTheList)
{
    VylRef<VylLocales> locales(new VylLocales());
    EXPECT_EQ(locales->count(), 0u);
    // Without a file, load answers NotRead and the list stays empty.
    EXPECT_EQ(locales->load(), VylLocales::NotRead);

    putList(R"({"locales": [{"language_name": "English", "language_code": "en"}]})");
    ASSERT_EQ(locales->load(), VylLocales::Loaded);
    const Entries loaded = {{"English", "en"}};
    struct Case {
        const char* text;
        int32_t result;
    } cases[] = {
        {R"({"locales": [)", VylLocales::NotParsed},
        {"", VylLocales::NotParsed},
    };
    // A file that fails to parse, whether empty or cut short, answers NotParsed and keeps the
    // loaded entries.
    for (const Case& c : cases) {
        putList(c.text);
        EXPECT_EQ(locales->load(), c.result) << c.text;
        EXPECT_EQ(entriesOf(*locales.get()), loaded) << c.text;
    }
    ASSERT_EQ(remove(folder.path("locales.vlo").c_str()), 0);
    // A folder in place of the file cannot be read, and the entries survive that as well. Only
    // clear empties the list.
    ASSERT_TRUE(folder.makeFolder("locales.vlo"));
    EXPECT_EQ(locales->load(), VylLocales::NotRead);
    EXPECT_EQ(entriesOf(*locales.get()), loaded);
    locales->clear();
    EXPECT_EQ(locales->count(), 0u);
}

}  // namespace
