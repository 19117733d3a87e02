// The theme reader: any bytes as a theme file, beside a sound style file, a
// sound vector image and the same bytes as a style file and a vector image
// it may name. Every answer is one of the reader's codes; a theme that reads
// saves and reads back, and once read back it saves the same every time
// (its styles may change in the first round: a missing gradient colour
// reads as white).
#include <cjson/cJSON.h>

#include <cstring>
#include <string>
#include <sys/stat.h>

#include "core/VylFileUtils.h"
#include "tests/fuzz/FuzzSupport.h"
#include "ui/theme/VylUITheme.h"

namespace {

const char* const kSoundStyle = "{\"fill_mode\": \"flat_color\", \"flat_color\": {\"color_1\": [1, 0, 0, 1]}}";
const char* const kSoundVectors =
    "{\"indices\": {\"primitive_type\": \"GL_TRIANGLES\", \"data\": [0, 1, 2]},"
    " \"vertices\": {\"num_coords\": 2, \"data_type\": \"GL_FLOAT\", \"data\": [0, 0, 4, 0, 4, 2]}}";

bool write(FuzzFolder& folder, const char* name, const char* text)
{
    return folder.write(name, reinterpret_cast<const uint8_t*>(text), std::strlen(text));
}

bool foldersReady(FuzzFolder& folder)
{
    static const bool ready = [&folder] {
        VylFileUtils::setDataDirectory("PROGDIR:");
        for (const char* sub : {"PROGDIR:data", "PROGDIR:data/styles", "PROGDIR:data/vectors", "PROGDIR:data/themes"}) {
            mkdir(host::resolvePath(sub).c_str(), 0700);
        }
        return write(folder, "data/styles/sound.vds", kSoundStyle) &&
               write(folder, "data/vectors/sound.vva", kSoundVectors);
    }();
    return folder.ok() && ready;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzFolder& folder = FuzzFolder::instance();
    if (!foldersReady(folder) || !folder.write("data/themes/input.vth", data, size) ||
        !folder.write("data/styles/input.vds", data, size) || !folder.write("data/vectors/input.vva", data, size)) {
        return 0;
    }
    VylRef<VylUITheme> theme(new VylUITheme());
    const int32_t result = theme->load("PROGDIR:data/themes/input.vth");
    FUZZ_REQUIRE(result == VylUITheme::Ok || result == VylUITheme::NoText || result == VylUITheme::NotParsed);
    for (uint32_t slot = 0; slot < VylUITheme::StyleSlotCount; ++slot) {
        const auto styleSlot = static_cast<VylUITheme::StyleSlot>(slot);
        FUZZ_REQUIRE(!VylUITheme::isTextSlot(styleSlot) || !theme->style(styleSlot) || theme->textStyle(styleSlot));
    }
    if (result == VylUITheme::Ok) {
        FUZZ_REQUIRE(theme->save("PROGDIR:data/themes/saved.vth", size % 2 == 1) == VylUITheme::Saved);
        VylRef<VylUITheme> once(new VylUITheme());
        FUZZ_REQUIRE(once->load("PROGDIR:data/themes/saved.vth") == VylUITheme::Ok);
        FUZZ_REQUIRE(once->save("PROGDIR:data/themes/again.vth", false) == VylUITheme::Saved);
        VylRef<VylUITheme> twice(new VylUITheme());
        FUZZ_REQUIRE(twice->load("PROGDIR:data/themes/again.vth") == VylUITheme::Ok);
        cJSON* written = once->toJSON(false);
        cJSON* again = twice->toJSON(false);
        FUZZ_REQUIRE(written && again && printedJSON(written) == printedJSON(again));
        cJSON_Delete(written);
        cJSON_Delete(again);
    }
    VylUITheme::releaseCurrent();
    return 0;
}
