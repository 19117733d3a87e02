/*
 * Reads the locale list file with cJSON and keeps its name and code pairs in file order for lookup
 * by index. The constructor runs load once and ignores its answer; callers may run load again or
 * clear the list.
 */
#include "core/VylLocales.h"

#include <cjson/cJSON.h>

#include "core/VylDataFile.h"
#include "core/VylFileUtils.h"

VylLocales::VylLocales()
{
    load();
}

VylLocales::~VylLocales() = default;

int32_t VylLocales::load()
{
    std::string path = VylFileUtils::makePath("vlo", VylFileUtils::dataDirectory(), "data/locale/", "locales");
    return VylDataFile::loadFile(path.c_str(), [this](const cJSON* document) {
        // The old entries go only once a document reaches this callback; a missing or non-array
        // "locales" then leaves the list empty and still answers Loaded.
        entries_.clear();
        const cJSON* list = cJSON_GetObjectItem(document, "locales");
        if (!cJSON_IsArray(list)) {
            return Loaded;
        }
        for (const cJSON* item = list->child; item && cJSON_IsObject(item); item = item->next) {
            const cJSON* name = cJSON_GetObjectItem(item, "language_name");
            const cJSON* code = cJSON_GetObjectItem(item, "language_code");
            if (cJSON_IsString(name) && name->valuestring && cJSON_IsString(code) && code->valuestring) {
                entries_.push_back({name->valuestring, code->valuestring});
            }
        }
        return Loaded;
    });
}

const VylLocales::Entry* VylLocales::entryAt(uint32_t index) const
{
    return index < entries_.size() ? &entries_[index] : nullptr;
}
