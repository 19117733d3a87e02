/*
 * Turns a held 2D polyline into a triangle-strip ribbon. Each point stores two vertices, optional
 * texture coordinates and eight colour floats (RGBA for each vertex). setPolyline retains the
 * polyline and builds all of it, and update builds only the points added since. buildRange grows
 * the arrays through setCapacity, then buildPoint writes each point and re-joins the one before
 * it. built_ counts the points with valid vertices and is what draw renders; capacity_ is the
 * number of points the arrays hold.
 */
#include "graphics3d/polylines/VylPolyline2FStripRenderer.h"

#include <GL/gl.h>

#include <algorithm>
#include <new>

#include "core/VylHeld.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/paths/VylPolyline2F.h"

namespace {

// Two vertices per point times four colour components.
constexpr uint32_t kFloatsPerPoint = 8;

// A new array of n elements (zeroed), or null for 0 or without memory.
template <class T>
T* newArray(uint64_t n)
{
    return n > 0 ? new (std::nothrow) T[n]() : nullptr;
}

VylPoint2F offset(const VylPoint2F& p, const VylPoint2F& by, float sign)
{
    return VylPoint2F(p.x() + sign * by.x(), p.y() + sign * by.y());
}

// (0, h) turned counter-clockwise to the direction of the vector.
VylPoint2F across(const VylPoint2F& direction, float h)
{
    // For a direction along +x, whose angle is 0, a stays (0, h), so the offsets go straight up
    // and down.
    VylPoint2F a(0.0f, h);
    a.rotate(false, direction.angle());
    return a;
}

}  // namespace

VylPolyline2FStripRenderer::VylPolyline2FStripRenderer() = default;

VylPolyline2FStripRenderer::VylPolyline2FStripRenderer(VylPolyline2F* polyline)
{
    setPolyline(polyline);
}

VylPolyline2FStripRenderer::~VylPolyline2FStripRenderer()
{
    // The arrays are freed first. The texture and polyline are then released through their
    // reference counts, and the colour, which setColor cloned, is deleted outright.
    freeArrays();
    setTexture(nullptr);
    releasePolyline();
    delete color_;
}

int32_t VylPolyline2FStripRenderer::init(VylPolyline2F* polyline)
{
    return setPolyline(polyline);
}

void VylPolyline2FStripRenderer::releasePolyline()
{
    VylHeld::clear(polyline_);
}

void VylPolyline2FStripRenderer::setTexture(VylTexture* texture)
{
    // Retaining before releasing keeps the texture alive when the same one is set again.
    if (texture) {
        texture->retain();
    }
    VylObject::releaseObject(texture_);
    texture_ = texture;
}

int32_t VylPolyline2FStripRenderer::setPolyline(VylPath* path)
{
    if (!path) {
        releasePolyline();
        return 0;
    }
    // The type tag and the cast must both agree; a path that reports a 2D polyline but is no
    // VylPolyline2F is refused.
    auto* polyline = dynamic_cast<VylPolyline2F*>(path);
    if (path->pathType() != VylPath::TypePolyline || path->numDimensions() != 2 || !polyline) {
        return -1;
    }
    // Setting the held polyline again returns 1 without rebuilding, so later edits to its points
    // need rebuild or update.
    if (polyline == polyline_) {
        return 1;
    }
    polyline->retain();
    releasePolyline();
    polyline_ = polyline;
    rebuild();
    return 0;
}

int32_t VylPolyline2FStripRenderer::rebuild()
{
    if (!polyline_ || polyline_->pointCount() == 0) {
        return 1;
    }
    return buildRange(0, polyline_->pointCount());
}

int32_t VylPolyline2FStripRenderer::update()
{
    if (!polyline_ || polyline_->pointCount() == 0) {
        freeArrays();
        return 1;
    }
    const uint32_t n = polyline_->pointCount();
    // An equal count counts as nothing new, so points moved in place without any being added are
    // not rebuilt here.
    if (n == built_) {
        return 2;
    }
    if (n > built_) {
        return buildRange(built_, n - built_);
    }
    // A shorter polyline only lowers built_; the arrays and the capacity stay as they are.
    built_ = n;
    return 3;
}

