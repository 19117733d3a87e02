#pragma once

#include <cjson/cJSON.h>
#include <string>

namespace showdata {

// Writes the document indented through the engine's data-file frame and
// deletes it; false for a null document (a failed allocation on the way)
// or a failed write.
bool writeJsonFile(const std::string& path, cJSON* document);

}  // namespace showdata
