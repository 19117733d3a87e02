/*
 * Tests reading font header documents into VylFontInfo, gathering them into a VylFontInfoSet from
 * a set document, and choosing one font by a size expression, file name, family and style.
 * FontsFolder points the data directory at a temporary program root and writes small generated
 * font documents into its data/fonts folder. setOf then builds a set from bare names, which the
 * set finds as those .vft files. Each test keeps its FontsFolder alive while sets and infos are
 * read, and the last test loads a real font file to show that an info yields a shared VylFont.
 */
#include <gtest/gtest.h>

#include <cjson/cJSON.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "core/VylDeviceInfo.h"
#include "core/VylFileUtils.h"
#include "support/JsonText.h"
#include "support/TempFolder.h"
#include "ui/text/VylFont.h"
#include "ui/text/VylFontInfo.h"
#include "ui/text/VylFontInfoSet.h"
#include "ui/text/VylFontRequirements.h"

namespace {

// Temporary roots with the data directory at "PROGDIR:" and its
// "data/fonts/" folder, where font files are written; the data directory
// is emptied again afterwards.
class FontsFolder {
public:
    // ok_ needs the roots and both folders; because && stops at the first false, each mkdir runs
    // only if every step before it succeeded.
    FontsFolder()
    {
        VylFileUtils::setDataDirectory("PROGDIR:");
        ok_ = roots.ok() && mkdir(roots.program.file("data").c_str(), 0700) == 0 &&
              mkdir(roots.program.file("data/fonts").c_str(), 0700) == 0;
    }
    // Clearing the data directory on destruction keeps one test's folder from leaking into the
    // next; copying is deleted because a copy's destructor would clear it while the original is
    // still in use.
    ~FontsFolder() { VylFileUtils::setDataDirectory(nullptr); }
    FontsFolder(const FontsFolder&) = delete;
    FontsFolder& operator=(const FontsFolder&) = delete;

    bool ok() const { return ok_; }
    // Full path of a file in the fonts folder, passed to create and load and compared with
    // VylFontInfo::path().
    std::string path(const std::string& name) const { return roots.program.file("data/fonts/" + name); }
    // A font document of that height, family and style names as "<name>.vft".
    bool font(const std::string& name, int height, const std::string& family = "Sans",
              const std::string& attributes = "[\"plain\"]") const
    {
        // The baseline is three quarters of the height with integer division, so height 24 gives
        // 18 and 16 gives 12. The three empty character objects give a character count of 3, and
        // the texture file name repeats the name.
        const std::string text = "{\"vyl_info\": {\"data_type\": \"VYLFNT\", \"version\": \"3.0\"}, \"name\": \"" +
                                 name + "\", \"family_name\": \"" + family + "\", \"height\": " +
                                 std::to_string(height) + ", \"baseline\": " + std::to_string(height * 3 / 4) +
                                 ", \"attributes\": " + attributes + ", \"texture_file_name\": \"" + name +
                                 "\", \"characters\": [{}, {}, {}]}";
        // Stored with the .vft extension that fileName() reports and that set documents leave off.
        return write(name + ".vft", text);
    }
    bool write(const std::string& name, const std::string& text) const
    {
        // Returns false if the file cannot be written; callers turn that into an ASSERT.
        return roots.program.write("data/fonts/" + name, text);
    }

