/*
 * Tests check VylDrawStyle in memory. Its colour record can be absent, hold one colour, or be
 * per-index with a base at index 255. setColor, setAlpha, setGrey and messages switch between
 * these record kinds. The file also covers copyFrom and clone, state sub-styles owned through a
 * table, texture reference counting, and blending names. styleWith builds the three starting
 * records, and expectColor reports mismatches as hex strings.
 */
#include <gtest/gtest.h>

#include "core/VylMessageIds.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylColor3F.h"
#include "math/VylColor4F.h"
#include "math/VylColorMulti4F.h"

namespace {

using Style = VylDrawStyle;

const VylColor4F kStyleWhite(1.0f, 1.0f, 1.0f, 1.0f);
const VylColor4F kStyleRed(1.0f, 0.0f, 0.0f, 1.0f);
const VylColor4F kStyleBlue(0.0f, 0.0f, 1.0f, 0.5f);

// The ASSERT stops at a null colour so equals is never called on it. In a void helper it returns
// only from the helper, and the calling test carries on.
void expectColor(const VylColor4F* color, const VylColor4F& expected, const char* what)
{
    ASSERT_NE(color, nullptr) << what;
    EXPECT_TRUE(color->equals(&expected)) << what << ": " << color->hexString("#") << " want "
                                          << expected.hexString("#");
}

enum class Start { None, One, Multi };

// A style whose record is absent, a one-colour record of `base`, or a
// per-index record of `base` with colour 1 blue.
Style* styleWith(Start start, const VylColor4F& base = kStyleWhite)
{
    Style* style = new Style();
    if (start == Start::One) {
        style->setColor(Style::ColorMain, base);
    } else if (start == Start::Multi) {
        VylColorMulti4F multi;
        // set writes the base colour, index 255, and setColor(1, ...) adds one slot. No other
        // slots exist.
        multi.set(base.red(), base.green(), base.blue(), base.alpha());
        multi.setColor(1, 0.0f, 0.0f, 1.0f, 0.5f);
        style->setColors(&multi);
    }
    return style;
}

TEST(VylDrawStyle, NewStylesStartPlainWithAlphaBlending)
{
    VylRef<Style> plain(new Style());
    EXPECT_EQ(plain->refCount(), 1);
    // 2 is the value blendingFromName gives for "alpha".
    EXPECT_EQ(plain->blending(), 2);
    EXPECT_EQ(plain->fillMode(), Style::FillNone);
    EXPECT_EQ(plain->colorAt(255), nullptr);
    EXPECT_EQ(plain->kind(), Style::KindStyle);
    EXPECT_FALSE(plain->hasStateStyles());

    VylRef<Style> wanted(new Style(Style::FillFlat, &kStyleRed, nullptr, Style::FlagStateStyles | Style::FlagShadow));
    EXPECT_TRUE(wanted->hasStateStyles());
    EXPECT_TRUE(wanted->hasFlags(Style::FlagShadow | Style::FlagStateStyles));
    // hasFlags needs every bit asked for, and the outline bit is missing.
    EXPECT_FALSE(wanted->hasFlags(Style::FlagShadow | Style::FlagOutline));
    expectColor(wanted->colorAt(255), kStyleRed, "copied colour");
    EXPECT_EQ(wanted->blending(), 2);

    // A per-index record given to a constructor stays per-index.
    VylColorMulti4F multi;
    multi.setColor(0, 0.0f, 1.0f, 0.0f, 1.0f);
    VylRef<Style> gradient(new Style(Style::FillVerticalGradient, &multi));
    ASSERT_NE(gradient->colorAt(0), nullptr);
    EXPECT_TRUE(gradient->colorAt(0)->equals(0.0f, 1.0f, 0.0f, 1.0f));
    // The style deep-copies a per-index record it is given, so its colour pointers differ from the
    // source's.
    EXPECT_NE(gradient->colorAt(0), multi.colorAt(0));
}

TEST(VylDrawStyle, SetColorFollowsTheRecordItFinds)
{
    struct Case {
        const char* what;
        Start start;
        uint8_t index;
        bool multiAfter;
        VylColor4F base;  // colour 255 afterwards
    };
    // Main on a one-colour record replaces that colour. Another index turns any record into a
    // per-index one whose base is the old colour, or white when there was none. Main on a
    // per-index record sets only the base.
    const Case cases[] = {
        {"none, main", Start::None, 255, false, kStyleRed},
        {"none, other index", Start::None, 0, true, kStyleWhite},
        {"one colour, main", Start::One, 255, false, kStyleRed},
        {"one colour, other index keeps the old colour as base", Start::One, 0, true, kStyleWhite},
        {"per index, main sets the base", Start::Multi, 255, true, kStyleRed},
        {"per index, other index", Start::Multi, 0, true, kStyleWhite},
    };
    for (const Case& c : cases) {
        for (bool byPointer : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (byPointer ? " (pointer)" : " (reference)"));
            VylRef<Style> style(styleWith(c.start));
            if (byPointer) {
                style->setColor(c.index, &kStyleRed);
            } else {
                style->setColor(c.index, kStyleRed);
            }
            ASSERT_NE(style->colors(), nullptr);
            EXPECT_EQ(style->colors()->isMulti() != 0, c.multiAfter);
            expectColor(style->colorAt(255), c.base, "base");
            expectColor(style->colorAt(c.index), kStyleRed, "set colour");
            // Only the set index gains a slot. Index 3 stays empty, with no filling of gaps.
            EXPECT_EQ(style->colorAt(3), nullptr);
            if (c.start == Start::Multi) {
                expectColor(style->colorAt(1), kStyleBlue, "untouched colour");
            }
        }
    }
}

