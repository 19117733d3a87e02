#pragma once

#include <cjson/cJSON.h>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/VylObject.h"

class VylFontInfo;
class VylFontRequirements;

// A named list of font infos read from a font-set file ("VYLFIS" 1.0) that
// names font files in the data folder's "data/fonts/". It answers a font
// request with one info; the caller loads that font itself. The set holds
// one reference on each info. List order decides every tie: searches by
// exact height or file name take the last match, the others the first.
class VylFontInfoSet : public VylObject {
public:
    enum Result : int32_t {
        Done = 0,
        BadArguments = -1,
        NotRead = -2,
        NoText = -3,
    };
    // What save answers besides Done and BadArguments.
    enum SaveResult : int32_t {
        SaveNotOpened = -2,
        SaveWriteFailed = -3,
    };

    VylFontInfoSet() = default;
    ~VylFontInfoSet() override;

    // Frees the name and releases every info.
    void clear();
    // Null frees the name.
    void setName(const char* name);
    const char* name() const { return name_ ? name_->c_str() : nullptr; }
    uint32_t count() const { return static_cast<uint32_t>(infos_.size()); }
    // Null at or beyond the count.
    VylFontInfo* infoAt(uint32_t index) const;

    // Appends the info of a font file: 0; -1 null path; else the negative
    // answer of VylFontInfo::create (nothing added).
    int32_t addFontFile(const char* path);
    // -1 null path or a text that does not parse, -2 not read, -3 no text;
    // else fromJSON's answer.
    int32_t load(const char* path);
    // -1 for null; else 0, also when some font files did not read (they are
    // left out).
    int32_t fromJSON(const cJSON* document);
    // The document, with the header when asked; the file names are written
    // without extension, as the reader expects them. Null when memory is exhausted.
    cJSON* toJSON(bool withHeader) const;
    // -1 null path or no document, -2 not opened, -3 write failed, 0.
    int32_t save(const char* path, bool formatted) const;

    // Searches: each writes the list position of the answer (-1 for none)
    // to `index` when given.
    VylFontInfo* findByFileName(const char* fileName, int32_t* index = nullptr) const;
    VylFontInfo* findHeightEqual(float height, int32_t* index = nullptr) const;
    VylFontInfo* findNearestHeight(float height, int32_t* index = nullptr) const;
    VylFontInfo* findHeightAtLeast(float height, int32_t* index = nullptr) const;
    VylFontInfo* findHeightAbove(float height, int32_t* index = nullptr) const;
    VylFontInfo* findHeightAtMost(float height, int32_t* index = nullptr) const;
    VylFontInfo* findHeightBelow(float height, int32_t* index = nullptr) const;
    // The file name when given (nothing else checked); else the info chosen
    // by size, which must then match the family (when both have one) and
    // carry every required style bit. `index` receives the position of the
    // info chosen before those two checks.
    VylFontInfo* findFont(const VylFontRequirements* requirements, int32_t* index = nullptr) const;

private:
    // Walks the list in order: an info that `qualifies` replaces the choice
    // so far when there is none or `prefer` (info, choice) says so.
    template <class Qualifies, class Prefer>
    VylFontInfo* findBest(int32_t* index, Qualifies&& qualifies, Prefer&& prefer) const;

    std::optional<std::string> name_;
    std::vector<VylFontInfo*> infos_;
};
