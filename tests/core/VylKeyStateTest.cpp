/*
 * Tests the key state value and its names, which come from the process-wide VylKeyNames table. The
 * KeyNames fixture creates the table before each test and destroys it afterwards, so name lookups
 * succeed there. The plain tests run without that setup.
 */
#include <gtest/gtest.h>

#include "core/VylKeyNames.h"
#include "core/VylKeyState.h"

namespace {

class KeyNames : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(VylKeyNames::create(), nullptr); }
    void TearDown() override { VylKeyNames::destroy(); }
};

TEST(KeyState, StartsWithoutAKeyAndResetsToIt)
{
    VylKeyState key;
    // 65535 is the code of a state with no key. reset returns to it and clears the repeat flag.
    EXPECT_EQ(key.code(), 65535u);
    EXPECT_EQ(key.modifiers(), 0);
    EXPECT_EQ(key.character(), 0);
    EXPECT_FALSE(key.isRepeat());

    // set takes code, modifiers, character and repeat flag in that order, like the constructor.
    key.set(97, 0x0001, 'A', true);
    EXPECT_EQ(key.code(), 97u);
    EXPECT_EQ(key.modifiers(), 0x0001);
    EXPECT_EQ(key.character(), 'A');
    EXPECT_TRUE(key.isRepeat());
    key.reset();
    EXPECT_EQ(key.code(), 65535u);
    EXPECT_FALSE(key.isRepeat());

    VylKeyState full(13, 0x0200, 13, false);
    EXPECT_EQ(full.code(), 13u);
    EXPECT_EQ(full.modifiers(), 0x0200);
}

TEST(KeyState, HasNoNameWithoutTheTable)
{
    // Destroying first keeps any table a previous test left from affecting this one.
    VylKeyNames::destroy();
    EXPECT_EQ(VylKeyState(97, 0, 0, false).name(), nullptr);
}

TEST_F(KeyNames, NamesOfTheTable)
{
    struct Case {
        uint32_t code;
        const char* name;
    };
    // Letters are named under their lower-case codes, 97 to 122, so 65 has no name. 297 and 302
    // are gaps, and 323 and above are past the table.
    const Case cases[] = {
        {8, "Backspace"}, {9, "Tab"}, {13, "Return"}, {27, "Esc"}, {32, " "}, {127, "Delete"},
        {39, "'"}, {92, "\\"}, {96, "`"},
        {48, "0"}, {53, "5"}, {54, "6"}, {57, "9"},
        {97, "A"}, {122, "Z"},
        {256, "Keypad 0"}, {265, "Keypad 9"}, {266, "."}, {271, "Keypad Enter"}, {272, "Keypad ="},
        {273, "Up"}, {281, "PageDown"}, {282, "F1"}, {296, "F15"},
        {300, "NumLock"}, {301, "Caps Lock"}, {303, "Right Shift"}, {310, "Left Meta"},
        {320, "Power"}, {322, "Undo"},
        // Codes without a name, and codes past the table.
        {0, nullptr}, {65, nullptr}, {297, nullptr}, {302, nullptr}, {323, nullptr},
        {400, nullptr}, {65535, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const char* name = VylKeyState(c.code, 0, 0, false).name();
        if (c.name) {
            EXPECT_STREQ(name, c.name);
        } else {
            EXPECT_EQ(name, nullptr);
        }
    }
}

TEST_F(KeyNames, CreatingAgainReplacesTheTable)
{
    // The first table is freed (LeakSanitizer would report it otherwise).
    VylKeyNames* second = VylKeyNames::create();
    ASSERT_NE(second, nullptr);
    // instance() returns the newest table, which TearDown then destroys.
    EXPECT_EQ(VylKeyNames::instance(), second);
    EXPECT_STREQ(second->name(97), "A");
}

}  // namespace
