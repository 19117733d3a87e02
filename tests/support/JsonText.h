#pragma once

#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <string>

// JSON fixtures written as text, and documents compared as compact text.
namespace jsontext {

// The parsed item (the caller deletes it); a text that does not parse fails the test.
inline cJSON* parse(const char* text)
{
    cJSON* item = cJSON_Parse(text);
    EXPECT_NE(item, nullptr) << text;
    return item;
}

inline std::string print(const cJSON* item)
{
    char* text = cJSON_PrintUnformatted(item);
    std::string result = text ? text : "";
    cJSON_free(text);
    return result;
}

}  // namespace jsontext
