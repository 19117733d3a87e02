/*
 * Holds the demo's settings for sound, language, last run version, display and several on/off
 * features, read from and written to a JSON preferences document and overridden by command-line
 * options. Each setter clamps or validates its input and calls markModified only when the stored
 * value changes, so loading a file or applying options marks the preferences modified only for
 * real differences; storeIfDifferent and -launcher compare before normalizing instead. One shared
 * instance is created on first use. Arguments are read in three passes: help first, then -config
 * files, then every other option, with width and height applied after the last pass.
 */
#include "demo/AppPreferences.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <sys/stat.h>

#include "core/VylDisplayModes.h"
#include "core/VylFileUtils.h"
#include "core/VylParseUtils.h"
#include "core/VylUtils.h"
#include "platform/host/Paths.h"

namespace {

// The single shared instance; shared() creates it on first use and the destructor clears it when
// that instance goes.
AppPreferences* sharedPreferences = nullptr;

// Compares in 64 bits before narrowing: 150 against 0 to 100 gives 100, and -5 gives 0.
int32_t clampInt(int64_t value, int32_t low, int32_t high)
{
    return value < low ? low : (value > high ? high : int32_t(value));
}

// A JSON number as an integer, saturated to the 32-bit range.
int64_t numberValue(const cJSON* item)
{
    // NaN reads as 0; 3e9 becomes 2147483647, and 12.9 becomes 12 by truncation.
    const double v = item->valuedouble;
    if (std::isnan(v)) {
        return 0;
    }
    if (v >= 2147483647.0) {
        return 2147483647;
    }
    if (v <= -2147483648.0) {
        return -2147483648LL;
    }
    return int64_t(v);
}

// A decimal option value: optional sign and leading digits, 0 for text that
// does not start with a number, saturated to 64 bits.
int64_t optionValue(const std::string& text)
{
    // strtoll with no end pointer: "12abc" reads 12 and "abc" reads 0.
    return strtoll(text.c_str(), nullptr, 10);
}

// A volume factor in percent, truncated; far values saturate before the clamp.
int32_t percentOf(float factor)
{
    // 0.5 gives 50, 1.5 gives 150 (which the volume setter then clamps to 100), and NaN gives 0.
    const float scaled = factor * 100.0f;
    if (std::isnan(scaled)) {
        return 0;
    }
    if (scaled >= 1000.0f) {
        return 1000;
    }
    if (scaled <= -1000.0f) {
        return -1000;
    }
    return int32_t(scaled);
}

// Sizes outside 1 to 65535 would wrap into a different size: they are refused.
bool validSize(int64_t value)
{
    return value >= 1 && value <= 65535;
}

// Depths from 1 to 32 bits are accepted.
bool validDepth(int64_t value)
{
    return value >= 1 && value <= 32;
}

}  // namespace

AppPreferences::AppPreferences(const char* path) : VylPreferences(path)
{
    // Defaults first, so keys missing from the file keep their default values.
    resetToDefaults();
    // When loading fails, partly loaded values are replaced by defaults again, the run counts as a
    // first start and the preferences are marked read-only.
    if (load() < 0) {
        resetToDefaults();
        setFirstStart(1);
        setReadOnly(true);
    }
}

AppPreferences::~AppPreferences()
{
    if (sharedPreferences == this) {
        sharedPreferences = nullptr;
    }
}

AppPreferences* AppPreferences::createShared()
{
    // The file sits in the preferences directory.
    const std::string path = VylFileUtils::makePath("vpf", VylFileUtils::preferencesDirectory(), "vylane_morvandyle");
    AppPreferences* preferences = new (std::nothrow) AppPreferences(path.c_str());
    // The previous shared instance is released even when the new allocation failed, which leaves
    // no shared instance; the next shared() then tries again.
    if (sharedPreferences && sharedPreferences != preferences) {
        VylObject::releaseObject(sharedPreferences);
    }
    sharedPreferences = preferences;
    return preferences;
}

AppPreferences* AppPreferences::shared()
{
    return sharedPreferences ? sharedPreferences : createShared();
}

void AppPreferences::releaseShared()
{
    if (sharedPreferences) {
        // The pointer is cleared before the release, so nothing reached during the release finds
        // the instance being released.
        AppPreferences* preferences = sharedPreferences;
        sharedPreferences = nullptr;
        VylObject::releaseObject(preferences);
    }
}

