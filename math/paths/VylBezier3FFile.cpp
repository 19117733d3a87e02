#include <cjson/cJSON.h>

#include "core/VylDataFile.h"
#include "core/VylParseUtils.h"
#include "math/paths/VylBezier3F.h"

namespace {

constexpr const char* kDataType = "VYLPTH";
constexpr const char* kVersion = "2.0";
constexpr const char* kPathType = "bezier_curve";

bool addPoint(cJSON* object, const char* key, const VylPoint3F& point)
{
    cJSON* array = cJSON_AddArrayToObject(object, key);
    return array && VylParseUtils::writePoint3F(array, &point) == 0;
}

// The "points" array of the first element of "paths", or null.
const cJSON* pointsOf(const cJSON* document)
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
    return cJSON_IsArray(points) && cJSON_GetArraySize(points) > 0 ? points : nullptr;
}

}  // namespace

cJSON* VylBezier3F::toJSON() const
{
    cJSON* document = cJSON_CreateObject();
    if (!document) {
        return nullptr;
    }
    bool ok = VylParseUtils::setDataType(document, kDataType) == 0 &&
              VylParseUtils::setVersion(document, kVersion) == 0 &&
              cJSON_AddStringToObject(document, "path_type", kPathType) &&
              cJSON_AddNumberToObject(document, "num_dimensions", 3);
    if (ok && name() && name()[0] != '\0') {
        ok = cJSON_AddStringToObject(document, "path_name", name()) != nullptr;
    }
    cJSON* paths = ok ? cJSON_AddArrayToObject(document, "paths") : nullptr;
    cJSON* path = cJSON_CreateObject();
    if (!paths || !path || !cJSON_AddItemToArray(paths, path)) {
        cJSON_Delete(path);
        cJSON_Delete(document);
        return nullptr;
    }
    cJSON* points = cJSON_AddArrayToObject(path, "points");
    ok = points != nullptr;
    for (uint32_t i = 0; i < count_ && ok; ++i) {
        cJSON* point = cJSON_CreateObject();
        ok = point && cJSON_AddItemToArray(points, point) && addPoint(point, "point_coords", nodes_[i].point) &&
             addPoint(point, "control_1_coords", nodes_[i].control1) &&
             addPoint(point, "control_2_coords", nodes_[i].control2);
    }
    if (!ok) {
        cJSON_Delete(document);
        return nullptr;
    }
    return document;
}

int32_t VylBezier3F::saveFile(const char* path, bool formatted) const
{
    if (!path) {
        return -1;
    }
    cJSON* document = toJSON();
    if (!document) {
        return -2;
    }
    const int32_t result = VylDataFile::writeDocument(path, document, formatted, {-2, -3});
    cJSON_Delete(document);
    return result;
}

int32_t VylBezier3F::fromJSON(const cJSON* document)
{
    if (!document) {
        return -4;
    }
    clear();
    const cJSON* pathName = cJSON_GetObjectItem(document, "path_name");
    if (cJSON_IsString(pathName)) {
        setName(pathName->valuestring);
    }
    const cJSON* points = pointsOf(document);
    if (!points) {
        return 0;
    }
    const int32_t allocated = allocate(static_cast<uint32_t>(cJSON_GetArraySize(points)));
    if (allocated < 0) {
        return allocated;
    }
    const cJSON* element = nullptr;
    cJSON_ArrayForEach(element, points)
    {
        VylBezierNode node;
        VylParseUtils::readPoint3F(cJSON_GetObjectItem(element, "point_coords"), &node.point);
        VylParseUtils::readPoint3F(cJSON_GetObjectItem(element, "control_1_coords"), &node.control1);
        VylParseUtils::readPoint3F(cJSON_GetObjectItem(element, "control_2_coords"), &node.control2);
        const int32_t added = addNode(&node);
        if (added < 0) {
            clear();
            return added;
        }
    }
    return 0;
}

int32_t VylBezier3F::loadFile(const char* path)
{
    const int32_t result = VylDataFile::loadFile(path, [this](const cJSON* document) { return fromJSON(document); });
    if (result != -1) {
        computeAllLengths();
    }
    return result;
}
