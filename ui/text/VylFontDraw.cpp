/*
 * Draws a font's text with fixed-function OpenGL. The drawText wrappers fill in default transforms
 * for drawTextTransformed, which pushes the matrix, applies translation, rotation and scale for a
 * 2D or 3D camera, calls drawGeometry and pops the matrix. drawGeometry picks the mipmap level
 * whose ink the quads are cut to. It rebuilds the vertex data through buildGeometry when that data
 * is dirty or was cut for another level, then sets up texturing and blending from the atlas. It
 * draws the same geometry once per pass: the shadow, four outline offsets, then the fill on top.
 * Geometry the font owns is emptied and marked dirty after each draw, while data a caller passes
 * in keeps its quads for reuse.
 */
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "core/VylObject.h"
#include "graphics3d/VylCamera.h"
#include "graphics3d/textures/VylTexture.h"
#include "graphics3d/vertexarrays/VylVertexArrayData.h"
#include "math/VylColor4F.h"
#include "math/VylMatrixStack.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylFont.h"
#include "ui/text/VylFontInk.h"
#include "ui/text/VylStringU16.h"

namespace {

// The colour at the index, or opaque black or white without one.
void setColorOr(const VylDrawTextStyle* style, uint8_t index, float fallback)
{
    const VylColor4F* color = style->colorAt(index);
    if (color) {
        color->setGLColor();
    } else {
        glColor4f(fallback, fallback, fallback, 1.0f);
    }
}

// Formats with an alpha channel, and FormatDerive, blend by source alpha so transparent texels let
// the background through. RGB and grey atlases draw with blending off. Any other format leaves the
// blend state as the caller set it.
void setAtlasBlending(uint8_t format)
{
    switch (format) {
    case VylTexture::FormatDerive:
    case VylTexture::FormatRGBA:
    case VylTexture::FormatGreyAlpha:
    case VylTexture::FormatAlpha:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case VylTexture::FormatRGB:
    case VylTexture::FormatGrey:
        glDisable(GL_BLEND);
        break;
    default:
        break;
    }
}

// Window pixels that one unit of the current modelview spans, the lesser
// of its two axes; 0 when the projection is no flat one.
float pixelsPerFontUnit()
{
    GLfloat modelview[16];
    GLfloat projection[16];
    GLint viewport[4];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    // In column-major order, elements 3, 7, 11 and 15 form the bottom row, which is 0, 0, 0, w for
    // an orthographic projection. Any other bottom row, or a zero w that would divide below,
    // yields 0.
    if (projection[3] != 0.0f || projection[7] != 0.0f || projection[11] != 0.0f || projection[15] == 0.0f) {
        return 0.0f;
    }
    float least = 0.0f;
    for (int axis = 0; axis < 2; ++axis) {
        // The axis through both matrices, to window pixels.
        float window[2];
        for (int row = 0; row < 2; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                // Row 'row' of the projection times column 'axis' of the modelview, which is that
                // axis's direction in eye space.
                sum += projection[k * 4 + row] * modelview[axis * 4 + k];
            }
            // Dividing by w gives normalized device units, two of which span the viewport.
            // Example: an identity modelview and an ortho projection scaling x by 2/800 over an
            // 800-pixel viewport give 2/800 * 800 * 0.5 = 1 pixel per unit.
            window[row] = sum / projection[15] * float(viewport[2 + row]) * 0.5f;
        }
        const float length = std::sqrt(window[0] * window[0] + window[1] * window[1]);
        // If x is scaled by 2 and y by 0.5, the y length is returned.
        least = axis == 0 ? length : std::min(least, length);
    }
    return least;
}

}  // namespace

