#pragma once

#include <cstdint>

#include "graphics3d/polylines/VylPolylineRenderer.h"
#include "math/VylColor4F.h"
#include "math/VylPoint2F.h"

class VylPolyline2F;
class VylTexture;

// Draws a 2D polyline as a ribbon of constant width: every point becomes a
// pair of vertices across the line, and the pairs one triangle strip, with
// optional texture coordinates (s across the ribbon, t one unit per point)
// and per-vertex colours. The arrays stay between frames and grow with the
// polyline, so a stroke being drawn only builds its new points.
class VylPolyline2FStripRenderer : public VylPolylineRenderer {
public:
    // Renderer flags.
    static constexpr uint8_t TextureCoords = 1;
    static constexpr uint8_t VertexColors = 2;

    // Width 1, nothing held, no arrays.
    VylPolyline2FStripRenderer();
    explicit VylPolyline2FStripRenderer(VylPolyline2F* polyline);
    ~VylPolyline2FStripRenderer() override;

    // On a fresh renderer: setPolyline's answer.
    int32_t init(VylPolyline2F* polyline);

    int32_t numDimensions() const override { return 2; }
    // The bits are added; arrays they switch on are made and filled for
    // the points already built.
    void setFlags(uint8_t mask) override;
    // The bits are removed with the arrays they keep.
    void clearFlags(uint8_t mask) override;

    // Null releases the held polyline: 0. A path that is no 2D polyline: -1.
    // The held one: 1. Otherwise the new one is held and built: 0.
    int32_t setPolyline(VylPath* polyline) override;
    // Builds every point: buildRange's answer, or 1 without points.
    int32_t rebuild() override;
    // Builds the points added since the last build: 2 nothing new, 3 the
    // polyline shrank, 1 no points (arrays freed), else buildRange's answer.
    int32_t update() override;
    // Builds the vertices of points first to first + n - 1, re-joining the
    // point before them: 0; 1 no points (arrays freed), 2 nothing to build,
    // -1 when the arrays cannot grow.
    int32_t buildRange(uint32_t first, uint32_t n) override;
    // Arrays for n points keeping the built vertices: 0; 1 unchanged, 2
    // freed (n 0); -1 / -2 / -3 when the vertex / texture-coordinate /
    // colour array cannot be had (the old arrays kept).
    int32_t setCapacity(uint32_t n) override;

    float width() const { return width_; }
    // Applies from the next build.
    void setWidth(float width) { width_ = width; }
    const VylColor4F* color() const { return color_; }
    // Null deletes the own colour; otherwise it takes the colour's values.
    void setColor(const VylColor4F* color);
    // Both vertices of point i take the colour: 0; -1 past the built points,
    // without colour array or without colour.
    int32_t setPointColor(uint32_t i, const VylColor4F* color);
    // Points first to first + n - 1 (at most the built ones) take the colour:
    // 0; -1 as setPointColor or for n 0.
    int32_t setColorRange(uint32_t first, uint32_t n, const VylColor4F* color);
    // The arrays freed; built and capacity 0.
    void freeArrays();

    // Retains the new texture and releases the old one.
    void setTexture(VylTexture* texture);
    VylTexture* texture() const { return texture_; }
    VylPolyline2F* polyline() const { return polyline_; }
    const VylPoint2F* vertices() const { return vertices_; }
    const VylPoint2F* texcoords() const { return texcoords_; }
    const float* vertexColors() const { return vertexColors_; }

    // One triangle strip of the built points, blended, without depth test or
    // depth writes (both stay off afterwards).
    void draw();

private:
    void releasePolyline();
    void freeTexcoords();
    void freeVertexColors();
    void buildPoint(uint32_t i, float h);

    float width_ = 1.0f;
    VylTexture* texture_ = nullptr;
    VylPolyline2F* polyline_ = nullptr;
    VylColor4F* color_ = nullptr;
    VylPoint2F* vertices_ = nullptr;
    VylPoint2F* texcoords_ = nullptr;
    float* vertexColors_ = nullptr;
};
