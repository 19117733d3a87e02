/*
 * Keeps a text with a lazily computed hash. Each assign that really changes the text resets the
 * cached hash to 0, and hash() computes it again on its next call.
 */
#include "graphics3d/images/VylHashedString.h"

#include <new>

#include "core/VylUtils.h"

void VylHashedString::assign(const std::string& text)
{
    // Self-assignment or an equal text returns early, so the cached hash survives.
    if (&text == &text_ || text == text_) {
        return;
    }
    text_ = text;
    hash_ = 0;
}

void VylHashedString::assign(const char* text)
{
    if (!text) {
        if (!text_.empty()) {
            text_.clear();
            hash_ = 0;
        }
        return;
    }
    if (text_ != text) {
        text_.assign(text);
        hash_ = 0;
    }
}

uint32_t VylHashedString::hash() const
{
    // 0 means "not computed", so a text whose hash comes out as 0 is hashed again on every call.
    if (hash_ == 0) {
        hash_ = VylUtils::hashString(text_);
    }
    return hash_;
}

void VylHashedString::setOptional(VylHashedString** name, const char* text)
{
    if (!text || !text[0]) {
        delete *name;
        *name = nullptr;
    } else if (*name) {
        (*name)->assign(text);
    } else {
        *name = new (std::nothrow) VylHashedString(text);
    }
}
