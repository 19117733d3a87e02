/*
 * Checks VylUITheme against theme files that the uifixture writes into a temporary program folder.
 * It reads draw styles, text styles, images and font requests, picks fonts from a font set, and
 * answers result codes for bad files. Saving and reading back are checked, as is the process-wide
 * current theme with its reference counts. TearDown releases the current theme and clears the data
 * directory, so no theme or folder carries into the next test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "graphics3d/images/VylGraphicData.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "graphics3d/vertexarrays/VylVertexArrayData.h"
#include "math/VylColor4F.h"
#include "support/JsonText.h"
#include "support/TempFolder.h"
#include "ui/UIFixtureTheme.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylFont.h"
#include "ui/text/VylFontInfoSet.h"
#include "ui/text/VylFontRequirements.h"
#include "ui/theme/VylUITheme.h"

namespace {

class Theme : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(roots.ok());
        ASSERT_TRUE(uifixture::writeData(roots.program));
    }
    void TearDown() override
    {
        VylUITheme::releaseCurrent();
        VylFileUtils::setDataDirectory("");
    }
    std::string path(const char* name) const { return roots.program.file(name); }

    TempRoots roots;
};

TEST_F(Theme, ReadsStylesImagesAndFontRequests)
{
    VylRef<VylUITheme> theme(new VylUITheme());
    ASSERT_EQ(theme->load(path("data/themes/small.vth").c_str()), VylUITheme::Ok);
    EXPECT_STREQ(theme->name(), "small");

    VylDrawStyle* button = theme->style(VylUITheme::ButtonBackground);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->stateStyle(VylDrawStyle::StatePressed), nullptr);
    EXPECT_EQ(button->stateStyle(VylDrawStyle::StatePressed)->colorAt(255)->red(), 1.0f);
    // A text key holds a text style; a style named by file is read from it.
    EXPECT_NE(theme->textStyle(VylUITheme::LabelText), nullptr);
    // Asking a slot that holds a draw style for a text style gives null.
    EXPECT_EQ(theme->textStyle(VylUITheme::ButtonBackground), nullptr);
    ASSERT_NE(theme->style(VylUITheme::SliderBackground), nullptr);
    EXPECT_EQ(theme->style(VylUITheme::SliderBackground)->colorAt(255)->blue(), 1.0f);
    // Entries of "unchecked"/"checked": only objects count, each on its own.
    EXPECT_EQ(theme->style(VylUITheme::CheckBoxTextChecked), nullptr);
    EXPECT_NE(theme->style(VylUITheme::CheckBoxImageChecked), nullptr);
    EXPECT_EQ(theme->style(VylUITheme::CheckBoxImageUnchecked), nullptr);
    // A vector image that loads; a missing vector file is not replaced by the bitmap.
    VylGraphicData* tick = theme->image(VylUITheme::CheckBoxUncheckedImage);
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->graphicKind(), VylGraphicKind::VertexArray);
    EXPECT_EQ(theme->image(VylUITheme::CheckBoxCheckedImage), nullptr);

    VylFontRequirements* medium = theme->fontRequirements(VylUITheme::ProportionalMedium, false);
    ASSERT_NE(medium, nullptr);
    EXPECT_STREQ(medium->familyName(), "Sans");
    EXPECT_STREQ(medium->size(), "16");
    EXPECT_NE(medium->attributes(), 0);
    // The small theme has no request for the small proportional slot.
    EXPECT_EQ(theme->fontRequirements(VylUITheme::ProportionalSmall, false), nullptr);
    EXPECT_EQ(theme->fontRequirements(6, true), nullptr);
    // Without a font set no font is chosen.
    EXPECT_EQ(theme->resolveFonts(true), -1);
    EXPECT_EQ(theme->font(VylUITheme::ProportionalMedium), nullptr);
}

TEST_F(Theme, ChoosesItsFontsFromItsFontSet)
{
    // Two fonts of family Sans and heights 12 and 16, both bold, are written and listed in the
    // "menu" set that the theme names.
    std::filesystem::create_directories(path("data/fonts"));
    for (const char* size : {"12", "16"}) {
        std::string name = std::string("sans") + size;
        ASSERT_TRUE(roots.program.write("data/fonts/" + name + ".vft",
                                        R"({"name": ")" + name + R"(", "family_name": "Sans", "height": )" + size +
                                            R"(, "baseline": 9, "attributes": ["bold"], "characters": []})"));
    }
    ASSERT_TRUE(roots.program.write("data/fonts/menu.vfs", R"({"font_set_name": "menu", "font_file_names": ["sans12", "sans16"]})"));
    ASSERT_TRUE(roots.program.write("data/themes/fonts.vth", R"({"font_set": "menu", "theme_fonts": {
        "proportional_small": {"font_height": "12"},
        "proportional_medium": {"font_family": "Sans", "font_height": "16", "font_attributes": ["bold"]},
        "proportional_big": {"font_height": ">=40"}}})"));
    VylRef<VylUITheme> theme(new VylUITheme());
    ASSERT_EQ(theme->load(path("data/themes/fonts.vth").c_str()), VylUITheme::Ok);
    ASSERT_NE(theme->fontSet(), nullptr);
    // Height "12" alone picks sans12, and family, height "16" and bold together pick sans16.
    ASSERT_NE(theme->font(VylUITheme::ProportionalSmall), nullptr);
    ASSERT_NE(theme->font(VylUITheme::ProportionalMedium), nullptr);
    EXPECT_STREQ(theme->font(VylUITheme::ProportionalSmall)->name(), "sans12");
    EXPECT_STREQ(theme->font(VylUITheme::ProportionalMedium)->name(), "sans16");
    // No font of the set fits, and a slot without a request stays empty.
    EXPECT_EQ(theme->font(VylUITheme::ProportionalBig), nullptr);
    EXPECT_EQ(theme->font(VylUITheme::MonospaceSmall), nullptr);

    // Without force a slot keeps its font; with it the font is chosen again.
    VylFont* small = theme->font(VylUITheme::ProportionalSmall);
    // The request is changed through the returned pointer, so the theme's own request now asks for
    // height 16.
    theme->fontRequirements(VylUITheme::ProportionalSmall, false)->setSize("16");
    // Without force the slot keeps sans12 despite the changed request, and the call answers 0.
    EXPECT_EQ(theme->resolveFonts(false), 0);
    EXPECT_EQ(theme->font(VylUITheme::ProportionalSmall), small);
    EXPECT_EQ(theme->resolveFonts(true), 0);
    EXPECT_STREQ(theme->font(VylUITheme::ProportionalSmall)->name(), "sans16");
}

TEST_F(Theme, BadFilesAnswerTheirCodes)
{
    struct Case {
        const char* what;
        const char* text;  // null: no file written
        const char* name;
        int32_t result;
    };
    // A folder under the theme's file name makes the read fail with NotRead.
    std::filesystem::create_directories(path("folder.vth"));
    const Case cases[] = {
        {"missing file", nullptr, "absent.vth", VylUITheme::NotRead},
        {"a folder", nullptr, "folder.vth", VylUITheme::NotRead},
        {"empty file", "", "empty.vth", VylUITheme::NoText},
        {"broken JSON", "{\"theme_name\": ", "broken.vth", VylUITheme::NotParsed},
        {"mistyped keys are ignored", R"({"theme_name": 3, "style_image": [1], "checkbox_image": "x"})", "typed.vth",
         VylUITheme::Ok},
        {"a document that is no object", "[1, 2]", "array.vth", VylUITheme::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.text) {
            ASSERT_TRUE(roots.program.write(c.name, c.text));
        }
        VylRef<VylUITheme> theme(new VylUITheme());
        EXPECT_EQ(theme->load(path(c.name).c_str()), c.result);
        // Whatever the result, none of these files yields a name or any style. That includes the
        // two that load with Ok despite mistyped keys or a list at the top.
        EXPECT_EQ(theme->name(), nullptr);
        for (uint32_t slot = 0; slot < VylUITheme::StyleSlotCount; ++slot) {
            EXPECT_EQ(theme->style(static_cast<VylUITheme::StyleSlot>(slot)), nullptr);
        }
    }
    VylRef<VylUITheme> theme(new VylUITheme());
    EXPECT_EQ(theme->load(nullptr), VylUITheme::BadArguments);
    // A null path answers SaveBadArguments, and a path under missing folders answers NotOpened.
    EXPECT_EQ(theme->save(nullptr, true), VylUITheme::SaveBadArguments);
    EXPECT_EQ(theme->save(path("no/such/folder/t.vth").c_str(), true), VylUITheme::NotOpened);
}

TEST_F(Theme, WhatItWritesReadsBack)
{
    VylRef<VylUITheme> theme(new VylUITheme());
    ASSERT_EQ(theme->load(path("data/themes/small.vth").c_str()), VylUITheme::Ok);
    VylRef<VylFontInfoSet> set(new VylFontInfoSet());
    theme->setFontSet(set.get());
    ASSERT_EQ(theme->save(path("data/themes/saved.vth").c_str(), true), VylUITheme::Saved);
    // A set without a name is named on the way out.
    EXPECT_STREQ(set->name(), "unnamed");

    cJSON* saved = jsontext::parse(roots.program.read("data/themes/saved.vth").c_str());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(jsontext::print(cJSON_GetObjectItem(saved, "font_set")), "\"unnamed\"");
    // Image names are written as the reader takes them: without extension.
    EXPECT_EQ(jsontext::print(cJSON_GetObjectItem(saved, "checkbox_image")), R"({"unchecked":{"vector_image":"tick"}})");
    cJSON_Delete(saved);

    VylRef<VylUITheme> copy(new VylUITheme());
    ASSERT_EQ(copy->load(path("data/themes/saved.vth").c_str()), VylUITheme::Ok);
    EXPECT_NE(copy->image(VylUITheme::CheckBoxUncheckedImage), nullptr);
    cJSON* first = theme->toJSON(false);
    cJSON* second = copy->toJSON(false);
    // The copy found no font-set file of that name; everything else matches.
    cJSON_DeleteItemFromObject(first, "font_set");
    EXPECT_EQ(jsontext::print(second), jsontext::print(first));
    cJSON_Delete(first);
    cJSON_Delete(second);
}

TEST_F(Theme, OneThemeIsCurrent)
{
    // The first theme made while none is current makes itself current.
    VylUITheme* first = new VylUITheme();
    // The theme made while none was current becomes current, and the current slot holds a second
    // reference.
    EXPECT_EQ(VylUITheme::current(), first);
    EXPECT_EQ(first->refCount(), 2);
    VylUITheme* second = new VylUITheme();
    EXPECT_EQ(VylUITheme::current(), first);
    // The second theme never became current, so releasing it leaves the current one alone.
    VylObject::releaseObject(second);

    EXPECT_EQ(VylUITheme::loadCurrent(path("data/themes/small.vth").c_str()), VylUITheme::Ok);
    VylUITheme* loaded = VylUITheme::current();
    ASSERT_NE(loaded, first);
    EXPECT_STREQ(loaded->name(), "small");
    // loadCurrent installs a new theme that only the current slot holds, and it gives up the
    // slot's reference to the first.
    EXPECT_EQ(loaded->refCount(), 1);
    EXPECT_EQ(first->refCount(), 1);
    // This releases the test's own reference to the first theme.
    VylObject::releaseObject(first);

    // A file that does not load leaves the current theme as it was.
    EXPECT_EQ(VylUITheme::loadCurrent(path("absent.vth").c_str()), VylUITheme::BadArguments);
    EXPECT_EQ(VylUITheme::current(), loaded);

    // With none current, a failed load leaves an empty theme current.
    VylUITheme::releaseCurrent();
    EXPECT_EQ(VylUITheme::loadCurrent(path("absent.vth").c_str()), VylUITheme::BadArguments);
    ASSERT_NE(VylUITheme::current(), nullptr);
    // The empty theme left current has no styles.
    EXPECT_EQ(VylUITheme::current()->style(VylUITheme::MainBackground), nullptr);
}

}  // namespace
