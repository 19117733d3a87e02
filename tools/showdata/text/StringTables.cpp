/*
 * Lists the languages the show offers, in offering order. It writes each language's JSON string
 * table, holding only its code and name, and the locales list that names every language. The paths
 * come from stringTableFile and LocalesFile; the makers write wherever the caller's path says.
 */
#include "tools/showdata/text/StringTables.h"

#include <cjson/cJSON.h>

#include "tools/showdata/JsonFile.h"

namespace showdata {

const std::vector<ShowLanguage>& showLanguages()
{
    // The function-local static is built once, on the first call, and its order (en, then pl) is
    // the order the locales list uses.
    static const std::vector<ShowLanguage> languages = {{"en", "English"}, {"pl", "Polski"}};
    return languages;
}

std::string stringTableFile(const ShowLanguage& language)
{
    // For example, "en" gives "data/locale/en/strings.vst".
    return std::string("data/locale/") + language.code + "/strings.vst";
}

bool makeStringTable(const ShowLanguage& language, const std::string& path)
{
    cJSON* document = cJSON_CreateObject();
    cJSON_AddStringToObject(document, "language_code", language.code);
    cJSON_AddStringToObject(document, "language_name", language.name);
    return writeJsonFile(path, document);
}

// Each entry carries the same two keys as a string table. The entries are appended in
// showLanguages order, so the file lists the languages in offering order.
bool makeLocalesList(const std::string& path)
{
    cJSON* document = cJSON_CreateObject();
    cJSON* list = cJSON_AddArrayToObject(document, "locales");
    for (const ShowLanguage& language : showLanguages()) {
        cJSON* entry = cJSON_CreateObject();
        cJSON_AddStringToObject(entry, "language_name", language.name);
        cJSON_AddStringToObject(entry, "language_code", language.code);
        cJSON_AddItemToArray(list, entry);
    }
    return writeJsonFile(path, document);
}

}  // namespace showdata
