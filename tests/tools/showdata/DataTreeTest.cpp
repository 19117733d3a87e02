#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "platform/host/Paths.h"
#include "tests/support/TempFolder.h"
#include "tools/showdata/DataTree.h"

namespace {

namespace fs = std::filesystem;

// Every file under the folder, by its path inside it, with its bytes.
std::map<std::string, std::string> filesUnder(const std::string& folder)
{
    std::map<std::string, std::string> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file()) {
            std::ifstream file(it->path(), std::ios::binary);
            files[fs::relative(it->path(), folder).string()] =
                std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        }
    }
    return files;
}

// Fixed seeds, no clock, no locale: a second run of the generator gives
// the very tree the build made, file for file and byte for byte.
TEST(ShowDataTree, MakingTheTreeAgainGivesTheSameFilesAndBytes)
{
    std::map<std::string, std::string> built = filesUnder(host::resolvePath("PROGDIR:data"));
    ASSERT_FALSE(built.empty()) << "the build made no data beside the tests";
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    std::string failed;
    ASSERT_TRUE(showdata::makeDataTree(folder.path(), &failed)) << failed;
    std::map<std::string, std::string> again = filesUnder(folder.file("data"));
    ASSERT_EQ(again.size(), built.size());
    for (const auto& [name, bytes] : built) {
        auto found = again.find(name);
        ASSERT_NE(found, again.end()) << name;
        EXPECT_EQ(found->second.size(), bytes.size()) << name;
        EXPECT_TRUE(found->second == bytes) << name;
    }
}

}  // namespace
