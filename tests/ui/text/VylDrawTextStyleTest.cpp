/*
 * Checks the text draw style: the values it adds to a draw style (interline, kerning, shadow
 * shift, outline size and two scales) and the optional text block that holds them. The getters
 * return kDefaults until a setter creates the block. The block then stays even when values return
 * to their defaults, until deleteTextBlock removes it. The tests also cover copying, cloning,
 * state sub-styles and reading and writing JSON through cJSON. Every document parsed or received
 * here is deleted with cJSON_Delete.
 */
#include <gtest/gtest.h>

#include "math/VylColor4F.h"
#include "math/VylPoint2F.h"
#include "support/JsonText.h"
#include "ui/text/VylDrawTextStyle.h"

namespace {

using TextStyle = VylDrawTextStyle;

const VylColor4F kStyleRed(1.0f, 0.0f, 0.0f, 1.0f);
const VylColor4F kStyleGrey(0.5f, 0.5f, 0.5f, 0.5f);

struct TextValues {
    float interline, kerning, shadowShift, outlineSize, scaleX, scaleY;
};

// Field order follows TextValues: shadow shift and outline size default to 0.05, both scales to 1
// and the rest to 0.
constexpr TextValues kDefaults = {0.0f, 0.0f, 0.05f, 0.05f, 1.0f, 1.0f};

void expectValues(const TextStyle& style, const TextValues& v)
{
    EXPECT_FLOAT_EQ(style.interline(), v.interline);
    EXPECT_FLOAT_EQ(style.kerning(), v.kerning);
    EXPECT_FLOAT_EQ(style.shadowShift(), v.shadowShift);
    EXPECT_FLOAT_EQ(style.outlineSize(), v.outlineSize);
    EXPECT_FLOAT_EQ(style.scaleX(), v.scaleX);
    EXPECT_FLOAT_EQ(style.scaleY(), v.scaleY);
}

// Returns fromJSON's status, which the tests expect to be 0 for a read document and -1 for a null
// one.
int32_t readInto(TextStyle* style, const char* text)
{
    cJSON* document = jsontext::parse(text);
    const int32_t result = style->fromJSON(document);
    cJSON_Delete(document);
    return result;
}

// The tests compare this text literally, so key order and the printing of numbers are part of what
// is checked.
std::string documentOf(const VylDrawStyle& style)
{
    cJSON* document = style.toJSON(false);
    std::string text = jsontext::print(document);
    cJSON_Delete(document);
    return text;
}

TEST(VylDrawTextStyle, DefaultsHoldUntilASetterMakesTheBlock)
{
    VylRef<TextStyle> style(new TextStyle());
    EXPECT_EQ(style->kind(), VylDrawStyle::KindText);
    // A fresh text style blends in mode 2, and the clone below reports 2 even after
    // setBlending(3).
    EXPECT_EQ(style->blending(), 2);
    expectValues(*style.get(), kDefaults);
    EXPECT_FALSE(style->hasScale());
    EXPECT_FALSE(style->hasTextBlock());

    // hasScale follows whether the scales differ from 1. setScale(2) sets both to 2, and
    // setScale(1) clears hasScale but leaves the block in place.
    style->setScale(2.0f);
    EXPECT_TRUE(style->hasScale());
    expectValues(*style.get(), {0.0f, 0.0f, 0.05f, 0.05f, 2.0f, 2.0f});
    style->setScale(1.0f);
    EXPECT_FALSE(style->hasScale());
    EXPECT_TRUE(style->hasTextBlock());

    // After the null reset, setScaleY alone is enough to make hasScale true again.
    style->setScale(nullptr);
    style->setScaleY(3.0f);
    EXPECT_TRUE(style->hasScale());
    const VylPoint2F scale(0.5f, 0.25f);
    style->setScale(&scale);
    style->setInterline(0.2f);
    style->setKerning(0.1f);
    style->setShadowShift(0.08f);
    style->setOutlineSize(0.02f);
    expectValues(*style.get(), {0.2f, 0.1f, 0.08f, 0.02f, 0.5f, 0.25f});
    style->deleteTextBlock();
    expectValues(*style.get(), kDefaults);

    // The constructors take the inherited part and flag 4's table.
    VylRef<TextStyle> shadowed(new TextStyle(VylDrawStyle::FillFlat, kStyleRed,
                                             VylDrawStyle::FlagShadow | VylDrawStyle::FlagStateStyles));
    EXPECT_TRUE(shadowed->hasFlags(VylDrawStyle::FlagShadow));
    EXPECT_TRUE(shadowed->hasStateStyles());
    // Both constructor forms, colour by value and colour by pointer, must give colorAt(255) the
    // colour passed in.
    EXPECT_TRUE(shadowed->colorAt(255)->equals(&kStyleRed));
    VylRef<TextStyle> outlined(new TextStyle(VylDrawStyle::FillFlat, &kStyleGrey, VylDrawStyle::FlagOutline));
    EXPECT_EQ(outlined->flags(), VylDrawStyle::FlagOutline);
    EXPECT_FALSE(outlined->hasStateStyles());
    EXPECT_TRUE(outlined->colorAt(255)->equals(&kStyleGrey));
}

TEST(VylDrawTextStyle, CopyAndCloneCarryTheTextValues)
{
    VylRef<TextStyle> plain(new TextStyle());
    VylRef<TextStyle> kerned(new TextStyle());
    kerned->setKerning(0.5f);
    // copyText creates the block even when the source has none, so kerning 0.5 returns to its
    // default while hasTextBlock stays true.
    kerned->copyText(plain.get());
    EXPECT_TRUE(kerned->hasTextBlock());
    expectValues(*kerned.get(), kDefaults);

    VylRef<TextStyle> outlined(new TextStyle(VylDrawStyle::FillFlat, kStyleRed, VylDrawStyle::FlagOutline));
    outlined->setOutlineSize(0.1f);
    outlined->setColor(VylDrawStyle::ColorOutline, kStyleGrey);
    outlined->setBlending(3);
    // The clone keeps the kind, flags, colours and text values; the blending of 3 set just before
    // comes back as 2.
    VylRef<VylDrawStyle> copy(outlined->clone());
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->kind(), VylDrawStyle::KindText);
    const TextStyle& text = static_cast<const TextStyle&>(*copy.get());
    EXPECT_FLOAT_EQ(text.outlineSize(), 0.1f);
    EXPECT_EQ(copy->flags(), VylDrawStyle::FlagOutline);
    EXPECT_EQ(copy->blending(), 2);
    EXPECT_TRUE(copy->colorAt(255)->equals(&kStyleRed));
    EXPECT_TRUE(copy->colorAt(VylDrawStyle::ColorOutline)->equals(&kStyleGrey));

