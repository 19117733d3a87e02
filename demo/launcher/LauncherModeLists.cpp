/*
 * Builds the launcher's two lists, the screen modes and a series of window sizes, and moves the
 * preferences onto entries of them. The one-argument build gathers the system's modes and the
 * workbench mode and passes them to the list build. The list build stores the modes, derives the
 * sizes from a single width and then snaps the preferences. The text and select methods read the
 * stored lists by index and turn an out-of-range index into empty text or false, so they are
 * harmless on empty lists.
 */
#include "demo/launcher/LauncherModeLists.h"

#include <cstdio>

#include "core/VylDisplayModes.h"
#include "demo/AppPreferences.h"

void LauncherModeLists::build(AppPreferences* preferences)
{
    std::vector<VylDisplayMode> modes;
    VylDisplayModes::listModes(kMinimumDepth, &modes, kMinimumAspect, kMaximumAspect);
    VylDisplayMode desktop;
    // A zero result counts as having the desktop mode; otherwise null is passed on.
    const bool hasDesktop = VylDisplayModes::workbenchMode(&desktop) == 0;
    build(modes, hasDesktop ? &desktop : nullptr, preferences);
}

void LauncherModeLists::build(const std::vector<VylDisplayMode>& modes, const VylDisplayMode* desktop,
                              AppPreferences* preferences)
{
    // The list is copied, so snap and the index methods work on this object's own copy.
    modes_ = modes;
    sizes_.clear();
    uint16_t width = 0;
    // A negative index means there is no largest mode. The width then falls back to the desktop,
    // then to the preferences' screen width, and stays 0 without any of them.
    const int32_t widest = VylDisplayModes::largestMode(&modes_);
    if (widest >= 0) {
        width = modes_[size_t(widest)].width();
    } else if (desktop) {
        width = desktop->width();
    } else if (preferences) {
        width = preferences->screenSize().width();
    }
    // Runs after sizes_ is cleared, so each build replaces the sizes rather than adding to them.
    VylDisplayModes::scaledSizes(baseSize(width), kSizeStep, &sizes_, kMinimumWidth);
    // Snapping comes last because it searches both finished lists.
    snap(preferences);
}

VylSize2US LauncherModeLists::baseSize(uint16_t width)
{
    // The height is the width divided by the 16:9 ratio, truncated by the cast; a width of 0 gives
    // 0 x 0.
    return VylSize2US(width, uint32_t(float(width) / kWideAspect));
}

void LauncherModeLists::snap(AppPreferences* preferences) const
{
    if (!preferences) {
        return;
    }
    const VylSize2US screen = preferences->screenSize();
    // The stored mode id goes along with the size; a negative result leaves the preferences'
    // screen mode unchanged.
    const int32_t mode = VylDisplayModes::findMode(&modes_, &screen, preferences->screenModeId());
    if (mode >= 0) {
        // The index comes from modes_, so selectScreenMode's range check passes.
        selectScreenMode(preferences, uint32_t(mode));
    }
    const VylSize2US window = preferences->windowSize();
    const int32_t size = VylDisplayModes::findSize(&sizes_, &window);
    if (size >= 0) {
        selectWindowSize(preferences, uint32_t(size));
    }
}

std::string LauncherModeLists::modeText(uint32_t index) const
{
    return index < modes_.size() ? modes_[index].toString(" x ") : std::string();
}

std::string LauncherModeLists::sizeText(uint32_t index) const
{
    if (index >= sizes_.size()) {
        return std::string();
    }
    // The percentage is measured against the first size's width and truncated by the int cast;
    // sizes_[0] exists because index is in range. For example, 1840 against 1920 gives 95.83,
    // shown as 95%.
    const float percent = float(sizes_[index].width()) / float(sizes_[0].width()) * 100.0f;
    char text[64];
    // snprintf cuts the text to fit the 64-byte buffer.
    snprintf(text, sizeof(text), "%s (%d%%)", sizes_[index].toString(" x ").c_str(), int(percent));
    return text;
}

bool LauncherModeLists::selectScreenMode(AppPreferences* preferences, uint32_t index) const
{
    if (!preferences || index >= modes_.size()) {
        return false;
    }
    const VylDisplayMode& mode = modes_[index];
    // The size and the id come from the same mode, so they stay matched in the preferences.
    preferences->setScreenSize(mode.width(), mode.height());
    preferences->setScreenModeId(mode.modeId());
    return true;
}

bool LauncherModeLists::selectWindowSize(AppPreferences* preferences, uint32_t index) const
{
    if (!preferences || index >= sizes_.size()) {
        return false;
    }
    preferences->setWindowSize(sizes_[index].width(), sizes_[index].height());
    return true;
}
