/*
 * Decides, for draws under alpha blending, whether a draw can be skipped or drawn with blending
 * off, and reads back which blending the GL state holds. of computes the coverage value that
 * drawArrays then acts on.
 */
#include "graphics3d/styles/VylCoverage.h"

#include "graphics3d/styles/VylBlending.h"
#include "graphics3d/textures/VylTexture.h"

namespace VylCoverage {

uint8_t of(uint8_t blending, float minAlpha, float maxAlpha, const VylTexture* texture)
{
    // Additive, multiply, none and custom are never shortened.
    if (blending != VylBlending::Alpha) {
        return Blended;
    }
    if (maxAlpha <= 0.0f) {
        return Invisible;
    }
    // A texture can carry its own transparency, so full vertex alpha counts as opaque only with an
    // opaque texture or none.
    if (minAlpha >= 1.0f && (!texture || texture->isOpaque())) {
        return Opaque;
    }
    return Blended;
}

uint8_t blendingInForce()
{
    if (!glIsEnabled(GL_BLEND)) {
        return VylBlending::None;
    }
    GLint source = 0;
    GLint destination = 0;
    glGetIntegerv(GL_BLEND_SRC, &source);
    glGetIntegerv(GL_BLEND_DST, &destination);
    // Only these exact pairs are recognised: multiply's pair (GL_DST_COLOR,
    // GL_ONE_MINUS_SRC_ALPHA) reads back as Custom.
    if (source == GL_SRC_ALPHA && destination == GL_ONE_MINUS_SRC_ALPHA) {
        return VylBlending::Alpha;
    }
    if (source == GL_ONE && destination == GL_ONE) {
        return VylBlending::Additive;
    }
    return VylBlending::Custom;
}

void drawArrays(uint8_t coverage, GLenum mode, GLint first, GLsizei count)
{
    if (coverage == Invisible) {
        return;
    }
    if (coverage == Opaque) {
        // Opaque comes only from alpha blending, where GL_BLEND is on, so it is switched back on
        // after the draw.
        glDisable(GL_BLEND);
        glDrawArrays(mode, first, count);
        glEnable(GL_BLEND);
        return;
    }
    glDrawArrays(mode, first, count);
}

}  // namespace VylCoverage