int32_t VylPolyline2FStripRenderer::setCapacity(uint32_t n)
{
    if (n == capacity_) {
        return 1;
    }
    if (n == 0) {
        freeArrays();
        return 2;
    }
    // Every new array is had before any old one goes, so a failure leaves
    // the renderer as it was.
    VylPoint2F* vertices = newArray<VylPoint2F>(2ull * n);
    VylPoint2F* texcoords = hasFlags(TextureCoords) ? newArray<VylPoint2F>(2ull * n) : nullptr;
    float* colors = hasFlags(VertexColors) ? newArray<float>(uint64_t{kFloatsPerPoint} * n) : nullptr;
    int32_t failed = 0;
    if (!vertices) {
        failed = -1;
    } else if (hasFlags(TextureCoords) && !texcoords) {
        failed = -2;
    } else if (hasFlags(VertexColors) && !colors) {
        failed = -3;
    }
    if (failed < 0) {
        delete[] vertices;
        delete[] texcoords;
        delete[] colors;
        return failed;
    }
    // Only built points are copied, and a shrink below built_ cuts off the later ones. An array
    // newly switched on by a flag stays zeroed, because there is no old one to copy from.
    const uint32_t kept = std::min(built_, n);
    if (vertices_) {
        std::copy(vertices_, vertices_ + 2ull * kept, vertices);
    }
    if (texcoords && texcoords_) {
        std::copy(texcoords_, texcoords_ + 2ull * kept, texcoords);
    }
    if (colors && vertexColors_) {
        std::copy(vertexColors_, vertexColors_ + uint64_t{kFloatsPerPoint} * kept, colors);
    }
    freeArrays();
    vertices_ = vertices;
    texcoords_ = texcoords;
    vertexColors_ = colors;
    capacity_ = n;
    built_ = kept;
    return 0;
}

int32_t VylPolyline2FStripRenderer::buildRange(uint32_t first, uint32_t n)
{
    if (!polyline_ || polyline_->pointCount() == 0) {
        freeArrays();
        return 1;
    }
    const uint32_t count = polyline_->pointCount();
    if (first >= count || n == 0) {
        return 2;
    }
    // Room for every point, also when the polyline's own capacity says less.
    const uint32_t needed = std::max(polyline_->capacity(), count);
    // The arrays only grow here: with capacity 10 and 12 points they become 12, or the polyline's
    // capacity when that is larger.
    if (capacity_ < needed && setCapacity(needed) < 0) {
        return -1;
    }
    // built_ takes the full count even when only a tail is built, because the earlier points are
    // already valid.
    built_ = count;
    // n is clamped to the points that exist; the 64-bit sum keeps first + n from wrapping.
    if (static_cast<uint64_t>(first) + n > count) {
        n = count - first;
    }
    const float h = width_ * 0.5f;
    for (uint32_t i = first; i < first + n; ++i) {
        buildPoint(i, h);
    }
    return 0;
}

void VylPolyline2FStripRenderer::buildPoint(uint32_t i, float h)
{
    const VylPoint2F& p = *polyline_->pointAt(i);
    VylPoint2F a(0.0f, h);
    // Point 0 alone gets a vertical offset; once point 1 exists, point 0 is redone with the first
    // segment's direction.
    if (i >= 1) {
        const VylPoint2F& q = *polyline_->pointAt(i - 1);
        a = across(VylPoint2F(p.x() - q.x(), p.y() - q.y()), h);
        if (i == 1) {
            vertices_[0] = offset(q, a, 1.0f);
            vertices_[1] = offset(q, a, -1.0f);
        } else {
            // The joint takes the direction from its predecessor to its successor.
            const VylPoint2F& r = *polyline_->pointAt(i - 2);
            // For points (0,0), (1,0), (1,1) the joint at (1,0) uses direction (1,1), so its pair
            // lies across that diagonal and not across either segment.
            const VylPoint2F joint = across(VylPoint2F(p.x() - r.x(), p.y() - r.y()), h);
            vertices_[2 * (i - 1)] = offset(q, joint, 1.0f);
            vertices_[2 * (i - 1) + 1] = offset(q, joint, -1.0f);
        }
    }
    // Point i itself takes the incoming segment's direction until the next point's build re-joins
    // it.
    vertices_[2 * i] = offset(p, a, 1.0f);
    vertices_[2 * i + 1] = offset(p, a, -1.0f);
    if (hasFlags(TextureCoords) && texcoords_) {
        // s is 0 on the + side and 1 on the − side, and t rises by one per point, so each point
        // spans one unit of texture t.
        texcoords_[2 * i].set(0.0f, static_cast<float>(i));
        texcoords_[2 * i + 1].set(1.0f, static_cast<float>(i));
    }
    if (hasFlags(VertexColors) && vertexColors_) {
        static const VylColor4F white(1.0f, 1.0f, 1.0f, 1.0f);
        // Each built point gets the renderer's colour, or opaque white without one, which
        // overwrites colours set with setPointColor.
        setPointColor(i, color_ ? color_ : &white);
    }
}