TEST(VylDrawStyle, SetColorFromOwnRecordIsSafe)
{
    VylRef<Style> style(styleWith(Start::One, kStyleRed));
    // The one-colour record is replaced while its colour is being copied.
    style->setColor(0, style->colorAt(255));
    expectColor(style->colorAt(0), kStyleRed, "copied from the old record");
    // Slot 0 is copied into a new slot 2 of the same per-index record.
    style->setColor(2, style->colorAt(0));
    expectColor(style->colorAt(2), kStyleRed, "copied from a slot");
}

TEST(VylDrawStyle, NullColourRemovesWhatTheRecordAllows)
{
    VylRef<Style> one(styleWith(Start::One));
    // A one-colour record has no slot 0, so removing index 0 changes nothing. Removing 255 then
    // deletes the whole record.
    one->setColor(0, static_cast<const VylColor4F*>(nullptr));
    EXPECT_NE(one->colorAt(255), nullptr);
    one->setColor(255, static_cast<const VylColor4F*>(nullptr));
    EXPECT_EQ(one->colors(), nullptr);

    VylRef<Style> multi(styleWith(Start::Multi));
    // A null main colour never removes a per-index record's base. Only a slot like 1 can be
    // removed.
    multi->setColor(255, static_cast<const VylColor4F*>(nullptr));
    expectColor(multi->colorAt(255), kStyleWhite, "base stays");
    expectColor(multi->colorAt(1), kStyleBlue, "colour 1 stays");
    multi->setColor(1, static_cast<const VylColor4F*>(nullptr));
    EXPECT_EQ(multi->colorAt(1), nullptr);
    EXPECT_NE(multi->colorAt(255), nullptr);

    VylRef<Style> none(styleWith(Start::None));
    none->setColor(255, static_cast<const VylColor4F*>(nullptr));
    EXPECT_EQ(none->colors(), nullptr);
}