    // A null source and a copy onto itself must leave the 0.1 outline size in place.
    kerned->copyTextFrom(nullptr);
    kerned->copyTextFrom(outlined.get());
    EXPECT_FLOAT_EQ(kerned->outlineSize(), 0.1f);
    kerned->copyText(kerned.get());
    EXPECT_FLOAT_EQ(kerned->outlineSize(), 0.1f);
}

TEST(VylDrawTextStyle, SubStylesAreTextStylesWithoutTextureOrBlock)
{
    VylRef<TextStyle> style(new TextStyle(VylDrawStyle::FillFlat, kStyleRed, VylDrawStyle::FlagShadow));
    style->setKerning(0.5f);
    // A second call for the same state returns the same sub-style, and 255 returns the style
    // itself. The new sub-style is a text style with no texture and no block, so its kerning reads
    // 0, not the parent's 0.5. It carries the parent's flags and an equal but separate first
    // colour.
    VylDrawStyle* pressed = style->stateStyleCreate(VylDrawStyle::StatePressed);
    ASSERT_NE(pressed, nullptr);
    EXPECT_EQ(style->stateStyleCreate(VylDrawStyle::StatePressed), pressed);
    EXPECT_EQ(style->stateStyleCreate(255), style.get());
    ASSERT_EQ(pressed->kind(), VylDrawStyle::KindText);
    const TextStyle* text = static_cast<const TextStyle*>(pressed);
    EXPECT_FALSE(text->hasTextBlock());
    EXPECT_FLOAT_EQ(text->kerning(), 0.0f);
    EXPECT_EQ(pressed->texture(), nullptr);
    EXPECT_TRUE(pressed->hasFlags(VylDrawStyle::FlagShadow));
    EXPECT_TRUE(pressed->colorAt(255)->equals(&kStyleRed));
    EXPECT_NE(pressed->colorAt(255), style->colorAt(255));
}

