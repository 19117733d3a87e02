/*
 * Asks the host for its display modes and chooses among lists of them. listModes walks the host's
 * mode ids, reads each one through modeDimensions and keeps those that pass the depth and aspect
 * filters. findMode, findSize and largestMode answer indexes into such lists, and nearestByArea is
 * the fallback when no exact match exists. scaledSizes derives smaller sizes at one size's aspect,
 * and the full-screen calls pass through to VylPlatform.
 */
#include "core/VylDisplayModes.h"

#include <cstdlib>

#include "platform/VylPlatform.h"
#include "platform/host/Host.h"

namespace VylDisplayModes {

namespace {

// |a - b| of two areas in 64 bits: sizes of 16 bits each cannot overflow it.
int64_t areaDistance(int64_t a, int64_t b)
{
    return a > b ? a - b : b - a;
}

// Answers the index with the smallest area difference, or -1 for an empty list. Only a strictly
// smaller distance replaces the best, so ties keep the earlier entry. For 800 x 600 (480000)
// against 640 x 480 and 1024 x 768, the distances are 172800 and 306432, so the answer is index 0.
template <class T>
int32_t nearestByArea(const std::vector<T>& list, const VylSize2US& size)
{
    int32_t best = -1;
    int64_t bestDistance = 0;
    // Widened first, because 16-bit sizes promoted to int could overflow it, as 65535 x 65535
    // does.
    const int64_t area = int64_t(size.width()) * size.height();
    for (size_t i = 0; i < list.size(); ++i) {
        const int64_t d = areaDistance(area, int64_t(list[i].width()) * list[i].height());
        if (best < 0 || d < bestDistance) {
            best = int32_t(i);
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

int32_t modeDimensions(uint32_t modeId, VylDisplayMode* out)
{
    if (modeId == VylDisplayMode::NoMode || !out) {
        return -1;
    }
    host::ModeInfo info;
    if (VylPlatform::dimensionInfo(modeId, &info) != 0) {
        out->set(0, 0, 0, modeId);
        return -2;
    }
    out->set(info.width, info.height, info.depth, modeId);
    return 0;
}

int32_t workbenchMode(VylDisplayMode* out)
{
    host::ModeInfo desktop;
    if (!out || !host::windows().desktopMode(desktop)) {
        return -1;
    }
    return modeDimensions(desktop.id, out);
}

int32_t listModes(uint8_t minimumDepth, std::vector<VylDisplayMode>* out, float minimumAspect, float maximumAspect)
{
    if (!out) {
        return -1;
    }
    out->clear();
    host::WindowSystem& windows = host::windows();
    // The walk starts at ModeNone and ends when the host answers ModeNone again; modes whose
    // dimensions cannot be read are skipped.
    for (uint32_t id = windows.nextModeId(host::ModeNone); id != host::ModeNone; id = windows.nextModeId(id)) {
        VylDisplayMode mode;
        if (modeDimensions(id, &mode) != 0) {
            continue;
        }
        const float aspect = mode.aspect();
        // Written so that a NaN aspect fails both tests.
        if (!(aspect >= minimumAspect && aspect <= maximumAspect) || mode.depth() < minimumDepth) {
            continue;
        }
        out->push_back(mode);
    }
    return int32_t(out->size());
}

int32_t findMode(const std::vector<VylDisplayMode>* modes, const VylSize2US* size, uint32_t modeId)
{
    if (!modes) {
        return -1;
    }
    // A nonzero id without a match falls through to the size search.
    if (modeId != 0) {
        for (size_t i = 0; i < modes->size(); ++i) {
            if ((*modes)[i].modeId() == modeId) {
                return int32_t(i);
            }
        }
    }
    if (!size) {
        return -1;
    }
    if (size->width() != 0 && size->height() != 0) {
        for (size_t i = 0; i < modes->size(); ++i) {
            if ((*modes)[i].size().equals(*size)) {
                return int32_t(i);
            }
        }
    }
    return nearestByArea(*modes, *size);
}

int32_t findSize(const std::vector<VylSize2US>* sizes, const VylSize2US* size)
{
    if (!sizes || !size) {
        return -1;
    }
    for (size_t i = 0; i < sizes->size(); ++i) {
        if ((*sizes)[i].equals(*size)) {
            return int32_t(i);
        }
    }
    return nearestByArea(*sizes, *size);
}

int32_t largestMode(const std::vector<VylDisplayMode>* modes)
{
    if (!modes || modes->empty()) {
        return -1;
    }
    int32_t best = 0;
    for (size_t i = 1; i < modes->size(); ++i) {
        const VylDisplayMode& m = (*modes)[i];
        const VylDisplayMode& b = (*modes)[size_t(best)];
        if (m.width() > b.width() || (m.width() == b.width() && m.height() > b.height())) {
            best = int32_t(i);
        }
    }
    return best;
}

int32_t scaledSizes(const VylSize2US& size, int32_t step, std::vector<VylSize2US>* out, float minimumWidth)
{
    // The list is not cleared, so the answer counts earlier entries too; a NaN minimum width is
    // also refused here.
    if (!out || step < 1 || !(float(size.width()) >= minimumWidth)) {
        return 0;
    }
    const float ratio = float(size.height()) / float(size.width());
    // For 640 x 480, step 160 and minimum 300, the ratio is 0.75: widths 640, 480 and 320 give
    // heights 480, 360 and 240, and width 160 stops the loop.
    for (int32_t x = size.width(); float(x) >= minimumWidth && x > 0; x -= step) {
        const float height = ratio * float(x);
        out->emplace_back(uint32_t(x), uint32_t(height >= 0.0f && height < 65536.0f ? height : 0.0f));
    }
    return int32_t(out->size());
}

bool isFullscreen()
{
    return VylPlatform::isFullscreen();
}

bool requestFullscreen()
{
    return VylPlatform::requestFullscreen() == 1;
}

bool requestWindowed()
{
    return VylPlatform::requestWindowed() == 1;
}

void screenToFront()
{
    VylPlatform::screenToFront();
}

}  // namespace VylDisplayModes