TEST(VylDrawStyle, AlphaAndGreyMakeOrKeepColours)
{
    struct Case {
        const char* what;
        Start start;
        bool grey;
        uint8_t index;
        float value;
        VylColor4F expected;  // the colour at the index afterwards
        VylColor4F base;
    };
    const VylColor4F half(0.5f, 0.25f, 1.0f, 0.5f);
    // Alpha keeps red, green and blue, and grey sets all three while keeping alpha. A colour not
    // there yet is built from white. Index 0 on a one-colour record converts it to per-index, with
    // the old colour kept as base.
    const Case cases[] = {
        {"alpha, none, new colour", Start::None, false, 2, 0.5f, {1.0f, 1.0f, 1.0f, 0.5f}, kStyleWhite},
        {"grey, none, new colour", Start::None, true, 2, 0.25f, {0.25f, 0.25f, 0.25f, 1.0f}, kStyleWhite},
        {"alpha, none, base", Start::None, false, 255, 0.5f, {1.0f, 1.0f, 1.0f, 0.5f}, {1.0f, 1.0f, 1.0f, 0.5f}},
        {"alpha, one colour keeps rgb", Start::One, false, 255, 0.1f, {0.5f, 0.25f, 1.0f, 0.1f},
         {0.5f, 0.25f, 1.0f, 0.1f}},
        {"grey, one colour keeps alpha", Start::One, true, 255, 0.75f, {0.75f, 0.75f, 0.75f, 0.5f},
         {0.75f, 0.75f, 0.75f, 0.5f}},
        {"alpha, one colour converts", Start::One, false, 0, 0.3f, {1.0f, 1.0f, 1.0f, 0.3f}, half},
        {"grey, per index keeps alpha", Start::Multi, true, 1, 0.5f, {0.5f, 0.5f, 0.5f, 0.5f}, half},
        {"alpha, per index existing", Start::Multi, false, 1, 1.0f, {0.0f, 0.0f, 1.0f, 1.0f}, half},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VylRef<Style> style(styleWith(c.start, half));
        if (c.grey) {
            style->setGrey(c.index, c.value);
        } else {
            style->setAlpha(c.index, c.value);
        }
        expectColor(style->colorAt(c.index), c.expected, "changed colour");
        expectColor(style->colorAt(255), c.base, "base");
    }
}

TEST(VylDrawStyle, MessagesSetColoursAndIgnoreMissingData)
{
    VylRef<Style> style(new Style());
    // Null data is ignored even for a colour message.
    style->handleMessage(nullptr, VylMessageId::ColorRGBA, 0, nullptr);
    EXPECT_EQ(style->colors(), nullptr);

    // The colour index is the parameter's low byte.
    VylColor4F red(kStyleRed);
    // 0x1FF has the low byte 0xFF, so the red colour goes to index 255.
    style->handleMessage(nullptr, VylMessageId::ColorRGBA, 0x1FF, &red);
    expectColor(style->colorAt(255), kStyleRed, "message 11");
    VylColor3F green(0.0f, 1.0f, 0.0f);
    style->handleMessage(nullptr, VylMessageId::ColorRGB, 1, &green);
    expectColor(style->colorAt(1), VylColor4F(0.0f, 1.0f, 0.0f, 1.0f), "message 10");
    float value = 0.5f;
    style->handleMessage(nullptr, VylMessageId::Alpha, 1, &value);
    expectColor(style->colorAt(1), VylColor4F(0.0f, 1.0f, 0.0f, 0.5f), "message 14");
    // There is no colour 0 yet, so grey 0.5 is applied to white, with alpha 1.
    style->handleMessage(nullptr, VylMessageId::GreyAlt, 0, &value);
    expectColor(style->colorAt(0), VylColor4F(0.5f, 0.5f, 0.5f, 1.0f), "message 13");
    // Width is not a colour message, so the data is not read and colour 255 stays red.
    style->handleMessage(nullptr, VylMessageId::Width, 255, &value);
    expectColor(style->colorAt(255), kStyleRed, "other ids are ignored");

    // Message 12 replaces even a per-index record.
    VylColor4F blue(kStyleBlue);
    // The per-index record, which held slot 1, is replaced by a one-colour record of blue.
    style->handleMessage(nullptr, VylMessageId::ColorMulti, 7, &blue);
    ASSERT_NE(style->colors(), nullptr);
    EXPECT_FALSE(style->colors()->isMulti());
    expectColor(style->colorAt(255), kStyleBlue, "message 12");
    EXPECT_EQ(style->colorAt(1), nullptr);
}

