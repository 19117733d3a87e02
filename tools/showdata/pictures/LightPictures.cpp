#include <algorithm>
#include <cmath>

#include "tools/showdata/pictures/Noise.h"
#include "tools/showdata/pictures/Palette.h"
#include "tools/showdata/pictures/PicturePainters.h"

namespace showdata::painters {

namespace {

// A light of the colour: its strength is the alpha (clamped), its colour
// turns white where it is strongest.
Rgba light(const Rgba& color, float strength)
{
    const float a = std::clamp(strength, 0.0f, 1.0f);
    return {color.r, color.g, color.b, a};
}

Rgba hotLight(const Rgba& color, float strength)
{
    return mix(light(color, strength), Rgba{1.0f, 0.96f, 0.88f, std::clamp(strength, 0.0f, 1.0f)},
               smoothstep(0.7f, 1.4f, strength));
}

float gauss(float x, float width)
{
    return std::exp(-(x * x) / (width * width));
}

// 1 inside, falling to 0 over the last `edge` of the unit square and 0
// on its outermost quarter of that, so a frame or figure never touches its
// border (not even by rounding to the nearest byte).
float inset(float u, float v, float edge)
{
    const float zero = edge * 0.25f;
    return smoothstep(zero, edge, u) * smoothstep(zero, edge, 1.0f - u) * smoothstep(zero, edge, v) *
           smoothstep(zero, edge, 1.0f - v);
}

// The four glow frames, x and y from the frame's centre in frame widths
// (y scaled so a circle stays round in the 4:1 frame).
float glowFrame(int32_t frame, float x, float y)
{
    const float r = std::hypot(x, y);
    switch (frame) {
    case 0:  // a soft oval
        return 1.3f * gauss(x, 0.28f) * gauss(y, 0.07f);
    case 1:  // a long streak with a hot core
        return gauss(x, 0.42f) * gauss(y, 0.018f) + 1.2f * gauss(r, 0.05f);
    case 2:  // a four-pointed star
        return gauss(x, 0.4f) * gauss(y, 0.012f) + 0.7f * gauss(y, 0.11f) * gauss(x, 0.01f) + gauss(r, 0.06f);
    default:  // a ring around a core
        return gauss(r - 0.09f, 0.02f) + 0.8f * gauss(r, 0.04f) + 0.4f * gauss(x, 0.35f) * gauss(y, 0.015f);
    }
}

}  // namespace

void pipeGlow(Canvas* canvas, Random*)
{
    const int32_t frameHeight = canvas->height() / 4;
    for (int32_t frame = 0; frame < 4; ++frame) {
        canvas->paintRect(0, frame * frameHeight, canvas->width(), frameHeight, [&](float u, float v) {
            const float x = u - 0.5f;
            const float y = (v - 0.5f) * 0.25f;
            return hotLight(palette::Sodium, glowFrame(frame, x, y) * inset(u, v, 0.1f));
        });
    }
    // The pipe adds the glow to the scene one to one, so a clear pixel must hold no colour.
    canvas->premultiplyAlpha();
}

void smokedMan(Canvas* canvas, Random* random)
{
    const Noise noise(random->next());
    canvas->paint([&](float u, float v) {
        // Head and shoulders, their outline stirred by the noise like smoke.
        const float wobble = 0.05f * (noise.fractal(u * 6.0f, v * 6.0f, 4) - 0.5f);
        const float head = std::hypot(u - 0.5f, (v - 0.36f) * 0.9f) - 0.15f;
        const float neck = std::max(std::abs(u - 0.5f) - 0.06f, std::abs(v - 0.58f) - 0.08f);
        const float shoulders = std::hypot((u - 0.5f) / 0.42f, (v - 0.98f) / 0.32f) - 1.0f;
        const float shape = std::min({head, neck, shoulders * 0.3f}) + wobble;
        const float body = smoothstep(0.03f, -0.04f, shape);
        const float smoke = 0.45f + 0.55f * noise.fractal(u * 9.0f + 3.0f, v * 9.0f - v * v * 4.0f, 5);
        const float density = body * smoke * inset(u, v, 0.08f);
        Rgba tint = mix(palette::PastelLavender, palette::Milk, smoke);
        tint.a = std::clamp(density * 0.95f, 0.0f, 1.0f);
        return tint;
    });
}

void smokeSwirl(Canvas* canvas, Random* random)
{
    const Noise noise(random->next());
    canvas->paint([&](float u, float v) {
        const float x = u - 0.5f;
        const float y = v - 0.5f;
        const float r = std::hypot(x, y);
        const float angle = std::atan2(y, x);
        // Three arms winding inwards.
        const float arms = 0.5f + 0.5f * std::sin(3.0f * angle + r * 26.0f);
        const float density = std::pow(arms, 3.0f) * smoothstep(0.47f, 0.25f, r) * smoothstep(0.0f, 0.06f, r) *
                              (0.5f + 0.5f * noise.fractal(u * 8.0f, v * 8.0f, 4));
        return Rgba{0.88f, 0.96f, 1.0f, std::clamp(density * 1.2f, 0.0f, 1.0f)};
    });
}

void twilightOverlay(Canvas* canvas, Random* random)
{
    const Noise noise(random->next());
    canvas->paint([&](float u, float v) {
        // Two eyes in the dark and faint rays falling from above: the rest
        // is black, which adds no light.
        const float x = (u - 0.5f) * 2.0f;
        const float eyes =
            gauss(x + 0.16f, 0.045f) * gauss(v - 0.45f, 0.02f) + gauss(x - 0.16f, 0.045f) * gauss(v - 0.45f, 0.02f);
        const float halo = 0.25f * (gauss(x + 0.16f, 0.15f) + gauss(x - 0.16f, 0.15f)) * gauss(v - 0.45f, 0.1f);
        const float angle = std::atan2(x, v + 0.2f);
        const float rays = std::pow(0.5f + 0.5f * std::sin(angle * 40.0f + noise.value(angle * 8.0f, 0.5f) * 6.0f), 8.0f) *
                           smoothstep(0.9f, 0.0f, v) * 0.35f;
        const float strength = eyes * 1.6f + halo + rays * smoothstep(0.5f, 0.0f, std::abs(x) * 0.5f);
        const Rgba violetLight{0.75f, 0.55f, 1.0f, 1.0f};
        return scaled(mix(violetLight, Rgba{1.0f, 1.0f, 1.0f, 1.0f}, smoothstep(0.6f, 1.2f, strength)),
                      std::clamp(strength, 0.0f, 1.0f));
    });
}

void pipeSmoke(Canvas* canvas, Random* random)
{
    const Noise noise(random->next());
    canvas->paint([&](float u, float v) {
        const float r = std::hypot(u - 0.5f, v - 0.5f) * 2.0f;
        const float puff = smoothstep(1.0f, 0.2f, r) * (0.5f + 0.5f * noise.fractal(u * 5.0f, v * 5.0f, 4));
        return Rgba{0.78f, 0.76f, 0.74f, std::clamp(puff, 0.0f, 1.0f)};
    });
}

}  // namespace showdata::painters
