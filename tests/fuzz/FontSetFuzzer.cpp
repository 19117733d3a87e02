// The font-set reader: any bytes as a font-set file, and the same bytes as
// one of the font files it may name, beside a sound font file. Every answer
// is one of the reader's codes; every info of a read set has its path and
// file name; every request answers an info of the set or none; a set that
// is saved reads back with the same files in the same order.
#include <cstring>
#include <string>
#include <sys/stat.h>

#include "core/VylFileUtils.h"
#include "tests/fuzz/FuzzSupport.h"
#include "ui/text/VylFontInfo.h"
#include "ui/text/VylFontInfoSet.h"
#include "ui/text/VylFontRequirements.h"

namespace {

const char* const kSoundFont =
    "{\"name\": \"sound\", \"family_name\": \"Sans\", \"height\": 16, \"baseline\": 12, "
    "\"attributes\": [\"bold\"], \"texture_file_name\": \"sound\", \"characters\": [{}, {}]}";

bool fontsReady(FuzzFolder& folder)
{
    static const bool ready = [&folder] {
        VylFileUtils::setDataDirectory("PROGDIR:");
        const std::string fonts = host::resolvePath("PROGDIR:data/fonts");
        mkdir(host::resolvePath("PROGDIR:data").c_str(), 0700);
        mkdir(fonts.c_str(), 0700);
        return folder.write("data/fonts/sound.vft", reinterpret_cast<const uint8_t*>(kSoundFont),
                            std::strlen(kSoundFont));
    }();
    return folder.ok() && ready;
}

bool belongs(const VylFontInfoSet& set, const VylFontInfo* info)
{
    for (uint32_t i = 0; i < set.count(); ++i) {
        if (set.infoAt(i) == info) {
            return true;
        }
    }
    return false;
}

// Requests of every kind, plus the input's first bytes as a size expression.
void askFor(const VylFontInfoSet& set, const uint8_t* data, size_t size)
{
    const std::string fromInput(reinterpret_cast<const char*>(data), std::min<size_t>(size, 12));
    const std::string sizes[] = {"16", "~13", ">=12pt", ">1e30", "<-5", "<=nan", "", fromInput};
    for (const std::string& expression : sizes) {
        for (uint8_t attributes : {0, 2, 255}) {
            VylFontRequirements request;
            request.setSize(expression.c_str());
            request.setFamilyName(attributes == 2 ? "Sans" : nullptr);
            request.setAttributes(attributes);
            int32_t index = 0;
            const VylFontInfo* info = set.findFont(&request, &index);
            FUZZ_REQUIRE(index >= -1 && index < static_cast<int32_t>(set.count()));
            FUZZ_REQUIRE(!info || (belongs(set, info) && set.infoAt(static_cast<uint32_t>(index)) == info));
        }
    }
    VylFontRequirements byName;
    byName.setFileName("sound.vft");
    const VylFontInfo* found = set.findFont(&byName);
    FUZZ_REQUIRE(!found || std::strcmp(found->fileName(), "sound.vft") == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzFolder& folder = FuzzFolder::instance();
    if (!fontsReady(folder) || !folder.write("data/fonts/input.vft", data, size) ||
        !folder.write("input.vfs", data, size)) {
        return 0;
    }
    VylFontInfoSet set;
    const int32_t result = set.load("PROGDIR:input.vfs");
    FUZZ_REQUIRE(result == VylFontInfoSet::Done || result == VylFontInfoSet::BadArguments ||
                 result == VylFontInfoSet::NoText);
    for (uint32_t i = 0; i < set.count(); ++i) {
        const VylFontInfo* info = set.infoAt(i);
        FUZZ_REQUIRE(info && info->path() && info->fileName());
    }
    askFor(set, data, size);
    if (result != VylFontInfoSet::Done) {
        FUZZ_REQUIRE(set.count() == 0);
        return 0;
    }
    FUZZ_REQUIRE(set.save("PROGDIR:saved.vfs", size % 2 == 1) == VylFontInfoSet::Done);
    VylFontInfoSet copy;
    FUZZ_REQUIRE(copy.load("PROGDIR:saved.vfs") == VylFontInfoSet::Done);
    FUZZ_REQUIRE(copy.count() == set.count());
    for (uint32_t i = 0; i < set.count(); ++i) {
        FUZZ_REQUIRE(std::strcmp(copy.infoAt(i)->fileName(), set.infoAt(i)->fileName()) == 0);
    }
    return 0;
}
