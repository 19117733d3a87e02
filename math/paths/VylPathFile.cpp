/*
 * Builds and reads the frame shared by every path file. It holds a header with data type and
 * version, the path type, dimensions and an optional name, then a paths array whose first object
 * carries the points array.
 */
#include "math/paths/VylPathFile.h"

#include "core/VylParseUtils.h"
#include "math/paths/VylPath.h"

namespace {

constexpr const char* kPathDataType = "VYLPTH";
constexpr const char* kPathVersion = "2.0";

}  // namespace

cJSON* VylPathFile::newDocument(const char* pathType, int dimensions, const char* name, cJSON** points)
{
    cJSON* document = cJSON_CreateObject();
    if (!document) {
        return nullptr;
    }
    bool ok = VylParseUtils::setDataType(document, kPathDataType) == 0 &&
              VylParseUtils::setVersion(document, kPathVersion) == 0 &&
              cJSON_AddStringToObject(document, "path_type", pathType) &&
              cJSON_AddNumberToObject(document, "num_dimensions", dimensions);
    // A null or empty name writes no path_name key at all.
    if (ok && name && name[0] != '\0') {
        ok = cJSON_AddStringToObject(document, "path_name", name) != nullptr;
    }
    cJSON* paths = ok ? cJSON_AddArrayToObject(document, "paths") : nullptr;
    cJSON* path = cJSON_CreateObject();
    // path is not owned by document until it joins the array, so on failure it is deleted
    // separately; cJSON_Delete accepts null.
    if (!paths || !path || !cJSON_AddItemToArray(paths, path)) {
        cJSON_Delete(path);
        cJSON_Delete(document);
        return nullptr;
    }
    *points = cJSON_AddArrayToObject(path, "points");
    if (!*points) {
        cJSON_Delete(document);
        return nullptr;
    }
    return document;
}

const cJSON* VylPathFile::pointsOf(const cJSON* document)
{
    const cJSON* paths = cJSON_GetObjectItem(document, "paths");
    if (!cJSON_IsArray(paths)) {
        return nullptr;
    }
    const cJSON* first = cJSON_GetArrayItem(paths, 0);
    if (!cJSON_IsObject(first)) {
        return nullptr;
    }
    const cJSON* points = cJSON_GetObjectItem(first, "points");
    // An empty points array counts as none, so readers treat it like a missing one.
    return cJSON_IsArray(points) && cJSON_GetArraySize(points) > 0 ? points : nullptr;
}

void VylPathFile::readName(const cJSON* document, VylPath* path)
{
    const cJSON* pathName = cJSON_GetObjectItem(document, "path_name");
    if (cJSON_IsString(pathName)) {
        path->setName(pathName->valuestring);
    }
}
