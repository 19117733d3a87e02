#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/VylDisplayMode.h"
#include "math/VylSize2US.h"

class AppPreferences;

// What the launcher offers: the machine's screen modes of at least 16 bits
// with a width-to-height ratio from 1.0 to 3.0, and window sizes of 16:9
// from the widest mode down in steps of 80 pixels to 320 pixels wide. With
// no such mode the window sizes follow the desktop, so the launcher stays
// usable in a window.
class LauncherModeLists {
public:
    static constexpr uint8_t kMinimumDepth = 16;
    static constexpr float kMinimumAspect = 1.0f;
    static constexpr float kMaximumAspect = 3.0f;
    static constexpr int32_t kSizeStep = 80;
    static constexpr float kMinimumWidth = 320.0f;
    static constexpr float kWideAspect = 1.7777778f;

    // Lists the system's modes and the window sizes, then moves the
    // preferences' screen mode and window size onto listed ones (the
    // nearest in area when not listed); a setter marks them modified only
    // when a value changes. Null preferences only fill the lists.
    void build(AppPreferences* preferences);
    // The same from a given mode list, with `desktop` (null: unknown) for
    // the window sizes when the list is empty.
    void build(const std::vector<VylDisplayMode>& modes, const VylDisplayMode* desktop, AppPreferences* preferences);

    const std::vector<VylDisplayMode>& modes() const { return modes_; }
    const std::vector<VylSize2US>& sizes() const { return sizes_; }

    // The 16:9 size the window sizes start from: the widest mode's width (the
    // desktop's without modes) and that width / 1.7777778, truncated.
    static VylSize2US baseSize(uint16_t width);

    // "1024 x 768 x 32", or "1024 x 768" for depth 0; empty past the end.
    std::string modeText(uint32_t index) const;
    // "1840 x 1035 (95%)": the size and its width against the first size's,
    // truncated; empty past the end.
    std::string sizeText(uint32_t index) const;

    // The mode's size and id go to the preferences; false (nothing changed)
    // for an index past the end.
    bool selectScreenMode(AppPreferences* preferences, uint32_t index) const;
    bool selectWindowSize(AppPreferences* preferences, uint32_t index) const;

private:
    void snap(AppPreferences* preferences) const;

    std::vector<VylDisplayMode> modes_;
    std::vector<VylSize2US> sizes_;
};
