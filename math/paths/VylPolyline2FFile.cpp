/*
 * Reads and writes a VylPolyline2F as a two-dimensional path document of type "polyline", where
 * each point is an object with a two-number "point_coords" array. Writing and file handling go
 * through VylPathFile and VylDataFile. Reading clears the polyline, takes its name, allocates for
 * the whole points array at once, appends each point and then rebuilds every table the polyline
 * keeps.
 */
#include <cjson/cJSON.h>

#include "core/VylDataFile.h"
#include "core/VylParseUtils.h"
#include "math/paths/VylPathFile.h"
#include "math/paths/VylPolyline2F.h"

namespace {

constexpr const char* kPolylinePathType = "polyline";

bool addCoords(cJSON* object, const VylPoint2F& point)
{
    // False as soon as the array or either number cannot be attached; the writer gets that answer
    // from the callback.
    cJSON* array = cJSON_AddArrayToObject(object, "point_coords");
    return array && cJSON_AddItemToArray(array, cJSON_CreateNumber(point.x())) &&
           cJSON_AddItemToArray(array, cJSON_CreateNumber(point.y()));
}

}  // namespace

cJSON* VylPolyline2F::toJSON() const
{
    return VylPathFile::writeDocument(kPolylinePathType, 2, name(), count_,
                                      [this](cJSON* point, uint32_t i) { return addCoords(point, points_[i]); });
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
    VylPathFile::readName(document, this);
    if (const cJSON* points = VylPathFile::pointsOf(document)) {
        // A failed allocation is a failure, not an empty path.
        const int32_t allocated = allocate(static_cast<uint32_t>(cJSON_GetArraySize(points)));
        if (allocated < 0) {
            return allocated;
        }
        const cJSON* element = nullptr;
        cJSON_ArrayForEach(element, points)
        {
            VylPoint2F point;
            // The point is added whatever readPoint2F left in it; an element is never skipped.
            VylParseUtils::readPoint2F(cJSON_GetObjectItem(element, "point_coords"), &point);
            const int32_t added = addPoint(&point);
            if (added < 0) {
                clear();
                return added;
            }
        }
    }
    // The tables are rebuilt from point 0 over every point, which also happens for a path without
    // points.
    recompute(tableMask(), 0, count_);
    return 0;
}

int32_t VylPolyline2F::loadFile(const char* path)
{
    return VylDataFile::loadFile(path, [this](const cJSON* document) { return fromJSON(document); });
}
