#include <algorithm>
#include <cmath>
#include <string>

#include "tools/showdata/pictures/CreditsAtlas.h"
#include "tools/showdata/pictures/Noise.h"
#include "tools/showdata/pictures/Palette.h"
#include "tools/showdata/pictures/PicturePainters.h"
#include "tools/showdata/pictures/TextPainter.h"

namespace showdata::painters {

namespace {

// The text at the given height, or smaller so it is no wider than `maxWidth`.
Mask fittedText(Typeface face, uint32_t height, const std::string& text, int32_t maxWidth, int32_t spacing = 0)
{
    Mask mask = renderText(face, height, text, spacing);
    if (mask.width <= maxWidth) {
        return mask;
    }
    const uint32_t smaller = std::max(4u, uint32_t(float(height) * float(maxWidth) / float(mask.width)));
    return renderText(face, smaller, text, spacing * int32_t(smaller) / int32_t(height));
}

// The mask centred on a point, with a soft glow or shadow of the radius under it.
void stampCentred(Canvas* canvas, const Mask& mask, int32_t centreX, int32_t centreY, const Rgba& color,
                  const Rgba& glow, int32_t radius)
{
    const int32_t left = centreX - mask.width / 2;
    const int32_t top = centreY - mask.height / 2;
    if (radius > 0) {
        canvas->stamp(mask.blurred(radius), left - 3 * radius, top - 3 * radius, glow);
    }
    canvas->stamp(mask, left, top, color);
}

// The invented groups the greetings go to.
constexpr const char* GreetedGroups[] = {
    "Zorvane",  "Kalmora",   "Driftglass", "Ambertoll", "Nightloom", "Quillmere",
    "Oskarine", "Tessaly",   "Brumevolt",  "Lintharo",  "Pelagrin",  "Voskery",
};

}  // namespace

void titleLogo(Canvas* canvas, Random*)
{
    const int32_t centre = canvas->width() / 2;
    const Mask title = fittedText(Typeface::SansBold, 110, "M O R V A N D Y L E", canvas->width() * 7 / 8, 6);
    const int32_t titleY = canvas->height() * 45 / 100;
    stampCentred(canvas, title, centre, titleY, palette::WarmWhite, Rgba{1.0f, 0.5f, 0.16f, 0.85f}, 7);
    // A thin rule under the title, fading out at both ends.
    const int32_t ruleY = titleY + title.height / 2 + 14;
    for (int32_t x = centre - 360; x <= centre + 360; ++x) {
        const float fade = 1.0f - std::abs(float(x - centre)) / 360.0f;
        for (int32_t dy = -1; dy <= 1; ++dy) {
            canvas->blend(x, ruleY + dy, palette::Amber, fade * (dy == 0 ? 1.0f : 0.35f));
        }
    }
    const Mask subtitle = fittedText(Typeface::Sans, 30, "a Vylane & Orlith production", canvas->width() / 2);
    stampCentred(canvas, subtitle, centre, ruleY + 34, palette::Amber, Rgba{0.0f, 0.0f, 0.0f, 0.5f}, 3);
    // The title part first adds the logo to the scene: the glow's colour,
    // left in the clear pixels around it, would light up a box there.
    canvas->premultiplyAlpha();
}

void roomCredits(Canvas* canvas, Random*)
{
    for (const Credit& credit : credits()) {
        // Every credit is laid out upright first; strips get it turned.
        Canvas cell(CreditWidth, CreditHeight);
        // The shadows spread three blur radii beyond the letters.
        const int32_t room = CreditWidth - 2 * (CreditMargin + 9);
        const Mask role = fittedText(Typeface::Sans, 30, credit.role, room);
        const Mask name = fittedText(Typeface::SansBold, 54, credit.name, room);
        const Rgba shadow{0.0f, 0.0f, 0.0f, 0.7f};
        stampCentred(&cell, role, CreditWidth / 2, 36, palette::Amber, shadow, 3);
        stampCentred(&cell, name, CreditWidth / 2, 84, palette::WarmWhite, shadow, 3);
        const PixelRect& area = credit.area;
        const int32_t top = canvas->height() - area.y1;
        if (!credit.turned) {
            canvas->place(cell, area.x0, top);
            continue;
        }
        Canvas turned(CreditHeight, CreditWidth);
        for (int32_t y = 0; y < CreditWidth; ++y) {
            for (int32_t x = 0; x < CreditHeight; ++x) {
                turned.at(x, y) = cell.at(y, CreditHeight - 1 - x);
            }
        }
        canvas->place(turned, area.x0, top);
    }
}

void greetingsBack(Canvas* canvas, Random* random)
{
    const Noise noise(random->next());
    canvas->paint([&](float u, float v) {
        Rgba color = mix(palette::DeepBlue, palette::DeepBlueLight, 1.0f - v);
        const float cloud = noise.fractal(u * 4.0f, v * 2.0f, 5);
        color = mix(color, palette::DeepBlueLight, 0.6f * smoothstep(0.5f, 0.85f, cloud));
        const float star = smoothstep(0.997f, 1.0f, noise.value(u * 400.0f, v * 200.0f));
        return mix(color, palette::Gold, star);
    });
    const int32_t centre = canvas->width() / 2;
    const Rgba shadow{0.0f, 0.0f, 0.05f, 0.8f};
    stampCentred(canvas, renderText(Typeface::SansBold, 56, "greetings to"), centre, 70, palette::Gold, shadow, 4);
    const int32_t columns = 3;
    const int32_t count = int32_t(std::size(GreetedGroups));
    for (int32_t i = 0; i < count; ++i) {
        const int32_t column = i % columns;
        const int32_t row = i / columns;
        const int32_t x = canvas->width() * (2 * column + 1) / (2 * columns);
        const int32_t y = 170 + row * 80;
        stampCentred(canvas, renderText(Typeface::Sans, 40, GreetedGroups[i]), x, y, palette::Gold, shadow, 3);
    }
}

}  // namespace showdata::painters