std::string AppPreferences::name() const
{
    return "vylane_morvandyle";
}

void AppPreferences::resetToDefaults()
{
    // The base defaults come first and read-only is then turned off; both text settings start
    // present, with lastVersion_ set to the running app's version.
    VylPreferences::resetToDefaults();
    setReadOnly(false);
    sfxVolume_ = 100;
    musicVolume_ = 100;
    soundMode_ = 1;
    hasLanguage_ = true;
    language_ = "en";
    hasLastVersion_ = true;
    lastVersion_ = VylUtils::appVersion(true);
    firstStart_ = 1;
    fullscreen_ = 1;
    fpsCounter_ = 0;
    report_ = 1;
    loopedEndScroller_ = 1;
    launcher_ = 1;
    defaultDisplay();
}

void AppPreferences::defaultDisplay()
{
    VylDisplayMode desktop;
    // When the desktop mode cannot be read, a fixed 800x450 screen at 32 bits with mode id 0 and a
    // 400x225 window are used.
    if (VylDisplayModes::workbenchMode(&desktop) < 0) {
        screenMode_.set(800, 450, 32, 0);
        windowSize_.set(400, 225);
        return;
    }
    // A zero desktop size keeps the fallback sizes but still takes the desktop's depth and mode id
    // below.
    if (desktop.width() == 0 || desktop.height() == 0) {
        screenMode_.setSize(800, 450);
        windowSize_.set(400, 225);
    } else {
        screenMode_.setSize(desktop.width(), desktop.height());
        const uint32_t width = desktop.width() / 2u;
        // The window is half the desktop width at a 16:9 shape: a 1920x1080 desktop gives a
        // 960x540 window.
        windowSize_.set(width, uint32_t(float(width) / 1.7777778f));
    }
    // Depths of 8 bits or less are replaced with 32.
    screenMode_.setDepth(desktop.depth() > 8 ? desktop.depth() : 32);
    screenMode_.setModeId(desktop.modeId());
}

void AppPreferences::setClamped(int8_t& field, int32_t value, int32_t maximum)
{
    // Clamped before comparing, so setSfxVolume(250) on a volume of 100 stores nothing and marks
    // nothing.
    const int32_t v = clampInt(value, 0, maximum);
    if (v != field) {
        field = int8_t(v);
        markModified();
    }
}

void AppPreferences::setSfxVolume(int32_t volume)
{
    setClamped(sfxVolume_, volume, 100);
}

void AppPreferences::setSfxVolumeFactor(float factor)
{
    setSfxVolume(percentOf(factor));
}

void AppPreferences::setMusicVolume(int32_t volume)
{
    setClamped(musicVolume_, volume, 100);
}

void AppPreferences::setMusicVolumeFactor(float factor)
{
    setMusicVolume(percentOf(factor));
}

void AppPreferences::setSoundMode(int32_t mode)
{
    setClamped(soundMode_, mode, 2);
}

// A null code, or the code already set, changes nothing; the first real code turns hasLanguage_
// on.
void AppPreferences::setLanguage(const char* code)
{
    // An empty code names no string tables, and the file leaves it out.
    if (!code || !code[0] || (hasLanguage_ && language_ == code)) {
        return;
    }
    hasLanguage_ = true;
    language_ = code;
    markModified();
}

int32_t AppPreferences::setLastVersion(const char* version)
{
    // With no version yet, the text first becomes 0.0.0 without marking the preferences modified,
    // so a null or empty argument still leaves a version to write.
    if (!hasLastVersion_) {
        hasLastVersion_ = true;
        lastVersion_ = "0.0.0";
    }
    // An empty text is left out of the file, as an empty language is.
    if (!version || !version[0] || lastVersion_ == version) {
        return 0;
    }
    lastVersion_ = version;
    markModified();
    return 1;
}

void AppPreferences::setFlag(int8_t& flag, bool on)
{
    // Stored as 0 or 1, and marked modified only on a change.
    const int8_t v = on ? 1 : 0;
    if (flag != v) {
        flag = v;
        markModified();
    }
}

void AppPreferences::setFirstStart(int32_t firstStart)
{
    // Any nonzero value counts as a first start.
    setFlag(firstStart_, firstStart != 0);
}

void AppPreferences::setFullscreen(bool on)
{
    setFlag(fullscreen_, on);
}

