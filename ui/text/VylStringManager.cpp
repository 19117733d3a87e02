/*
 * Keeps the one process-wide manager in a file-local pointer and loads the table of the chosen
 * language. createInstance makes the manager and calls setLanguage. setLanguage keeps the code and
 * calls load, which builds the table's path from that code. load then passes loadFile a callback
 * that reads the code and name from the document and clears the string list.
 */
#include "ui/text/VylStringManager.h"

#include <cjson/cJSON.h>
#include <new>

#include "core/VylDataFile.h"
#include "core/VylFileUtils.h"

namespace {

VylStringManager* singleton = nullptr;

std::string stringsMember(const cJSON* document, const char* key)
{
    const cJSON* item = cJSON_GetObjectItem(document, key);
    return cJSON_IsString(item) && item->valuestring ? item->valuestring : "";
}

}  // namespace

VylStringManager::~VylStringManager() = default;

int32_t VylStringManager::createInstance(const char* languageCode)
{
    // A second createInstance keeps the existing manager and its language.
    if (singleton) {
        return AlreadyThere;
    }
    if (!languageCode || !languageCode[0]) {
        return BadCode;
    }
    singleton = new (std::nothrow) VylStringManager();
    if (!singleton) {
        return NoMemory;
    }
    return singleton->setLanguage(languageCode);
}

void VylStringManager::destroyInstance()
{
    delete singleton;
    singleton = nullptr;
}

VylStringManager* VylStringManager::instance()
{
    return singleton;
}

void VylStringManager::setInstance(VylStringManager* manager)
{
    // Passing the current manager again does nothing, so it is not deleted while it is still in
    // use.
    if (manager != singleton) {
        delete singleton;
        singleton = manager;
    }
}

int32_t VylStringManager::setLanguage(const char* languageCode)
{
    if (!languageCode || !languageCode[0]) {
        return -1;
    }
    // The code is kept before load, because load builds the path from it. A read table may then
    // replace it with the code that table holds.
    languageCode_ = languageCode;
    return load();
}

int32_t VylStringManager::load()
{
    std::string path = VylFileUtils::makePath("vst", VylFileUtils::dataDirectory(), "data/locale/",
                                              languageCode_, "strings");
    return VylDataFile::loadFile(path.c_str(), [this](const cJSON* document) {
        languageCode_ = stringsMember(document, "language_code");
        languageName_ = stringsMember(document, "language_name");
        strings_.clear();
        return Loaded;
    });
}

const std::string* VylStringManager::stringAt(uint32_t index) const
{
    return index < strings_.size() ? &strings_[index] : nullptr;
}

const char* VylStringManager::textAt(uint32_t index) const
{
    const std::string* text = stringAt(index);
    return text ? text->c_str() : nullptr;
}
