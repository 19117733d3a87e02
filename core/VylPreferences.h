#pragma once

#include <cjson/cJSON.h>
#include <cstdint>
#include <string>
#include <vector>

#include "core/VylListenerManager.h"
#include "core/VylObject.h"

// Base of a program's settings kept in one JSON file: the file's path, a
// modified flag, a read-only flag, and listeners to tell of changes. A
// subclass supplies the settings, their defaults, the argument handling and
// the JSON conversion. Saves replace the file atomically and create its
// folder when missing.
class VylPreferences : public VylObject {
public:
    VylPreferences();
    explicit VylPreferences(const char* path);
    ~VylPreferences() override;

    // The preferences' file name without extension; the base answers "".
    virtual std::string name() const;
    // Clears read-only and marks the settings modified; a subclass calls this
    // first and then restores its defaults.
    virtual void resetToDefaults();
    // 1 when the program is to end (after printing its help), else 0.
    virtual int32_t parseArguments(const std::vector<std::string>* arguments);
    // A new document with the header, or null; the base has none.
    virtual cJSON* toJSON();
    // Reads the settings: 0 or more on success; the base answers -1.
    virtual int32_t fromJSON(const cJSON* document);

    // A copy of the text becomes the path; null removes it.
    void setPath(const char* path);
    // The path, or null when there is none.
    const char* path() const { return hasPath_ ? path_.c_str() : nullptr; }
    VylListenerManager* listenerManager() const { return listeners_; }

    void markModified();
    bool isModified() const { return modified_ != 0; }
    // 1 when the flag changed, 0 when it already had the value.
    int32_t setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_ != 0; }

    // -1 without a path, else loadFile with it.
    int32_t load();
    // -1 null or empty path, -2 not read, -3 no text, -4 not JSON, -2 when the
    // subclass rejects the document; 0 with both flags cleared.
    int32_t loadFile(const char* path);
    // -1 without a path, else saveFile with it. Unless the preferences folder
    // is "ENVARC:" a second copy named after `name` goes there too; its
    // result does not count.
    int32_t save();
    // 0 writing nothing when read-only; -1 null or empty path; -2 no document
    // or file not opened; -3 write failed (the old file stays); 1 on success,
    // which clears the modified flag.
    int32_t saveFile(const char* path);
    int32_t saveIfModified();
    // Tells every listener (message 51) once per change: 1 when told, 0 when
    // there was nothing new.
    int32_t notifyIfChanged();

private:
    uint8_t readOnly_ = 0;
    bool hasPath_ = false;
    std::string path_;
    uint8_t modified_ = 0;
    uint8_t notified_ = 1;
    VylListenerManager* listeners_ = nullptr;
};
