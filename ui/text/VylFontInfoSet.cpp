/*
 * Keeps a list of font infos built from a font-set document and picks one of them for a request.
 * load reads the file, fromJSON turns each listed stem into a path under the data directory, and
 * addFontFile creates an info for that path; toJSON writes the stems back. Each height search runs
 * through findBest with two predicates: one says whether an info qualifies, the other whether it
 * beats the current choice. findFont reads the requested size, chooses the search by its prefix,
 * then checks family and style on that single answer.
 */
#include "ui/text/VylFontInfoSet.h"

#include <cmath>
#include <cstring>

#include "core/VylDataFile.h"
#include "core/VylDeviceInfo.h"
#include "core/VylFileUtils.h"
#include "core/VylParseUtils.h"
#include "ui/text/VylFontInfo.h"
#include "ui/text/VylFontRequirements.h"

namespace {

// Appended by makePath to each stem from the document; toJSON cuts it off again.
constexpr const char* kFontExtension = "vft";

float heightOf(const VylFontInfo* info)
{
    return static_cast<float>(info->height());
}

}  // namespace

VylFontInfoSet::~VylFontInfoSet()
{
    clear();
}

void VylFontInfoSet::clear()
{
    name_.reset();
    for (VylFontInfo* info : infos_) {
        VylObject::releaseObject(info);
    }
    infos_.clear();
}

void VylFontInfoSet::setName(const char* name)
{
    if (name) {
        name_ = name;
    } else {
        name_.reset();
    }
}

VylFontInfo* VylFontInfoSet::infoAt(uint32_t index) const
{
    return index < infos_.size() ? infos_[index] : nullptr;
}

int32_t VylFontInfoSet::addFontFile(const char* path)
{
    if (!path) {
        return BadArguments;
    }
    VylFontInfo* info = nullptr;
    const int32_t result = VylFontInfo::create(path, &info);
    if (result < 0) {
        return result;
    }
    // The set keeps the reference create gave, and nothing checks for duplicates, so the same path
    // added twice is listed twice.
    infos_.push_back(info);
    return Done;
}

int32_t VylFontInfoSet::load(const char* path)
{
    if (!path) {
        return BadArguments;
    }
    cJSON* document = nullptr;
    const int32_t read = VylDataFile::readDocument(path, &document);
    if (read == -1 || read == -2) {
        return NotRead;
    }
    if (read == -3) {
        return NoText;
    }
    // A text that does not parse is no document: fromJSON of null.
    const int32_t result = fromJSON(read < 0 ? nullptr : document);
    cJSON_Delete(document);
    return result;
}

int32_t VylFontInfoSet::fromJSON(const cJSON* document)
{
    if (!document) {
        return BadArguments;
    }
    // The set is not cleared first: a name is replaced only by a string, and the files are
    // appended after any infos already held.
    const cJSON* name = cJSON_GetObjectItem(document, "font_set_name");
    if (cJSON_IsString(name)) {
        setName(name->valuestring);
    }
    const cJSON* files = cJSON_GetObjectItem(document, "font_file_names");
    if (cJSON_IsArray(files)) {
        for (const cJSON* item = files->child; item; item = item->next) {
            if (!cJSON_IsString(item)) {
                continue;
            }
            // Joined from the data directory, "data/fonts/", the stem and the "vft" extension.
            const std::string path = VylFileUtils::makePath(kFontExtension, VylFileUtils::dataDirectory(),
                                                            "data/fonts/", item->valuestring);
            // A font that does not read is left out of the set.
            addFontFile(path.c_str());
        }
    }
    return Done;
}

cJSON* VylFontInfoSet::toJSON(bool withHeader) const
{
    cJSON* document = VylParseUtils::newDocument("VYLFIS", "1.0", withHeader);
    if (!document) {
        return nullptr;
    }
    // A set without a name is written as "unnamed", which a later load reads back as that name.
    cJSON_AddStringToObject(document, "font_set_name", name_ ? name_->c_str() : "unnamed");
    cJSON* files = cJSON_AddArrayToObject(document, "font_file_names");
    for (const VylFontInfo* info : infos_) {
        // A failed array allocation skips every info; an info without a file name is skipped as
        // well.
        if (!info->fileName() || !files) {
            continue;
        }
        // The reader adds the extension back.
        std::string stem = info->fileName();
        const size_t dot = stem.rfind('.');
        // Only the last dot goes and a leading dot is kept: "sans.20.vft" gives "sans.20", while
        // ".vft" stays whole.
        if (dot != std::string::npos && dot > 0) {
            stem.erase(dot);
        }
        cJSON_AddItemToArray(files, cJSON_CreateString(stem.c_str()));
    }
    return document;
}

int32_t VylFontInfoSet::save(const char* path, bool formatted) const
{
    if (!path) {
        return BadArguments;
    }
    cJSON* document = toJSON(true);
    if (!document) {
        return BadArguments;
    }
    const int32_t result = VylDataFile::writeDocument(path, document, formatted, {SaveNotOpened, SaveWriteFailed});
    cJSON_Delete(document);
    return result;
}

template <class Qualifies, class Prefer>
VylFontInfo* VylFontInfoSet::findBest(int32_t* index, Qualifies&& qualifies, Prefer&& prefer) const
{
    VylFontInfo* choice = nullptr;
    int32_t position = -1;
    for (size_t i = 0; i < infos_.size(); ++i) {
        VylFontInfo* info = infos_[i];
        // A strict prefer lets the first of equal infos stand; one that always answers true lets
        // each later match replace the choice, so the last match wins.
        if (qualifies(info) && (!choice || prefer(info, choice))) {
            choice = info;
            position = static_cast<int32_t>(i);
        }
    }
    if (index) {
        *index = position;
    }
    return choice;
}

