#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/VylObject.h"

// A request for a font: a size expression (an optional comparison, a number
// and an optional unit: "16", "~12pt", ">=20"), or a font file name that
// overrides everything else; optionally a family and the style bits the
// font must have (0 asks for none).
class VylFontRequirements : public VylObject {
public:
    VylFontRequirements() = default;

    // Each text setter copies; null frees the text.
    void setSize(const char* size) { assign(&size_, size); }
    const char* size() const { return text(size_); }
    void setFileName(const char* name) { assign(&fileName_, name); }
    const char* fileName() const { return text(fileName_); }
    void setFamilyName(const char* name) { assign(&familyName_, name); }
    const char* familyName() const { return text(familyName_); }
    void setAttributes(uint8_t attributes) { attributes_ = attributes; }
    uint8_t attributes() const { return attributes_; }

private:
    static void assign(std::optional<std::string>* field, const char* value)
    {
        if (value) {
            *field = value;
        } else {
            field->reset();
        }
    }
    static const char* text(const std::optional<std::string>& value) { return value ? value->c_str() : nullptr; }

    std::optional<std::string> size_;
    std::optional<std::string> fileName_;
    std::optional<std::string> familyName_;
    uint8_t attributes_ = 0;
};
