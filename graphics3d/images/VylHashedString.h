#pragma once

#include <cstdint>
#include <string>

// A text that keeps its hash, so names compared often by hash (blend-shape
// names, object names) are hashed once per change of text. A hash of 0
// means "not computed yet".
class VylHashedString {
public:
    VylHashedString() = default;
    explicit VylHashedString(const std::string& text) : text_(text) {}
    // Null gives the empty text.
    explicit VylHashedString(const char* text) : text_(text ? text : "") {}
    VylHashedString(const VylHashedString& other) : text_(other.text_) {}
    VylHashedString& operator=(const VylHashedString& other)
    {
        assign(other.text_);
        return *this;
    }

    const std::string& string() const { return text_; }
    // An equal text keeps the cached hash; another one drops it.
    void assign(const std::string& text);
    // Null empties the text.
    void assign(const char* text);
    // VylUtils::hashString of the text, computed on first use.
    uint32_t hash() const;

    // An optional owned name: null or empty text deletes it, other text
    // changes it or makes it (left null without memory).
    static void setOptional(VylHashedString** name, const char* text);

private:
    std::string text_;
    mutable uint32_t hash_ = 0;
};
