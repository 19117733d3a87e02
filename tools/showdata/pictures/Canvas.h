#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace showdata {

// A colour with straight (not premultiplied) alpha, components 0 to 1.
struct Rgba {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};

// Linear mix of two colours, alpha included; t is clamped to [0, 1].
Rgba mix(const Rgba& from, const Rgba& to, float t);
// The colour with its red, green and blue scaled (alpha kept).
Rgba scaled(const Rgba& color, float factor);
// Smooth 0-to-1 step between the two edges.
float smoothstep(float edge0, float edge1, float x);

// A coverage mask: one value 0 to 1 per pixel, rows top first.
struct Mask {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<float> values;

    float at(int32_t x, int32_t y) const
    {
        return x < 0 || y < 0 || x >= width || y >= height ? 0.0f : values[size_t(y) * size_t(width) + size_t(x)];
    }
    // A soft copy: three box blurs of the radius, which is close to a Gaussian;
    // the mask grows by three radii on every side so nothing is cut.
    Mask blurred(int32_t radius) const;
};

// The picture a maker paints: width x height colours, rows top first.
class Canvas {
public:
    Canvas(int32_t width, int32_t height, const Rgba& fill = Rgba{0.0f, 0.0f, 0.0f, 0.0f});

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    Rgba& at(int32_t x, int32_t y) { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }
    const Rgba& at(int32_t x, int32_t y) const { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }

    // Sets every pixel of the rectangle (all of it by default) from
    // `shade(u, v)`, u and v the pixel centre's place 0 to 1 across the
    // rectangle, v growing downwards.
    template <class Shade>
    void paint(Shade&& shade)
    {
        paintRect(0, 0, width_, height_, shade);
    }
    template <class Shade>
    void paintRect(int32_t left, int32_t top, int32_t w, int32_t h, Shade&& shade)
    {
        for (int32_t y = 0; y < h; ++y) {
            for (int32_t x = 0; x < w; ++x) {
                at(left + x, top + y) = shade((float(x) + 0.5f) / float(w), (float(y) + 0.5f) / float(h));
            }
        }
    }

    // Lays the colour over the pixel with the given coverage (source over).
    void blend(int32_t x, int32_t y, const Rgba& color, float coverage);
    // Adds the colour times the coverage to the pixel's colour (light).
    void add(int32_t x, int32_t y, const Rgba& color, float coverage);
    // The mask laid over the canvas with its top left corner at (left, top);
    // additive adds light instead of covering.
    void stamp(const Mask& mask, int32_t left, int32_t top, const Rgba& color, bool additive = false);
    // A copy of another canvas placed with its top left corner at (left, top).
    void place(const Canvas& other, int32_t left, int32_t top);
    // Scales every pixel's colour by its alpha. A picture that is added to
    // the view (blended one to one) needs this: its clear parts must hold
    // black, since the colour a clear pixel keeps would be added as light.
    void premultiplyAlpha();

    // The pixels as bytes, red, green, blue(, alpha), rows top first.
    std::vector<uint8_t> bytes(int32_t bytesPerPixel) const;
    // Writes the TGA file through the engine's writer (3 or 4 bytes a pixel).
    bool save(const std::string& path, int32_t bytesPerPixel) const;

private:
    int32_t width_;
    int32_t height_;
    std::vector<Rgba> pixels_;
};

}  // namespace showdata
