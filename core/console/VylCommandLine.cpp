/*
 * Splits a console line into words and keeps a typed and an upper-cased copy of each word at the
 * same index. It also checks the words after the command against a list of template entries. parse
 * must run before the lookups and validate, because those read only the two word lists it fills.
 * The template is filled separately and parse leaves it untouched. validate first looks for
 * required entries anywhere in the line, then walks the words left to right, and each keyword
 * takes its value words with it.
 */
#include "core/console/VylCommandLine.h"

#include <cstring>

#include "core/VylUtils.h"
#include "math/VylMathUtils.h"

namespace {

// The template flags in the order the template text prints them.
constexpr struct {
    uint8_t flag;
    const char* text;
} kFlagTexts[] = {{VylCommandLine::Required, "/A"}, {VylCommandLine::Keyword, "/K"},
                  {VylCommandLine::Switch, "/S"},   {VylCommandLine::Number, "/N"},
                  {VylCommandLine::Multiple, "/M"}, {VylCommandLine::Final, "/F"}};

}  // namespace

int32_t VylCommandLine::parse(const char* text)
{
    // Both lists are emptied first, so a null text leaves no words from an earlier parse.
    arguments_.clear();
    upperArguments_.clear();
    if (!text) {
        return 0;
    }
    const char* p = text;
    while (*p) {
        // Skipping the spaces first makes a run of spaces one separator. Once only trailing spaces
        // remain, p reaches the end, length is 0 and the loop stops. Example: "  copy  a " gives
        // "copy" and "a".
        while (*p == ' ') {
            ++p;
        }
        const char* end = std::strchr(p, ' ');
        const size_t length = end ? static_cast<size_t>(end - p) : std::strlen(p);
        if (length > 0) {
            arguments_.emplace_back(p, length);
            // The upper-cased copy is pushed right after its word, so both lists keep the same
            // indices.
            upperArguments_.push_back(VylUtils::toUpper(arguments_.back()));
        }
        p += length;
    }
    return argumentCount();
}

const char* VylCommandLine::argument(uint32_t index, bool upper) const
{
    const std::vector<std::string>& list = arguments(upper);
    return index < list.size() ? list[index].c_str() : nullptr;
}

int32_t VylCommandLine::indexOf(const char* text, bool upper) const
{
    if (!text) {
        return -1;
    }
    const std::vector<std::string>& list = arguments(upper);
    for (size_t i = 0; i < list.size(); ++i) {
        // The comparison is exact, so with upper set the text must itself be upper-case to match.
        if (list[i] == text) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

bool VylCommandLine::isHelpRequest() const
{
    return arguments_.size() == 2 && arguments_[1] == "?";
}

void VylCommandLine::addTemplateEntry(const char* name, uint8_t flags)
{
    if (name) {
        template_.push_back({name, flags});
    }
}

std::string VylCommandLine::templateText(const char* defaultText) const
{
    if (template_.empty()) {
        return defaultText ? defaultText : "";
    }
    std::string text;
    for (const TemplateEntry& entry : template_) {
        if (!text.empty()) {
            text += ", ";
        }
        text += entry.name;
        for (const auto& f : kFlagTexts) {
            if (entry.flags & f.flag) {
                text += f.text;
            }
        }
    }
    return text;
}

const VylCommandLine::TemplateEntry* VylCommandLine::findEntry(const std::string& upperName) const
{
    for (const TemplateEntry& entry : template_) {
        // The name is upper-cased at each lookup, and with duplicate names the first entry wins.
        if (VylUtils::toUpper(entry.name) == upperName) {
            return &entry;
        }
    }
    return nullptr;
}

bool VylCommandLine::contains(const std::string& upperName) const
{
    // Every word counts here, including the command word and the keyword values.
    for (const std::string& word : upperArguments_) {
        if (word == upperName) {
            return true;
        }
    }
    return false;
}

int32_t VylCommandLine::validate(std::string* errorText) const
{
    std::string unused;
    // A null errorText makes the method write into a local string, so callers may skip the
    // message.
    std::string& error = errorText ? *errorText : unused;
    error.clear();
    for (const TemplateEntry& entry : template_) {
        // Required entries are checked before the walk, so a missing one is reported even when an
        // earlier word is unknown.
        if ((entry.flags & Required) && !contains(VylUtils::toUpper(entry.name))) {
            error = entry.name;
            return MissingKeyword;
        }
    }
    const size_t n = upperArguments_.size();
    // Word 0 is the command, so the walk starts at 1, and each word it visits must name a template
    // entry.
    size_t i = 1;
    while (i < n) {
        const TemplateEntry* entry = findEntry(upperArguments_[i]);
        if (!entry) {
            error = arguments_[i];
            return UnknownKeyword;
        }
        const uint8_t flags = entry->flags;
        const bool keyword = flags & Keyword;
        const bool multiple = flags & Multiple;
        const bool hasValue = i + 1 < n;
        bool ok = true;
        if (flags & Final) {
            // A Final keyword needs a value that ends the line unless the keyword is also
            // Multiple. A Final switch must be the last word. Example: "copy to x y" with "to/K/F"
            // fails, because i+2 is 3 and n is 4.
            ok = keyword ? hasValue && (multiple || i + 2 == n) : i + 1 == n;
        } else if (keyword) {
            ok = hasValue;
        }
        if (ok && keyword && (flags & Number)) {
            // A Multiple keyword's values are all the remaining words, so every one of them must
            // be a number; otherwise only the next word is checked.
            const size_t last = multiple ? n : i + 2;
            for (size_t v = i + 1; v < last && ok; ++v) {
                ok = VylMathUtils::isNumber(arguments_[v].c_str());
            }
        }
        if (!ok) {
            error = entry->name;
            return BadValue;
        }
        // Example: with "file/A/K" and "count/K/N", the line "copy FILE x COUNT 3" works like
        // this. FILE takes x, COUNT takes 3 once isNumber accepts it, and i reaches 5, so the line
        // is Valid.
        if (!keyword) {
            ++i;
        } else if (multiple) {
            // A Multiple keyword has taken every remaining word, so the walk ends.
            break;
        } else {
            i += 2;
        }
    }
    return Valid;
}
