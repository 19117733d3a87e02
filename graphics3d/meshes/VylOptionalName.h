#pragma once

#include <string>

// A name that may be absent, as the mesh family keeps them: absent reads as
// null, present (even empty) as its text.
class VylOptionalName {
public:
    const char* get() const { return present_ ? text_.c_str() : nullptr; }
    bool isEmpty() const { return text_.empty(); }
    // Null makes the name absent.
    void set(const char* text)
    {
        if (!text) {
            clear();
            return;
        }
        text_ = text;
        present_ = true;
    }
    // Null or empty text makes the name absent.
    void setNonEmpty(const char* text) { set(text && text[0] ? text : nullptr); }
    void clear()
    {
        text_.clear();
        present_ = false;
    }

private:
    std::string text_;
    bool present_ = false;
};