TEST(VylDrawStyle, CopyFromMergesFlagsAndKeepsBlendingAndSubStyles)
{
    VylRef<Style> source(new Style(Style::FillVerticalGradient, &kStyleRed, nullptr, Style::FlagOutline));
    source->setColor(0, kStyleBlue);
    source->setBlending(3);
    VylRef<Style> target(new Style(Style::FillFlat, &kStyleWhite, nullptr, Style::FlagShadow | Style::FlagStateStyles));
    target->setBlending(4);
    Style* pressed = target->stateStyleCreate(Style::StatePressed);

    // Flags are merged with OR, and fill mode and colours are copied deeply. The target keeps its
    // blending, 4, and its existing pressed sub-style.
    target->copyFrom(source.get());
    EXPECT_TRUE(target->hasFlags(Style::FlagShadow | Style::FlagOutline));
    EXPECT_EQ(target->fillMode(), Style::FillVerticalGradient);
    EXPECT_EQ(target->blending(), 4);
    expectColor(target->colorAt(255), kStyleRed, "copied base");
    expectColor(target->colorAt(0), kStyleBlue, "copied colour 0");
    EXPECT_NE(target->colorAt(0), source->colorAt(0));
    EXPECT_EQ(target->stateStyle(Style::StatePressed), pressed);

    // A null source changes nothing, and copying a style onto itself keeps its colours.
    target->copyFrom(nullptr);
    EXPECT_EQ(target->fillMode(), Style::FillVerticalGradient);
    target->copyFrom(target.get());
    expectColor(target->colorAt(0), kStyleBlue, "copy from itself");

    VylRef<Style> empty(new Style());
    // A source with no colours removes the target's colour record.
    target->copyFrom(empty.get());
    EXPECT_EQ(target->colors(), nullptr);

    // A clone takes the fill, flags and colours but starts with the default blending 2, not the
    // source's 3.
    VylRef<Style> copy(source->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->kind(), Style::KindStyle);
    EXPECT_EQ(copy->blending(), 2);
    EXPECT_EQ(copy->flags(), Style::FlagOutline);
    expectColor(copy->colorAt(0), kStyleBlue, "clone");
}

TEST(VylDrawStyle, StateStylesAreMadeFromTheStyleAndOwned)
{
    VylRef<Style> style(new Style(Style::FillFlat, &kStyleRed, nullptr, Style::FlagStateStyles));
    // 255 names the style itself. 7 is out of range, and neither stateStyle nor stateStyleCreate
    // answers it.
    EXPECT_EQ(style->stateStyle(255), style.get());
    EXPECT_EQ(style->stateStyle(Style::StatePressed), nullptr);
    EXPECT_EQ(style->stateStyleOrSelf(Style::StatePressed), style.get());
    EXPECT_EQ(style->stateStyle(7), nullptr);
    EXPECT_EQ(style->stateStyleCreate(7), nullptr);
    EXPECT_EQ(style->stateStyleCreate(255), style.get());

    Style* marked = style->stateStyleCreate(Style::StateMarked);
    ASSERT_NE(marked, nullptr);
    // Creating the same state twice returns the existing sub-style.
    EXPECT_EQ(style->stateStyleCreate(Style::StateMarked), marked);
    EXPECT_EQ(style->stateStyleOrSelf(Style::StateMarked), marked);
    EXPECT_EQ(marked->fillMode(), Style::FillFlat);
    expectColor(marked->colorAt(255), kStyleRed, "sub-style colour");
    // Flag 4 travels with the flags, so the sub-style gets its own table.
    EXPECT_TRUE(marked->hasStateStyles());

    // A sub-style someone else holds outlives the table.
    marked->retain();
    style->releaseStateStyles();
    EXPECT_FALSE(style->hasStateStyles());
    EXPECT_EQ(marked->refCount(), 1);
    VylObject::releaseObject(marked);

    VylRef<Style> plain(new Style());
    EXPECT_EQ(plain->stateStyle(Style::StateDisabled), nullptr);
    // A style without FlagStateStyles still gets a table on demand. clear removes both that table
    // and the colours.
    ASSERT_NE(plain->stateStyleCreate(Style::StateDisabled), nullptr);
    plain->setColor(255, kStyleRed);
    plain->clear();
    EXPECT_EQ(plain->colors(), nullptr);
    EXPECT_FALSE(plain->hasStateStyles());
}

