#include <gtest/gtest.h>

#include <string>

#include "core/VylLocales.h"
#include "core/VylObject.h"
#include "tests/support/GLContext.h"
#include "tests/tools/showdata/ShowDataRoot.h"
#include "ui/text/VylStringManager.h"
#include "ui/theme/VylUITheme.h"

namespace {

// The string tables the launcher and the show open by language code, and
// the list that offers them, read through their own readers.
TEST(ShowTextData, StringTablesAndTheLocalesListAgree)
{
    ShowDataRoot root;
    struct Language {
        const char* code;
        const char* name;
    };
    const Language languages[] = {{"en", "English"}, {"pl", "Polski"}};
    VylRef<VylLocales> locales(new VylLocales());
    ASSERT_EQ(locales->count(), std::size(languages));
    for (uint32_t i = 0; i < std::size(languages); ++i) {
        ASSERT_EQ(VylStringManager::createInstance(languages[i].code), VylStringManager::Loaded) << languages[i].code;
        EXPECT_EQ(VylStringManager::instance()->languageCode(), languages[i].code);
        EXPECT_EQ(VylStringManager::instance()->languageName(), languages[i].name);
        VylStringManager::destroyInstance();
        ASSERT_NE(locales->entryAt(i), nullptr);
        EXPECT_EQ(locales->entryAt(i)->code, languages[i].code);
        EXPECT_EQ(locales->entryAt(i)->name, languages[i].name);
    }
}

// The launcher themes every control from the current theme and clones its
// main background: every style and picture it uses is there, and the six
// font slots find their fonts through the theme's font set.
TEST(ShowTextData, ThemeGivesEveryStyleImageAndFontTheLauncherUses)
{
    GLContext gl;
    VYL_REQUIRE_GL(gl);
    ShowDataRoot root;
    VylRef<VylUITheme> theme(new VylUITheme());
    ASSERT_EQ(theme->load("PROGDIR:data/themes/default_theme.vth"), VylUITheme::Ok);
    const VylUITheme::StyleSlot used[] = {
        VylUITheme::MainBackground,         VylUITheme::LabelBackground,
        VylUITheme::LabelText,              VylUITheme::ImageBackground,
        VylUITheme::ButtonBackground,       VylUITheme::ButtonText,
        VylUITheme::SliderBackground,       VylUITheme::SliderHandle,
        VylUITheme::ScrollViewBackground,   VylUITheme::CheckBoxTextUnchecked,
        VylUITheme::CheckBoxTextChecked,    VylUITheme::CheckBoxImageUnchecked,
        VylUITheme::CheckBoxImageChecked,   VylUITheme::CycleButtonBackground,
        VylUITheme::CycleButtonText,        VylUITheme::CycleButtonImage,
    };
    for (VylUITheme::StyleSlot slot : used) {
        EXPECT_NE(theme->style(slot), nullptr) << int(slot);
    }
    for (uint32_t slot = 0; slot < VylUITheme::ImageSlotCount; ++slot) {
        EXPECT_NE(theme->image(static_cast<VylUITheme::ImageSlot>(slot)), nullptr) << slot;
    }
    ASSERT_NE(theme->fontSet(), nullptr);
    for (uint32_t slot = 0; slot < VylUITheme::FontSlotCount; ++slot) {
        EXPECT_NE(theme->font(slot), nullptr) << slot;
    }
    VylUITheme::releaseCurrent();
}

}  // namespace
