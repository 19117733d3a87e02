// The JSON data-file frame: loading any bytes as a data file, then saving
// and loading again. A saved file must load, and saving what it loads must
// settle: the second and third saves are the same bytes.
#include <new>

#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/SampleDocument.h"

namespace {

std::string saveAndRead(const SampleDocument& document, bool formatted)
{
    FUZZ_REQUIRE(document.saveFile("PROGDIR:saved.json", formatted) == 0);
    return FuzzFolder::instance().read("saved.json");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzFolder& folder = FuzzFolder::instance();
    if (!folder.ok() || !folder.write("input.json", data, size)) {
        return 0;
    }
    VylRef<SampleDocument> first(new (std::nothrow) SampleDocument());
    if (!first) {
        return 0;
    }
    int32_t result = first->loadFile("PROGDIR:input.json");
    FUZZ_REQUIRE(result == 0 || result == -4);
    if (result != 0) {
        return 0;
    }
    saveAndRead(*first.get(), size % 2 == 1);

    VylRef<SampleDocument> second(new (std::nothrow) SampleDocument());
    VylRef<SampleDocument> third(new (std::nothrow) SampleDocument());
    if (!second || !third) {
        return 0;
    }
    FUZZ_REQUIRE(second->loadFile("PROGDIR:saved.json") == 0);
    FUZZ_REQUIRE(std::string(second->dataType()) == "VYLTST");
    std::string settled = saveAndRead(*second.get(), false);
    FUZZ_REQUIRE(third->loadFile("PROGDIR:saved.json") == 0);
    FUZZ_REQUIRE(saveAndRead(*third.get(), false) == settled);
    return 0;
}
