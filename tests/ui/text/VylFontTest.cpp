/*
 * Tests loading, saving, sharing and editing of VylFont files. These are JSON documents that name
 * a TGA atlas, give a height, a baseline and other metrics, and hold a pixel rectangle in
 * tex_coords for each character. FontFolder writes a 128 x 64 grey atlas into a temporary folder,
 * and fontText and character build the JSON text. Each test writes a file, loads it through
 * createFromFile or load, and checks the metrics, the records and their atlas rectangles.
 * createFromFile shares fonts by path through VylFont::registry(), so Created releases its font at
 * scope end. Failed loads are checked for their code and for leaving no font and no registry entry
 * behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics3d/images/VylTgaFile.h"
#include "graphics3d/textures/VylTexture.h"
#include "support/JsonText.h"
#include "support/TempFolder.h"
#include "ui/text/VylFont.h"

namespace {

// The expected 0..1 coordinates below divide pixel corners by this size, as in 10 / 128 =
// 0.078125.
constexpr int kAtlasWidth = 128;
constexpr int kAtlasHeight = 64;

// A folder with a 128 x 64 grey atlas "atlas.tga" whose top row is 200 and
// every other row 10, and font files written into it.
class FontFolder {
public:
    FontFolder()
    {
        std::vector<uint8_t> pixels(kAtlasWidth * kAtlasHeight, 10);
        // A top row of 200 over rows of 10 lets a test tell whether the image's first row became
        // the texture's first row.
        std::fill(pixels.begin(), pixels.begin() + kAtlasWidth, 200);
        atlasWritten_ = VylTgaFile::writeImage(folder_.file("atlas.tga").c_str(), kAtlasWidth, kAtlasHeight, 1,
                                               pixels.data(), VylTgaFile::WriteTopFirst) == VylTgaFile::Written;
    }

    // This is true only when both the folder and the atlas image were made, and each test asserts
    // it before loading.
    bool ok() const { return folder_.ok() && atlasWritten_; }
    std::string path(const std::string& name) const { return folder_.file(name); }
    // Writes the text as the named font file and answers its path.
    std::string font(const std::string& name, const std::string& text) const
    {
        // Cases reuse one file name and rely on each write replacing the earlier text.
        folder_.write(name, text);
        return folder_.file(name);
    }
    const TempFolder& folder() const { return folder_; }

private:
    TempFolder folder_;
    bool atlasWritten_ = false;
};

// A font document over an atlas with the given extra keys and characters.
std::string fontText(const std::string& characters, const std::string& keys = "\"height\": 16",
                     const std::string& atlas = "atlas")
{
    // The keys text is spliced in raw, so it must be valid JSON members separated by commas.
    return "{\"vyl_info\": {\"data_type\": \"VYLFNT\", \"version\": \"3.0\"}, \"texture_file_name\": \"" + atlas +
           "\", " + keys + ", \"characters\": [" + characters + "]}";
}

std::string character(int code, int x0, int y0, int x1, int y1)
{
    // The corners are x0, y0, x1, y1 in atlas pixels, and the record's width is x1 - x0, as in 18
    // - 10 = 8.
    return "{\"char_code\": " + std::to_string(code) + ", \"tex_coords\": [" + std::to_string(x0) + ", " +
           std::to_string(y0) + ", " + std::to_string(x1) + ", " + std::to_string(y1) + "]}";
}

// A font made by createFromFile, released with the test.
struct Created {
    int32_t result = 0;
    VylFont* font = nullptr;
    // font must start null, because createFromFile refuses an output that already holds a font.
    explicit Created(const std::string& path) { result = VylFont::createFromFile(path.c_str(), &font); }
    ~Created() { VylObject::releaseObject(font); }
};

// It compares pointers only, so it can be asked about a released font without reading from it.
bool registered(const VylFont* font)
{
    for (const VylFont* live : VylFont::registry()) {
        if (live == font) {
            return true;
        }
    }
    return false;
}

TEST(VylFont, LoadsMetricsAndAtlasRectangles)
{
    FontFolder fixture;
    ASSERT_TRUE(fixture.ok());
    const std::string path = fixture.font(
        "sans.vft", fontText(character(65, 10, 20, 18, 36) + ", " + character(66, 0, 0, 128, 64),
                             R"("height": 16, "baseline": 12, "width": 9, "name": "Sans 16", "family_name": "Sans",
                                "attributes": ["bold", "plain"], "texture_pixel_format": "gray")"));
    Created created(path);
    ASSERT_EQ(created.result, VylFont::CreateNew);
    const VylFont& font = *created.font;
    EXPECT_FLOAT_EQ(font.height(), 16.0f);
    // scale is 1 / height, here 1 / 16.
    EXPECT_FLOAT_EQ(font.scale(), 0.0625f);
    EXPECT_FLOAT_EQ(font.baseline(), 12.0f);
    EXPECT_FLOAT_EQ(font.width(), 9.0f);
    EXPECT_STREQ(font.name(), "Sans 16");
    EXPECT_STREQ(font.familyName(), "Sans");
    // Listing bold together with plain keeps only the bold bit.
    EXPECT_EQ(font.attributes(), VylFont::AttributeBold);
    EXPECT_EQ(font.fileName(), path);
    EXPECT_EQ(font.characterCount(), 2);

    const VylFontChar* a = font.charRecord(65);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->code(), 65);
    EXPECT_EQ(a->width(), 8);
    // The rectangle 10, 20 to 18, 36 gives 10 / 128, 20 / 64, 18 / 128 and 36 / 64, and a uvWidth
    // of 8 / 128.
    EXPECT_FLOAT_EQ(a->left(), 0.078125f);
    EXPECT_FLOAT_EQ(a->top(), 0.3125f);
    EXPECT_FLOAT_EQ(a->right(), 0.140625f);
    EXPECT_FLOAT_EQ(a->bottom(), 0.5625f);
    EXPECT_FLOAT_EQ(a->uvWidth(), 0.0625f);
    const VylFontChar* b = font.charRecord(66);
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(b->right(), 1.0f);
    EXPECT_FLOAT_EQ(b->bottom(), 1.0f);

    // The atlas is read, not uploaded, with the image's top row first.
    VylTexture* atlas = font.texture();
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->width(), uint32_t(kAtlasWidth));
    EXPECT_EQ(atlas->height(), uint32_t(kAtlasHeight));
    EXPECT_EQ(atlas->pixelFormat(), VylTexture::FormatGrey);
    EXPECT_FALSE(atlas->isUploaded());
    ASSERT_NE(atlas->pixels(), nullptr);
    // Index 0 holds the top row's 200, and the start of the last row holds 10, so the rows were
    // not flipped.
    EXPECT_EQ(atlas->pixels()[0], 200);
    EXPECT_EQ(atlas->pixels()[kAtlasWidth * (kAtlasHeight - 1)], 10);
}

TEST(VylFont, LookupCoversCodesUpToTheLargest)
{
    FontFolder fixture;
    ASSERT_TRUE(fixture.ok());
    std::string characters;
    for (int code = 32; code <= 126; ++code) {
        // Code c gets the one-pixel strip from c - 32 to c - 31.
        characters += character(code, code - 32, 0, code - 31, 8) + ",";
    }
    characters += character(65, 100, 0, 110, 8);  // a second "A": the later one wins
    Created created(fixture.font("ascii.vft", fontText(characters)));
    ASSERT_EQ(created.result, 0);
    const VylFont& font = *created.font;
    // The lookup covers codes 0 to the largest, 126, so it has 127 entries.
    EXPECT_EQ(font.lookupSize(), 127);
    // hasChar answers -1 past the lookup, 0 for a code inside it without a record, and 1 for a
    // present code.
    EXPECT_EQ(font.hasChar(127), -1);
    EXPECT_EQ(font.hasChar(65535), -1);
    EXPECT_EQ(font.hasChar(31), 0);
    EXPECT_EQ(font.hasChar(32), 1);
    EXPECT_EQ(font.charRecord(31), nullptr);
    EXPECT_EQ(font.charRecord(200), nullptr);
    ASSERT_NE(font.charRecord(65), nullptr);
    EXPECT_EQ(font.charRecord(65)->width(), 10);
    // Both "A" records stay in the list, the second at index 95 after the 95 codes from 32 to 126,
    // and the lookup points at that second one.
    EXPECT_EQ(font.charRecord(65), font.characterAt(95));
    // Without "attributes" no style bit is set; without "texture_pixel_format" the atlas is alpha.
    EXPECT_EQ(font.attributes(), 0);
    EXPECT_EQ(font.texture()->pixelFormat(), VylTexture::FormatAlpha);
}

TEST(VylFont, AttributeNamesAreNormalised)
{
    FontFolder fixture;
    ASSERT_TRUE(fixture.ok());
    // An empty list gives 1, and a value that is not an array gives 0.
    const struct {
        const char* names;
        uint8_t bits;
    } cases[] = {
        {"[]", 1}, {"[\"bold\", \"plain\"]", 2}, {"[\"monospace\", \"proportional\"]", 33},
        {"[\"italic\", \"monospace\"]", 20}, {"\"bold\"", 0},
    };
    // A fresh font loads the rewritten file in each case; load answers 0 even when the file has no
    // characters.
    for (const auto& c : cases) {
        VylRef<VylFont> font(new VylFont());
        const std::string path =
            fixture.font("style.vft", fontText("", std::string("\"height\": 8, \"attributes\": ") + c.names));
        EXPECT_EQ(font->load(path.c_str()), 0) << c.names;
        EXPECT_EQ(font->attributes(), c.bits) << c.names;
    }
}

// Each failing file must give its own code, leave the output pointer null and add nothing to the
// registry.
TEST(VylFont, BadFilesGiveNoFontAndTheirCode)
{
    FontFolder fixture;
    ASSERT_TRUE(fixture.ok());
    ASSERT_TRUE(fixture.folder().write("notimage.tga", "not an image"));
    const uint8_t dot = 255;
    ASSERT_EQ(VylTgaFile::writeImage(fixture.path("dot.tga").c_str(), 1, 1, 1, &dot, 0), VylTgaFile::Written);
    const std::string good = character(65, 0, 0, 8, 16);
    // Height must be a number of at least 1. An element that is no object gives BadCharacterList,
    // while a malformed single character gives BadCharacter, and codes 65535 and -1 are refused. A
    // glyph reaching past 128 or 64, or any glyph on a 1 x 1 atlas, gives NotParsed.
    // createFromFile hands out no font for any of these.
    const struct {
        const char* what;
        std::string text;  // empty: no file is written
        int32_t result;
    } cases[] = {
        {"missing file", "", VylFont::NotRead},
        {"empty file", " ", VylFont::NotParsed},
        {"not JSON", "{\"height\": 16,", VylFont::NotParsed},
        {"height 0", fontText(good, "\"height\": 0"), VylFont::NotParsed},
        {"height below 1", fontText(good, "\"height\": 0.5"), VylFont::NotParsed},
        {"negative height", fontText(good, "\"height\": -16"), VylFont::NotParsed},
        {"no height", fontText(good, "\"baseline\": 12"), VylFont::NotParsed},
        {"height as text", fontText(good, "\"height\": \"16\""), VylFont::NotParsed},
        {"character that is no object", fontText(good + ", 7, " + good), VylFont::BadCharacterList},
        {"tex_coords of three numbers", fontText(R"({"char_code": 65, "tex_coords": [0, 0, 8]})"),
         VylFont::BadCharacter},
        {"tex_coords of five numbers", fontText(R"({"char_code": 65, "tex_coords": [0, 0, 8, 8, 8]})"),
         VylFont::BadCharacter},
        {"tex_coords of texts", fontText(R"({"char_code": 65, "tex_coords": ["0", "0", "8", "8"]})"),
         VylFont::BadCharacter},
        {"tex_coords not an array", fontText(R"({"char_code": 65, "tex_coords": 8})"), VylFont::BadCharacter},
        {"inverted rectangle", fontText(character(65, 8, 0, 0, 16)), VylFont::BadCharacter},
        {"negative corner", fontText(character(65, -2, 0, 8, 16)), VylFont::BadCharacter},
        {"no char_code", fontText(R"({"tex_coords": [0, 0, 8, 8]})"), VylFont::BadCharacter},
        {"char_code as text", fontText(R"({"char_code": "A", "tex_coords": [0, 0, 8, 8]})"),
         VylFont::BadCharacter},
        {"char_code 65535", fontText(character(65535, 0, 0, 8, 16)), VylFont::BadCharacter},
        {"char_code whose low bits are 65535", fontText(character(-1, 0, 0, 8, 16)), VylFont::BadCharacter},
        {"missing atlas image", fontText(good, "\"height\": 16", "absent"),
         VylFont::AtlasNotLoaded},
        {"atlas that is no image", fontText(good, "\"height\": 16", "notimage"),
         VylFont::AtlasNotLoaded},
        {"glyph past the atlas's right edge", fontText(good + ", " + character(66, 120, 0, 129, 16)),
         VylFont::NotParsed},
        {"glyph past the atlas's bottom", fontText(good + ", " + character(66, 0, 60, 8, 65)), VylFont::NotParsed},
        {"glyphs on a 1 x 1 atlas", fontText(good, "\"height\": 16", "dot"), VylFont::NotParsed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty text writes no file, so that case reads a path that was never written.
        const std::string path = c.text.empty() ? fixture.path("absent.vft") : fixture.font("bad.vft", c.text);
        const size_t fonts = VylFont::registry().size();
        VylFont* font = nullptr;
        EXPECT_EQ(VylFont::createFromFile(path.c_str(), &font), c.result);
        EXPECT_EQ(font, nullptr);
        EXPECT_EQ(VylFont::registry().size(), fonts);
    }

    VylFont* font = nullptr;
    // A null path, a null output or an output that already holds a font are each refused with
    // CreateBadArguments.
    EXPECT_EQ(VylFont::createFromFile(nullptr, &font), VylFont::CreateBadArguments);
    EXPECT_EQ(VylFont::createFromFile(fixture.path("x.vft").c_str(), nullptr), VylFont::CreateBadArguments);
    VylRef<VylFont> holder(new VylFont());
    font = holder.get();
    EXPECT_EQ(VylFont::createFromFile(fixture.path("x.vft").c_str(), &font), VylFont::CreateBadArguments);
    // The refused call added no reference to the font it was handed.
    EXPECT_EQ(holder->refCount(), 1);
}

TEST(VylFont, BadCharactersAreSkippedAndTheLoadGoesOn)
{
    FontFolder fixture;
    ASSERT_TRUE(fixture.ok());
    const std::string path = fixture.font(
        "partial.vft", fontText(character(65, 0, 0, 8, 16) + R"(, {"char_code": 66}, )" + character(67, 8, 0, 16, 16) +
                                ", [], " + character(68, 16, 0, 24, 16)));
    VylRef<VylFont> font(new VylFont());
    // load answers BadCharacterList but keeps the characters read before the element that is no
    // object.
    EXPECT_EQ(font->load(path.c_str()), VylFont::BadCharacterList);
    // The count is all five list elements, but the slots of skipped or unread elements are null,
    // as characterAt(4) shows.
    EXPECT_EQ(font->characterCount(), 5);
    EXPECT_NE(font->charRecord(65), nullptr);
    // B's element lacks tex_coords, so its code stays an empty slot inside the lookup.
    EXPECT_EQ(font->hasChar(66), 0);
    ASSERT_NE(font->charRecord(67), nullptr);
    EXPECT_FLOAT_EQ(font->charRecord(67)->left(), 8.0f / kAtlasWidth);
    // Everything after the element that is no object is left out.
    EXPECT_EQ(font->hasChar(68), -1);
    EXPECT_EQ(font->characterAt(4), nullptr);
    EXPECT_NE(font->texture(), nullptr);

    // A file refused as a whole leaves the loaded font as it was.
    const std::string flat = fixture.font("flat.vft", fontText("", "\"height\": 0"));
    EXPECT_EQ(font->load(flat.c_str()), VylFont::NotParsed);
    EXPECT_EQ(font->fileName(), path);
    EXPECT_NE(font->charRecord(65), nullptr);
    const std::string outside = fixture.font("outside.vft", fontText(character(69, 0, 0, 8, 65)));
    EXPECT_EQ(font->load(outside.c_str()), VylFont::NotParsed);
    EXPECT_EQ(font->fileName(), path);
    EXPECT_NE(font->charRecord(65), nullptr);
    EXPECT_NE(font->texture(), nullptr);
}

TEST(VylFont, RegistrySharesFontsByPathUntilTheLastRelease)
{
    FontFolder fixture;
    ASSERT_TRUE(fixture.ok());
    const std::string path = fixture.font("shared.vft", fontText(character(65, 0, 0, 8, 16)));
    VylFont* first = nullptr;
    VylFont* second = nullptr;
    ASSERT_EQ(VylFont::createFromFile(path.c_str(), &first), VylFont::CreateNew);
    // Loading the same path string again answers CreateShared and the same object, now holding one
    // more reference.
    ASSERT_EQ(VylFont::createFromFile(path.c_str(), &second), VylFont::CreateShared);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->refCount(), 2);
    EXPECT_TRUE(registered(first));

    // Another spelling of the same file is another font.
    const std::string other = fixture.folder().path() + "./shared.vft";
    Created again(other);
    EXPECT_EQ(again.result, VylFont::CreateNew);
    EXPECT_NE(again.font, first);

    // The registry entry lasts until the last reference goes; after that, the same path loads a
    // new font with one reference.
    VylObject::releaseObject(second);
    EXPECT_TRUE(registered(first));
    VylObject::releaseObject(first);
    EXPECT_FALSE(registered(first));
    Created third(path);
    EXPECT_EQ(third.result, VylFont::CreateNew);
    EXPECT_EQ(third.font->refCount(), 1);
}

TEST(VylFont, SavedFontsLoadBackTheSame)
{
    FontFolder fixture;
    ASSERT_TRUE(fixture.ok());
    const std::string path = fixture.font(
        "mono.vft", fontText(character(48, 3, 5, 10, 21) + ", " + character(233, 120, 40, 128, 64),
                             R"("height": 16, "baseline": 13, "width": 7, "name": "Mono",
                                "attributes": ["monospace"], "texture_pixel_format": "alpha")"));
    Created loaded(path);
    ASSERT_EQ(loaded.result, 0);
    const std::string copyPath = fixture.path("copy.vft");
    // The copy should record texture_file_name, the pixel rectangles and the metrics, so that
    // loading it rebuilds the same font.
    ASSERT_EQ(loaded.font->save(copyPath.c_str(), true), VylFont::Saved);

    // Parsing and then printing the written file makes the comparison independent of how save
    // spaces its output.
    cJSON* written = jsontext::parse(fixture.folder().read("copy.vft").c_str());
    EXPECT_EQ(jsontext::print(written),
              R"({"vyl_info":{"data_type":"VYLFNT","version":"3.0"},"texture_file_name":"atlas",)"
              R"("texture_pixel_format":"alpha","width":7,"height":16,"baseline":13,"name":"Mono",)"
              R"("attributes":["plain","monospace"],"characters":[{"char_code":48,"tex_coords":[3,5,10,21]},)"
              R"({"char_code":233,"tex_coords":[120,40,128,64]}]})");
    cJSON_Delete(written);

    Created copy(copyPath);
    ASSERT_EQ(copy.result, 0);
    EXPECT_NE(copy.font, loaded.font);
    // The copy names the same atlas, and both fonts end up holding one texture object.
    EXPECT_EQ(copy.font->texture(), loaded.font->texture());
    for (uint16_t code : {48, 233}) {
        const VylFontChar* a = loaded.font->charRecord(code);
        const VylFontChar* b = copy.font->charRecord(code);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(a->width(), b->width());
        EXPECT_FLOAT_EQ(a->left(), b->left());
        EXPECT_FLOAT_EQ(a->bottom(), b->bottom());
    }
    EXPECT_EQ(copy.font->attributes(), loaded.font->attributes());
    EXPECT_FLOAT_EQ(copy.font->width(), 7.0f);

    // A null path gives SaveBadArguments, and a path inside a missing folder gives SaveNotOpened.
    EXPECT_EQ(loaded.font->save(nullptr, false), VylFont::SaveBadArguments);
    EXPECT_EQ(loaded.font->save(fixture.path("none/x.vft").c_str(), false), VylFont::SaveNotOpened);
}

TEST(VylFont, FontWithoutAtlasKeepsPixelRectangles)
{
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    // The file has no texture_file_name, so no atlas is loaded and the rectangle stays in pixels,
    // 4 and 10, rather than being divided by an atlas size.
    ASSERT_TRUE(folder.write("bare.vft", R"({"height": 8, "characters": [{"char_code": 65, "tex_coords": [4, 2, 9, 10]}]})"));
    Created created(folder.file("bare.vft"));
    ASSERT_EQ(created.result, 0);
    EXPECT_EQ(created.font->texture(), nullptr);
    ASSERT_NE(created.font->charRecord(65), nullptr);
    EXPECT_FLOAT_EQ(created.font->charRecord(65)->left(), 4.0f);
    EXPECT_FLOAT_EQ(created.font->charRecord(65)->bottom(), 10.0f);
    ASSERT_EQ(created.font->save(folder.file("bare2.vft").c_str(), false), 0);
    // The raw text is compared, so this save writes compact JSON, adding vyl_info, a baseline of 0
    // and plain although the file had none of them.
    EXPECT_EQ(folder.read("bare2.vft"),
              R"({"vyl_info":{"data_type":"VYLFNT","version":"3.0"},"height":8,"baseline":0,"attributes":["plain"],)"
              R"("characters":[{"char_code":65,"tex_coords":[4,2,9,10]}]})");
}

TEST(VylFont, CharactersSetInCodeRebuildTheLookup)
{
    VylRef<VylFont> font(new VylFont());
    // A default font is plain with scale 1. setHeight refuses 0 and otherwise sets scale to 1 /
    // height, here 1 / 20 = 0.05.
    EXPECT_EQ(font->attributes(), VylFont::AttributePlain);
    EXPECT_FLOAT_EQ(font->scale(), 1.0f);
    EXPECT_FALSE(font->setHeight(0));
    EXPECT_TRUE(font->setHeight(20));
    EXPECT_FLOAT_EQ(font->scale(), 0.05f);

    // Records set in code are already in 0..1 coordinates, and code 300 stretches the lookup to
    // 301 entries.
    const VylFontChar records[] = {{70, 0.0f, 0.0f, 0.5f, 0.5f, 4}, {300, 0.5f, 0.5f, 1.0f, 1.0f, 4}};
    ASSERT_EQ(font->setCharacters(records, 2), 0);
    EXPECT_EQ(font->lookupSize(), 301);
    EXPECT_EQ(font->charRecord(300)->left(), 0.5f);
    const VylFontChar refused[] = {{65535, 0.0f, 0.0f, 1.0f, 1.0f, 1}};
    // A list holding 65535, or a null list with a nonzero count, is refused with -1, and the two
    // earlier records stay.
    EXPECT_EQ(font->setCharacters(refused, 1), -1);
    EXPECT_EQ(font->setCharacters(nullptr, 1), -1);
    EXPECT_EQ(font->characterCount(), 2);
    // A null list with a count of 0 clears every record and the lookup, so even code 0 is past its
    // end.
    ASSERT_EQ(font->setCharacters(nullptr, 0), 0);
    EXPECT_EQ(font->lookupSize(), 0);
    EXPECT_EQ(font->hasChar(0), -1);
}

}  // namespace
