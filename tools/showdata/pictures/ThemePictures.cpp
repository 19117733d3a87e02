#include <algorithm>
#include <cmath>

#include "tools/showdata/pictures/Palette.h"
#include "tools/showdata/pictures/PicturePainters.h"
#include "tools/showdata/pictures/ThemeColors.h"

namespace showdata::painters {

namespace {

// Coverage of a rounded box of half size `half` (in unit coordinates,
// centred), with a one-pixel soft edge for a 32-pixel picture.
float roundedBox(float u, float v, float half, float radius)
{
    const float dx = std::max(std::abs(u - 0.5f) - (half - radius), 0.0f);
    const float dy = std::max(std::abs(v - 0.5f) - (half - radius), 0.0f);
    return smoothstep(1.0f / 32.0f, 0.0f, std::hypot(dx, dy) - radius);
}

// The box every check box shows: a dark well with a light rim.
Rgba checkWell(float u, float v)
{
    const float outer = roundedBox(u, v, 0.44f, 0.12f);
    const float inner = roundedBox(u, v, 0.38f, 0.08f);
    Rgba color = mix(theme::Rim, theme::Well, inner);
    color.a = outer;
    return color;
}

// Distance from the point to the segment, in unit coordinates.
float segmentDistance(float u, float v, float u0, float v0, float u1, float v1)
{
    const float du = u1 - u0;
    const float dv = v1 - v0;
    const float t = std::clamp(((u - u0) * du + (v - v0) * dv) / (du * du + dv * dv), 0.0f, 1.0f);
    return std::hypot(u - (u0 + t * du), v - (v0 + t * dv));
}

}  // namespace

void checkBoxOff(Canvas* canvas, Random*)
{
    canvas->paint([](float u, float v) { return checkWell(u, v); });
}

void checkBoxOn(Canvas* canvas, Random*)
{
    canvas->paint([](float u, float v) {
        const float tick = std::min(segmentDistance(u, v, 0.26f, 0.52f, 0.43f, 0.68f),
                                    segmentDistance(u, v, 0.43f, 0.68f, 0.74f, 0.3f));
        Rgba color = checkWell(u, v);
        const float mark = smoothstep(0.09f, 0.06f, tick);
        const float alpha = color.a;
        color = mix(color, theme::Accent, mark);
        color.a = alpha;
        return color;
    });
}

void cycleArrows(Canvas* canvas, Random*)
{
    canvas->paint([](float u, float v) {
        // Two arrow heads, one up and one down, as on a spinner.
        const float up = std::max(std::abs(u - 0.5f) * 1.2f - (v - 0.16f), v - 0.44f);
        const float down = std::max(std::abs(u - 0.5f) * 1.2f - (0.84f - v), 0.56f - v);
        const float coverage = smoothstep(0.02f, -0.01f, std::min(up, down));
        Rgba color = theme::Accent;
        color.a = coverage;
        return color;
    });
}

}  // namespace showdata::painters
