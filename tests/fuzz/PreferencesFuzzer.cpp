// The preferences reader: any bytes as the preferences file. What loads
// must save, and the saved file must load back to the same settings.
#include <new>

#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/SamplePreferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzFolder& folder = FuzzFolder::instance();
    if (!folder.ok() || !folder.write("input.vpf", data, size)) {
        return 0;
    }
    VylRef<SamplePreferences> prefs(new (std::nothrow) SamplePreferences("ENVARC:input.vpf"));
    VylRef<SamplePreferences> again(new (std::nothrow) SamplePreferences("ENVARC:saved.vpf"));
    if (!prefs || !again) {
        return 0;
    }
    int32_t result = prefs->load();
    FUZZ_REQUIRE(result == 0 || result == -2 || result == -4);
    if (result != 0) {
        FUZZ_REQUIRE(!prefs->isModified());
        return 0;
    }
    FUZZ_REQUIRE(prefs->notifyIfChanged() == 1);
    prefs->setPath("ENVARC:saved.vpf");
    prefs->markModified();
    FUZZ_REQUIRE(prefs->saveIfModified() == 1);
    FUZZ_REQUIRE(!prefs->isModified());

    FUZZ_REQUIRE(again->load() == 0);
    FUZZ_REQUIRE(again->volume() == prefs->volume());
    FUZZ_REQUIRE(again->fullscreen() == prefs->fullscreen());
    FUZZ_REQUIRE(again->language() == prefs->language());
    FUZZ_REQUIRE(again->modeId() == prefs->modeId());
    return 0;
}
