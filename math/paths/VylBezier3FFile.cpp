/*
 * Reads and writes a Bezier path in the shared path-file frame. toJSON hands
 * VylPathFile::writeDocument a callback that turns each node into three coordinate arrays.
 * fromJSON reads them back through addNode, after one allocate sized to the points array. loadFile
 * rebuilds the distance table after reading, because adding nodes leaves it untouched.
 */
#include <cjson/cJSON.h>

#include "core/VylDataFile.h"
#include "core/VylParseUtils.h"
#include "math/paths/VylBezier3F.h"
#include "math/paths/VylPathFile.h"

namespace {

constexpr const char* kBezierPathType = "bezier_curve";

bool addPoint(cJSON* object, const char* key, const VylPoint3F& point)
{
    cJSON* array = cJSON_AddArrayToObject(object, key);
    return array && VylParseUtils::writePoint3F(array, &point) == 0;
}

}  // namespace

cJSON* VylBezier3F::toJSON() const
{
    // The dimensions argument is the literal 3. If any coordinate write fails, the callback
    // answers false and writeDocument then discards the whole document.
    return VylPathFile::writeDocument(kBezierPathType, 3, name(), count_, [this](cJSON* point, uint32_t i) {
        return addPoint(point, "point_coords", nodes_[i].point) &&
               addPoint(point, "control_1_coords", nodes_[i].control1) &&
               addPoint(point, "control_2_coords", nodes_[i].control2);
    });
}

int32_t VylBezier3F::saveFile(const char* path, bool formatted) const
{
    return VylDataFile::saveFile(path, formatted, [this] { return toJSON(); }, -2, {-2, -3});
}

int32_t VylBezier3F::fromJSON(const cJSON* document)
{
    if (!document) {
        return -4;
    }
    // Clearing comes first, so a document without points leaves an empty path that keeps only its
    // name and answers 0.
    clear();
    VylPathFile::readName(document, this);
    const cJSON* points = VylPathFile::pointsOf(document);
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
    // computeAllLengths runs whenever the loader's answer is not -1, so the table matches whatever
    // nodes fromJSON left, including none.
    if (result != -1) {
        computeAllLengths();
    }
    return result;
}
