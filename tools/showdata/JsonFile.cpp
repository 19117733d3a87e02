/*
 * Writes a cJSON document through the engine's data-file writer, then frees the document whether
 * or not the write succeeded.
 */
#include "tools/showdata/JsonFile.h"

#include "core/VylDataFile.h"

namespace showdata {

bool writeJsonFile(const std::string& path, cJSON* document)
{
    if (!document) {
        return false;
    }
    const int32_t result = VylDataFile::writeDocument(path.c_str(), document, true, {-2, -3}, true);
    cJSON_Delete(document);
    return result == 0;
}

}  // namespace showdata
