/*
 * A frame list whose slots hold VylTextureAnimFrame objects. Every per-frame setter looks the slot
 * up and forwards to the frame, doing nothing for an empty slot or an index beyond the list. The
 * binding calls return the frame's corners or a code that tells an out-of-range index from an
 * empty slot.
 */
#include "graphics3d/animation/VylTextureAnimFramer.h"

#include <new>

#include "graphics3d/animation/VylTextureAnimFrame.h"

namespace {

// Runs `apply` only on a non-null frame, which is what makes the setters below no-ops for empty or
// missing slots.
template <class Apply>
void withFrame(VylTextureAnimFrame* frame, Apply apply)
{
    if (frame) {
        apply(*frame);
    }
}

}  // namespace

VylTextureAnimFramer::~VylTextureAnimFramer()
{
    clear();
}

int32_t VylTextureAnimFramer::createFrameAt(uint32_t index)
{
    // Slots created here hold VylTextureAnimFrame, which the cast in frame() relies on.
    return createFrameOfAt<VylTextureAnimFrame>(index);
}

int32_t VylTextureAnimFramer::createFrame(VylAnimFrame** out)
{
    return createFrameOf<VylTextureAnimFrame>(out);
}

VylTextureAnimFrame* VylTextureAnimFramer::frame(uint32_t index) const
{
    // The base answers null both for an empty slot and for an index outside the list.
    return static_cast<VylTextureAnimFrame*>(VylAnimFramer::frame(index));
}

const VylPoint2F* VylTextureAnimFramer::bindFrame(uint32_t index)
{
    VylTextureAnimFrame* found = frame(index);
    return found ? found->bind() : nullptr;
}

int32_t VylTextureAnimFramer::applyFrameTexCoords(uint32_t index)
{
    // Checked before frame() because frame() alone cannot tell an index beyond the list from an
    // empty slot.
    if (index >= count()) {
        return NoFrameSlot;
    }
    VylTextureAnimFrame* found = frame(index);
    return found ? found->applyTexCoords() : EmptyFrameSlot;
}

void VylTextureAnimFramer::setFramePivot(uint32_t index, float x, float y)
{
    withFrame(frame(index), [&](VylTextureAnimFrame& found) { found.setPivot(x, y); });
}

void VylTextureAnimFramer::setFramePivot(uint32_t index, const VylPoint2F* pivot)
{
    withFrame(frame(index), [&](VylTextureAnimFrame& found) { found.setPivot(pivot); });
}

void VylTextureAnimFramer::setFramePivotX(uint32_t index, float x)
{
    withFrame(frame(index), [&](VylTextureAnimFrame& found) { found.setPivotX(x); });
}

void VylTextureAnimFramer::setFramePivotY(uint32_t index, float y)
{
    withFrame(frame(index), [&](VylTextureAnimFrame& found) { found.setPivotY(y); });
}

void VylTextureAnimFramer::setFramePixelPivot(uint32_t index, int32_t x, int32_t y)
{
    withFrame(frame(index), [&](VylTextureAnimFrame& found) { found.setPixelPivot(x, y); });
}

void VylTextureAnimFramer::setFramePixelPivot(uint32_t index, const VylPoint2S* pivot)
{
    withFrame(frame(index), [&](VylTextureAnimFrame& found) { found.setPixelPivot(pivot); });
}

void VylTextureAnimFramer::setFramePixelPivotX(uint32_t index, int32_t x)
{
    withFrame(frame(index), [&](VylTextureAnimFrame& found) { found.setPixelPivotX(x); });
}

void VylTextureAnimFramer::setFramePixelPivotY(uint32_t index, int32_t y)
{
    withFrame(frame(index), [&](VylTextureAnimFrame& found) { found.setPixelPivotY(y); });
}

void VylTextureAnimFramer::setFrameCornerU(uint32_t index, int8_t corner, float u)
{
    withFrame(frame(index), [&](VylTextureAnimFrame& found) { found.setCornerU(corner, u); });
}

void VylTextureAnimFramer::setFrameCornerV(uint32_t index, int8_t corner, float v)
{
    withFrame(frame(index), [&](VylTextureAnimFrame& found) { found.setCornerV(corner, v); });
}

void VylTextureAnimFramer::resetFrameCorners(uint32_t index)
{
    withFrame(frame(index), [&](VylTextureAnimFrame& found) { found.resetCorners(); });
}