void AppPreferences::setFpsCounterEnabled(bool on)
{
    setFlag(fpsCounter_, on);
}

void AppPreferences::setReportEnabled(bool on)
{
    setFlag(report_, on);
}

void AppPreferences::setLoopedEndScroller(bool on)
{
    setFlag(loopedEndScroller_, on);
}

void AppPreferences::setLauncherEnabled(bool on)
{
    setFlag(launcher_, on);
}

void AppPreferences::setScreenSize(uint32_t width, uint32_t height)
{
    setScreenWidth(width);
    setScreenHeight(height);
}

void AppPreferences::setScreenWidth(uint32_t width)
{
    // The width is compared as a 16-bit value.
    if (uint16_t(width) != screenMode_.width()) {
        screenMode_.setWidth(width);
        markModified();
    }
}

void AppPreferences::setScreenHeight(uint32_t height)
{
    if (uint16_t(height) != screenMode_.height()) {
        screenMode_.setHeight(height);
        markModified();
    }
}

void AppPreferences::setScreenDepth(uint8_t depth)
{
    if (depth != screenMode_.depth()) {
        screenMode_.setDepth(depth);
        markModified();
    }
}

void AppPreferences::setScreenModeId(uint32_t modeId)
{
    if (modeId != screenMode_.modeId()) {
        screenMode_.setModeId(modeId);
        markModified();
    }
}

void AppPreferences::setWindowSize(uint32_t width, uint32_t height)
{
    setWindowWidth(width);
    setWindowHeight(height);
}

void AppPreferences::setWindowWidth(uint32_t width)
{
    if (uint16_t(width) != windowSize_.width()) {
        windowSize_.setWidth(width);
        markModified();
    }
}

void AppPreferences::setWindowHeight(uint32_t height)
{
    if (uint16_t(height) != windowSize_.height()) {
        windowSize_.setHeight(height);
        markModified();
    }
}

cJSON* AppPreferences::toJSON()
{
    // The caller owns the new document.
    cJSON* document = cJSON_CreateObject();
    if (!document) {
        return nullptr;
    }
    VylParseUtils::setDataType(document, "VYLPRF");
    VylParseUtils::setVersion(document, "2.0");
    cJSON* p = cJSON_AddObjectToObject(document, "preferences");
    // Without the preferences object there is nothing to write, so the half-built document is
    // deleted.
    if (!p) {
        cJSON_Delete(document);
        return nullptr;
    }
    cJSON_AddNumberToObject(p, "sfx_volume", sfxVolume_);
    cJSON_AddNumberToObject(p, "music_volume", musicVolume_);
    cJSON_AddNumberToObject(p, "sound", soundMode_);
    // Empty texts are left out, as their setters refuse them.
    if (hasLanguage_ && !language_.empty()) {
        cJSON_AddStringToObject(p, "language_code", language_.c_str());
    }
    if (hasLastVersion_ && !lastVersion_.empty()) {
        cJSON_AddStringToObject(p, "last_app_version", lastVersion_.c_str());
    }
    cJSON_AddBoolToObject(p, "first_app_start", firstStart_ != 0);
    // Sizes are written as [width, height] number pairs, the shape fromJSON reads back.
    const double window[2] = {double(windowSize_.width()), double(windowSize_.height())};
    cJSON_AddItemToObject(p, "window_size", cJSON_CreateDoubleArray(window, 2));
    const double screen[2] = {double(screenMode_.width()), double(screenMode_.height())};
    cJSON_AddItemToObject(p, "screen_size", cJSON_CreateDoubleArray(screen, 2));
    cJSON_AddNumberToObject(p, "screen_depth", screenMode_.depth());
    // The mode id goes out as a double, which holds every unsigned 32-bit value exactly.
    cJSON_AddNumberToObject(p, "screen_mode_id", double(screenMode_.modeId()));
    cJSON_AddBoolToObject(p, "fullscreen", fullscreen_ != 0);
    cJSON_AddBoolToObject(p, "fps_counter", fpsCounter_ != 0);
    cJSON_AddBoolToObject(p, "report", report_ != 0);
    cJSON_AddBoolToObject(p, "looped_end_scroller", loopedEndScroller_ != 0);
    cJSON_AddBoolToObject(p, "launcher", launcher_ != 0);
    return document;
}