VylFontInfo* VylFontInfoSet::findByFileName(const char* fileName, int32_t* index) const
{
    return findBest(
        index,
        [fileName](const VylFontInfo* info) {
            return fileName && info->fileName() && std::strcmp(info->fileName(), fileName) == 0;
        },
        [](const VylFontInfo*, const VylFontInfo*) { return true; });
}

VylFontInfo* VylFontInfoSet::findHeightEqual(float height, int32_t* index) const
{
    // Exact float comparison against whole-pixel heights: 20.0 can match a 20-pixel font, but 20.5
    // never matches any.
    return findBest(
        index, [height](const VylFontInfo* info) { return heightOf(info) == height; },
        [](const VylFontInfo*, const VylFontInfo*) { return true; });
}

VylFontInfo* VylFontInfoSet::findNearestHeight(float height, int32_t* index) const
{
    // Distances count in whole pixels, so near ties go to the earlier font.
    const auto distance = [height](const VylFontInfo* info) { return std::trunc(std::fabs(heightOf(info) - height)); };
    // Example: asked 20.6 with fonts of 21 and 20 in that order, both distances truncate to 0, so
    // 21 is kept as the first.
    return findBest(
        index, [](const VylFontInfo*) { return true; },
        [&distance](const VylFontInfo* info, const VylFontInfo* choice) { return distance(info) < distance(choice); });
}

VylFontInfo* VylFontInfoSet::findHeightAtLeast(float height, int32_t* index) const
{
    // The smallest height not below the request: asked 14 among 12, 16 and 18, it gives 16.
    return findBest(
        index, [height](const VylFontInfo* info) { return heightOf(info) >= height; },
        [](const VylFontInfo* info, const VylFontInfo* choice) { return heightOf(info) < heightOf(choice); });
}

VylFontInfo* VylFontInfoSet::findHeightAbove(float height, int32_t* index) const
{
    return findBest(
        index, [height](const VylFontInfo* info) { return heightOf(info) > height; },
        [](const VylFontInfo* info, const VylFontInfo* choice) { return heightOf(info) < heightOf(choice); });
}

VylFontInfo* VylFontInfoSet::findHeightAtMost(float height, int32_t* index) const
{
    // The largest height not above the request: asked 14 among 12, 16 and 10, it gives 12.
    return findBest(
        index, [height](const VylFontInfo* info) { return heightOf(info) <= height; },
        [](const VylFontInfo* info, const VylFontInfo* choice) { return heightOf(info) > heightOf(choice); });
}

VylFontInfo* VylFontInfoSet::findHeightBelow(float height, int32_t* index) const
{
    return findBest(
        index, [height](const VylFontInfo* info) { return heightOf(info) < height; },
        [](const VylFontInfo* info, const VylFontInfo* choice) { return heightOf(info) > heightOf(choice); });
}

VylFontInfo* VylFontInfoSet::findFont(const VylFontRequirements* requirements, int32_t* index) const
{
    // Set before the early returns so that they leave -1; a search below overwrites it.
    if (index) {
        *index = -1;
    }
    if (!requirements) {
        return nullptr;
    }
    if (requirements->fileName()) {
        return findByFileName(requirements->fileName(), index);
    }
    if (!requirements->size()) {
        return nullptr;
    }
    std::string prefix;
    std::string unit;
    float size = 0.0f;
    // The size text is split into a prefix naming the search, a number and a unit.
    VylParseUtils::splitNumber(requirements->size(), &prefix, &size, &unit);
    if (unit == "pt") {
        // Only "pt" is converted, and only when a device instance exists; any other unit, or none,
        // leaves the number as pixels.
        if (const VylDeviceInfo* device = VylDeviceInfo::instance()) {
            size = device->toPixels(size);
        }
    }
    using Search = VylFontInfo* (VylFontInfoSet::*)(float, int32_t*) const;
    static const struct {
        const char* prefix;
        Search search;
    } searches[] = {
        {"", &VylFontInfoSet::findHeightEqual},      {"~", &VylFontInfoSet::findNearestHeight},
        {">=", &VylFontInfoSet::findHeightAtLeast},  {">", &VylFontInfoSet::findHeightAbove},
        {"<=", &VylFontInfoSet::findHeightAtMost},   {"<", &VylFontInfoSet::findHeightBelow},
    };
    VylFontInfo* chosen = nullptr;
    // A prefix not in the table runs no search, so the answer is null with index -1.
    for (const auto& entry : searches) {
        if (prefix == entry.prefix) {
            chosen = (this->*entry.search)(size, index);
            break;
        }
    }
    if (!chosen) {
        return nullptr;
    }
    const char* family = requirements->familyName();
    // A mismatch returns null rather than trying another font; a family missing on either side
    // passes.
    if (family && chosen->familyName() && std::strcmp(family, chosen->familyName()) != 0) {
        return nullptr;
    }
    const uint8_t bits = requirements->attributes();
    // Every required bit must be set on the font, and extra bits are allowed: required 0b011
    // passes a font with 0b111 and fails one with 0b001.
    if ((chosen->attributes() & bits) != bits) {
        return nullptr;
    }
    return chosen;
}
