/*
 * Painters for the launcher, the two logo backdrops and the two end pictures. Each one seeds a
 * single Noise from one draw of the random source, so the picture depends only on that draw. The
 * combined pictures hand that same noise to two scenery painters, each given a half of the canvas.
 * The logo backdrops instead shade every pixel from a lambda that mixes palette colours with noise
 * and a line pattern, then apply the vignette.
 */
#include <algorithm>
#include <cmath>

#include "tools/showdata/pictures/Noise.h"
#include "tools/showdata/pictures/Palette.h"
#include "tools/showdata/pictures/PicturePainters.h"
#include "tools/showdata/pictures/Scenery.h"

namespace showdata::painters {

namespace {

// Darker towards the corners, so a stretched background frames its centre.
float vignette(float u, float v)
{
    // The factor is 1 at the centre and 1 - 0.9 * 0.5 = 0.55 in the corners.
    const float du = u - 0.5f;
    const float dv = v - 0.5f;
    return 1.0f - 0.9f * (du * du + dv * dv);
}

scenery::Area leftHalf(const Canvas& canvas)
{
    // Both halves are width / 2 wide; the right one starts where the left one ends.
    return {0, 0, canvas.width() / 2, canvas.height()};
}

scenery::Area rightHalf(const Canvas& canvas)
{
    return {canvas.width() / 2, 0, canvas.width() / 2, canvas.height()};
}

}  // namespace

void launcherPictures(Canvas* canvas, Random* random)
{
    const Noise noise(random->next());
    scenery::dusk(canvas, leftHalf(*canvas), noise);
    scenery::nightTemple(canvas, rightHalf(*canvas), noise);
}

void orlithLogoBack(Canvas* canvas, Random* random)
{
    const Noise noise(random->next());
    canvas->paint([&](float u, float v) {
        Rgba color = mix(palette::Steel, palette::TealDark, 0.5f * (u + v));
        // Brushed metal: noise stretched along the strokes.
        const float brush = noise.fractal(u * 3.0f, v * 120.0f, 4);
        color = scaled(color, 0.75f + 0.45f * brush);
        // A faint teal grid, brighter where it crosses.
        const float gx = std::abs(std::fmod(u * 16.0f, 1.0f) - 0.5f);
        const float gy = std::abs(std::fmod(v * 8.0f, 1.0f) - 0.5f);
        const float line = std::max(smoothstep(0.47f, 0.5f, gx), smoothstep(0.47f, 0.5f, gy));
        color = mix(color, palette::Teal, 0.35f * line);
        return scaled(color, vignette(u, v));
    });
}

void vylaneLogoBack(Canvas* canvas, Random* random)
{
    const Noise noise(random->next());
    canvas->paint([&](float u, float v) {
        // Horizontal distance counts double, so r reaches 0.5 both at u = 0.25 and at v = 0.
        const float r = std::hypot((u - 0.5f) * 2.0f, v - 0.5f);
        Rgba color = mix(palette::Teal, palette::SteelDark, smoothstep(0.0f, 0.75f, r));
        // Rings spreading from the centre, fading outwards.
        const float ring = std::abs(std::fmod(r * 14.0f, 1.0f) - 0.5f);
        // Past r = 1 the weight turns negative, and mix clamps it to 0, so no rings show there.
        color = mix(color, palette::Steel, 0.3f * smoothstep(0.42f, 0.5f, ring) * (1.0f - r));
        color = scaled(color, 0.85f + 0.3f * noise.fractal(u * 30.0f, v * 15.0f, 3));
        return scaled(color, vignette(u, v));
    });
}

void endPictureA(Canvas* canvas, Random* random)
{
    const Noise noise(random->next());
    scenery::lampLitWood(canvas, leftHalf(*canvas), noise);
    scenery::pastelClouds(canvas, rightHalf(*canvas), noise);
}

void endPictureB(Canvas* canvas, Random* random)
{
    const Noise noise(random->next());
    // endPictureB stacks its two scenes top and bottom instead of side by side.
    const int32_t half = canvas->height() / 2;
    scenery::rustyPipe(canvas, {0, 0, canvas->width(), half}, noise);
    scenery::twilightFlares(canvas, {0, half, canvas->width(), half}, noise);
}

}  // namespace showdata::painters