int32_t AppPreferences::fromJSON(const cJSON* document)
{
    if (!document) {
        // -1 for a null document, -2 when it has no preferences object; keys that are missing or
        // of the wrong type leave their settings unchanged.
        return -1;
    }
    const cJSON* p = cJSON_GetObjectItem(document, "preferences");
    if (!cJSON_IsObject(p)) {
        return -2;
    }
    const cJSON* item = cJSON_GetObjectItem(p, "sfx_volume");
    if (cJSON_IsNumber(item)) {
        // numberValue saturates huge values before the clamp, so 1e12 reads as 100.
        setSfxVolume(clampInt(numberValue(item), 0, 100));
    }
    item = cJSON_GetObjectItem(p, "music_volume");
    if (cJSON_IsNumber(item)) {
        setMusicVolume(clampInt(numberValue(item), 0, 100));
    }
    item = cJSON_GetObjectItem(p, "sound");
    if (cJSON_IsNumber(item)) {
        setSoundMode(clampInt(numberValue(item), 0, 2));
    } else if (item) {
        setSoundMode(cJSON_IsTrue(item) ? 1 : 0);
    }
    item = cJSON_GetObjectItem(p, "language_code");
    if (cJSON_IsString(item)) {
        setLanguage(item->valuestring);
    }
    item = cJSON_GetObjectItem(p, "last_app_version");
    if (cJSON_IsString(item)) {
        setLastVersion(item->valuestring);
    }
    item = cJSON_GetObjectItem(p, "first_app_start");
    // Any present value sets the flag, and only JSON true makes it a first start.
    if (item) {
        setFirstStart(cJSON_IsTrue(item) ? 1 : 0);
    }
    // Both size pairs share one reading through pointers to each width and height setter.
    struct SizeKey {
        const char* key;
        void (AppPreferences::*setWidth)(uint32_t);
        void (AppPreferences::*setHeight)(uint32_t);
    } sizes[] = {
        {"window_size", &AppPreferences::setWindowWidth, &AppPreferences::setWindowHeight},
        {"screen_size", &AppPreferences::setScreenWidth, &AppPreferences::setScreenHeight},
    };
    for (const SizeKey& size : sizes) {
        item = cJSON_GetObjectItem(p, size.key);
        if (!cJSON_IsArray(item)) {
            continue;
        }
        const cJSON* w = cJSON_GetArrayItem(item, 0);
        const cJSON* h = cJSON_GetArrayItem(item, 1);
        // Each half is checked alone: [1920, 0] sets the width and keeps the height, and 70000 or
        // a negative number is refused.
        if (cJSON_IsNumber(w) && validSize(numberValue(w))) {
            (this->*size.setWidth)(uint32_t(numberValue(w)));
        }
        if (cJSON_IsNumber(h) && validSize(numberValue(h))) {
            (this->*size.setHeight)(uint32_t(numberValue(h)));
        }
    }
    item = cJSON_GetObjectItem(p, "screen_depth");
    if (cJSON_IsNumber(item) && validDepth(numberValue(item))) {
        setScreenDepth(uint8_t(numberValue(item)));
    }
    item = cJSON_GetObjectItem(p, "screen_mode_id");
    uint32_t modeId = 0;
    // Saturation in numberValue comes first, so a value below the 32-bit range, such as -3e9,
    // reads as -2147483648 and is stored as 2147483648.
    if (cJSON_IsNumber(item) && item->valuedouble < 0.0) {
        // An id written signed is its 32-bit pattern: -1 is none, as
        // "-screenmodeid -1" gives.
        setScreenModeId(uint32_t(numberValue(item)));
    } else if (VylParseUtils::readUint32(item, &modeId) == 0) {
        setScreenModeId(modeId);
    }
    struct FlagKey {
        const char* key;
        void (AppPreferences::*set)(bool);
    } flags[] = {
        {"fullscreen", &AppPreferences::setFullscreen},
        {"fps_counter", &AppPreferences::setFpsCounterEnabled},
        {"report", &AppPreferences::setReportEnabled},
        {"looped_end_scroller", &AppPreferences::setLoopedEndScroller},
        {"launcher", &AppPreferences::setLauncherEnabled},
    };
    for (const FlagKey& flag : flags) {
        item = cJSON_GetObjectItem(p, flag.key);
        // Only JSON true turns a flag on; any other present value, a number 1 included, turns it
        // off.
        if (item) {
            (this->*flag.set)(cJSON_IsTrue(item));
        }
    }
    return 0;
}

