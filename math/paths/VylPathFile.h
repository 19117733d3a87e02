#pragma once

#include <cjson/cJSON.h>

class VylPath;

// The frame every kind of path shares in the path file ("VYLPTH"): the
// header, the kind and dimensions, the name, and one path whose "points"
// array holds the kind's own elements.
namespace VylPathFile {

// A new document with all but the points, which the caller appends to
// `*points`; null when memory runs out.
cJSON* newDocument(const char* pathType, int dimensions, const char* name, cJSON** points);
// The "points" array of the first element of "paths" when it has elements, or null.
const cJSON* pointsOf(const cJSON* document);
// "path_name", when a string, becomes the path's name.
void readName(const cJSON* document, VylPath* path);

}  // namespace VylPathFile