TEST(VylDrawStyle, TextureReferencesFollowTheStyles)
{
    VylRef<VylTexture> first(new VylTexture());
    VylRef<VylTexture> second(new VylTexture());
    {
        VylRef<Style> style(new Style(Style::FillTexture, nullptr, first.get(), 0));
        // The test's reference plus the style's.
        EXPECT_EQ(first->refCount(), 2);
        // Setting the texture the style already holds changes no count.
        style->setTexture(first.get());
        EXPECT_EQ(first->refCount(), 2);
        style->handleMessage(nullptr, VylMessageId::Texture, 0, second.get());
        EXPECT_EQ(style->texture(), second.get());
        EXPECT_EQ(first->refCount(), 1);
        EXPECT_EQ(second->refCount(), 2);

        // Clones, copies and sub-styles each hold their own reference.
        VylRef<Style> copy(style->clone());
        Style* pressed = style->stateStyleCreate(Style::StatePressed);
        ASSERT_NE(pressed, nullptr);
        EXPECT_EQ(pressed->texture(), second.get());
        // Style, clone and pressed sub-style each hold second, plus the test's reference: 4.
        EXPECT_EQ(second->refCount(), 4);
        VylRef<Style> plain(new Style(Style::FillFlat, nullptr, first.get(), 0));
        copy->copyFrom(plain.get());
        EXPECT_EQ(second->refCount(), 3);
        // copyFrom makes the clone drop second, 4 → 3, and take first: test, plain and clone give
        // 3.
        EXPECT_EQ(first->refCount(), 3);

        // Clearing keeps the texture; a file's texture object drops it.
        style->clear();
        EXPECT_EQ(style->texture(), second.get());
        // clear dropped the pressed sub-style and its texture reference, while the style kept its
        // own.
        EXPECT_EQ(second->refCount(), 2);
        cJSON* document = cJSON_Parse(R"({"fill_mode":"texture","texture":{"texture_file_name":"a"}})");
        EXPECT_EQ(style->fromJSON(document), 0);
        cJSON_Delete(document);
        EXPECT_EQ(style->texture(), nullptr);
        // Only the test's reference is left after the document replaced the texture.
        EXPECT_EQ(second->refCount(), 1);
        style->setTexture(second.get());
        style->setTexture(nullptr);
        // Setting and then clearing the texture leaves no extra reference behind.
        EXPECT_EQ(second->refCount(), 1);
    }
    // Leaving the scope destroyed every style, so only the test's references remain.
    EXPECT_EQ(first->refCount(), 1);
    EXPECT_EQ(second->refCount(), 1);
}

TEST(VylDrawStyle, TextureFillWritesTheTextureName)
{
    VylRef<VylTexture> texture(new VylTexture());
    VylRef<Style> style(new Style(Style::FillTexture, nullptr, texture.get(), Style::FlagOutline));
    const auto written = [&] {
        cJSON* document = style->toJSON(false);
        char* text = cJSON_PrintUnformatted(document);
        std::string result = text;
        cJSON_free(text);
        cJSON_Delete(document);
        return result;
    };
    // A texture without a name writes no texture object. An empty name counts the same, and only a
    // real name is written.
    EXPECT_EQ(written(), R"({"fill_mode":"texture","outline":true})");
    texture->setName("");
    EXPECT_EQ(written(), R"({"fill_mode":"texture","outline":true})");
    texture->setName("stone.tga");
    EXPECT_EQ(written(), R"({"fill_mode":"texture","texture":{"texture_file_name":"stone.tga"},"outline":true})");
}

TEST(VylDrawStyle, BlendingNames)
{
    const struct {
        const char* name;
        uint8_t mode;
    } cases[] = {
        {"alpha", 2}, {"additive", 3}, {"multiply", 4}, {"custom", 1},
        {"Alpha", 0}, {"none", 0},     {"", 0},         {nullptr, 0},
    };
    for (const auto& c : cases) {
        // Names are case-sensitive. "Alpha", "none", the empty string and null all give 0.
        EXPECT_EQ(Style::blendingFromName(c.name), c.mode) << (c.name ? c.name : "(null)");
    }
}

}  // namespace
