#pragma once

#include <string>
#include <vector>

namespace showdata {

// A language the show offers: its string table is
// "data/locale/<code>/strings.vst"; the locales list names every one.
struct ShowLanguage {
    const char* code;
    const char* name;
};

const std::vector<ShowLanguage>& showLanguages();

// Paths relative to the data root.
std::string stringTableFile(const ShowLanguage& language);
inline constexpr const char* LocalesFile = "data/locale/locales.vlo";

// The language's string table: its code and display name (all the
// program's texts are its own, so the table holds nothing else).
bool makeStringTable(const ShowLanguage& language, const std::string& path);
// The list of every language, in offering order.
bool makeLocalesList(const std::string& path);

}  // namespace showdata
