// The draw-style reader: any bytes as a draw-style file, read both as a
// plain style and, in the theme's form, as a style with state sub-styles.
// Every answer is one of the reader's codes; a style that reads saves and
// reads back to the same document.
#include <cjson/cJSON.h>

#include <string>

#include "core/VylObject.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "tests/fuzz/FuzzSupport.h"
#include "ui/text/VylDrawTextStyle.h"

namespace {

std::string printed(const cJSON* document)
{
    char* text = cJSON_PrintUnformatted(document);
    std::string result = text ? text : "";
    cJSON_free(text);
    return result;
}

// The document a style writes reads back into a style that writes it again.
template <class Style>
void roundTrip(const Style& style)
{
    cJSON* written = style.toJSON(false);
    FUZZ_REQUIRE(written);
    VylRef<Style> copy(new Style());
    FUZZ_REQUIRE(copy->fromJSON(written) == 0);
    cJSON* again = copy->toJSON(false);
    FUZZ_REQUIRE(again && printed(written) == printed(again));
    cJSON_Delete(written);
    cJSON_Delete(again);
}

template <class Style>
void readStates(const cJSON* document)
{
    VylRef<Style> style(new Style());
    const int32_t result = style->stateStylesFromJSON(document);
    FUZZ_REQUIRE(result == 1 || result == -1 || result == -2);
    cJSON* written = style->stateStylesToJSON();
    FUZZ_REQUIRE(written);
    VylRef<Style> copy(new Style());
    FUZZ_REQUIRE(copy->stateStylesFromJSON(written) == 1);
    cJSON* again = copy->stateStylesToJSON();
    FUZZ_REQUIRE(again && printed(written) == printed(again));
    cJSON_Delete(written);
    cJSON_Delete(again);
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
        roundTrip(*style.get());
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