TEST(VylDrawTextStyle, DocumentKeysMakeTheBlockOnlyWhenTheyDifferFromDefaults)
{
    struct Case {
        const char* what;
        const char* text;
        bool block;
        TextValues values;
    };
    // A one-element scale_xy sets only the x scale, and values equal to the defaults make no
    // block. Keys of the wrong JSON type are skipped without an error status.
    const Case cases[] = {
        {"one scale number", R"({"scale_xy":[2]})", true, {0.0f, 0.0f, 0.05f, 0.05f, 2.0f, 1.0f}},
        {"only defaults", R"({"interline":0,"kerning":0,"scale_xy":[1,1]})", false, kDefaults},
        // 0.05 read as a double is not the float default widened.
        {"shadow shift as written", R"({"shadow_shift":0.05})", true, kDefaults},
        {"every key", R"({"interline":0.5,"kerning":0.25,"scale_xy":[3,4],"shadow_shift":0.1,"outline_size":0.2})",
         true, {0.5f, 0.25f, 0.1f, 0.2f, 3.0f, 4.0f}},
        {"wrong types are ignored", R"({"interline":"1","kerning":[1],"scale_xy":2,"outline_size":true})", false,
         kDefaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VylRef<TextStyle> style(new TextStyle());
        EXPECT_EQ(readInto(style.get(), c.text), 0);
        EXPECT_EQ(style->hasTextBlock(), c.block);
        expectValues(*style.get(), c.values);
    }
    VylRef<TextStyle> style(new TextStyle());
    // A null document is refused with -1.
    EXPECT_EQ(style->fromJSON(nullptr), -1);
}

// The text keys appear only once the style has a block, and then all five are written. The outline
// size 0.05 prints as the float widened to double, 0.05000000074505806.
TEST(VylDrawTextStyle, WrittenDocumentsReadBack)
{
    VylRef<TextStyle> style(new TextStyle(VylDrawStyle::FillFlat, kStyleRed, VylDrawStyle::FlagShadow));
    EXPECT_EQ(documentOf(*style.get()), R"({"fill_mode":"flat_color","flat_color":{"color_1":[1,0,0,1]},"shadow":true})");

    style->setInterline(0.5f);
    style->setScaleX(2.0f);
    style->setShadowShift(0.125f);
    EXPECT_EQ(documentOf(*style.get()),
              R"({"fill_mode":"flat_color","flat_color":{"color_1":[1,0,0,1]},"shadow":true,)"
              R"("interline":0.5,"kerning":0,"scale_xy":[2,1],"shadow_shift":0.125,)"
              R"("outline_size":0.05000000074505806})");

    // The document from toJSON(true) reads back into a fresh style with the same values and flags,
    // and that copy prints exactly like the source.
    cJSON* document = style->toJSON(true);
    VylRef<TextStyle> copy(new TextStyle());
    EXPECT_EQ(copy->fromJSON(document), 0);
    cJSON_Delete(document);
    expectValues(*copy.get(), {0.5f, 0.0f, 0.125f, 0.05f, 2.0f, 1.0f});
    EXPECT_EQ(copy->flags(), VylDrawStyle::FlagShadow);
    EXPECT_EQ(documentOf(*copy.get()), documentOf(*style.get()));

    // In the theme's form a text sub-style carries its own text keys.
    cJSON* form = jsontext::parse(R"({"state_normal":{"kerning":0.5},"state_marked":{"scale_xy":[3,3]}})");
    VylRef<TextStyle> themed(new TextStyle());
    // The state_normal entry sets the style's own kerning rather than a sub-style's. state_marked
    // gets a sub-style with its own 3 scale and default kerning, and the call returns 1.
    EXPECT_EQ(themed->stateStylesFromJSON(form), 1);
    cJSON_Delete(form);
    ASSERT_NE(themed->stateStyle(VylDrawStyle::StateMarked), nullptr);
    const auto* marked = static_cast<const TextStyle*>(themed->stateStyle(VylDrawStyle::StateMarked));
    EXPECT_FLOAT_EQ(marked->scaleX(), 3.0f);
    EXPECT_FLOAT_EQ(marked->kerning(), 0.0f);
    EXPECT_FLOAT_EQ(themed->kerning(), 0.5f);
}

}  // namespace
