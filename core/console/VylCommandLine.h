#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/VylObject.h"

// One typed console line split into words, kept as typed and upper-cased,
// and checked against an argument template the owner fills in. The first
// word is the command; the template describes the keywords after it.
class VylCommandLine : public VylObject {
public:
    // Template flags.
    static constexpr uint8_t Required = 1;  // /A: must be present
    static constexpr uint8_t Keyword = 2;   // /K: takes the word after it as its value
    static constexpr uint8_t Switch = 4;    // /S: stands alone
    static constexpr uint8_t Number = 8;    // /N: its values must be numbers
    static constexpr uint8_t Multiple = 16; // /M: takes every remaining word
    static constexpr uint8_t Final = 32;    // /F: nothing may follow it (or its value)

    // Answers of validate.
    static constexpr int32_t Valid = 0;
    static constexpr int32_t MissingKeyword = -1;
    static constexpr int32_t UnknownKeyword = -2;
    static constexpr int32_t BadValue = -3;

    struct TemplateEntry {
        std::string name;
        uint8_t flags;
    };

    VylCommandLine() = default;

    // Splits at spaces (runs of spaces count as one; leading and trailing
    // ones make no words): the number of words, 0 for null.
    int32_t parse(const char* text);
    int32_t argumentCount() const { return static_cast<int32_t>(arguments_.size()); }
    // The word at the index, typed or upper-cased; null past the words.
    const char* argument(uint32_t index, bool upper) const;
    const std::vector<std::string>& arguments(bool upper) const { return upper ? upperArguments_ : arguments_; }
    // The first word equal to the text in the chosen list, or -1.
    int32_t indexOf(const char* text, bool upper) const;
    // Exactly two words, the second "?".
    bool isHelpRequest() const;

    // Keyword names compare without regard to case.
    void addTemplateEntry(const char* name, uint8_t flags);
    void clearTemplate() { template_.clear(); }
    const std::vector<TemplateEntry>& templateEntries() const { return template_; }
    // Each entry's name with its flags ("file/A/K"), joined by ", "; the
    // default text for an empty template.
    std::string templateText(const char* defaultText) const;

    // The words after the command against the template: Valid, or a
    // negative answer with the keyword or word at fault in the error text.
    int32_t validate(std::string* errorText) const;

private:
    const TemplateEntry* findEntry(const std::string& upperName) const;
    bool contains(const std::string& upperName) const;

    std::vector<std::string> arguments_;
    std::vector<std::string> upperArguments_;
    std::vector<TemplateEntry> template_;
};
