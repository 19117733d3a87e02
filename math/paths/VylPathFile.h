#pragma once

#include <cjson/cJSON.h>
#include <cstdint>

class VylPath;

// The frame every kind of path shares in the path file ("VYLPTH"): the
// header, the kind and dimensions, the name, and one path whose "points"
// array holds the kind's own elements.
namespace VylPathFile {

// A new document with all but the points, which the caller appends to
// `*points`; null when memory runs out.
cJSON* newDocument(const char* pathType, int dimensions, const char* name, cJSON** points);
// The whole document: `write(object, index)` fills a new object for each of
// the `count` points and answers false when it fails. Null when memory runs
// out or a point fails.
template <class Write>
cJSON* writeDocument(const char* pathType, int dimensions, const char* name, uint32_t count, Write&& write)
{
    cJSON* points = nullptr;
    cJSON* document = newDocument(pathType, dimensions, name, &points);
    bool ok = document != nullptr;
    for (uint32_t i = 0; i < count && ok; ++i) {
        cJSON* point = cJSON_CreateObject();
        ok = point && cJSON_AddItemToArray(points, point) && write(point, i);
    }
    if (!ok) {
        cJSON_Delete(document);
        return nullptr;
    }
    return document;
}
// The "points" array of the first element of "paths" when it has elements, or null.
const cJSON* pointsOf(const cJSON* document);
// "path_name", when a string, becomes the path's name.
void readName(const cJSON* document, VylPath* path);

}  // namespace VylPathFile
