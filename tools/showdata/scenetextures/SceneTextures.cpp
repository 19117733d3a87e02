/*
 * Paints the procedural textures that the scenes name and builds a file maker for each. A table
 * pairs each texture name with its width, height, byte depth, noise period and painter.
 * paintPicture runs the painter over every pixel with noise built from the name. A separate banner
 * painter draws text in block letters.
 */
#include "tools/showdata/scenetextures/SceneTextures.h"

#include <algorithm>
#include <cmath>

#include "tools/showdata/Random.h"
#include "tools/showdata/scenetextures/BlockLetters.h"
#include "tools/showdata/pictures/Canvas.h"
#include "tools/showdata/scenetextures/TileNoise.h"

namespace showdata::tex {

namespace {

constexpr float kTau = 6.28318530718f;

// What a painter gets for one pixel: u, v in [0, 1) (v = 0 the top row) and
// the file's own noise.
struct Pixel {
    float u, v;
    // Held by reference: a Pixel must not outlive its noise. paintPicture builds each Pixel inside
    // the painting call.
    const TileNoise& noise;
};

using Painter = Rgba (*)(const Pixel&);

// `size` is the width and `height` has its own field; `noisePeriod` sets the lattice period of the
// texture's noise.
struct Picture {
    const char* name;
    uint32_t size;
    uint32_t height;
    int32_t bytesPerPixel;
    uint32_t noisePeriod;
    Painter paint;
};

// Grey blocks in staggered courses with dark joints: the temple's walls.
Rgba stone(const Pixel& p)
{
    const float rows = 4.0f, row = std::floor(p.v * rows);
    const float shift = std::fmod(row, 2.0f) * 0.5f;
    // There are four courses down v and two blocks across u. Odd courses shift by half a block so
    // the joints stagger; bu and bv are the position within a block.
    const float bu = std::fmod(p.u * 2.0f + shift, 1.0f), bv = std::fmod(p.v * rows, 1.0f);
    // A block is 0.5 wide in u but 0.25 tall in v. Halving bv measures both distances in the same
    // texture units, so horizontal and vertical joints come out equally thick.
    const float joint = std::min({bu, 1.0f - bu, bv * 0.5f, (1.0f - bv) * 0.5f});
    const float grain = p.noise.fbm(p.u * 16.0f, p.v * 16.0f, 4);
    const Rgba body = mix({0.46f, 0.47f, 0.5f}, {0.7f, 0.7f, 0.72f}, grain);
    // Joints darken to 35% of the body colour and rise to full brightness 0.03 from the joint.
    return scaled(body, 0.35f + 0.65f * smoothstep(0.0f, 0.03f, joint));
}

// Fluted column stone, opaque RGBA for the texture fog.
Rgba column(const Pixel& p)
{
    // |sin| repeats twice per sine period, so u gets 12 bright ridges; brightness stays between
    // 0.75 and 1.
    const float flute = 0.75f + 0.25f * std::fabs(std::sin(p.u * kTau * 6.0f));
    const float grain = p.noise.fbm(p.u * 16.0f, p.v * 16.0f, 4);
    return scaled(mix({0.5f, 0.52f, 0.55f}, {0.78f, 0.78f, 0.8f}, grain), flute);
}

Rgba marble(const Pixel& p)
{
    const float turbulence = p.noise.fbm(p.u * 8.0f, p.v * 8.0f, 5);
    // Veins form where the sine of the diagonal u + v, warped by turbulence, nears zero. The 0.25
    // power keeps most values near 1 and pinches the dark lines thin.
    const float vein = std::pow(std::fabs(std::sin((p.u + p.v + turbulence * 1.6f) * kTau * 2.0f)), 0.25f);
    return mix({0.3f, 0.32f, 0.36f}, {0.82f, 0.83f, 0.85f}, vein);
}

// Planks along u with grain rings; warm.
Rgba wood(const Pixel& p)
{
    const float plank = std::floor(p.v * 4.0f);
    // There are four planks down v; `seam` is the position within the current plank.
    const float seam = std::fmod(p.v * 4.0f, 1.0f);
    // Forty rings run across v, wobbled by noise that is offset by 3 per plank, so neighbouring
    // planks differ.
    const float ring = std::sin((p.v * 40.0f + p.noise.fbm(p.u * 4.0f + plank * 3.0f, p.v * 8.0f, 4) * 6.0f) * kTau);
    const Rgba light{0.72f, 0.48f, 0.26f}, dark{0.42f, 0.25f, 0.12f};
    // Brightness drops to half within 0.04 of a plank's edge.
    const float edge = smoothstep(0.0f, 0.04f, std::min(seam, 1.0f - seam));
    return scaled(mix(dark, light, 0.5f + 0.5f * ring), 0.5f + 0.5f * edge);
}

// Brushed steel with rivets on a grid.
Rgba metal(const Pixel& p)
{
    const float brush = p.noise.fbm(p.u * 2.0f, p.v * 64.0f, 4);
    // The centred position within each of the 4 × 4 cells; the rivet is a disc fading out between
    // radius 0.05 and 0.08.
    const float du = std::fmod(p.u * 4.0f, 1.0f) - 0.5f, dv = std::fmod(p.v * 4.0f, 1.0f) - 0.5f;
    const float rivet = 1.0f - smoothstep(0.05f, 0.08f, std::sqrt(du * du + dv * dv));
    const Rgba steel = mix({0.45f, 0.5f, 0.55f}, {0.78f, 0.82f, 0.85f}, brush);
    return mix(steel, {0.95f, 0.97f, 1.0f}, rivet * 0.7f);
}

// Rust and sodium orange: the pipe's walls, with a bright weld seam.
Rgba rust(const Pixel& p)
{
    const float n = p.noise.fbm(p.u * 8.0f, p.v * 8.0f, 5);
    // Coarse noise, offset by 7 in u to decorrelate it from `n`, brings in grey patches where it
    // passes 0.45 to 0.6.
    const float patch = smoothstep(0.45f, 0.6f, p.noise.fbm(p.u * 3.0f + 7.0f, p.v * 3.0f, 3));
    const Rgba base = mix({0.35f, 0.16f, 0.07f}, {0.78f, 0.4f, 0.14f}, n);
    // The seam is brightest where v is 0.25 or 0.75, the middle of each half of the picture.
    const float seam = 1.0f - smoothstep(0.0f, 0.03f, std::fabs(std::fmod(p.v * 2.0f, 1.0f) - 0.5f));
    return mix(mix(base, {0.45f, 0.42f, 0.4f}, patch * 0.6f), {1.0f, 0.7f, 0.3f}, seam * 0.5f);
}

// The title's land: fields and woods in dusk light.
Rgba ground(const Pixel& p)
{
    const float n = p.noise.fbm(p.u * 4.0f, p.v * 4.0f, 6);
    // Field levels come in steps of a quarter, taken from coarse noise.
    const float fields = std::floor(p.noise.at(p.u * 6.0f + 3.0f, p.v * 6.0f) * 4.0f) / 4.0f;
    const Rgba low{0.12f, 0.16f, 0.22f}, mid{0.45f, 0.36f, 0.22f}, high{0.85f, 0.58f, 0.3f};
    return mix(mix(low, mid, n * 1.4f), high, fields * 0.45f + (n - 0.5f));
}

// Vertical gradients with a band of faint cloud; v = 0 the zenith.
Rgba duskSky(const Pixel& p)
{
    const Rgba zenith{0.05f, 0.08f, 0.22f}, horizon{0.95f, 0.55f, 0.25f};
    // Clouds are weighted by 1 - v: full at v = 0 and gone at v = 1.
    const float cloud = smoothstep(0.55f, 0.8f, p.noise.fbm(p.u * 8.0f, p.v * 3.0f, 4)) * (1.0f - p.v);
    // The horizon colour's weight is v^1.8, about 0.29 at v = 0.5, so the zenith colour holds over
    // most of the upper half.
    return mix(mix(zenith, horizon, std::pow(p.v, 1.8f)), {0.98f, 0.8f, 0.7f}, cloud * 0.4f);
}

Rgba twilightSky(const Pixel& p)
{
    const Rgba top{0.01f, 0.0f, 0.03f}, low{0.45f, 0.18f, 0.55f};
    // The low colour's weight is v^1.5, about 0.35 at v = 0.5.
    return mix(top, low, std::pow(p.v, 1.5f));
}

// Sphere maps: a lit sphere seen from the front, reflecting banded skies.
Rgba environment(const Pixel& p, Rgba sky, Rgba ground, Rgba glint)
{
    // x and y lie in [-1, 1], with y pointing up, so v = 0 gives y = 1.
    const float x = p.u * 2.0f - 1.0f, y = 1.0f - p.v * 2.0f;
    const float bands = 0.5f + 0.5f * std::sin((y + 0.15f * p.noise.fbm(p.u * 4.0f, p.v * 4.0f, 3)) * 9.0f);
    // The colour turns from ground to sky between y = -0.3 and 0.3, weighted 70%, while the noisy
    // bands add the other 30%.
    Rgba c = mix(ground, sky, smoothstep(-0.3f, 0.3f, y) * 0.7f + bands * 0.3f);
    const float hx = x + 0.35f, hy = y - 0.4f;
    // A Gaussian highlight sits at (-0.35, 0.4), upper left, and falls to e^-1 about 0.24 away.
    const float highlight = std::exp(-(hx * hx + hy * hy) * 18.0f);
    return mix(c, glint, highlight);
}

Rgba steelEnvironment(const Pixel& p)
{
    return environment(p, {0.55f, 0.85f, 0.85f}, {0.05f, 0.18f, 0.22f}, {1.0f, 1.0f, 1.0f});
}

Rgba copperEnvironment(const Pixel& p)
{
    return environment(p, {0.95f, 0.7f, 0.45f}, {0.22f, 0.08f, 0.05f}, {1.0f, 0.95f, 0.85f});
}

float radius(const Pixel& p)
{
    // Distance from the picture's centre: 1 at the edge midpoints and about 1.41 at the corners.
    const float x = p.u * 2.0f - 1.0f, y = p.v * 2.0f - 1.0f;
    return std::sqrt(x * x + y * y);
}

// White mist, its alpha a noisy round cloud.
Rgba mist(const Pixel& p)
{
    // The body is full inside radius 0.3 and fades to none at 1.0, so the corners are fully
    // transparent.
    const float body = 1.0f - smoothstep(0.3f, 1.0f, radius(p));
    return {0.9f, 0.9f, 0.92f, body * (0.35f + 0.65f * p.noise.fbm(p.u * 4.0f, p.v * 4.0f, 4))};
}

Rgba pastel(const Pixel& p)
{
    const float n = p.noise.fbm(p.u * 4.0f, p.v * 4.0f, 4);
    const Rgba rose{1.0f, 0.72f, 0.8f}, mint{0.65f, 0.95f, 0.82f}, sky{0.7f, 0.8f, 1.0f};
    // Rose gives way to mint as n rises from 0.3 to 0.6, and sky blends in from n = 0.55 to 0.8.
    return mix(mix(rose, mint, smoothstep(0.3f, 0.6f, n)), sky, smoothstep(0.55f, 0.8f, n));
}

// A hot flare for additive drawing: black outside, four rays.
Rgba flare(const Pixel& p)
{
    const float x = p.u * 2.0f - 1.0f, y = p.v * 2.0f - 1.0f;
    const float r = radius(p);
    const float core = std::exp(-r * r * 30.0f);
    const float glow = std::exp(-r * 4.0f) * 0.6f;
    // The rays lie along the two axes through the centre and fade out by r = 1. Along with the
    // tight white core and the wider glow, they are all zero-free, smooth exponentials.
    const float rays = (std::exp(-std::fabs(x) * 40.0f) + std::exp(-std::fabs(y) * 40.0f)) * std::max(0.0f, 1.0f - r);
    const Rgba magenta{1.0f, 0.1f, 0.7f};
    return mix(scaled(magenta, glow + rays * 0.8f), {1.0f, 1.0f, 1.0f}, core);
}

Rgba twilight(const Pixel& p)
{
    const float n = p.noise.fbm(p.u * 6.0f, p.v * 6.0f, 4);
    return mix({0.25f, 0.08f, 0.35f}, {0.7f, 0.45f, 0.85f}, n);
}

// Night-blue wallpaper with a small repeated star motif.
Rgba nightWall(const Pixel& p)
{
    const float du = std::fmod(p.u * 8.0f, 1.0f) - 0.5f, dv = std::fmod(p.v * 8.0f, 1.0f) - 0.5f;
    // In each of the 8 × 8 cells, |du|·|dv| stays small along both axes through the cell centre,
    // giving a four-armed cross; the hypot term rounds it off.
    const float star = 1.0f - smoothstep(0.02f, 0.06f, std::fabs(du) * std::fabs(dv) * 4.0f + std::hypot(du, dv) * 0.2f);
    const Rgba wall = mix({0.04f, 0.06f, 0.16f}, {0.1f, 0.14f, 0.3f}, p.noise.fbm(p.u * 8.0f, p.v * 8.0f, 3));
    return mix(wall, {0.5f, 0.55f, 0.75f}, star * 0.6f);
}

Rgba quilt(const Pixel& p)
{
    // A 4 × 4 checkerboard: blue squares where the cell indices sum to an odd number, cream where
    // they sum to an even one.
    const bool odd = (int(p.u * 4.0f) + int(p.v * 4.0f)) % 2 != 0;
    const float stitch = std::min(std::fmod(p.u * 4.0f, 1.0f), std::fmod(p.v * 4.0f, 1.0f));
    const Rgba cloth = odd ? Rgba{0.3f, 0.35f, 0.6f} : Rgba{0.75f, 0.72f, 0.6f};
    // Stitches, the first 0.03 of each square in u or v, darken to 60%.
    return scaled(cloth, (0.8f + 0.2f * p.noise.fbm(p.u * 16.0f, p.v * 16.0f, 3)) * (stitch < 0.03f ? 0.6f : 1.0f));
}

Rgba tiles(const Pixel& p)
{
    const bool odd = (int(p.u * 4.0f) + int(p.v * 4.0f)) % 2 != 0;
    const float n = p.noise.fbm(p.u * 8.0f, p.v * 8.0f, 4);
    return mix(odd ? Rgba{0.55f, 0.35f, 0.2f} : Rgba{0.85f, 0.72f, 0.5f}, {0.5f, 0.45f, 0.4f}, n * 0.3f);
}

// Each name here is also the texture name that mesh makers pass. Four bytes per pixel keep an
// alpha channel; the dusk and twilight skies are the only non-square pictures.
const Picture kPictures[] = {
    {"scene_stone", 256, 256, 3, 16, stone},
    {"scene_column", 256, 256, 4, 16, column},
    {"scene_marble", 256, 256, 3, 8, marble},
    {"scene_wood", 256, 256, 3, 8, wood},
    {"scene_metal", 256, 256, 3, 64, metal},
    {"scene_rust", 256, 256, 3, 8, rust},
    {"scene_ground", 256, 256, 3, 16, ground},
    {"scene_dusk_sky", 256, 128, 3, 8, duskSky},
    {"scene_twilight_sky", 64, 256, 4, 4, twilightSky},
    {"scene_env_steel", 256, 256, 3, 4, steelEnvironment},
    {"scene_env_copper", 256, 256, 3, 4, copperEnvironment},
    {"scene_mist", 128, 128, 4, 4, mist},
    {"scene_pastel", 128, 128, 4, 4, pastel},
    {"scene_flare", 128, 128, 3, 4, flare},
    {"scene_twilight", 128, 128, 4, 8, twilight},
    {"scene_night_wall", 256, 256, 3, 8, nightWall},
    {"scene_quilt", 128, 128, 3, 16, quilt},
    {"scene_tiles", 256, 256, 3, 8, tiles},
};

bool paintPicture(const Picture& picture, const std::string& path)
{
    Canvas canvas(int32_t(picture.size), int32_t(picture.height));
    // Each texture gets its own noise, built from its name and the entry's period.
    const TileNoise noise(hashName(picture.name), picture.noisePeriod);
    // The lambda wraps u, v and the noise into a Pixel for the entry's painter.
    canvas.paint([&](float u, float v) { return picture.paint(Pixel{u, v, noise}); });
    return canvas.save(path, picture.bytesPerPixel);
}

}  // namespace

std::string texturePath(const std::string& name)
{
    return "data/textures/" + name + ".tga";
}

// A greeting banner: gold block letters on deep blue, framed.
bool paintBanner(const std::string& text, const std::string& path)
{
    constexpr uint32_t kWidth = 256, kHeight = 64, kScale = 4;
    Canvas canvas{int32_t(kWidth), int32_t(kHeight)};
    const TileNoise noise(hashName(text), 8);
    // Each letter takes 6 scaled columns at scale 4, minus the trailing gap. For example, five
    // letters give 5 × 24 - 4 = 116 pixels.
    const uint32_t textWidth = uint32_t(text.size()) * 6 * kScale - kScale;
    // The text is centred. A text wider than 256 pixels starts at 0 and is cut on the right;
    // vertically, top = (64 - 28) / 2 = 18.
    const uint32_t left = (kWidth - std::min(kWidth, textWidth)) / 2, top = (kHeight - 7 * kScale) / 2;
    for (uint32_t y = 0; y < kHeight; ++y) {
        for (uint32_t x = 0; x < kWidth; ++x) {
            const float n = noise.fbm(float(x) / 32.0f, float(y) / 32.0f, 3);
            Rgba& c = canvas.at(int32_t(x), int32_t(y));
            c = mix({0.02f, 0.05f, 0.2f}, {0.08f, 0.14f, 0.4f}, n);
            // A four-pixel frame on every side.
            const bool frame = x < 4 || y < 4 || x >= kWidth - 4 || y >= kHeight - 4;
            // The x >= left and y >= top checks keep the unsigned subtractions from wrapping;
            // blockTextPixel rejects anything past the text.
            const bool letter = x >= left && y >= top && blockTextPixel(text, (x - left) / kScale, (y - top) / kScale);
            if (frame || letter) {
                // The gold weight (64 - y) / 64 is 1 on the top row and 1/64 on the bottom row, so
                // the frame and the letters are brightest at the top.
                c = mix({0.85f, 0.62f, 0.18f}, {1.0f, 0.9f, 0.55f}, float(kHeight - y) / float(kHeight));
            }
        }
    }
    // Saved with RGB only; the banner has no alpha.
    return canvas.save(path, 3);
}

FileMakers sceneTextureMakers()
{
    FileMakers makers;
    for (const Picture& picture : kPictures) {
        // Capturing by reference is sound because kPictures is a namespace-scope array with static
        // storage, so each entry outlives every maker.
        makers.push_back({texturePath(picture.name), [&picture](const std::string& path) {
                              return paintPicture(picture, path);
                          }});
    }
    return makers;
}

}  // namespace showdata::tex
