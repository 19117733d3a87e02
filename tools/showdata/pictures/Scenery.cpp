/*
 * Paints opaque backdrops into one rectangle of a canvas. Each function hands paintArea a lambda
 * that returns a colour for each (u, v). A lambda builds its colour in layers: a gradient or noise
 * base, then light added through glowAt, starAt and lighten, then solid shapes such as hills,
 * stone or bands that return early and replace the sky. All randomness comes from the caller's
 * Noise, so the same noise gives the same picture.
 */
#include "tools/showdata/pictures/Scenery.h"

#include <algorithm>
#include <cmath>

#include "tools/showdata/pictures/Palette.h"

namespace showdata::scenery {

namespace {

// A soft light of the given radius around a point, 1 at its centre.
float glowAt(float u, float v, float cu, float cv, float radius)
{
    // The falloff is Gaussian: 1 at the centre, e^-1 ≈ 0.37 at one radius and e^-4 ≈ 0.02 at two,
    // so the radius sets the spread and there is no hard edge.
    const float du = u - cu;
    const float dv = v - cv;
    return std::exp(-(du * du + dv * dv) / (radius * radius));
}

// Sparse points of light: 0 almost everywhere.
float starAt(const Noise& noise, float u, float v, float density)
{
    // The ×300 scale makes the noise features tiny, so the lit spots read as points.
    const float n = noise.value(u * 300.0f, v * 300.0f);
    // Only noise values from 1 − density up to 1 give light; with density 0.004 the light ramps
    // from 0.996 to 1.
    return smoothstep(1.0f - density, 1.0f, n);
}

Rgba lighten(const Rgba& base, const Rgba& light, float amount)
{
    // Adds the light to each channel without clamping and always sets alpha to 1.
    return {base.r + light.r * amount, base.g + light.g * amount, base.b + light.b * amount, 1.0f};
}

template <class Shade>
void paintArea(Canvas* canvas, const Area& area, Shade&& shade)
{
    canvas->paintRect(area.left, area.top, area.width, area.height, shade);
}

}  // namespace

void dusk(Canvas* canvas, const Area& area, const Noise& noise)
{
    paintArea(canvas, area, [&](float u, float v) {
        // The gradient has two pieces: top to middle over v 0 to 0.45, then middle to horizon over
        // the next 0.2, reaching the horizon colour at v = 0.65.
        Rgba sky = v < 0.45f ? mix(palette::DuskTop, palette::DuskMiddle, v / 0.45f)
                             : mix(palette::DuskMiddle, palette::DuskHorizon, (v - 0.45f) / 0.2f);
        sky = lighten(sky, palette::AmberGlow, 0.6f * glowAt(u, v, 0.5f, 0.63f, 0.22f));
        // The smoothstep edges are reversed, giving 1 within 0.075 of the glow's centre and 0
        // beyond 0.085: a sun disc with a soft rim.
        const float sun = smoothstep(0.085f, 0.075f, std::hypot(u - 0.5f, (v - 0.63f) * 1.0f));
        sky = mix(sky, palette::WarmWhite, sun);
        // smoothstep(0.4, 0.1, v) is 1 above v = 0.1 and 0 below v = 0.4, so stars show only in
        // the upper sky.
        sky = lighten(sky, palette::WarmWhite, starAt(noise, u, v, 0.004f) * smoothstep(0.4f, 0.1f, v));
        // The second noise coordinate is fixed, so each ridge height depends on u alone and forms
        // a silhouette line.
        const float far = 0.60f + 0.10f * noise.fractal(u * 3.0f, 1.5f, 5);
        const float near = 0.72f + 0.12f * noise.fractal(u * 2.2f + 7.0f, 4.5f, 5);
        // The near hills are tested first, so they cover the far ones; the sky computed above
        // survives only where neither ridge is above the pixel.
        if (v > near) {
            return scaled(palette::DuskHills, 0.6f + 0.2f * noise.fractal(u * 20.0f, v * 20.0f, 3));
        }
        if (v > far) {
            // The far hills are hazed towards the sky: 35 % DuskMiddle right at the ridge, falling
            // to none 0.2 below it.
            return mix(palette::DuskHills, palette::DuskMiddle, 0.35f * (1.0f - (v - far) / 0.2f));
        }
        return sky;
    });
}

void nightTemple(Canvas* canvas, const Area& area, const Noise& noise)
{
    paintArea(canvas, area, [&](float u, float v) {
        Rgba sky = mix(palette::NightTop, palette::NightLow, v);
        sky = lighten(sky, palette::Moon, 0.25f * glowAt(u, v, 0.74f, 0.22f, 0.16f));
        sky = mix(sky, palette::Moon, smoothstep(0.075f, 0.068f, std::hypot(u - 0.74f, v - 0.22f)));
        sky = lighten(sky, palette::Moon, starAt(noise, u, v, 0.003f));
        const float grain = 0.8f + 0.2f * noise.fractal(u * 40.0f, v * 40.0f, 3);
        // The ground is tested first, so below v = 0.9 it covers the step's wider span.
        if (v > 0.9f) {
            return scaled(palette::StoneDark, grain * 0.7f);
        }
        // A roof over six columns on a step.
        if (v > 0.36f && v < 0.44f && u > 0.1f && u < 0.9f) {
            // Brightness goes from 0.9 at the roof's top edge (v = 0.36) to 0.55 at its bottom
            // edge (v = 0.44).
            return scaled(palette::StoneLight, grain * (0.55f + 0.35f * (0.44f - v) / 0.08f));
        }
        if (v > 0.86f && u > 0.08f && u < 0.92f) {
            return scaled(palette::StoneLight, grain * 0.5f);
        }
        if (v >= 0.44f && v <= 0.86f) {
            // This is the phase within a 0.144-wide column period that starts at u = 0.14. The +10
            // keeps the fmod argument positive: at u = 0.13 the raw value is −0.069, which would
            // pass the column test, while +10 gives 0.931, which does not.
            const float column = std::fmod((u - 0.14f) / 0.144f + 10.0f, 1.0f);
            // A column fills the first 42 % of its period. For example, u = 0.3 gives phase 0.111
            // and brightness 0.35 + 0.55·0.111/0.42 ≈ 0.50 of the grain, rising towards the right
            // edge.
            if (u > 0.12f && u < 0.88f && column < 0.42f) {
                // Lit by the moon from the right.
                return scaled(palette::StoneLight, grain * (0.35f + 0.55f * column / 0.42f));
            }
        }
        return sky;
    });
}

void lampLitWood(Canvas* canvas, const Area& area, const Noise& noise)
{
    paintArea(canvas, area, [&](float u, float v) {
        // There are seven planks across, and each plank's index shifts the noise by 13 so
        // neighbouring planks show different grain.
        const float plank = std::floor(u * 7.0f);
        const float grain = noise.fractal(u * 6.0f + plank * 13.0f, v * 60.0f, 4);
        Rgba wood = mix(palette::WoodDark, palette::WoodLight, 0.3f + 0.6f * grain);
        // This is the position inside the plank, from 0 to 1; its first 2 % ramps up, so the next
        // line darkens a seam at each plank's left edge to 0.55.
        const float seam = smoothstep(0.0f, 0.02f, std::fmod(u * 7.0f, 1.0f));
        wood = scaled(wood, 0.55f + 0.45f * seam);
        // A broad light just above the top centre scales the wood between 0.5 and 1.2; a tight
        // glow at the top edge then adds the lamp's colour.
        const float light = glowAt(u, v, 0.5f, 0.05f, 0.55f);
        return lighten(scaled(wood, 0.5f + 0.7f * light), palette::Lamp, 0.5f * glowAt(u, v, 0.5f, 0.0f, 0.15f));
    });
}

void pastelClouds(Canvas* canvas, const Area& area, const Noise& noise)
{
    paintArea(canvas, area, [&](float u, float v) {
        Rgba color = palette::Milk;
        // Three layers are drawn from one noise, offset by 31 in u and 57 in v so their clouds
        // fall apart. Later layers mix over earlier ones, and the 0.8 cap keeps some milk under
        // each.
        color = mix(color, palette::PastelPink, 0.8f * smoothstep(0.55f, 0.8f, noise.fractal(u * 3.0f, v * 3.0f, 4)));
        color = mix(color, palette::PastelMint,
                    0.8f * smoothstep(0.55f, 0.8f, noise.fractal(u * 3.0f + 31.0f, v * 3.0f, 4)));
        color = mix(color, palette::PastelLavender,
                    0.8f * smoothstep(0.55f, 0.8f, noise.fractal(u * 3.0f, v * 3.0f + 57.0f, 4)));
        return color;
    });
}

void rustyPipe(Canvas* canvas, const Area& area, const Noise& noise)
{
    paintArea(canvas, area, [&](float u, float v) {
        const float rust = noise.fractal(u * 8.0f, v * 16.0f, 5);
        Rgba wall = mix(palette::RustDark, palette::Rust, 0.2f + 0.9f * rust);
        // Round bands: darker at their edges, as on a curved surface.
        const float band = std::fmod(v * 6.0f, 1.0f);
        // Over the first 12 % of a band the factor ramps from 0.45 to 0.93, then jumps to 1,
        // leaving a dark groove at each band's top.
        wall = scaled(wall, band < 0.12f ? 0.45f + 4.0f * band : 1.0f);
        // sin(πu) is 0 at both sides and 1 in the middle, so the wall shades from 0.4 at the sides
        // to full at the centre.
        const float across = std::sin(u * 3.14159265f);
        wall = scaled(wall, 0.4f + 0.6f * across);
        // The light from below is 0.9 at v = 1 and about 0.12 at v = 0.5 (0.9·e^-2), further
        // weighted by across.
        return lighten(wall, palette::Sodium, 0.9f * std::exp(-(1.0f - v) * 4.0f) * across);
    });
}

void twilightFlares(Canvas* canvas, const Area& area, const Noise& noise)
{
    // Flares stay round in an area of any shape.
    const float aspect = float(area.height) / float(area.width);
    paintArea(canvas, area, [&](float u, float v) {
        Rgba color = mix(palette::Violet, palette::Black, std::pow(v, 0.8f));
        color = lighten(color, palette::VioletDeep, noise.fractal(u * 4.0f, v * 4.0f, 4));
        // Each flare is given as {u, v, radius}.
        const float flares[3][3] = {{0.3f, 0.2f, 0.05f}, {0.7f, 0.45f, 0.04f}, {0.45f, 0.7f, 0.03f}};
        for (const auto& flare : flares) {
            const float du = u - flare[0];
            const float dv = (v - flare[1]) * aspect;
            const float core = std::exp(-(du * du + dv * dv) / (flare[2] * flare[2]));
            // This makes a thin horizontal streak: it needs |dv| within about 0.01 and fades along
            // u by e^-1 every 0.17.
            const float streak = std::exp(-(dv * dv) / 0.0001f) * std::exp(-std::abs(du) * 6.0f);
            color = lighten(color, palette::Magenta, core + 0.6f * streak);
            // The core squared is small except right at the centre, which gives each flare a
            // white-hot point.
            color = lighten(color, Rgba{1.0f, 1.0f, 1.0f, 1.0f}, 0.6f * core * core);
        }
        return color;
    });
}

}  // namespace showdata::scenery