void VylPolyline2FStripRenderer::setFlags(uint8_t mask)
{
    VylPolylineRenderer::setFlags(mask);
    // Without arrays only the flag changes, and the next build allocates them through setCapacity.
    if (capacity_ == 0) {
        return;
    }
    if (mask & TextureCoords) {
        // An existing array is replaced, so per-point colours are lost and then refilled with the
        // renderer's colour below.
        freeTexcoords();
        texcoords_ = newArray<VylPoint2F>(2ull * capacity_);
    }
    if (mask & VertexColors) {
        freeVertexColors();
        vertexColors_ = newArray<float>(uint64_t{kFloatsPerPoint} * capacity_);
    }
    // The new arrays are filled for the points already built, which draw at once.
    if ((mask & (TextureCoords | VertexColors)) && built_ > 0 && polyline_ && polyline_->pointCount() > 0) {
        buildRange(0, built_);
    }
}

void VylPolyline2FStripRenderer::clearFlags(uint8_t mask)
{
    VylPolylineRenderer::clearFlags(mask);
    if (mask & TextureCoords) {
        freeTexcoords();
    }
    if (mask & VertexColors) {
        freeVertexColors();
    }
}

void VylPolyline2FStripRenderer::setColor(const VylColor4F* color)
{
    if (!color) {
        delete color_;
        color_ = nullptr;
    } else if (color_) {
        color_->assign(color);
    } else {
        color_ = color->clone();
    }
}

int32_t VylPolyline2FStripRenderer::setPointColor(uint32_t i, const VylColor4F* color)
{
    return setColorRange(i, 1, color);
}

int32_t VylPolyline2FStripRenderer::setColorRange(uint32_t first, uint32_t n, const VylColor4F* color)
{
    if (first >= built_ || !vertexColors_ || !color || n == 0) {
        return -1;
    }
    // The range is clamped to built points: with built_ 4, first 3 and n 2, last is 4, so vertices
    // 6 and 7 are written, which are floats 24 to 31.
    const uint32_t last = first + std::min(n, built_ - first);
    const float rgba[4] = {color->red(), color->green(), color->blue(), color->alpha()};
    for (uint64_t v = 2ull * first; v < 2ull * last; ++v) {
        std::copy(rgba, rgba + 4, vertexColors_ + 4 * v);
    }
    return 0;
}

void VylPolyline2FStripRenderer::freeTexcoords()
{
    delete[] texcoords_;
    texcoords_ = nullptr;
}

void VylPolyline2FStripRenderer::freeVertexColors()
{
    delete[] vertexColors_;
    vertexColors_ = nullptr;
}

void VylPolyline2FStripRenderer::freeArrays()
{
    delete[] vertices_;
    vertices_ = nullptr;
    freeTexcoords();
    freeVertexColors();
    built_ = 0;
    capacity_ = 0;
}

void VylPolyline2FStripRenderer::draw()
{
    if (built_ == 0) {
        return;
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (vertices_) {
        glVertexPointer(2, GL_FLOAT, 0, vertices_);
    }
    if (hasFlags(TextureCoords) && texture_ && texcoords_) {
        glEnable(GL_TEXTURE_2D);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        texture_->bind();
        glTexCoordPointer(2, GL_FLOAT, 0, texcoords_);
    } else {
        glDisable(GL_TEXTURE_2D);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    if (hasFlags(VertexColors) && vertexColors_) {
        glEnableClientState(GL_COLOR_ARRAY);
        glColorPointer(4, GL_FLOAT, 0, vertexColors_);
    } else {
        glDisableClientState(GL_COLOR_ARRAY);
        if (color_) {
            color_->setGLColor();
        } else {
            glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        }
    }
    // 2·built_ vertices make 2·(built_ − 1) triangles.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(2 * built_));
    // Only the client arrays are turned off here; GL_TEXTURE_2D, blending and the depth state stay
    // as set above.
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}
