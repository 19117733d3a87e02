/*
 * Provides the shared component storage of the eight colour classes. Assigning from any of them
 * copies through the source's accessors, picking at compile time byte or float getters, colour or
 * grey, and alpha only when the target stores it. The explicit instantiations at the end compile
 * these members for every combination the classes use. applyGLColor sends a colour to GL with or
 * without alpha.
 */
#include "math/VylColorComponents.h"

#include <GL/gl.h>

#include "math/VylColor1F.h"
#include "math/VylColor1UB.h"
#include "math/VylColor2F.h"
#include "math/VylColor2UB.h"
#include "math/VylColor3F.h"
#include "math/VylColor3UB.h"
#include "math/VylColor4F.h"
#include "math/VylColor4UB.h"

void vylcolor::applyGLColor(float r, float g, float b, float a, bool withAlpha)
{
    if (withAlpha) {
        glColor4f(r, g, b, a);
    } else {
        // glColor3f sets the current GL alpha to 1.
        glColor3f(r, g, b);
    }
}

template <class T, bool kRGB, bool kAlpha>
template <class Source>
void VylColorComponents<T, kRGB, kAlpha>::assignFrom(const Source* other)
{
    if (!other) {
        return;
    }
    // A byte target reads the source's byte accessors, so the source class decides how its values
    // turn into bytes.
    if constexpr (kByte) {
        if constexpr (kRGB) {
            c_[0] = other->redUB();
            c_[1] = other->greenUB();
            c_[2] = other->blueUB();
        } else {
            // A grey target takes the source's grey accessor even when the source holds red, green
            // and blue.
            c_[0] = other->greyUB();
        }
        // A target without alpha drops the source's alpha, while a target with alpha takes
        // whatever the source's alpha accessor answers.
        if constexpr (kAlpha) {
            c_[kAlphaIndex] = other->alphaUB();
        }
    } else {
        if constexpr (kRGB) {
            c_[0] = other->red();
            c_[1] = other->green();
            c_[2] = other->blue();
        } else {
            c_[0] = other->grey();
        }
        if constexpr (kAlpha) {
            c_[kAlphaIndex] = other->alpha();
        }
    }
}

// One overload per concrete colour lets callers pass any colour pointer. A null pointer changes
// nothing, because assignFrom returns first.
template <class T, bool kRGB, bool kAlpha>
void VylColorComponents<T, kRGB, kAlpha>::assign(const VylColor1F* other) { assignFrom(other); }
template <class T, bool kRGB, bool kAlpha>
void VylColorComponents<T, kRGB, kAlpha>::assign(const VylColor1UB* other) { assignFrom(other); }
template <class T, bool kRGB, bool kAlpha>
void VylColorComponents<T, kRGB, kAlpha>::assign(const VylColor2F* other) { assignFrom(other); }
template <class T, bool kRGB, bool kAlpha>
void VylColorComponents<T, kRGB, kAlpha>::assign(const VylColor2UB* other) { assignFrom(other); }
template <class T, bool kRGB, bool kAlpha>
void VylColorComponents<T, kRGB, kAlpha>::assign(const VylColor3F* other) { assignFrom(other); }
template <class T, bool kRGB, bool kAlpha>
void VylColorComponents<T, kRGB, kAlpha>::assign(const VylColor3UB* other) { assignFrom(other); }
template <class T, bool kRGB, bool kAlpha>
void VylColorComponents<T, kRGB, kAlpha>::assign(const VylColor4F* other) { assignFrom(other); }
template <class T, bool kRGB, bool kAlpha>
void VylColorComponents<T, kRGB, kAlpha>::assign(const VylColor4UB* other) { assignFrom(other); }

// These definitions live only in this file, so a new parameter combination needs its own line here
// before it links.
template class VylColorComponents<float, false, false>;
template class VylColorComponents<uint8_t, false, false>;
template class VylColorComponents<float, false, true>;
template class VylColorComponents<uint8_t, false, true>;
template class VylColorComponents<float, true, false>;
template class VylColorComponents<uint8_t, true, false>;
template class VylColorComponents<float, true, true>;
template class VylColorComponents<uint8_t, true, true>;
