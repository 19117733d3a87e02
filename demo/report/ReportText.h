#pragma once

#include <cstdint>
#include <string>

class VylAppReporter;
class VylCamera;
class VylDeviceInfo;

// The end report: the machine the show ran on, then the frame rate reached
// in each part. Lines are formatted into a 255-byte buffer, so a longer line
// is cut to 254 characters; a blank line is a single space.
namespace ReportText {

// What the report describes. Null pointers are allowed: without a device
// the system section has no device lines, without a camera no viewport
// line, without a reporter every part reads "none".
struct Inputs {
    const VylDeviceInfo* device = nullptr;
    const VylCamera* camera = nullptr;
    const VylAppReporter* reporter = nullptr;
    bool fullscreen = false;
    int32_t soundMode = 0;
};

// The sections asked for; an empty text when both are off.
std::string compose(const Inputs& inputs, bool withSystem, bool withPerformance, bool withBlankLines);

// The name of a part record (the part states 4 to 15), or null.
const char* partName(int32_t recordId);

// The sound line's word for a sound mode.
const char* soundDescription(int32_t soundMode);

}  // namespace ReportText
