/*
 * Draws a pool's living particles as quads through OpenGL client arrays, with one glDrawElements
 * for each enabled layer in the pool's two slots. For each layer, draw builds the corner offsets
 * for the pool's shape. At most once per call it asks sortLiving for a drawing order, which
 * sortLiving puts in the particles system's shared sort buffers. It then fills the vertex, index,
 * texture-coordinate and colour arrays kept in drawArrays_ and hands them to GL. The arrays are
 * made again only when the record count outgrows them, so a running pool draws without allocating.
 */
#include <GL/gl.h>

#include <cmath>
#include <memory>
#include <new>

#include "core/VylUtils.h"
#include "graphics3d/VylCamera.h"
#include "graphics3d/particles/VylParticlesLayer.h"
#include "graphics3d/particles/VylParticlesPool.h"
#include "graphics3d/particles/VylParticlesSystem.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylColorUtils.h"
#include "math/VylFrustum.h"

namespace {

struct Vec3 {
    float x, y, z;
};

// Allocates only while the buffer is empty and never resizes it. draw drops every array when the
// record count outgrows buffers.quads, so an existing buffer always has room for every quad.
// Answers false when the nothrow allocation fails.
template <class T>
bool makeArray(std::unique_ptr<T[]>& buffer, size_t count)
{
    if (!buffer) {
        buffer.reset(new (std::nothrow) T[count]);
    }
    return buffer != nullptr;
}

Vec3 normalized(double x, double y, double z)
{
    const double length = std::sqrt(x * x + y * y + z * z);
    // The negated test also catches a NaN length, so a degenerate axis becomes a zero vector
    // instead of NaN corners.
    if (!(length > 0.0)) {
        return {0.0f, 0.0f, 0.0f};
    }
    return {float(x / length), float(y / length), float(z / length)};
}

// The offsets of a quad's corners from the particle for a shape and half
// extent h; R and U are the camera's right and up axes.
void quadCorners(uint8_t shape, float h, const Vec3& r, const Vec3& u, Vec3 corners[4])
{
    // Corners come in the order bottom-left, bottom-right, top-right, top-left, the same order as
    // the texture frames, so corner k takes texture corner k.
    switch (shape) {
    case VylParticlesPool::ShapePlaneXY:
        corners[0] = {-h, -h, 0};
        corners[1] = {h, -h, 0};
        corners[2] = {h, h, 0};
        corners[3] = {-h, h, 0};
        break;
    case VylParticlesPool::ShapePlaneZY:
        corners[0] = {0, -h, -h};
        corners[1] = {0, -h, h};
        corners[2] = {0, h, h};
        corners[3] = {0, h, -h};
        break;
    case VylParticlesPool::ShapePlaneXZ:
        corners[0] = {-h, 0, -h};
        corners[1] = {-h, 0, h};
        corners[2] = {h, 0, h};
        corners[3] = {h, 0, -h};
        break;
    // With h equal to 1, corner 0 is -(R+U) and corner 2 is R+U: a square of side 2 that faces the
    // camera.
    case VylParticlesPool::ShapePlaneBillboard:
        corners[0] = {-h * (r.x + u.x), -h * (r.y + u.y), -h * (r.z + u.z)};
        corners[1] = {h * (r.x - u.x), h * (r.y - u.y), h * (r.z - u.z)};
        corners[2] = {h * (r.x + u.x), h * (r.y + u.y), h * (r.z + u.z)};
        corners[3] = {h * (u.x - r.x), h * (u.y - r.y), h * (u.z - r.z)};
        break;
    default:
        // Points and 3D objects: four equal vertices, nothing visible.
        for (int k = 0; k < 4; ++k) {
            corners[k] = {0, 0, 0};
        }
        break;
    }
}

// The sort key of a particle, largest drawn first.
float sortKey(uint8_t type, const VylPoint3F& p, const VylCamera* camera, const VylFrustum* frustum)
{
    // Only the camera-distance types read the camera or the frustum, and sortLiving checks that
    // they exist before it calls here.
    switch (type) {
    case VylParticlesPool::SortCameraDistance:
        return frustum->distanceToPlane(p.x(), p.y(), p.z(), VylFrustum::kNear);
    case VylParticlesPool::SortCameraDistanceX:
        return std::fabs(p.x() - camera->positionX());
    case VylParticlesPool::SortCameraDistanceY:
        return std::fabs(p.y() - camera->positionY());
    case VylParticlesPool::SortCameraDistanceZ:
        return std::fabs(p.z() - camera->positionZ());
    case VylParticlesPool::SortAxisX:
        return p.x();
    case VylParticlesPool::SortAxisY:
        return p.y();
    // This case also covers SortAxisZ; sortLiving rejects types above SortAxisZ, so no other value
    // reaches it.
    default:
        return p.z();
    }
}

}  // namespace

