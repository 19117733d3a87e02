/*
 * Keeps two pieces of process-wide UI state in file-scope globals: the UI unit, derived from the
 * device's logical diagonal, and the weak-reference block of the focused view. It also answers
 * which alignment bit of a group is set. pick and translate walk fixed three-bit groups in their
 * listed order, so when several bits of a group are set, the earliest listed one wins. The row and
 * column groups can be turned into the matching own-alignment bits.
 */
#include "ui/VylUIKit.h"

#include "core/VylDeviceInfo.h"
#include "core/VylPointerInput.h"
#include "core/VylPointerRecord.h"

namespace {

// This stays 0 until updateUnit runs. Callers that scale by it need the device info to exist
// first.
float uiUnit = 0.0f;
VylWeakRef* focusBlock = nullptr;

uint32_t pick(uint32_t bits, const uint32_t (&order)[3], uint32_t fallback)
{
    for (uint32_t bit : order) {
        if (bits & bit) {
            return bit;
        }
    }
    return fallback;
}

uint32_t translate(uint32_t bits, const uint32_t (&from)[3], const uint32_t (&to)[3], uint32_t fallback)
{
    for (int i = 0; i < 3; ++i) {
        if (bits & from[i]) {
            // Group positions correspond: from[i] maps to to[i], so row bit 0x2000 becomes
            // own-horizontal bit 0x400000.
            return to[i];
        }
    }
    return fallback;
}

constexpr uint32_t rowBits[3] = {0x1000, 0x2000, 0x4000};
constexpr uint32_t columnBits[3] = {0x8000, 0x10000, 0x20000};
constexpr uint32_t selfHorizontalBits[3] = {0x200000, 0x400000, 0x800000};
constexpr uint32_t selfVerticalBits[3] = {0x40000, 0x80000, 0x100000};

}  // namespace

namespace VylUIKit {

float updateUnit()
{
    VylDeviceInfo* info = VylDeviceInfo::instance();
    // For example, a logical diagonal of 1000 gives a unit of 5. Without device info the unit
    // falls back to 0.
    uiUnit = info ? info->logicalDiagonal() * 0.005f : 0.0f;
    return uiUnit;
}

float unit()
{
    return uiUnit;
}

VylWeakRef* focusHolder()
{
    return focusBlock;
}

void setFocusHolder(VylWeakRef* block)
{
    focusBlock = block;
}

void releaseFocusHolder()
{
    VylWeakRef* block = focusBlock;
    // The global is emptied before the count is dropped, so the kit no longer names the block
    // while it is dropped.
    focusBlock = nullptr;
    VylWeakRef::drop(block);
}

uint8_t pickHorizontalTextAlignment(uint32_t bits, uint32_t fallback)
{
    // The order here is 1, then 4, then 2, not numeric order: bits 6 pick 4, and bits 3 pick 1.
    for (uint32_t bit : {1u, 4u, 2u}) {
        if (bits & bit) {
            return static_cast<uint8_t>(bit);
        }
    }
    // Only the fallback's low byte survives the cast, so 0x104 returns 4.
    return static_cast<uint8_t>(fallback);
}

uint8_t pickVerticalTextAlignment(uint32_t bits, uint32_t fallback)
{
    for (uint32_t bit : {8u, 16u, 32u, 64u, 128u}) {
        if (bits & bit) {
            return static_cast<uint8_t>(bit);
        }
    }
    return static_cast<uint8_t>(fallback);
}

uint32_t pickSelfHorizontalAlignment(uint32_t bits, uint32_t fallback)
{
    return pick(bits, selfHorizontalBits, fallback);
}

uint32_t pickSelfVerticalAlignment(uint32_t bits, uint32_t fallback)
{
    return pick(bits, selfVerticalBits, fallback);
}

uint32_t pickRowAlignment(uint32_t bits, uint32_t fallback)
{
    return pick(bits, rowBits, fallback);
}

uint32_t pickColumnAlignment(uint32_t bits, uint32_t fallback)
{
    return pick(bits, columnBits, fallback);
}

uint32_t rowAlignmentAsSelf(uint32_t bits, uint32_t fallback)
{
    return translate(bits, rowBits, selfHorizontalBits, fallback);
}

uint32_t columnAlignmentAsSelf(uint32_t bits, uint32_t fallback)
{
    return translate(bits, columnBits, selfVerticalBits, fallback);
}

bool dragMovement(const VylPointerInput* pointer, uint8_t button, VylPoint2F* delta, VylPoint2F* total)
{
    // A null pointer input is treated like a button with no record. In either case the two outputs
    // are left unwritten.
    const VylPointerRecord* record = pointer ? pointer->pointer(button) : nullptr;
    if (!record) {
        return false;
    }
    *delta = VylPoint2F(static_cast<float>(record->delta().x()), static_cast<float>(record->delta().y()));
    *total = VylPoint2F(static_cast<float>(record->totalDeltaX()), static_cast<float>(record->totalDeltaY()));
    return true;
}

}  // namespace VylUIKit