void VylFont::drawGeometry(VylStringU16* string, bool in2D, uint32_t alignment, const VylDrawTextStyle* style,
                           VylVertexArrayData* data)
{
    // Null data selects the font's own geometry_, which is emptied and marked dirty after the
    // draw, so it is rebuilt on every call.
    const bool own = data == nullptr;
    VylVertexArrayData* geometry = own ? geometry_ : data;
    // Without an atlas there is nothing to texture the quads with.
    if (!geometry || !atlas_) {
        return;
    }
    // Held by a reference so the data stays alive while buildGeometry and the passes use it.
    VylRef<VylVertexArrayData> held(geometry->retain());
    // Quads cut for the mipmap levels this draw can sample; data cut for
    // others is cut again.
    // A monospace cell is not one texel a unit wide, and text in depth
    // shrinks along it: both keep whole cells.
    const bool flat = in2D && !hasAttributes(AttributeMonospace);
    // kInkLevels lies past every stored level, so VylFontChar::ink returns the whole rectangle and
    // the quads stay full cells. Under a flat view the level follows the current pixels per font
    // unit, which is 0 under a non-orthographic projection.
    const uint32_t inkLevel = flat ? VylFontInk::levelForScale(pixelsPerFontUnit()) : VylFontChar::kInkLevels;
    // The build key records the level the data was cut for. Data cut at level 2 and now drawn at
    // level 3 is rebuilt even when it is not dirty.
    if (geometry->isDirty() || geometry->buildKey() != inkLevel) {
        buildGeometry(string, alignment, style, geometry, inkLevel);
    }

    glEnable(GL_TEXTURE_2D);
    atlas_->bind();
    // Modulate multiplies each texel by the current colour, which is how glColor4f and the vertex
    // colours below tint the glyphs.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    setAtlasBlending(atlas_->pixelFormat());
    geometry->enableArrays(VylVertexArrayData::MaskVertices | VylVertexArrayData::MaskTexCoords);
    // Colours stay off until a gradient fill pass, so the shadow and outline draw in one flat
    // colour.
    geometry->disableArrays(VylVertexArrayData::MaskNormals | VylVertexArrayData::MaskColors);

    if (!style) {
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        geometry->draw();
    } else {
        const float height = height_;
        if (style->hasFlags(VylDrawStyle::FlagShadow)) {
            glPushMatrix();
            // The offset scales with the cell height. With height 16 and shadowShift 0.125 the
            // shadow sits at (2, -2), and outside 2D also 2 units further back.
            const float d = height * style->shadowShift();
            glTranslatef(d, -d, in2D ? 0.0f : -d);
            setColorOr(style, VylDrawStyle::ColorShadow, 0.0f);
            geometry->draw();
            glPopMatrix();
        }
        if (style->hasFlags(VylDrawStyle::FlagOutline)) {
            glPushMatrix();
            const float o = height * style->outlineSize();
            setColorOr(style, VylDrawStyle::ColorOutline, 0.0f);
            // Down, up, left and right of the text; outside 2D behind it.
            const float steps[4][2] = {{0.0f, -o}, {0.0f, 2.0f * o}, {-o, -o}, {2.0f * o, 0.0f}};
            // The translations add up inside one pushed matrix, placing the four draws at (0, -o),
            // (0, o), (-o, 0) and (o, 0). In 3D, the first step's -o in z carries through all
            // four.
            for (int i = 0; i < 4; ++i) {
                glTranslatef(steps[i][0], steps[i][1], (i == 0 && !in2D) ? -o : 0.0f);
                geometry->draw();
            }
            glPopMatrix();
        }
        const uint8_t fill = style->fillMode();
        if (fill & (VylDrawStyle::FillHorizontalGradient | VylDrawStyle::FillVerticalGradient)) {
            // The vertex colours carry the gradient; white shows through without them.
            glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
            geometry->enableArrays(VylVertexArrayData::MaskColors);
        } else {
            setColorOr(style, VylDrawStyle::ColorMain, 1.0f);
        }
        // The fill draws last so it lands over the shadow and outline.
        geometry->draw();
    }
    // The arrays point into the vertex data; leave none enabled on it.
    geometry->disableArrays(VylVertexArrayData::MaskVertices | VylVertexArrayData::MaskColors);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    // Only the font's own geometry is emptied, so its next draw rebuilds for whatever string it
    // gets. Caller data keeps its quads and build key.
    if (own) {
        geometry->clearLayers();
        geometry->clearIndices();
        geometry->setDirty();
    }
}