int32_t VylParticlesPool::sortLiving(int32_t living) const
{
    // Sorting is refused when the shared buffers hold fewer entries than there are living
    // particles; draw then uses record order.
    if (sortingType_ == SortDisabled || sortingType_ > SortAxisZ || VylParticlesSystem::sortCapacity() < living) {
        return -1;
    }
    // The camera is fetched only for the four camera types, and only SortCameraDistance needs its
    // frustum.
    const VylCamera* camera = sortingType_ <= SortCameraDistanceZ ? VylCamera::current() : nullptr;
    const VylFrustum* frustum = camera ? camera->viewFrustum() : nullptr;
    if ((sortingType_ == SortCameraDistance && !frustum) || (sortingType_ <= SortCameraDistanceZ && !camera)) {
        return -1;
    }
    float* keys = VylParticlesSystem::sortKeys();
    uint32_t* indices = VylParticlesSystem::sortIndices();
    int32_t n = 0;
    // The scan stops once `living` particles are found. n stays below living when fewer records
    // are alive than the count says.
    for (int32_t i = 0; i < maxParticles_ && n < living; ++i) {
        if (particles_[i].isAlive()) {
            keys[n] = sortKey(sortingType_, particles_[i].position, camera, frustum);
            indices[n] = uint32_t(i);
            ++n;
        }
    }
    // Keys and record indices are sorted as pairs, so draw reads record numbers from sortIndices
    // in key order.
    VylUtils::sortPairs(keys, indices, n);
    return n;
}

