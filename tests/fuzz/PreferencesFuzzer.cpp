// The program's preferences reader: any bytes as the preferences file. What
// loads must save; from the first saved file on, loading and saving again
// must give the same file.
#include <new>

#include "core/VylFileUtils.h"
#include "demo/AppPreferences.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// Loads the file into new preferences and saves them to `savedPath`; false
// when the file did not load.
bool loadAndSave(const char* path, const char* savedPath)
{
    VylRef<AppPreferences> prefs(new (std::nothrow) AppPreferences(path));
    if (!prefs || prefs->isReadOnly()) {
        return false;
    }
    prefs->setPath(savedPath);
    prefs->markModified();
    FUZZ_REQUIRE(prefs->saveIfModified() == 1);
    FUZZ_REQUIRE(!prefs->isModified());
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzFolder& folder = FuzzFolder::instance();
    if (!folder.ok() || !folder.write("input.vpf", data, size)) {
        return 0;
    }
    VylFileUtils::setPreferencesDirectory("ENVARC:");
    if (!loadAndSave("ENVARC:input.vpf", "ENVARC:first.vpf")) {
        return 0;
    }
    FUZZ_REQUIRE(loadAndSave("ENVARC:first.vpf", "ENVARC:second.vpf"));
    FUZZ_REQUIRE(folder.read("first.vpf") == folder.read("second.vpf"));
    return 0;
}