    TempRoots roots;

private:
    bool ok_ = false;
};

// A set of the named fonts read from a set document.
VylFontInfoSet* setOf(const std::vector<std::string>& names)
{
    // Puts a comma before every name but the first, so names a and b yield two quoted items joined
    // by a comma and a space.
    std::string list;
    for (const std::string& name : names) {
        list += (list.empty() ? "\"" : ", \"") + name + "\"";
    }
    // The document has no vyl_info header, only the set name and the file names, yet fromJSON is
    // still expected to return 0.
    cJSON* document = jsontext::parse(("{\"font_set_name\": \"test\", \"font_file_names\": [" + list + "]}").c_str());
    // The set is returned with no other holder; callers wrap it in VylRef so it is released.
    auto* set = new VylFontInfoSet();
    EXPECT_EQ(set->fromJSON(document), 0);
    cJSON_Delete(document);
    return set;
}

TEST(VylFontInfo, ReadsTheHeaderKeysOfAFontFile)
{
    FontsFolder fonts;
    ASSERT_TRUE(fonts.ok());
    ASSERT_TRUE(fonts.font("big", 24, "Serif", "[\"bold\", \"monospace\"]"));
    VylFontInfo* info = nullptr;
    // create fills info only on success, and VylRef then holds it until the end of the test.
    ASSERT_EQ(VylFontInfo::create(fonts.path("big.vft").c_str(), &info), 0);
    VylRef<VylFontInfo> held(info);
    // path() keeps the full path given, while fileName() is only its last component.
    EXPECT_EQ(std::string(info->path()), fonts.path("big.vft"));
    EXPECT_STREQ(info->fileName(), "big.vft");
    EXPECT_STREQ(info->name(), "big");
    EXPECT_STREQ(info->familyName(), "Serif");
    EXPECT_STREQ(info->textureFileName(), "big");
    EXPECT_EQ(info->height(), 24);
    EXPECT_EQ(info->baseline(), 18);
    // The names in the attributes array become bit flags OR-ed together.
    EXPECT_EQ(info->attributes(), VylFont::AttributeBold | VylFont::AttributeMonospace);
    EXPECT_EQ(info->characterCount(), 3);

    // Wrong types leave the cleared values; a reread forgets the old ones.
    ASSERT_TRUE(fonts.write("odd.vft", "{\"name\": 5, \"height\": \"16\", \"characters\": {}}"));
    // read on an existing info returns 0 even though every key has the wrong type: a number for
    // the name, a string for the height and an object for the characters. None of the values from
    // big.vft are kept.
    EXPECT_EQ(info->read(fonts.path("odd.vft").c_str()), 0);
    EXPECT_EQ(info->name(), nullptr);
    EXPECT_EQ(info->familyName(), nullptr);
    EXPECT_EQ(info->height(), 0);
    EXPECT_EQ(info->attributes(), 0);
    EXPECT_EQ(info->characterCount(), 0);
    // The file name follows the newest read.
    EXPECT_STREQ(info->fileName(), "odd.vft");
}

TEST(VylFontInfo, Failures)
{
    FontsFolder fonts;
    ASSERT_TRUE(fonts.ok());
    ASSERT_TRUE(fonts.write("broken.vft", "{\"height\": "));
    ASSERT_TRUE(fonts.write("empty.vft", ""));
    ASSERT_TRUE(fonts.font("good", 16));
    struct Case {
        const char* name;
        std::string path;
        bool nullPath;
        int32_t result;
    };
    const Case cases[] = {
        {"null path", "", true, VylFontInfo::BadArguments},
        {"missing file", fonts.path("none.vft"), false, VylFontInfo::NotRead},
        {"text that does not parse", fonts.path("broken.vft"), false, VylFontInfo::NotParsed},
        {"empty file", fonts.path("empty.vft"), false, VylFontInfo::NotParsed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VylFontInfo* info = nullptr;
        // On every failure the out pointer is left null.
        EXPECT_EQ(VylFontInfo::create(c.nullPath ? nullptr : c.path.c_str(), &info), c.result);
        EXPECT_EQ(info, nullptr);
    }
    VylFontInfo* info = nullptr;
    ASSERT_EQ(VylFontInfo::create(fonts.path("good.vft").c_str(), &info), 0);
    VylRef<VylFontInfo> held(info);
    // info already points at an object here, so create refuses it rather than overwrite it; the
    // out pointer must point at null.
    EXPECT_EQ(VylFontInfo::create(fonts.path("good.vft").c_str(), &info), VylFontInfo::BadArguments);
    EXPECT_EQ(VylFontInfo::create(fonts.path("good.vft").c_str(), nullptr), VylFontInfo::BadArguments);
}

TEST(VylFontInfoSet, SizeExpressionsChooseByHeight)
{
    FontsFolder fonts;
    ASSERT_TRUE(fonts.ok());
    for (const auto& [name, height] : std::vector<std::pair<std::string, int>>{
             {"f12", 12}, {"f16a", 16}, {"f16b", 16}, {"f24", 24}}) {
        ASSERT_TRUE(fonts.font(name, height));
    }
    // Indexes follow the set order: f12 is 0, f16a 1, f16b 2, f24 3.
    VylRef<VylFontInfoSet> set(setOf({"f12", "f16a", "f16b", "f24"}));
    ASSERT_EQ(set->count(), 4u);
    // Set only after the ASSERTs, so no early return skips the reset at the end. With scale 1.5 a
    // size in points becomes pixels, so 16pt means 24 and ~12pt means ~18.
    VylDeviceInfo::instance()->setPixelScale(1.5f);
    struct Case {
        const char* size;
        int32_t chosen;
    };
    // A bare number is an exact height and, of the two 16s, gives index 2, whereas >= and <=
    // choose index 1 among them. ~19 is nearest 16 (3 against 5), and ~20, equally far from 16 and
    // 24, also gives index 1. An = prefix, an empty text and limits beyond every height find
    // nothing, and spaces around or after the operator are skipped.
    const Case cases[] = {
        {"16", 2},  {">=14", 1}, {">16", 3},  {"<16", 0},     {"<=20", 1}, {"~19", 1}, {"~20", 1},
        {"=16", -1}, {"", -1},   {">24", -1}, {"<12", -1},    {"~ 100", 3}, {"16pt", 3}, {"~12pt", 1},
        {" >= 13 ", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        VylRef<VylFontRequirements> request(new VylFontRequirements());
        request->setSize(c.size);
        // 99 is no valid index, so the check shows that findFont itself writes -1 when nothing
        // matches.
        int32_t index = 99;
        const VylFontInfo* info = set->findFont(request.get(), &index);
        EXPECT_EQ(index, c.chosen);
        EXPECT_EQ(info, c.chosen < 0 ? nullptr : set->infoAt(uint32_t(c.chosen)));
    }
    // Puts the shared device scale back so later tests see 1.0.
    VylDeviceInfo::instance()->setPixelScale(1.0f);
}

TEST(VylFontInfoSet, FileNameFamilyAndStyleChecks)
{
    FontsFolder fonts;
    ASSERT_TRUE(fonts.ok());
    ASSERT_TRUE(fonts.font("small", 12, "Sans", "[\"plain\"]"));
    ASSERT_TRUE(fonts.font("bold", 16, "Sans", "[\"bold\"]"));
    ASSERT_TRUE(fonts.font("boldmono", 20, "Mono", "[\"bold\", \"monospace\"]"));
    ASSERT_TRUE(fonts.font("big", 32, "Serif"));
    // Set order: small 0 (12, Sans, plain), bold 1 (16, Sans, bold), boldmono 2 (20, Mono, bold
    // and monospace), big 3 (32, Serif, plain).
    VylRef<VylFontInfoSet> set(setOf({"small", "bold", "boldmono", "big"}));
    ASSERT_EQ(set->count(), 4u);
    struct Case {
        const char* name;
        const char* size;
        const char* fileName;
        const char* family;
        uint8_t attributes;
        int32_t index;
        bool found;
    };
    // A file name is matched whole, extension included, and then decides alone: big.vft is found
    // despite ~8 and italic, while big finds nothing. Family and style are checked only on the
    // font the size chose, so index still names that font when the result is null, as ~19 choosing
    // boldmono of family Mono shows. Requested attributes must be present, but extra ones such as
    // monospace are allowed.
    const Case cases[] = {
        {"file name wins over size", "~8", "big.vft", nullptr, VylFont::AttributeItalic, 3, true},
        {"file name without extension", "~8", "big", nullptr, 0, -1, false},
        {"no size and no file name", nullptr, nullptr, nullptr, 0, -1, false},
        {"family of the nearest", "~17", nullptr, "Sans", 0, 1, true},
        {"nearest has another family", "~19", nullptr, "Sans", 0, 2, false},
        {"bold asked, bold given", "16", nullptr, nullptr, VylFont::AttributeBold, 1, true},
        {"bold asked, bold and monospace given", "20", nullptr, nullptr, VylFont::AttributeBold, 2, true},
        {"bold asked, plain given", "12", nullptr, nullptr, VylFont::AttributeBold, 0, false},
        {"unknown prefix", "!16", nullptr, nullptr, 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VylRef<VylFontRequirements> request(new VylFontRequirements());
        request->setSize(c.size);
        request->setFileName(c.fileName);
        request->setFamilyName(c.family);
        request->setAttributes(c.attributes);
        int32_t index = 99;
        const VylFontInfo* info = set->findFont(request.get(), &index);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(info, c.found ? set->infoAt(uint32_t(c.index)) : nullptr);
    }
    int32_t index = 99;
    // A null request gives null and index -1.
    EXPECT_EQ(set->findFont(nullptr, &index), nullptr);
    EXPECT_EQ(index, -1);
}

TEST(VylFontInfoSet, ReadsAndWritesSetFiles)
{
    FontsFolder fonts;
    ASSERT_TRUE(fonts.ok());
    ASSERT_TRUE(fonts.font("b", 16));
    ASSERT_TRUE(fonts.font("c", 20));
    // The set document lists a missing font a, a number, and two fonts that exist.
    ASSERT_TRUE(fonts.write("set.vfs", "{\"vyl_info\": {\"data_type\": \"VYLFIS\", \"version\": \"1.0\"}, "
                                       "\"font_set_name\": \"menu\", \"font_file_names\": [\"a\", 5, \"b\", \"c\"]}"));
    VylRef<VylFontInfoSet> set(new VylFontInfoSet());
    // The missing a.vft and the number are left out.
    ASSERT_EQ(set->load(fonts.path("set.vfs").c_str()), 0);
    EXPECT_STREQ(set->name(), "menu");
    // load still returns 0 and keeps only b and c, in document order.
    ASSERT_EQ(set->count(), 2u);
    EXPECT_STREQ(set->infoAt(0)->fileName(), "b.vft");
    EXPECT_STREQ(set->infoAt(1)->fileName(), "c.vft");
    // Past the last index, infoAt returns null.
    EXPECT_EQ(set->infoAt(2), nullptr);

    // What the writer stores, the reader finds again.
    ASSERT_EQ(set->save(fonts.path("copy.vfs").c_str(), false), 0);
    VylRef<VylFontInfoSet> copy(new VylFontInfoSet());
    ASSERT_EQ(copy->load(fonts.path("copy.vfs").c_str()), 0);
    EXPECT_STREQ(copy->name(), "menu");
    ASSERT_EQ(copy->count(), 2u);
    EXPECT_STREQ(copy->infoAt(1)->fileName(), "c.vft");
    // With true the vyl_info header leads the document, and the file names are written without the
    // .vft extension.
    cJSON* document = copy->toJSON(true);
    EXPECT_EQ(jsontext::print(document), "{\"vyl_info\":{\"data_type\":\"VYLFIS\",\"version\":\"1.0\"},"
                                         "\"font_set_name\":\"menu\",\"font_file_names\":[\"b\",\"c\"]}");
    cJSON_Delete(document);
    // After clear, toJSON(false) leaves out the header and writes the name as unnamed with an
    // empty list.
    copy->clear();
    EXPECT_EQ(copy->count(), 0u);
    document = copy->toJSON(false);
    EXPECT_EQ(jsontext::print(document), "{\"font_set_name\":\"unnamed\",\"font_file_names\":[]}");
    cJSON_Delete(document);

    ASSERT_TRUE(fonts.write("broken.vfs", "{\"font_set_name\": "));
    ASSERT_TRUE(fonts.write("empty.vfs", ""));
    struct Case {
        const char* name;
        const char* file;
        int32_t result;
    };
    // Unlike VylFontInfo::create, a set reports text that does not parse, or an empty file, as
    // BadArguments rather than NotParsed.
    const Case failures[] = {
        {"null path", nullptr, VylFontInfoSet::BadArguments},
        {"missing file", "none.vfs", VylFontInfoSet::NotRead},
        {"text that does not parse", "broken.vfs", VylFontInfoSet::BadArguments},
        {"empty file", "empty.vfs", VylFontInfoSet::BadArguments},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.name);
        VylRef<VylFontInfoSet> other(new VylFontInfoSet());
        EXPECT_EQ(other->load(c.file ? fonts.path(c.file).c_str() : nullptr), c.result);
        // A failed load leaves the set empty.
        EXPECT_EQ(other->count(), 0u);
    }
    EXPECT_EQ(set->fromJSON(nullptr), VylFontInfoSet::BadArguments);
    EXPECT_EQ(set->addFontFile(nullptr), VylFontInfoSet::BadArguments);
    // A font file that cannot be read passes the VylFontInfo result through.
    EXPECT_EQ(set->addFontFile(fonts.path("none.vft").c_str()), VylFontInfo::NotRead);
}

TEST(VylFontInfoSet, TheChosenInfoLoadsItsFont)
{
    // A real font file from the test font folder, not one written by FontsFolder.
    const std::string path = std::string(VYL_TEST_FONT_DIR) + "/sans16.vft";
    VylFontInfo* info = nullptr;
    ASSERT_EQ(VylFontInfo::create(path.c_str(), &info), 0);
    VylRef<VylFontInfo> held(info);
    EXPECT_EQ(info->height(), 16);
    EXPECT_EQ(info->attributes(), VylFont::AttributePlain | VylFont::AttributeProportional);
    EXPECT_EQ(info->characterCount(), 95 + 96);

    VylFont* font = nullptr;
    // The first font made from the info is new. Loading the same path by file then gives
    // CreateShared and the same object, each VylRef holding its own reference.
    ASSERT_EQ(VylFont::createFromFontInfo(info, &font), VylFont::CreateNew);
    VylRef<VylFont> first(font);
    VylFont* again = nullptr;
    EXPECT_EQ(VylFont::createFromFile(path.c_str(), &again), VylFont::CreateShared);
    VylRef<VylFont> second(again);
    EXPECT_EQ(again, font);

    VylFont* none = nullptr;
    EXPECT_EQ(VylFont::createFromFontInfo(nullptr, &none), VylFont::CreateBadArguments);
    VylRef<VylFontInfo> empty(new VylFontInfo());
    // An info that has read nothing is refused like a null one, and none stays null.
    EXPECT_EQ(VylFont::createFromFontInfo(empty.get(), &none), VylFont::CreateBadArguments);
    EXPECT_EQ(none, nullptr);
}

}  // namespace