void VylParticlesPool::draw()
{
    // Nothing is drawn without a live particle or without records.
    if (liveCount_ <= 0 || !particles_) {
        return;
    }
    // Never more quads than records, whatever the count says.
    const int32_t living = liveCount_ < maxParticles_ ? liveCount_ : maxParticles_;
    Vec3 right = {0, 0, 0};
    Vec3 up = {0, 0, 0};
    // Billboards need the camera's axes. The first and second rows of the modelview's rotation
    // part are the view's right and up directions in world space, and they are normalized in case
    // the matrix scales.
    if (shape_ == ShapePlaneBillboard) {
        double m[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, m);
        right = normalized(m[0], m[4], m[8]);
        up = normalized(m[1], m[5], m[9]);
    }
    // The order is worked out lazily, once per call, and both layers share it.
    bool orderKnown = false;
    int32_t sortedCount = -1;
    DrawArrays& buffers = drawArrays_;
    // For example, if the arrays were made for 300 quads and the pool now has 500 records, every
    // array is dropped and quads becomes 500; makeArray then allocates them again at the new size.
    if (buffers.quads < size_t(maxParticles_)) {
        // More records than the arrays were made for: made again on demand.
        buffers = DrawArrays();
        buffers.quads = size_t(maxParticles_);
    }
    for (const VylParticlesLayer* layer : layers_) {
        if (!layer || layer->isDisabled()) {
            continue;
        }
        const uint16_t sizeKeys = layer->sizeKeyCount();
        const bool sizeVaries = sizeKeys > 1;
        // One size key fixes the half extent: a size of 2 gives h 1, a quad 2 wide. With several
        // keys h stays 0.5 and sizeAt scales each quad, so its width is the size at the particle's
        // age. With no size key every quad is 1 wide.
        const float h = sizeKeys == 1 ? 0.5f * layer->sizeValues()[0] : 0.5f;
        // More than one colour key gives each vertex the colour for its particle's age; otherwise
        // one GL colour covers the whole layer.
        const bool perVertexColor = layer->colorKeyCount() > 1;
        if (perVertexColor) {
            glEnableClientState(GL_COLOR_ARRAY);
        } else {
            glDisableClientState(GL_COLOR_ARRAY);
            if (sizeKeys == 0) {
                glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
            } else if (layer->colorKeyCount() == 1) {
                VylColorUtils::setGLColor(layer->colorValues(), layer->colorComponents(), layer->isAlphaOnly());
            }
        }
        Vec3 corners[4];
        quadCorners(shape_, h, right, up, corners);
        glEnableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_NORMAL_ARRAY);
        // Texture coordinates are written only when the layer has texture keys and the pool has a
        // texture; otherwise texturing is switched off.
        const bool textured = layer->textureKeyCount() > 0 && texture_;
        if (textured) {
            texture_->bind();
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            glEnable(GL_TEXTURE_2D);
        } else {
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
            glDisable(GL_TEXTURE_2D);
        }
        layer->applyDepthState();
        VylDrawStyle::applyBlending(layer->blending());

        const size_t quads = buffers.quads;
        // A layer whose arrays cannot be allocated is skipped, and later layers still try. The
        // colour and texture arrays are made only for a layer that uses them.
        if (!makeArray(buffers.vertices, quads * 12) || !makeArray(buffers.indices, quads * 6) ||
            (textured && !makeArray(buffers.texCoords, quads * 8)) ||
            (perVertexColor && !makeArray(buffers.colors, quads * 16))) {
            continue;
        }
        // Sorting comes after allocation, so a pool whose arrays cannot be made never sorts.
        if (!orderKnown) {
            sortedCount = sortLiving(living);
            orderKnown = true;
        }
        const uint32_t* order = VylParticlesSystem::sortIndices();
        float* vertex = buffers.vertices.get();
        float* texCoord = buffers.texCoords.get();
        float* color = buffers.colors.get();
        uint32_t* index = buffers.indices.get();
        const bool sorted = sortedCount >= 0;
        // When sorted, only the sortedCount living records are visited, in order; otherwise every
        // record is scanned and dead ones are skipped.
        const int32_t visits = sorted ? sortedCount : maxParticles_;
        size_t written = 0;
        // The test on written keeps every write inside the arrays' quad capacity.
        for (int32_t visit = 0; visit < visits && written < quads; ++visit) {
            const VylParticle& particle = particles_[sorted ? int32_t(order[visit]) : visit];
            if (!particle.isAlive()) {
                continue;
            }
            // Each quad owns four consecutive vertices and two triangles, 0-1-2 and 0-2-3. For the
            // third quad, base is 8, giving 8, 9, 10, 8, 10, 11.
            const uint32_t base = uint32_t(written * 4);
            const uint32_t quadIndices[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
            for (uint32_t k = 0; k < 6; ++k) {
                *index++ = quadIndices[k];
            }
            if (textured) {
                static const VylPoint2F whole[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                const VylPoint2F* frame = whole;
                if (frameCount_ > 0) {
                    int32_t f = layer->textureFrameAt(particle.age);
                    // An out-of-range frame index is clamped: with 16 frames, 20 becomes 15 and -1
                    // becomes 0.
                    f = f < 0 ? 0 : (f >= frameCount_ ? frameCount_ - 1 : f);
                    frame = frames_[f].corners;
                }
                for (int k = 0; k < 4; ++k) {
                    *texCoord++ = frame[k].x();
                    *texCoord++ = frame[k].y();
                }
            }
            const float scale = sizeVaries ? layer->sizeAt(particle.age) : 1.0f;
            const VylPoint3F& p = particle.position;
            for (int k = 0; k < 4; ++k) {
                *vertex++ = p.x() + corners[k].x * scale;
                *vertex++ = p.y() + corners[k].y * scale;
                *vertex++ = p.z() + corners[k].z * scale;
            }
            if (perVertexColor) {
                float rgba[4];
                layer->colorAt(rgba, particle.age);
                for (int k = 0; k < 4; ++k) {
                    for (int c = 0; c < 4; ++c) {
                        *color++ = rgba[c];
                    }
                }
            }
            ++written;
        }
        glVertexPointer(3, GL_FLOAT, 0, buffers.vertices.get());
        if (perVertexColor) {
            glColorPointer(4, GL_FLOAT, 0, buffers.colors.get());
        }
        if (textured) {
            glTexCoordPointer(2, GL_FLOAT, 0, buffers.texCoords.get());
        }
        // The count is six indices per written quad; a layer with no living particle draws zero
        // elements.
        glDrawElements(GL_TRIANGLES, GLsizei(written * 6), GL_UNSIGNED_INT, buffers.indices.get());
    }
}