void AppPreferences::storeIfDifferent(int8_t& field, int64_t value, int32_t maximum)
{
    // Compared before the clamp: an option out of range marks the
    // preferences modified even when the clamped value is the same.
    if (value != field) {
        // With a volume of 100, a value of 150 stores 100 yet marks the preferences modified; -3
        // stores 0.
        field = int8_t(clampInt(value, 0, maximum));
        markModified();
    }
}

void AppPreferences::loadConfig(const std::string& path)
{
    // A file that loads becomes the preferences' path.
    if (loadFile(path.c_str()) == 0) {
        setPath(path.c_str());
        return;
    }
    struct stat info {};
    // A file that does not exist still becomes the path; one that exists but failed to load, or
    // whose status cannot be read for another reason, leaves the old path.
    if (lstat(host::resolvePath(path.c_str()).c_str(), &info) != 0 && errno == ENOENT) {
        setPath(path.c_str());
    }
}

// One command-line option: its names (matched in lower case), whether a
// value follows it, what it does, and its line in the help.
struct AppPreferences::Option {
    // Unused name slots are null, and findOption skips them.
    const char* names[3];
    bool takesValue;
    // Null for help and -config, which parseArguments handles in passes of their own.
    void (*apply)(AppPreferences& prefs, const OptionValue& value);
    const char* help;
};

// The value after an option, as text and as a number, and the sizes the
// options leave to be applied after the pass.
struct AppPreferences::OptionValue {
    std::string text;
    int64_t number = 0;
    // These point at parseArguments' locals, so -width and -height only record a value that is
    // applied after the pass.
    int64_t* width = nullptr;
    int64_t* height = nullptr;
};

const std::vector<AppPreferences::Option>& AppPreferences::options()
{
    using Value = OptionValue;
    // Built once, on first use. The help entry must stay first, since parseArguments finds it with
    // front().
    static const std::vector<Option> table = {
        {{"-help", "-h", "?"}, false, nullptr, "-help, -h - this help"},
        // Read in a pass of its own before the others.
        {{"-config"}, true, nullptr, "-config <preferences_file_path> - load preferences file from specified filepath"},
        {{"-width"}, true, [](AppPreferences&, const Value& v) { *v.width = v.number; },
         "-width <value> - width of screen or window"},
        {{"-height"}, true, [](AppPreferences&, const Value& v) { *v.height = v.number; },
         "-height <value> - height of screen or window"},
        {{"-depth"}, true,
         [](AppPreferences& p, const Value& v) {
             // Depths outside 1 to 32 are ignored; setScreenDepth checks for a change again.
             if (validDepth(v.number) && v.number != p.screenMode_.depth()) {
                 p.setScreenDepth(uint8_t(v.number));
             }
         },
         "-depth <value> - depth of screen"},
        {{"-screenmodeid"}, true, [](AppPreferences& p, const Value& v) { p.setScreenModeId(uint32_t(v.number)); },
         "-screenmodeid <value> - screen mode id"},
        {{"-fullscreen", "-screen"}, false, [](AppPreferences& p, const Value&) { p.setFullscreen(true); },
         "-fullscreen, -screen - start application on fullscreen"},
        {{"-window"}, false, [](AppPreferences& p, const Value&) { p.setFullscreen(false); },
         "-window - start application on window"},
        {{"-language"}, true, [](AppPreferences& p, const Value& v) { p.setLanguage(v.text.c_str()); },
         "-language <language_symbol> - set text language (e.g.: en, pl)"},
        {{"-sfxvolume"}, true,
         [](AppPreferences& p, const Value& v) { p.storeIfDifferent(p.sfxVolume_, v.number, 100); },
         "-sfxvolume <value> - volume level of sound effects (value from 0 to 100)"},
        {{"-musicvolume"}, true,
         [](AppPreferences& p, const Value& v) { p.storeIfDifferent(p.musicVolume_, v.number, 100); },
         "-musicvolume <value> - volume level of music (value from 0 to 100)"},
        {{"-sound"}, true, [](AppPreferences& p, const Value& v) { p.storeIfDifferent(p.soundMode_, v.number, 2); },
         "-sound <value> - 0 = disabled, 1 = play from memory, 2 = stream from a file"},
        {{"-launcher"}, true,
         [](AppPreferences& p, const Value& v) {
             // Compared before normalizing: with the launcher on, -launcher 5 stores 1 but still
             // marks the preferences modified.
             if (v.number != p.launcher_) {
                 p.launcher_ = v.number != 0 ? 1 : 0;
                 p.markModified();
             }
         },
         "-launcher <value> - 0 = disable, 1 = enable lanuncher with the application options"},
        {{"-noloopedendscroller", "-noloop"}, false,
         [](AppPreferences& p, const Value&) { p.setLoopedEndScroller(false); },
         "-noloopedendscroller, -noloop - disable looped endscroller"},
        {{"-fps", "-fpscounter"}, false, [](AppPreferences& p, const Value&) { p.setFpsCounterEnabled(true); },
         "-fps, -fpscounter - enable counter of frames per second"},
        {{"-report"}, false, [](AppPreferences& p, const Value&) { p.setReportEnabled(true); },
         "-report - enable report at the end of demo"},
    };
    return table;
}

