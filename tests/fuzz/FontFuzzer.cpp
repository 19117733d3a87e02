// The bitmap-font reader: any bytes as a font file beside a real atlas
// image. Every answer is one of the reader's codes; a font that loads saves,
// its saved file loads, and saving that settles: the second and third saves
// are the same bytes.
#include <new>
#include <vector>

#include "graphics3d/images/VylTgaFile.h"
#include "tests/fuzz/FuzzSupport.h"
#include "ui/text/VylFont.h"

namespace {

bool atlasReady(FuzzFolder& folder)
{
    static const bool written = [&folder] {
        std::vector<uint8_t> pixels(64 * 32, 128);
        const std::string path = host::resolvePath("PROGDIR:atlas.tga");
        return VylTgaFile::writeImage(path.c_str(), 64, 32, 1, pixels.data(), VylTgaFile::WriteTopFirst) ==
               VylTgaFile::Written;
    }();
    return folder.ok() && written;
}

std::string saveAndRead(const VylFont& font, bool formatted)
{
    FUZZ_REQUIRE(font.save("PROGDIR:saved.vft", formatted) == VylFont::Saved);
    return FuzzFolder::instance().read("saved.vft");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzFolder& folder = FuzzFolder::instance();
    if (!atlasReady(folder) || !folder.write("input.vft", data, size)) {
        return 0;
    }
    VylFont* font = nullptr;
    const int32_t result = VylFont::createFromFile("PROGDIR:input.vft", &font);
    FUZZ_REQUIRE(result == VylFont::CreateNew || result == VylFont::NotParsed || result == VylFont::BadCharacter ||
                 result == VylFont::BadCharacterList || result == VylFont::AtlasNotLoaded);
    FUZZ_REQUIRE((result == VylFont::CreateNew) == (font != nullptr));
    if (!font) {
        FUZZ_REQUIRE(VylFont::registry().empty());
        return 0;
    }
    VylRef<VylFont> first(font);
    FUZZ_REQUIRE(first->height() >= 1.0f);
    for (uint32_t code = 0; code < first->lookupSize(); ++code) {
        if (const VylFontChar* record = first->charRecord(static_cast<uint16_t>(code))) {
            FUZZ_REQUIRE(record->code() == code);
            // Every glyph lies on its atlas.
            FUZZ_REQUIRE(!first->texture() || (record->right() <= 1.0f && record->bottom() <= 1.0f));
        }
    }
    saveAndRead(*first.get(), size % 2 == 1);

    VylFont* second = nullptr;
    FUZZ_REQUIRE(VylFont::createFromFile("PROGDIR:saved.vft", &second) == VylFont::CreateNew);
    VylRef<VylFont> secondHolder(second);
    FUZZ_REQUIRE(second->characterCount() <= first->characterCount());
    const std::string settled = saveAndRead(*second, false);
    VylRef<VylFont> third(new (std::nothrow) VylFont());
    if (!third) {
        return 0;
    }
    FUZZ_REQUIRE(third->load("PROGDIR:saved.vft") == VylFont::Loaded);
    FUZZ_REQUIRE(saveAndRead(*third.get(), false) == settled);
    return 0;
}
