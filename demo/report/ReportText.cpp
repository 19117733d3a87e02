/*
 * Formats the end report as plain text. compose appends an optional system section and an optional
 * performance section through appendLine, which formats one line at a time into a fixed buffer.
 * The system section reads the device, the screen and camera sizes and the sound mode from Inputs.
 * The performance section looks up one reporter record for each entry of kParts, in table order,
 * and totals their frames and seconds for an average.
 */
#include "demo/report/ReportText.h"

#include <cstdarg>
#include <cstdio>

#include "core/VylDeviceInfo.h"
#include "core/VylUtils.h"
#include "core/timing/VylAppReporter.h"
#include "graphics3d/VylCamera.h"
#include "math/VylValueArith.h"

namespace ReportText {
namespace {

constexpr size_t kLineCapacity = 255;
constexpr const char* kBlankLine = " \n";
constexpr const char* kProductName = "Morvandyle";
constexpr const char* kEngineName = "Vylane Engine";
constexpr const char* kShowCopyright = "Copyright (c) 2026 the Morvandyle team";
constexpr const char* kEngineCopyright = "Copyright (c) 2026 the Vylane Engine team";

// Links a reporter record id to the name printed for that part.
struct PartEntry {
    int32_t recordId;
    const char* name;
};

// In show order: the part states are numbered as the show plays them.
constexpr PartEntry kParts[] = {
    {4, "part 1 (title)"},         {5, "part 2 (temple)"},       {6, "part 3 (room)"},
    {7, "part 4 (orlith logo)"},   {8, "part 5 (pipe)"},         {9, "part 6 (good trip)"},
    {10, "part 7 (good bad)"},     {11, "part 8 (bad trip)"},    {12, "part 9 (vylane logo)"},
    {13, "part 10 (greetings)"},   {14, "part 11 (sleeping man)"}, {15, "part 12 (end part)"},
};

// The attribute makes the compiler check each call's values against its format string, with the
// format as argument 2 and the values from argument 3 onward.
__attribute__((format(printf, 2, 3))) void appendLine(std::string* text, const char* format, ...)
{
    char line[kLineCapacity];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    text->append(line);
}

void appendSystem(const Inputs& inputs, bool withBlankLines, std::string* text)
{
    appendLine(text, "%s %s (Sep 15 2023)\n", kProductName, VylUtils::appVersion(true).c_str());
    appendLine(text, "%s\n", kShowCopyright);
    // A blank line is a space followed by a newline, not an empty line.
    if (withBlankLines) {
        text->append(kBlankLine);
    }
    appendLine(text, "%s %s\n", kEngineName, VylUtils::engineVersion(true).c_str());
    appendLine(text, "%s\n", kEngineCopyright);
    if (withBlankLines) {
        text->append(kBlankLine);
    }
    if (const VylDeviceInfo* device = inputs.device) {
        appendLine(text, "device: %s\n", device->deviceName().c_str());
        if (device->producer()) {
            appendLine(text, "producer: %s\n", device->producer());
        }
        if (device->cpu()) {
            std::string line = "cpu: ";
            line += device->cpu();
            // The clock is added only when it is nonzero, and the cpu line ends with a space
            // before its newline.
            if (device->cpuClock() != 0) {
                line += " " + VylUtils::formatFrequency(device->cpuClock());
            }
            appendLine(text, "%s \n", line.c_str());
        }
        appendLine(text, "ram: %s\n", VylUtils::formatBytes(device->memorySize()).c_str());
        if (device->systemName()) {
            appendLine(text, "system: %s\n", device->systemDescription().c_str());
        }
    }
    if (withBlankLines) {
        text->append(kBlankLine);
    }
    // Without a device, the size line still appears as 0 x 0. Saturating keeps an out-of-range
    // float from overflowing the conversion to int.
    const float screenWidth = inputs.device ? inputs.device->screenWidth() : 0.0f;
    const float screenHeight = inputs.device ? inputs.device->screenHeight() : 0.0f;
    appendLine(text, "%s size: %d x %d\n", inputs.fullscreen ? "screen" : "window",
               vylarith::saturateToInt32(screenWidth), vylarith::saturateToInt32(screenHeight));
    if (inputs.camera) {
        appendLine(text, "viewport size: %d x %d\n", vylarith::saturateToInt32(inputs.camera->width()),
                   vylarith::saturateToInt32(inputs.camera->height()));
    }
    appendLine(text, "sound: %s\n", soundDescription(inputs.soundMode));
}

void appendPerformance(const Inputs& inputs, std::string* text)
{
    text->append("performance:\n \n");
    float seconds = 0.0f;
    uint32_t frames = 0;
    // A missing record prints none and adds nothing to the totals.
    for (const PartEntry& part : kParts) {
        const VylAppReporter::Record* record = inputs.reporter ? inputs.reporter->findRecord(part.recordId) : nullptr;
        if (record) {
            appendLine(text, "%s: %.1f fps\n", part.name, double(VylAppReporter::recordFps(record)));
            // A record filed before its first frame holds no time.
            if (record->seconds > 0.0) {
                seconds += float(record->seconds);
                frames += record->frames;
            }
        } else {
            appendLine(text, "%s: none\n", part.name);
        }
    }
    // Weighted by the time each part ran, not the mean of the part figures.
    if (seconds > 0.0f && frames > 0) {
        // For example, 100 frames in 2 s and 300 frames in 10 s average 400 / 12 = 33.3 fps, not
        // the 40 that the mean of the two part figures would give.
        appendLine(text, " \naverage: %.1f fps\n", double(float(frames) / seconds));
    }
}

}  // namespace

std::string compose(const Inputs& inputs, bool withSystem, bool withPerformance, bool withBlankLines)
{
    std::string text;
    if (withSystem) {
        appendSystem(inputs, withBlankLines, &text);
    }
    if (withPerformance) {
        // The blank line between sections is added only when both sections are present.
        if (withSystem && withBlankLines) {
            text.append(kBlankLine);
        }
        appendPerformance(inputs, &text);
    }
    return text;
}

const char* partName(int32_t recordId)
{
    // The search is linear, and the first entry with a matching id wins.
    for (const PartEntry& part : kParts) {
        if (part.recordId == recordId) {
            return part.name;
        }
    }
    return nullptr;
}

const char* soundDescription(int32_t soundMode)
{
    switch (soundMode) {
    case 0:
        return "disabled";
    case 1:
        return "played from memory";
    case 2:
        return "streamed from file";
    default:
        return "unknown";
    }
}

}  // namespace ReportText
