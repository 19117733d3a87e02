/*
 * Tests cover the JSON form of a draw style. toJSON's key order and which keys it writes, fromJSON
 * laying a document over an existing style, and save/load round trips and their error codes are
 * all checked. The state-style form mixes inline objects with style names read from files under
 * the data directory. documentOf and readInto wrap jsontext printing and parsing, and each frees
 * its cJSON tree before returning.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/VylFileUtils.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "math/VylColor4F.h"
#include "support/JsonText.h"
#include "support/TempFolder.h"

namespace {

using Style = VylDrawStyle;

const VylColor4F kStyleFileWhite(1.0f, 1.0f, 1.0f, 1.0f);
const VylColor4F kStyleFileRed(1.0f, 0.0f, 0.0f, 1.0f);
const VylColor4F kHalfBlue(0.0f, 0.0f, 1.0f, 0.5f);

// A missing colour counts as a mismatch, so checks on absent colours fail instead of dereferencing
// null.
bool sameColor(const VylColor4F* color, const VylColor4F& expected)
{
    return color && color->equals(&expected);
}

std::string documentOf(const Style& style, bool withHeader)
{
    // The caller owns the tree toJSON returns, hence the cJSON_Delete after printing.
    cJSON* document = style.toJSON(withHeader);
    std::string text = jsontext::print(document);
    cJSON_Delete(document);
    return text;
}

// Reads a document's text into a style that starts as `style`.
int32_t readInto(Style* style, const char* text)
{
    cJSON* document = jsontext::parse(text);
    // When parsing fails, the null document reaches fromJSON, which answers -1.
    const int32_t result = style->fromJSON(document);
    cJSON_Delete(document);
    return result;
}

TEST(VylDrawStyleFile, WritesKeysInOrderAndOnlyWhatExists)
{
    // FlagStateStyles and blending 3 are set but absent from the expected text, so toJSON writes
    // only the outline and shadow switches. Colour 255 becomes color_1 and colour 0 becomes
    // color_2.
    VylRef<Style> gradient(new Style(Style::FillHorizontalGradient, &kStyleFileRed, nullptr,
                                     Style::FlagOutline | Style::FlagShadow | Style::FlagStateStyles));
    gradient->setColor(0, kHalfBlue);
    gradient->setBlending(3);
    EXPECT_EQ(documentOf(*gradient.get(), true),
              "{\"vyl_info\":{\"data_type\":\"VYLDST\",\"version\":\"1.0\"},"
              "\"fill_mode\":\"horizontal_gradient\","
              "\"horizontal_gradient\":{\"color_1\":[1,0,0,1],\"color_2\":[0,0,1,0.5]},"
              "\"outline\":true,\"shadow\":true}");

    // A gradient with only its second colour writes only that one.
    VylRef<Style> second(new Style());
    // setColor(0, red) on an empty style creates a per-index record with a white base. The null
    // main colour that follows keeps that base, which is why color_1 is still written as white.
    second->setFillMode(Style::FillVerticalGradient);
    second->setColor(0, kStyleFileRed);
    second->setColor(255, static_cast<const VylColor4F*>(nullptr));
    EXPECT_EQ(documentOf(*second.get(), false),
              "{\"fill_mode\":\"vertical_gradient\",\"vertical_gradient\":{\"color_1\":[1,1,1,1],"
              "\"color_2\":[1,0,0,1]}}");

    // Each fill value alone writes its own name, or nothing for FillNone. The combination Flat |
    // Texture is no single mode and writes no fill_mode.
    const struct {
        uint8_t fill;
        const char* expected;
    } bare[] = {
        {Style::FillNone, "{}"},
        {Style::FillFlat, "{\"fill_mode\":\"flat_color\"}"},
        {Style::FillTexture, "{\"fill_mode\":\"texture\"}"},
        {Style::FillFlat | Style::FillTexture, "{}"},
    };
    for (const auto& c : bare) {
        VylRef<Style> style(new Style());
        style->setFillMode(c.fill);
        EXPECT_EQ(documentOf(*style.get(), false), c.expected) << int(c.fill);
    }
}

TEST(VylDrawStyleFile, ReadsKeysOverTheStyleItStartsFrom)
{
    struct Case {
        const char* what;
        const char* text;
        uint8_t fill;
        uint8_t flags;
        VylColor4F main;
        const VylColor4F* second;  // null: no colour 0
    };
    // Every case starts from a flat half-blue style with the shadow on.
    const Case cases[] = {
        {"gradient colours default to white", R"({"fill_mode":"horizontal_gradient",
            "horizontal_gradient":{"color_1":[1,0,0]}})",
         Style::FillHorizontalGradient, Style::FlagShadow, kStyleFileRed, &kStyleFileWhite},
        {"gradient without its object keeps the colours", R"({"fill_mode":"vertical_gradient"})",
         Style::FillVerticalGradient, Style::FlagShadow, kHalfBlue, nullptr},
        {"colour object of another fill is not read", R"({"fill_mode":"vertical_gradient",
            "horizontal_gradient":{"color_1":[1,0,0]}})",
         Style::FillVerticalGradient, Style::FlagShadow, kHalfBlue, nullptr},
        {"flat colour from hex, outline on, shadow off",
         R"({"fill_mode":"flat_color","flat_color":{"color_1":"#FF0000"},"outline":true,"shadow":false})",
         Style::FillFlat, Style::FlagOutline, kStyleFileRed, nullptr},
        {"flat object without color_1 keeps the colour", R"({"fill_mode":"flat_color","flat_color":{}})",
         Style::FillFlat, Style::FlagShadow, kHalfBlue, nullptr},
        {"flat colour of the wrong type is white", R"({"flat_color":{"color_1":5}})", Style::FillFlat,
         Style::FlagShadow, kStyleFileWhite, nullptr},
        {"unknown fill name and non-boolean switch", R"({"fill_mode":"plaid","shadow":1,"vyl_info":3})",
         Style::FillFlat, 0, kHalfBlue, nullptr},
        {"gradient object that is no object", R"({"fill_mode":"horizontal_gradient","horizontal_gradient":[1]})",
         Style::FillHorizontalGradient, Style::FlagShadow, kHalfBlue, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VylRef<Style> style(new Style(Style::FillFlat, &kHalfBlue, nullptr, Style::FlagShadow));
        style->setBlending(4);
        // Each document reads with result 0, even when fields have the wrong type. Those fields
        // are skipped or given defaults instead of failing the read.
        EXPECT_EQ(readInto(style.get(), c.text), 0);
        EXPECT_EQ(style->fillMode(), c.fill);
        // A present but non-true switch clears its flag: "shadow":1 ends with flags 0, while an
        // absent shadow key keeps the flag.
        EXPECT_EQ(style->flags(), c.flags);
        EXPECT_EQ(style->blending(), 4);
        // Colour 255 is color_1. A gradient's color_1 without color_2 still creates colour 0 as
        // white, while a flat fill never creates colour 0.
        EXPECT_TRUE(sameColor(style->colorAt(255), c.main));
        if (c.second) {
            EXPECT_TRUE(sameColor(style->colorAt(0), *c.second));
        } else {
            EXPECT_EQ(style->colorAt(0), nullptr);
        }
    }
    VylRef<Style> style(new Style());
    // A null document is the only input here that fails, and it answers -1.
    EXPECT_EQ(style->fromJSON(nullptr), -1);
}

TEST(VylDrawStyleFile, SavedStylesLoadBackTheSame)
{
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    VylRef<Style> flat(new Style(Style::FillFlat, &kHalfBlue, nullptr, Style::FlagShadow));
    VylRef<Style> gradient(new Style(Style::FillVerticalGradient, &kStyleFileRed, nullptr, Style::FlagOutline));
    gradient->setColor(0, kHalfBlue);
    for (const Style* style : {flat.get(), gradient.get()}) {
        for (bool formatted : {false, true}) {
            // The same path is reused, so each save overwrites the previous file before it is
            // loaded back.
            const std::string path = folder.file("style.vds");
            ASSERT_EQ(style->save(path.c_str(), formatted), 0);
            VylRef<Style> loaded(new Style());
            ASSERT_EQ(loaded->load(path.c_str()), 0);
            // Comparing the full documents, header included, checks every written key at once.
            EXPECT_EQ(documentOf(*loaded.get(), true), documentOf(*style, true));
            EXPECT_EQ(loaded->fillMode(), style->fillMode());
            EXPECT_EQ(loaded->flags(), style->flags());
        }
    }
}

TEST(VylDrawStyleFile, BadFilesAnswerTheirCodesAndLeaveTheStyle)
{
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    ASSERT_TRUE(folder.write("empty.vds", ""));
    ASSERT_TRUE(folder.write("broken.vds", "{\"fill_mode\": \"flat_color\", "));
    ASSERT_TRUE(folder.write("list.vds", "[1, 2]"));
    const struct {
        const char* what;
        std::string path;
        bool nullPath;
        int32_t result;
    } cases[] = {
        {"null path", "", true, -1},
        {"missing file", folder.file("absent.vds"), false, -2},
        {"a folder", folder.path(), false, -2},
        {"empty file", folder.file("empty.vds"), false, -1},
        {"truncated text", folder.file("broken.vds"), false, -1},
        {"not an object", folder.file("list.vds"), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // After each failure the style must still hold this gradient, shadow and red base. Failed
        // loads leave it untouched.
        VylRef<Style> style(new Style(Style::FillHorizontalGradient, &kStyleFileRed, nullptr, Style::FlagShadow));
        // Result codes: -1 for a null path or text that does not parse, -2 for a path that cannot
        // be opened as a file, 0 for a parsed document that is not an object.
        EXPECT_EQ(style->load(c.nullPath ? nullptr : c.path.c_str()), c.result);
        EXPECT_EQ(style->fillMode(), Style::FillHorizontalGradient);
        EXPECT_EQ(style->flags(), Style::FlagShadow);
        EXPECT_TRUE(sameColor(style->colorAt(255), kStyleFileRed));
    }

    VylRef<Style> style(new Style());
    EXPECT_EQ(style->save(nullptr, false), -1);
    // A missing parent folder answers -2, the same code as a file that cannot be opened for
    // reading.
    EXPECT_EQ(style->save(folder.file("no/such/folder/x.vds").c_str(), false), -2);
    // A failed save keeps the old file whole.
    ASSERT_TRUE(folder.write("kept.vds", "{\"shadow\":true}"));
    FileSizeLimit limit(4);
    ASSERT_TRUE(limit.ok());
    // With the size limit in force, the write cannot complete and save answers -3.
    EXPECT_EQ(style->save(folder.file("kept.vds").c_str(), true), -3);
    EXPECT_EQ(folder.read("kept.vds"), "{\"shadow\":true}");
}

TEST(VylDrawStyleFile, StateStyleFormReadsObjectsAndNamedFiles)
{
    TempRoots roots;
    ASSERT_TRUE(roots.ok());
    VylFileUtils::setDataDirectory("PROGDIR:");
    std::filesystem::create_directories(roots.program.file("data/styles"));
    ASSERT_TRUE(roots.program.write("data/styles/pressed.vds",
                                    R"({"fill_mode":"flat_color","flat_color":{"color_1":[0,0,1,0.5]},"shadow":true})"));

    VylRef<Style> style(new Style());
    cJSON* form = jsontext::parse(R"({
        "state_normal": {"fill_mode": "vertical_gradient",
                         "vertical_gradient": {"color_1": [1, 0, 0], "color_2": [1, 1, 1]}},
        "state_pressed": "pressed",
        "state_disabled": 12,
        "state_marked": {"outline": true}})");
    // 1 means at least one state was read. The number 12 under state_disabled is neither an object
    // nor a name, and it is skipped.
    EXPECT_EQ(style->stateStylesFromJSON(form), 1);
    cJSON_Delete(form);

    // state_normal applies to the style itself, not to a sub-style.
    EXPECT_EQ(style->fillMode(), Style::FillVerticalGradient);
    EXPECT_EQ(style->stateStyle(Style::StateDisabled), nullptr);
    Style* pressed = style->stateStyle(Style::StatePressed);
    ASSERT_NE(pressed, nullptr);
    EXPECT_EQ(pressed->fillMode(), Style::FillFlat);
    EXPECT_TRUE(sameColor(pressed->colorAt(255), kHalfBlue));
    // The pressed sub-style starts as a copy of the normal gradient. The file sets the fill and
    // colour 255, and colour 0 stays the gradient's white color_2.
    EXPECT_TRUE(sameColor(pressed->colorAt(0), kStyleFileWhite));
    EXPECT_TRUE(pressed->hasFlags(Style::FlagShadow));
    // The marked style starts from the normal one read before it.
    Style* marked = style->stateStyle(Style::StateMarked);
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->fillMode(), Style::FillVerticalGradient);
    EXPECT_TRUE(sameColor(marked->colorAt(255), kStyleFileRed));
    EXPECT_TRUE(marked->hasFlags(Style::FlagOutline));

    // The written form reads back into an equal tree.
    cJSON* written = style->stateStylesToJSON();
    VylRef<Style> copy(new Style());
    EXPECT_EQ(copy->stateStylesFromJSON(written), 1);
    cJSON* rewritten = copy->stateStylesToJSON();
    EXPECT_EQ(jsontext::print(rewritten), jsontext::print(written));
    // A state read from a file is written back inline as its full document, not as the file name.
    EXPECT_EQ(jsontext::print(cJSON_GetObjectItem(written, "state_pressed")), documentOf(*pressed, false));
    EXPECT_EQ(cJSON_GetObjectItem(written, "state_disabled"), nullptr);
    cJSON_Delete(written);
    cJSON_Delete(rewritten);

    // Nothing usable, or only files that fail: -2; the sub-style made for the file stays.
    VylRef<Style> other(new Style());
    cJSON* failing = jsontext::parse(R"({"state_normal": [1], "state_pressed": "absent"})");
    // [1] is unusable and "absent" names no file, so nothing is read and the result is -2. The
    // pressed sub-style was created before the file failed, and it remains.
    EXPECT_EQ(other->stateStylesFromJSON(failing), -2);
    EXPECT_NE(other->stateStyle(Style::StatePressed), nullptr);
    cJSON_Delete(failing);
    // A null form answers -1, distinct from -2 for a form with nothing usable.
    EXPECT_EQ(other->stateStylesFromJSON(nullptr), -1);
    VylFileUtils::setDataDirectory("");
}

}  // namespace