const AppPreferences::Option* AppPreferences::findOption(const std::string& lowerName)
{
    for (const Option& option : options()) {
        for (const char* name : option.names) {
            // An exact comparison with an argument already in lower case; the first matching entry
            // in table order wins.
            if (name && lowerName == name) {
                return &option;
            }
        }
    }
    return nullptr;
}

int32_t AppPreferences::parseArguments(const std::vector<std::string>* arguments)
{
    // 0 when there is nothing to parse; 1 when the help was printed, in which case no other option
    // is applied; else 0.
    if (!arguments || arguments->empty()) {
        return 0;
    }
    const std::vector<std::string>& args = *arguments;
    // Lower-case copies are used only for matching; values come from the original arguments, so
    // paths and language codes keep their case.
    std::vector<std::string> lower;
    for (const std::string& a : args) {
        lower.push_back(VylUtils::toLower(a));
    }
    const Option& help = options().front();
    for (const std::string& a : lower) {
        // The help wins wherever it appears, even in a value's place: -language -h prints the
        // help.
        if (findOption(a) == &help) {
            fputs(helpText().c_str(), stdout);
            fflush(stdout);
            return 1;
        }
    }
    // Config files load before every other option, so the other options override the file whatever
    // their position; a -config with no value after it is ignored here.
    for (size_t i = 0; i + 1 < lower.size(); ++i) {
        if (lower[i] == "-config") {
            loadConfig(args[i + 1]);
            ++i;
        }
    }

    // 0 means no size was given; the last -width or -height wins.
    int64_t width = 0;
    int64_t height = 0;
    for (size_t i = 0; i < lower.size(); ++i) {
        const Option* option = findOption(lower[i]);
        // Unknown arguments are skipped one at a time.
        if (!option) {
            continue;
        }
        OptionValue value;
        value.width = &width;
        value.height = &height;
        // An option whose value is missing at the end stops the parse; a -config value is consumed
        // here too, so it is never read as an option.
        if (option->takesValue) {
            if (i + 1 >= lower.size()) {
                break;
            }
            value.text = args[++i];
            // -screenmodeid -1 reads -1 here, which the unsigned cast in its setter call turns
            // into 4294967295.
            value.number = optionValue(value.text);
        }
        if (option->apply) {
            option->apply(*this, value);
        }
    }
    // Sizes go to the screen or the window by the final fullscreen setting, so -width 1280 -window
    // sets the window width whatever the order; values outside 1 to 65535 are dropped.
    if (validSize(width)) {
        fullscreen_ ? setScreenWidth(uint32_t(width)) : setWindowWidth(uint32_t(width));
    }
    if (validSize(height)) {
        fullscreen_ ? setScreenHeight(uint32_t(height)) : setWindowHeight(uint32_t(height));
    }
    return 0;
}

std::string AppPreferences::helpText()
{
    // snprintf cuts a longer banner to 511 characters to fit the buffer.
    char banner[512];
    snprintf(banner, sizeof(banner), "%s ver. %s (Sep 15 2023)\n%s\ncontact: %s\n%s\n\n", "Morvandyle",
             VylUtils::appVersion(true).c_str(), "Copyright (C) 2023 the Morvandyle and Vylane Engine developers",
             "morvandyle@example.invalid", "https://morvandyle.example.invalid/");
    std::string text = banner;
    text += "Application parameters: \n";
    // One help line per option, in table order.
    for (const Option& option : options()) {
        text += option.help;
        text += "\n";
    }
    text += "\n";
    return text;
}
