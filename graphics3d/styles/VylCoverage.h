#pragma once

#include <GL/gl.h>

#include <cstdint>

class VylTexture;

// What a draw does to the pixels beneath it. The software renderer pays for
// every pixel it blends, and drops earlier work in a tile that an unblended
// draw wholly covers, so a draw under alpha blending that changes nothing is
// left out and one that hides what lies beneath goes without blending:
// either way the pixels come out the same.
namespace VylCoverage {

constexpr uint8_t Blended = 0;
// Every alpha is 0: the pixels stay as they are.
constexpr uint8_t Invisible = 1;
// Every alpha is 1 (or more) over an opaque texture or none.
constexpr uint8_t Opaque = 2;

// The coverage of a draw in the blending mode (`VylBlending`) whose vertex
// alphas lie between the two values; the texture, when given, is the one it
// draws with. Only alpha blending is shortened.
uint8_t of(uint8_t blending, float minAlpha, float maxAlpha, const VylTexture* texture);

// The blending mode the GL state has now, for drawers that draw under the
// caller's blending: None, Alpha, Additive, or Custom for any other.
uint8_t blendingInForce();

// Draws the arrays as their coverage allows: not at all when invisible,
// with blending off for that one draw when opaque.
void drawArrays(uint8_t coverage, GLenum mode, GLint first, GLsizei count);

}  // namespace VylCoverage
