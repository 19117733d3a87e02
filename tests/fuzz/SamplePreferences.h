/*
 * Holds four settings with fixed defaults and moves them to and from a cJSON document. toJSON tags
 * a new object with a data type and version and nests the settings under "preferences"; fromJSON
 * reads them back from that object. fromJSON returns -1 only when "preferences" is missing or is
 * not an object. Otherwise it takes each item only when it has the expected kind (and, for volume,
 * the expected range), so absent or bad items keep their current values. resetToDefaults lets the
 * base class reset first, then restores the values the fields start with.
 */
#pragma once

#include <string>

#include "core/VylParseUtils.h"
#include "core/VylPreferences.h"

// A small preferences class over the engine's frame, as a program would
// write one: a few settings of each kind under "preferences".
class SamplePreferences : public VylPreferences {
public:
    using VylPreferences::VylPreferences;

    std::string name() const override { return "sample_prefs"; }

    void resetToDefaults() override
    {
        VylPreferences::resetToDefaults();
        volume_ = 64;
        fullscreen_ = false;
        language_ = "en";
        modeId_ = 0xFFFFFFFFu;
    }

    cJSON* toJSON() override
    {
        cJSON* document = cJSON_CreateObject();
        // A failed allocation gives the caller null instead of a document.
        if (!document) {
            return nullptr;
        }
        VylParseUtils::setDataType(document, "VYLPRF");
        VylParseUtils::setVersion(document, "2.0");
        cJSON* settings = cJSON_AddObjectToObject(document, "preferences");
        cJSON_AddNumberToObject(settings, "volume", volume_);
        cJSON_AddBoolToObject(settings, "fullscreen", fullscreen_);
        cJSON_AddStringToObject(settings, "language_code", language_.c_str());
        cJSON_AddNumberToObject(settings, "screen_mode_id", modeId_);
        return document;
    }

    int32_t fromJSON(const cJSON* document) override
    {
        const cJSON* settings = cJSON_GetObjectItem(document, "preferences");
        if (!cJSON_IsObject(settings)) {
            return -1;
        }
        const cJSON* item = cJSON_GetObjectItem(settings, "volume");
        // Values outside 0..64 are ignored, so 80 leaves the volume as it was; valueint is cJSON's
        // int form of the number, so 12.7 sets 12.
        if (cJSON_IsNumber(item) && item->valueint >= 0 && item->valueint <= 64) {
            volume_ = item->valueint;
        }
        item = cJSON_GetObjectItem(settings, "fullscreen");
        if (cJSON_IsBool(item)) {
            fullscreen_ = cJSON_IsTrue(item);
        }
        item = cJSON_GetObjectItem(settings, "language_code");
        if (cJSON_IsString(item) && item->valuestring) {
            language_ = item->valuestring;
        }
        // Whatever this item holds, the read still returns 0.
        VylParseUtils::readUint32(cJSON_GetObjectItem(settings, "screen_mode_id"), &modeId_);
        return 0;
    }

    int volume() const { return volume_; }
    // Stores any int, without the 0..64 check that fromJSON applies, and flags the preferences as
    // modified.
    void setVolume(int volume)
    {
        volume_ = volume;
        markModified();
    }
    bool fullscreen() const { return fullscreen_; }
    const std::string& language() const { return language_; }
    uint32_t modeId() const { return modeId_; }

private:
    int volume_ = 64;
    bool fullscreen_ = false;
    std::string language_ = "en";
    uint32_t modeId_ = 0xFFFFFFFFu;
};
