#pragma once

#include <cstdint>
#include <string>

#include "core/VylObject.h"
#include "graphics3d/textures/VylTexture.h"
#include "ui/text/VylFont.h"
#include "ui/text/VylFontChar.h"

// A hand-made font whose geometry is known exactly: cell height 16,
// baseline 12; "a", "b" and "c" advance 8, 9 and 7 pixels and are solid
// blocks on an alpha atlas 32 x 16, the space advances 4 and is clear.
// Drawn at one texel per pixel, every letter is a filled 16-pixel-tall box.
namespace blockfont {

constexpr float kHeight = 16.0f;
constexpr float kBaseline = 12.0f;
constexpr int kAtlasWidth = 32;
constexpr int kAtlasHeight = 16;

inline float advanceOf(char letter)
{
    switch (letter) {
    case 'a':
        return 8.0f;
    case 'b':
        return 9.0f;
    case 'c':
        return 7.0f;
    case ' ':
        return 4.0f;
    default:
        return 0.0f;
    }
}

// The font, with the caller's reference; `monospace` gives every character
// the advance 10.
inline VylFont* make(bool monospace = false)
{
    VylFont* font = new VylFont();
    font->setHeight(16);
    font->setBaseline(12);
    if (monospace) {
        font->setAttributes(VylFont::AttributePlain | VylFont::AttributeMonospace);
        font->setWidth(10);
    }
    VylRef<VylTexture> atlas(new VylTexture());
    atlas->setPixelFormat(VylTexture::FormatAlpha);
    atlas->allocatePixels(kAtlasWidth, kAtlasHeight);
    for (int y = 0; y < kAtlasHeight; ++y) {
        for (int x = 0; x < 24; ++x) {
            atlas->pixels()[y * kAtlasWidth + x] = 255;
        }
    }
    font->setTexture(atlas.get());
    const float w = kAtlasWidth;
    const VylFontChar records[] = {
        VylFontChar('a', 0 / w, 0.0f, 8 / w, 1.0f, 8),
        VylFontChar('b', 8 / w, 0.0f, 17 / w, 1.0f, 9),
        VylFontChar('c', 17 / w, 0.0f, 24 / w, 1.0f, 7),
        VylFontChar(' ', 24 / w, 0.0f, 28 / w, 1.0f, 4),
    };
    font->setCharacters(records, 4);
    return font;
}

}  // namespace blockfont