void VylFont::drawTextTransformed(VylStringU16* string, uint32_t alignment, const VylDrawTextStyle* style,
                                  VylVertexArrayData* data, float x, float y, float z, float rotationX,
                                  float rotationY, float rotationZ, float scaleX, float scaleY, float scaleZ)
{
    // A null or empty string draws nothing and leaves the matrix stack untouched.
    if (!string || string->isEmpty()) {
        return;
    }
    const bool in2D = VylCamera::currentIs2D() != 0;
    VylMatrixStack::pushCurrent();
    const bool styleScale = style && style->hasScale();
    if (in2D) {
        // In 2D only the translation, rotationZ and the x and y scales apply. The font's scale_ is
        // left out, and y passes through the camera's flipY first.
        y = VylCamera::current()->flipY(y);
        if (x != 0.0f || y != 0.0f) {
            glTranslatef(x, y, 0.0f);
        }
        if (rotationZ != 0.0f) {
            glRotatef(rotationZ, 0.0f, 0.0f, 1.0f);
        }
        // Under a 2D camera the text stays in pixels.
        if (styleScale) {
            // The style scale multiplies the caller's: a caller scale of 2 with a style scale of
            // 0.5 gives 1.
            glScalef(scaleX * style->scaleX(), scaleY * style->scaleY(), 1.0f);
        } else if (scaleX != 1.0f || scaleY != 1.0f) {
            glScalef(scaleX, scaleY, 1.0f);
        }
    } else {
        if (x != 0.0f || y != 0.0f || z != 0.0f) {
            glTranslatef(x, y, z);
        }
        const float axes[3][3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
        const float angles[3] = {rotationX, rotationY, rotationZ};
        for (int i = 0; i < 3; ++i) {
            if (angles[i] != 0.0f) {
                // glRotatef post-multiplies, so although the calls run X, Y, Z, a vertex turns
                // about Z first, then Y, then X. A zero angle is skipped.
                glRotatef(angles[i], axes[i][0], axes[i][1], axes[i][2]);
            }
        }
        const float f = scale_;
        if (styleScale) {
            const float sx = style->scaleX();
            const float sy = style->scaleY();
            // Depth takes the smaller style scale: style scales of 2 and 0.5 scale z by 0.5 *
            // scaleZ * scale_.
            glScalef(scaleX * sx * f, scaleY * sy * f, scaleZ * std::min(sx, sy) * f);
        } else if (scaleX != 1.0f || scaleY != 1.0f || scaleZ != 1.0f || f != 1.0f) {
            // Identity scales skip the call.
            glScalef(scaleX * f, scaleY * f, scaleZ * f);
        }
    }
    drawGeometry(string, in2D, alignment, style, data);
    VylMatrixStack::popCurrent();
}

// The wrappers below pass zero angles and unit scales for what they don't take, and the 2D ones
// pass z 0.
void VylFont::drawTextRotated3D(VylStringU16* string, uint32_t alignment, const VylDrawTextStyle* style,
                                VylVertexArrayData* data, float x, float y, float z, float rotationX, float rotationY,
                                float rotationZ)
{
    drawTextTransformed(string, alignment, style, data, x, y, z, rotationX, rotationY, rotationZ, 1.0f, 1.0f, 1.0f);
}

void VylFont::drawTextScaled3D(VylStringU16* string, uint32_t alignment, const VylDrawTextStyle* style,
                               VylVertexArrayData* data, float x, float y, float z, float scaleX, float scaleY,
                               float scaleZ)
{
    drawTextTransformed(string, alignment, style, data, x, y, z, 0.0f, 0.0f, 0.0f, scaleX, scaleY, scaleZ);
}

void VylFont::drawTextAt3D(VylStringU16* string, uint32_t alignment, const VylDrawTextStyle* style,
                           VylVertexArrayData* data, float x, float y, float z)
{
    drawTextTransformed(string, alignment, style, data, x, y, z, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f);
}

void VylFont::drawTextRotatedScaled(VylStringU16* string, uint32_t alignment, const VylDrawTextStyle* style,
                                    VylVertexArrayData* data, float x, float y, float rotationZ, float scaleX,
                                    float scaleY)
{
    drawTextTransformed(string, alignment, style, data, x, y, 0.0f, 0.0f, 0.0f, rotationZ, scaleX, scaleY, 1.0f);
}

void VylFont::drawTextRotated(VylStringU16* string, uint32_t alignment, const VylDrawTextStyle* style,
                              VylVertexArrayData* data, float x, float y, float rotationZ)
{
    drawTextTransformed(string, alignment, style, data, x, y, 0.0f, 0.0f, 0.0f, rotationZ, 1.0f, 1.0f, 1.0f);
}

void VylFont::drawTextScaled(VylStringU16* string, uint32_t alignment, const VylDrawTextStyle* style,
                             VylVertexArrayData* data, float x, float y, float scaleX, float scaleY)
{
    drawTextTransformed(string, alignment, style, data, x, y, 0.0f, 0.0f, 0.0f, 0.0f, scaleX, scaleY, 1.0f);
}

void VylFont::drawTextAt(VylStringU16* string, uint32_t alignment, const VylDrawTextStyle* style,
                         VylVertexArrayData* data, float x, float y)
{
    drawTextTransformed(string, alignment, style, data, x, y, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f);
}
