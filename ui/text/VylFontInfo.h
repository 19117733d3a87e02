#pragma once

#include <cjson/cJSON.h>
#include <cstdint>
#include <optional>
#include <string>

#include "core/VylObject.h"

// What a font file says about itself, read from its header keys without
// loading the atlas or the characters: enough to choose a font by size,
// family and style before loading it.
class VylFontInfo : public VylObject {
public:
    enum Result : int32_t {
        Read = 0,
        BadArguments = -1,
        NotRead = -2,
        NotParsed = -3,
    };
    // create's answer when it cannot allocate.
    static constexpr int32_t NoMemory = -2;

    VylFontInfo() = default;

    // A new info read from the font file: 0 with `*out` holding it; -1 for
    // a null path or an out that is null or already set; -2 no memory;
    // else read's answer (no info is kept).
    static int32_t create(const char* path, VylFontInfo** out);

    // -1 null path, -2 not read, -3 empty or not parsed; else the info is
    // cleared, filled from the document and takes the path: 0.
    int32_t read(const char* path);
    // The keys of the font document this info keeps; wrong types are skipped.
    void readDocument(const cJSON* document);
    // Frees the texts; every number 0.
    void clear();

    // The font file the info was read from, and its file-name part.
    const char* path() const { return text(path_); }
    const char* fileName() const { return text(fileName_); }
    const char* name() const { return text(name_); }
    const char* familyName() const { return text(familyName_); }
    const char* textureFileName() const { return text(textureFileName_); }
    uint16_t height() const { return height_; }
    uint16_t baseline() const { return baseline_; }
    uint8_t attributes() const { return attributes_; }
    uint16_t characterCount() const { return characterCount_; }

    VylFontInfo* retain()
    {
        VylObject::retain();
        return this;
    }

private:
    static const char* text(const std::optional<std::string>& value) { return value ? value->c_str() : nullptr; }

    std::optional<std::string> path_;
    std::optional<std::string> fileName_;
    std::optional<std::string> name_;
    std::optional<std::string> familyName_;
    uint16_t height_ = 0;
    uint16_t baseline_ = 0;
    uint8_t attributes_ = 0;
    std::optional<std::string> textureFileName_;
    uint16_t characterCount_ = 0;
};
