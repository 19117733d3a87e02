/*
 * Fills a font info from a font file's JSON document. create allocates an info and hands it to
 * read, which parses the file through VylDataFile, copies the header keys it knows into the fields
 * and then records where the file came from. Every key is optional: a missing or mistyped key
 * leaves its field as clear() set it.
 */
#include "ui/text/VylFontInfo.h"

#include <new>

#include "core/VylDataFile.h"
#include "core/VylFileUtils.h"
#include "core/VylParseUtils.h"

namespace {

// The field is set only for a string item, so an absent key leaves it unset and its getter answers
// null.
void readText(const cJSON* document, const char* key, std::optional<std::string>* field)
{
    const cJSON* item = cJSON_GetObjectItem(document, key);
    if (cJSON_IsString(item)) {
        *field = item->valuestring;
    }
}

// A number held to 16 bits (a font's metrics are pixels).
void readPixels(const cJSON* document, const char* key, uint16_t* field)
{
    const cJSON* item = cJSON_GetObjectItem(document, key);
    if (!cJSON_IsNumber(item)) {
        return;
    }
    // NaN and values at or below 0 become 0, values at or above 65535 become 65535, and others are
    // truncated: 12.7 gives 12.
    const double value = item->valuedouble;
    *field = !(value > 0.0) ? 0 : value >= 65535.0 ? 65535 : static_cast<uint16_t>(value);
}

}  // namespace

int32_t VylFontInfo::create(const char* path, VylFontInfo** out)
{
    if (!path || !out || *out) {
        return BadArguments;
    }
    VylFontInfo* info = new (std::nothrow) VylFontInfo();
    if (!info) {
        return NoMemory;
    }
    const int32_t result = info->read(path);
    if (result < 0) {
        VylObject::releaseObject(info);
        return result;
    }
    *out = info;
    return Read;
}

int32_t VylFontInfo::read(const char* path)
{
    if (!path) {
        return BadArguments;
    }
    cJSON* document = nullptr;
    const int32_t result = VylDataFile::readDocument(path, &document);
    // A failed read leaves the earlier fields, path included, untouched, since clearing happens
    // only in readDocument.
    if (result == -1 || result == -2) {
        return NotRead;
    }
    if (result < 0) {
        return NotParsed;
    }
    readDocument(document);
    cJSON_Delete(document);
    // Set after readDocument because its clear() resets the path and file name as well.
    path_ = path;
    fileName_ = VylFileUtils::fileName(path);
    return Read;
}

void VylFontInfo::readDocument(const cJSON* document)
{
    clear();
    readText(document, "name", &name_);
    readText(document, "family_name", &familyName_);
    attributes_ = static_cast<uint8_t>(VylParseUtils::fontStyleFromJSON(cJSON_GetObjectItem(document, "attributes")));
    readPixels(document, "height", &height_);
    readPixels(document, "baseline", &baseline_);
    const cJSON* characters = cJSON_GetObjectItem(document, "characters");
    if (cJSON_IsArray(characters)) {
        const int size = cJSON_GetArraySize(characters);
        // Counts every element whatever its type, capped at 65535.
        characterCount_ = static_cast<uint16_t>(size > 65535 ? 65535 : size);
    }
    readText(document, "texture_file_name", &textureFileName_);
}

void VylFontInfo::clear()
{
    path_.reset();
    fileName_.reset();
    name_.reset();
    familyName_.reset();
    textureFileName_.reset();
    height_ = 0;
    baseline_ = 0;
    attributes_ = 0;
    characterCount_ = 0;
}
