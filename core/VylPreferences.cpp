/*
 * Loads and saves a subclass's settings through VylDataFile with toJSON and fromJSON, and tells
 * listeners of changes. markModified sets the modified flag and clears the notified one. Saving
 * clears only the modified flag, loading clears modified and reopens notification, and
 * notifyIfChanged sets notified again, so listeners hear once per change or load; notified_ starts
 * at 1, so nothing is sent before the first change.
 */
#include "core/VylPreferences.h"

#include <new>

#include "core/VylDataFile.h"
#include "core/VylFileUtils.h"
#include "core/VylMessageIds.h"

VylPreferences::VylPreferences() : listeners_(new (std::nothrow) VylListenerManager())
{
}

VylPreferences::VylPreferences(const char* path) : VylPreferences()
{
    setPath(path);
}

VylPreferences::~VylPreferences()
{
    releaseObject(listeners_);
}

std::string VylPreferences::name() const
{
    return std::string();
}

void VylPreferences::resetToDefaults()
{
    readOnly_ = 0;
    markModified();
}

int32_t VylPreferences::parseArguments(const std::vector<std::string>*)
{
    return 0;
}

cJSON* VylPreferences::toJSON()
{
    return nullptr;
}

int32_t VylPreferences::fromJSON(const cJSON*)
{
    return -1;
}

void VylPreferences::setPath(const char* path)
{
    // hasPath_ keeps an empty path apart from none: load then reaches loadFile, which answers -1
    // for the empty text.
    hasPath_ = path != nullptr;
    path_ = path ? path : "";
}

void VylPreferences::markModified()
{
    modified_ = 1;
    notified_ = 0;
}

int32_t VylPreferences::setReadOnly(bool readOnly)
{
    if (isReadOnly() == readOnly) {
        return 0;
    }
    readOnly_ = readOnly ? 1 : 0;
    return 1;
}

int32_t VylPreferences::load()
{
    return hasPath_ ? loadFile(path_.c_str()) : -1;
}

int32_t VylPreferences::loadFile(const char* path)
{
    if (!path || !path[0]) {
        return -1;
    }
    cJSON* document = nullptr;
    int32_t result = VylDataFile::readDocument(path, &document);
    if (result < 0) {
        return result;
    }
    // The document is freed before the check, so both outcomes release it; any negative answer
    // from the subclass becomes -2.
    result = fromJSON(document);
    cJSON_Delete(document);
    if (result < 0) {
        return -2;
    }
    modified_ = 0;
    notified_ = 0;
    return 0;
}

int32_t VylPreferences::save()
{
    if (!hasPath_) {
        return -1;
    }
    int32_t result = saveFile(path_.c_str());
    const std::string& folder = VylFileUtils::preferencesDirectory();
    // Below 1 covers a failed save and a read-only one that wrote nothing, so no copy is made
    // then.
    if (result < 1 || folder == "ENVARC:") {
        return result;
    }
    // The copy is only written where it names a file of its own in a known
    // folder, never in the working folder or over the first file.
    std::string copyName = name();
    if (folder.empty() || copyName.empty()) {
        return result;
    }
    std::string copyPath = VylFileUtils::makePath("vpf", folder, copyName);
    // Skips a second write when the copy path is the file just saved.
    if (copyPath != path_) {
        saveFile(copyPath.c_str());
    }
    return result;
}

int32_t VylPreferences::saveFile(const char* path)
{
    // Read-only is checked before the path, so a read-only save with a null path answers 0, not
    // -1.
    if (readOnly_) {
        return 0;
    }
    if (!path || !path[0]) {
        return -1;
    }
    cJSON* document = toJSON();
    if (!document) {
        return -2;
    }
    int32_t result = VylDataFile::writeDocument(path, document, true, {-2, -3}, true);
    cJSON_Delete(document);
    if (result < 0) {
        return result;
    }
    modified_ = 0;
    return 1;
}

int32_t VylPreferences::saveIfModified()
{
    return modified_ ? save() : 0;
}

int32_t VylPreferences::notifyIfChanged()
{
    if (notified_) {
        return 0;
    }
    // Set first, so a listener that asks again is not told twice; and hold
    // this object, which a listener may release.
    notified_ = 1;
    if (listeners_) {
        auto self = VylRef<VylPreferences>::retained(this);
        listeners_->notify(this, VylMessageId::PreferencesChanged, 0, nullptr);
    }
    return 1;
}
