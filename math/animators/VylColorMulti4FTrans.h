#pragma once

#include <cstdint>

#include "math/VylColorMulti4F.h"
#include "math/VylTransMotion.h"

// A multi colour moving in a straight line: the base colour and every
// per-index colour that both ends hold. The progress length is the largest
// change of any one component of any of them. The transition is the multi
// colour it animates.
class VylColorMulti4FTrans : public VylColorMulti4F, public VylTransMotion<VylColorMulti4FTrans> {
public:
    VylColorMulti4FTrans();
    // Either end may be any colour, multi or not; null is opaque white.
    VylColorMulti4FTrans(const VylColor4F* from, const VylColor4F* to, uint16_t loopLimit, uint8_t flags);
    VylColorMulti4FTrans(const VylColorMulti4FTrans&) = delete;
    VylColorMulti4FTrans& operator=(const VylColorMulti4FTrans&) = delete;

    const VylColorMulti4F* from() const { return &from_; }
    const VylColorMulti4F* to() const { return &to_; }
    const VylColorMulti4F* delta() const { return &delta_; }
    void rewind();
    void toEnd();
    void finish();
    // The transition now ends where it stands.
    void cutAtPosition();
    // New ends at the same fraction of the way; a null from starts at the
    // current colour, a null to keeps the end.
    void setRange(const VylColor4F* from, const VylColor4F* to);
    using VylColorMulti4F::assign;
    void assign(const VylColorMulti4FTrans* other);
    void updateValue();

private:
    friend class VylTransMotion<VylColorMulti4FTrans>;

    void updateDelta();
    // The other colour with all its per-index colours.
    static void copyWhole(VylColorMulti4F& out, const VylColor4F* other);

    VylColorMulti4F from_;
    VylColorMulti4F to_;
    VylColorMulti4F delta_;
    VylTransProgress progress_;
};
