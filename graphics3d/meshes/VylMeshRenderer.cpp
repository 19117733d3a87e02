#include "graphics3d/meshes/VylMeshRenderer.h"

#include <GL/gl.h>
#include <algorithm>
#include <cstdint>

#include "graphics3d/meshes/VylMeshTextureLayer.h"
#include "graphics3d/meshes/VylMeshTree.h"
#include "graphics3d/meshes/VylMeshVertexColorsLayer.h"
#include "graphics3d/styles/VylBlending.h"
#include "graphics3d/styles/VylCoverage.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylColor4F.h"
#include "math/VylPoint3I.h"

namespace {

// GL wrap modes by wrap code; "mirrored_repeat" draws as plain repeat, and
// an unknown code as repeat.
GLint glWrap(uint8_t code)
{
    static const GLint kModes[] = {GL_REPEAT, GL_CLAMP_TO_EDGE, GL_REPEAT, GL_CLAMP_TO_EDGE};
    return code < sizeof kModes / sizeof kModes[0] ? kModes[code] : GL_REPEAT;
}

void setArray(GLenum array, bool enabled)
{
    if (enabled) {
        glEnableClientState(array);
    } else {
        glDisableClientState(array);
    }
}

void untextured()
{
    glActiveTexture(GL_TEXTURE0);
    glClientActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}

// Answers the vertex colours sent as the colour array, or null when the
// draw takes the current colour.
const VylMeshVertexColorsLayer* sendColors(VylMesh* mesh, const VylMeshDrawOptions& options)
{
    const VylMeshVertexColorsLayer* colors = options.colors;
    const bool drawable = colors && colors->isEnabled() && colors->values()
                          && colors->count() == mesh->vertexCount()
                          && (colors->components() == 3 || colors->components() == 4);
    setArray(GL_COLOR_ARRAY, drawable);
    if (drawable) {
        glColorPointer(colors->components(), GL_FLOAT, 0, colors->values());
        return colors;
    }
    if (!options.sendColor) {
        return nullptr;
    }
    const VylColor4F* color = options.color ? options.color : mesh->activeDiffuseColor();
    if (color) {
        color->setGLColor(options.alpha);
    } else {
        glColor4f(1.0f, 1.0f, 1.0f, options.alpha);
    }
    return nullptr;
}

// The smallest alpha the pass is drawn with: of the vertex colours, or of
// the current colour (after the layer's tint).
float leastAlpha(const VylMeshVertexColorsLayer* colors)
{
    if (!colors) {
        GLfloat current[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        glGetFloatv(GL_CURRENT_COLOR, current);
        return current[3];
    }
    float least = 1.0f;
    if (colors->components() == 4) {
        const float* values = colors->values();
        for (uint32_t i = 0; i < colors->count(); ++i) {
            least = std::min(least, values[size_t(i) * 4 + 3]);
        }
    }
    return least;
}

// Under alpha blending, a pass whose every alpha is 1 over an opaque
// texture (or none) hides what lies beneath it, so it is drawn without
// blending: the pixels come out the same and the software renderer does
// not blend them. Lit passes take their alpha from the materials and keep
// blending.
bool hidesBeneath(const VylMeshVertexColorsLayer* colors, const VylTexture* texture)
{
    if (VylCoverage::blendingInForce() != VylBlending::Alpha || glIsEnabled(GL_LIGHTING)) {
        return false;
    }
    if (VylCoverage::of(VylBlending::Alpha, leastAlpha(colors), 1.0f, texture) != VylCoverage::Opaque) {
        return false;
    }
    if (!texture) {
        return true;
    }
    GLint mode = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
    return mode == GL_MODULATE || mode == GL_REPLACE || mode == GL_DECAL;
}

// Binds the layer's texture and coordinates; answers the texture, or null
// when it has none to draw with.
VylTexture* bindLayer(VylMesh* mesh, const VylMeshTextureLayer* layer)
{
    int32_t index = layer->texIndex();
    if (index < 0) {
        index = layer->texIndexCount() != 0 ? layer->texIndexAt(0) : 0;
    }
    VylTexture* texture = index >= 0 ? mesh->texture(uint32_t(index)) : nullptr;
    if (!texture || texture->bind() < 0) {
        return nullptr;
    }
    glEnable(GL_TEXTURE_2D);
    glActiveTexture(GL_TEXTURE0);
    glClientActiveTexture(GL_TEXTURE0);
    if (layer->isSphereMap()) {
        glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
        glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
        glEnable(GL_TEXTURE_GEN_S);
        glEnable(GL_TEXTURE_GEN_T);
        return texture;
    }
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, glWrap(layer->wrap(0)));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, glWrap(layer->wrap(1)));
    const bool coords = layer->texCoords() && layer->texCoordCount() == mesh->vertexCount();
    setArray(GL_TEXTURE_COORD_ARRAY, coords);
    if (coords) {
        glTexCoordPointer(2, GL_FLOAT, 0, layer->texCoords());
    }
    return texture;
}

void drawTriangles(VylMesh* mesh, bool opaque)
{
    const uint64_t indices = std::min<uint64_t>(uint64_t(mesh->triangleCount()) * 3, INT32_MAX / 3 * 3);
    if (opaque) {
        glDisable(GL_BLEND);
    }
    glDrawElements(GL_TRIANGLES, GLsizei(indices), GL_UNSIGNED_INT, mesh->triangles());
    if (opaque) {
        glEnable(GL_BLEND);
    }
}

void renderOwn(VylMesh* mesh, const VylMeshDrawOptions& options)
{
    if (!mesh->vertices() || mesh->vertexCount() == 0 || !mesh->triangles() || mesh->triangleCount() == 0) {
        return;
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, mesh->vertices());
    const bool normals = options.normals && mesh->vertexNormals()
                         && mesh->vertexNormalCount() == mesh->vertexCount();
    setArray(GL_NORMAL_ARRAY, normals);
    if (normals) {
        glNormalPointer(GL_FLOAT, 0, mesh->vertexNormals());
    }
    const VylMeshVertexColorsLayer* colors = sendColors(mesh, options);
    if (mesh->textureLayerCount() == 0 || !options.textured) {
        untextured();
        drawTriangles(mesh, hidesBeneath(colors, nullptr));
    } else {
        uint32_t passes = 0;
        for (uint32_t i = 0; i < mesh->textureLayerCount(); ++i) {
            const VylMeshTextureLayer* layer = mesh->textureLayer(i);
            if (!layer || !layer->isEnabled()) {
                continue;
            }
            if (passes == 1) {
                glDepthMask(GL_FALSE);
                glDepthFunc(GL_LEQUAL);
            }
            if (const VylColor4F* tint = layer->color()) {
                tint->setGLColor();
            }
            const VylTexture* texture = bindLayer(mesh, layer);
            if (!texture) {
                untextured();
            }
            drawTriangles(mesh, hidesBeneath(colors, texture));
            ++passes;
        }
    }
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}

}  // namespace

void VylMeshRenderer::render(VylMesh* mesh, const VylMeshDrawOptions& options)
{
    VylMeshTree::walk(mesh, [&options](VylMesh* part) {
        if (part->isVisible()) {
            renderOwn(part, options);
        }
    });
}
