#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

namespace vylfontmaker {

// Owns a FreeType library and one face read from a typeface file for the
// length of a scope; get() is null when either could not be made.
class Face {
public:
    explicit Face(const std::string& path)
    {
        if (FT_Init_FreeType(&library_) != 0) {
            library_ = nullptr;
            return;
        }
        if (FT_New_Face(library_, path.c_str(), 0, &face_) != 0) {
            face_ = nullptr;
        }
    }
    ~Face()
    {
        if (face_) {
            FT_Done_Face(face_);
        }
        if (library_) {
            FT_Done_FreeType(library_);
        }
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    FT_Face get() const { return face_; }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

}  // namespace vylfontmaker
