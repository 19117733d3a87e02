#pragma once

#include <cstdint>
#include <vector>

#include "core/VylDisplayMode.h"
#include "math/VylSize2US.h"

// Display modes of the machine and window sizes made from them, and the
// platform's full-screen state. Lists belong to the caller.
namespace VylDisplayModes {

// 0; -1 for no id or no out mode; -2 when the id names no mode (the out mode
// then gets size 0 x 0, depth 0 and the id).
int32_t modeDimensions(uint32_t modeId, VylDisplayMode* out);
// modeDimensions of the desktop's mode; -1 without out mode or desktop.
int32_t workbenchMode(VylDisplayMode* out);
// The modes at least `minimumDepth` deep whose aspect lies in the range;
// answers the list's length, -1 without list.
int32_t listModes(uint8_t minimumDepth, std::vector<VylDisplayMode>* out, float minimumAspect, float maximumAspect);
// By id (not 0) first, then the exact size, else the nearest area; -1 when
// nothing is found.
int32_t findMode(const std::vector<VylDisplayMode>* modes, const VylSize2US* size, uint32_t modeId);
int32_t findSize(const std::vector<VylSize2US>* sizes, const VylSize2US* size);
// The widest mode, the taller among equally wide ones; -1 for an empty list
// or none.
int32_t largestMode(const std::vector<VylDisplayMode>* modes);
// The size and copies shrunk by `step` in width at its aspect, down to the
// minimum width; answers the list's length, 0 when nothing was added.
int32_t scaledSizes(const VylSize2US& size, int32_t step, std::vector<VylSize2US>* out, float minimumWidth);

bool isFullscreen();
bool requestFullscreen();
bool requestWindowed();
void screenToFront();

}  // namespace VylDisplayModes
