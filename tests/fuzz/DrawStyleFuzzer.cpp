// The draw-style reader: any bytes as a draw-style file, read both as a
// plain style and, in the theme's form, as a style with state sub-styles.
// Every answer is one of the reader's codes; what a style writes reads back
// into a style that writes the same again. (The first writing may differ
// from the input: a gradient colour that is missing reads back as white.)
#include <cjson/cJSON.h>

#include <string>

#include "core/VylObject.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "tests/fuzz/FuzzSupport.h"
#include "ui/text/VylDrawTextStyle.h"

namespace {

// One of the two document forms a style is written in and read from.
struct Form {
    cJSON* (*write)(const VylDrawStyle& style);
    int32_t (*read)(VylDrawStyle& style, const cJSON* document);
};

const Form PlainForm = {
    [](const VylDrawStyle& style) { return style.toJSON(false); },
    [](VylDrawStyle& style, const cJSON* document) { return style.fromJSON(document); },
};
const Form StateForm = {
    [](const VylDrawStyle& style) { return style.stateStylesToJSON(); },
    [](VylDrawStyle& style, const cJSON* document) { return style.stateStylesFromJSON(document); },
};

// What the style writes, read into a new style of the same class.
template <class Style>
std::string writtenAndRead(const VylDrawStyle& style, const Form& form, VylRef<Style>* copy)
{
    cJSON* written = form.write(style);
    FUZZ_REQUIRE(written);
    FUZZ_REQUIRE(form.read(*copy->get(), written) >= 0);
    std::string text = printedJSON(written);
    cJSON_Delete(written);
    return text;
}

// Once written and read, a style writes the same document every time.
template <class Style>
void stableAfterOneRound(const VylDrawStyle& style, const Form& form)
{
    VylRef<Style> once(new Style());
    writtenAndRead(style, form, &once);
    VylRef<Style> twice(new Style());
    const std::string first = writtenAndRead(*once.get(), form, &twice);
    cJSON* second = form.write(*twice.get());
    FUZZ_REQUIRE(second && printedJSON(second) == first);
    cJSON_Delete(second);
}

template <class Style>
void readStates(const cJSON* document)
{
    VylRef<Style> style(new Style());
    const int32_t result = style->stateStylesFromJSON(document);
    FUZZ_REQUIRE(result == 1 || result == -1 || result == -2);
    stableAfterOneRound<Style>(*style.get(), StateForm);
    for (uint8_t state : {VylDrawStyle::StateDisabled, VylDrawStyle::StatePressed, VylDrawStyle::StateMarked}) {
        FUZZ_REQUIRE(style->stateStyleOrSelf(state) != nullptr);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzFolder& folder = FuzzFolder::instance();
    if (!folder.ok() || !folder.write("input.vds", data, size)) {
        return 0;
    }
    VylRef<VylDrawStyle> style(new VylDrawStyle());
    const int32_t result = style->load("PROGDIR:input.vds");
    FUZZ_REQUIRE(result == 0 || result == -1 || result == -3);
    if (result == 0) {
        stableAfterOneRound<VylDrawStyle>(*style.get(), PlainForm);
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    cJSON* document = cJSON_ParseWithLength(text.c_str(), text.size());
    if (document) {
        readStates<VylDrawStyle>(document);
        readStates<VylDrawTextStyle>(document);
        cJSON_Delete(document);
    }
    return 0;
}
