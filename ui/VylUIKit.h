#pragma once

#include <cstdint>

#include "core/VylWeakRef.h"
#include "math/VylPoint2F.h"

class VylPointerInput;

// The process-wide part of the UI kit: the UI unit, the holder of the one
// keyboard focus and the pickers of alignment bits.
namespace VylUIKit {

// The display's logical diagonal x 0.005, stored and answered.
float updateUnit();
// The stored unit, 0 before the first update.
float unit();

// The focused view's weak-reference block (one count held by the kit), or null.
VylWeakRef* focusHolder();
// Makes `block` the holder, taking over one count the caller holds on it;
// the caller has already let go of the previous holder.
void setFocusHolder(VylWeakRef* block);
// Drops the kit's count on the holder and empties it.
void releaseFocusHolder();

// The movement of the button's pointer since the previous event and since
// its press; false (both left alone) when the button has no record.
bool dragMovement(const VylPointerInput* pointer, uint8_t button, VylPoint2F* delta, VylPoint2F* total);

// The first of the group's bits set in `bits`, in the group's order, else
// the default (its low byte for the two text pickers).
uint8_t pickHorizontalTextAlignment(uint32_t bits, uint32_t fallback);
uint8_t pickVerticalTextAlignment(uint32_t bits, uint32_t fallback);
uint32_t pickSelfHorizontalAlignment(uint32_t bits, uint32_t fallback);
uint32_t pickSelfVerticalAlignment(uint32_t bits, uint32_t fallback);
uint32_t pickRowAlignment(uint32_t bits, uint32_t fallback);
uint32_t pickColumnAlignment(uint32_t bits, uint32_t fallback);
// A row or column alignment bit of `bits` as the matching own-alignment bit,
// else the default.
uint32_t rowAlignmentAsSelf(uint32_t bits, uint32_t fallback);
uint32_t columnAlignmentAsSelf(uint32_t bits, uint32_t fallback);

}  // namespace VylUIKit
