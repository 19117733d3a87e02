/*
 * Maps the engine's blending modes to GL blend state, and parses the names draw-style files use
 * for them.
 */
#include <GL/gl.h>
#include <cstring>

#include "graphics3d/styles/VylDrawStyle.h"

void VylDrawStyle::applyBlending(uint8_t mode)
{
    switch (mode) {
    case VylBlending::None:
        glDisable(GL_BLEND);
        break;
    case VylBlending::Alpha:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case VylBlending::Additive:
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
        break;
    case VylBlending::Multiply:
        glEnable(GL_BLEND);
        // Result: src·dst + (1 − srcα)·dst, so the source darkens what lies beneath in proportion
        // to its alpha.
        glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        break;
    default:
        // Custom and unknown modes keep the caller's blending.
        break;
    }
}

uint8_t VylDrawStyle::blendingFromName(const char* name)
{
    static constexpr struct {
        const char* name;
        uint8_t mode;
    } kNames[] = {
        {"alpha", VylBlending::Alpha},
        {"additive", VylBlending::Additive},
        {"multiply", VylBlending::Multiply},
        {"custom", VylBlending::Custom},
    };
    // Null is answered like an unknown name.
    if (!name) {
        return VylBlending::None;
    }
    for (const auto& entry : kNames) {
        // Matching is exact and case-sensitive: "Alpha" gives None.
        if (strcmp(name, entry.name) == 0) {
            return entry.mode;
        }
    }
    return VylBlending::None;
}
