#include <cjson/cJSON.h>

#include "core/VylDataFile.h"
#include "core/VylParseUtils.h"
#include "math/paths/VylPolyline2F.h"

namespace {

constexpr const char* kDataType = "VYLPTH";
constexpr const char* kVersion = "2.0";
constexpr const char* kPathType = "polyline";

bool addCoords(cJSON* object, const VylPoint2F& point)
{
    cJSON* array = cJSON_AddArrayToObject(object, "point_coords");
    return array && cJSON_AddItemToArray(array, cJSON_CreateNumber(point.x())) &&
           cJSON_AddItemToArray(array, cJSON_CreateNumber(point.y()));
}

// The "points" array of the first element of "paths" when it has elements, or null.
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

cJSON* VylPolyline2F::toJSON() const
{
    cJSON* document = cJSON_CreateObject();
    if (!document) {
        return nullptr;
    }
    bool ok = VylParseUtils::setDataType(document, kDataType) == 0 &&
              VylParseUtils::setVersion(document, kVersion) == 0 &&
              cJSON_AddStringToObject(document, "path_type", kPathType) &&
              cJSON_AddNumberToObject(document, "num_dimensions", 2);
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
        ok = point && cJSON_AddItemToArray(points, point) && addCoords(point, points_[i]);
    }
    if (!ok) {
        cJSON_Delete(document);
        return nullptr;
    }
    return document;
}

int32_t VylPolyline2F::saveFile(const char* path, bool formatted) const
{
    return VylDataFile::saveFile(path, formatted, [this] { return toJSON(); }, -3, {-2, -3});
}

int32_t VylPolyline2F::fromJSON(const cJSON* document)
{
    if (!document) {
        return -4;
    }
    clear();
    const cJSON* pathName = cJSON_GetObjectItem(document, "path_name");
    if (cJSON_IsString(pathName)) {
        setName(pathName->valuestring);
    }
    if (const cJSON* points = pointsOf(document)) {
        // A failed allocation is a failure, not an empty path.
        const int32_t allocated = allocate(static_cast<uint32_t>(cJSON_GetArraySize(points)));
        if (allocated < 0) {
            return allocated;
        }
        const cJSON* element = nullptr;
        cJSON_ArrayForEach(element, points)
        {
            VylPoint2F point;
            VylParseUtils::readPoint2F(cJSON_GetObjectItem(element, "point_coords"), &point);
            const int32_t added = addPoint(&point);
            if (added < 0) {
                clear();
                return added;
            }
        }
    }
    recompute(tableMask(), 0, count_);
    return 0;
}

int32_t VylPolyline2F::loadFile(const char* path)
{
    return VylDataFile::loadFile(path, [this](const cJSON* document) { return fromJSON(document); });
}
