#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/VylDisplayMode.h"
#include "core/VylPreferences.h"
#include "math/VylSize2US.h"

// The program's settings: sound and music, language, the display (own screen
// or window, screen mode, window size), the frame counter, the end report,
// the looping of the end scroller and the launcher. One process-wide object,
// kept in "vylane_morvandyle.vpf" in the preferences folder and written back
// when it changed, except on a first run (read-only until the launcher's
// "save settings" clears that).
class AppPreferences : public VylPreferences {
public:
    // Defaults, then the file at `path`; without a usable file the defaults
    // stay, first start is 1 and the object is read-only.
    explicit AppPreferences(const char* path);
    ~AppPreferences() override;

    static AppPreferences* createShared();
    static AppPreferences* shared();
    static void releaseShared();

    std::string name() const override;
    void resetToDefaults() override;
    int32_t parseArguments(const std::vector<std::string>* arguments) override;
    cJSON* toJSON() override;
    int32_t fromJSON(const cJSON* document) override;

    // Setters change nothing when the value is the same; otherwise they store
    // it (clamped where stated) and mark the preferences modified.
    int32_t sfxVolume() const { return sfxVolume_; }
    void setSfxVolume(int32_t volume);  // 0 to 100
    float sfxVolumeFactor() const { return float(sfxVolume_) / 100.0f; }
    void setSfxVolumeFactor(float factor);
    int32_t musicVolume() const { return musicVolume_; }
    void setMusicVolume(int32_t volume);  // 0 to 100
    float musicVolumeFactor() const { return float(musicVolume_) / 100.0f; }
    void setMusicVolumeFactor(float factor);
    // 0 sound off, 1 music played from memory, 2 music streamed from its file.
    int32_t soundMode() const { return soundMode_; }
    void setSoundMode(int32_t mode);

    // Null before the first set; a null or empty text is ignored.
    const char* language() const { return hasLanguage_ ? language_.c_str() : nullptr; }
    void setLanguage(const char* code);
    const char* lastVersion() const { return hasLastVersion_ ? lastVersion_.c_str() : nullptr; }
    // 1 when the text changed; a null or empty text is ignored.
    int32_t setLastVersion(const char* version);
    bool isFirstStart() const { return firstStart_ != 0; }
    void setFirstStart(int32_t firstStart);

    const VylDisplayMode& screenMode() const { return screenMode_; }
    const VylSize2US& screenSize() const { return screenMode_.size(); }
    void setScreenSize(uint32_t width, uint32_t height);
    void setScreenWidth(uint32_t width);
    void setScreenHeight(uint32_t height);
    uint8_t screenDepth() const { return screenMode_.depth(); }
    void setScreenDepth(uint8_t depth);
    uint32_t screenModeId() const { return screenMode_.modeId(); }
    void setScreenModeId(uint32_t modeId);
    const VylSize2US& windowSize() const { return windowSize_; }
    void setWindowSize(uint32_t width, uint32_t height);
    void setWindowWidth(uint32_t width);
    void setWindowHeight(uint32_t height);

    bool isFullscreen() const { return fullscreen_ != 0; }
    void setFullscreen(bool on);
    bool isFpsCounterEnabled() const { return fpsCounter_ != 0; }
    void setFpsCounterEnabled(bool on);
    bool isReportEnabled() const { return report_ != 0; }
    void setReportEnabled(bool on);
    bool isLoopedEndScroller() const { return loopedEndScroller_ != 0; }
    void setLoopedEndScroller(bool on);
    bool isLauncherEnabled() const { return launcher_ != 0; }
    void setLauncherEnabled(bool on);

    // The help, as "-help" prints it.
    static std::string helpText();

private:
    struct Option;
    struct OptionValue;
    // The command-line options in the order of the help, "-help" first.
    static const std::vector<Option>& options();
    // Null for a name no option has.
    static const Option* findOption(const std::string& lowerName);

    void setFlag(int8_t& flag, bool on);
    void storeIfDifferent(int8_t& field, int64_t value, int32_t maximum);
    // Clamps to 0..maximum first; only a change of the stored value marks
    // the preferences modified.
    void setClamped(int8_t& field, int32_t value, int32_t maximum);
    void defaultDisplay();
    // "-config": the file becomes the save path only when it loaded or does
    // not exist yet, so a file that exists but does not load is never overwritten.
    void loadConfig(const std::string& path);

    int8_t sfxVolume_ = 100;
    int8_t musicVolume_ = 100;
    int8_t soundMode_ = 1;
    bool hasLanguage_ = false;
    std::string language_;
    bool hasLastVersion_ = false;
    std::string lastVersion_;
    int8_t firstStart_ = 1;
    VylDisplayMode screenMode_;
    VylSize2US windowSize_;
    int8_t fullscreen_ = 1;
    int8_t fpsCounter_ = 0;
    int8_t report_ = 1;
    int8_t loopedEndScroller_ = 1;
    int8_t launcher_ = 1;
};
