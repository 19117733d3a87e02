#pragma once

#include <cstdint>

#include "math/VylPoint2F.h"
#include "math/VylPoint3F.h"
#include "math/VylSize2F.h"
#include "math/VylSize3F.h"
#include "math/VylTransMotion.h"
#include "math/VylTransProgress.h"

// How each animated value type is measured and moved along its difference.
namespace vyltrans {

inline VylPoint2F difference(const VylPoint2F& from, const VylPoint2F& to)
{
    return VylPoint2F(to.x() - from.x(), to.y() - from.y());
}

inline VylPoint3F difference(const VylPoint3F& from, const VylPoint3F& to)
{
    return to - from;
}

inline VylPoint2F difference(const VylSize2F& from, const VylSize2F& to)
{
    return VylPoint2F(to.width() - from.width(), to.height() - from.height());
}

inline VylPoint3F difference(const VylSize3F& from, const VylSize3F& to)
{
    return VylPoint3F(to.width() - from.width(), to.height() - from.height(), to.depth() - from.depth());
}

inline void moveAlong(VylPoint2F& out, const VylPoint2F& from, const VylPoint2F& d, float f)
{
    out.set(from.x() + d.x() * f, from.y() + d.y() * f);
}

inline void moveAlong(VylPoint3F& out, const VylPoint3F& from, const VylPoint3F& d, float f)
{
    out.set(from.x() + d.x() * f, from.y() + d.y() * f, from.z() + d.z() * f);
}

inline void moveAlong(VylSize2F& out, const VylSize2F& from, const VylPoint2F& d, float f)
{
    out.set(from.width() + d.x() * f, from.height() + d.y() * f);
}

inline void moveAlong(VylSize3F& out, const VylSize3F& from, const VylPoint3F& d, float f)
{
    out.set(from.width() + d.x() * f, from.height() + d.y() * f, from.depth() + d.z() * f);
}

}  // namespace vyltrans

// A value moving in a straight line from a start to an end along a progress
// whose length is the distance between them, so that advancing the progress
// by a distance moves the value at constant speed. The value is the first
// member: a pointer to the transition is a pointer to the current value.
template <class Value, class Delta>
class VylLinearTrans : public VylTransMotion<VylLinearTrans<Value, Delta>> {
public:
    VylLinearTrans(const VylLinearTrans&) = delete;
    VylLinearTrans& operator=(const VylLinearTrans&) = delete;

    const Value* value() const { return &value_; }
    const Value* from() const { return &from_; }
    const Value* to() const { return &to_; }
    const Delta* delta() const { return &delta_; }
    void rewind()
    {
        progress_.rewind();
        value_ = from_;
    }
    void toEnd()
    {
        progress_.toEnd();
        value_ = to_;
    }
    void finish()
    {
        progress_.finish();
        value_ = to_;
    }
    // The transition now ends where it stands.
    void cutAtPosition()
    {
        progress_.cutAtPosition();
        to_ = value_;
        delta_ = vyltrans::difference(from_, to_);
    }
    // New ends at the same fraction of the way; a null from starts at the
    // current value, a null to keeps the end.
    void setRange(const Value* from, const Value* to)
    {
        from_ = from ? *from : value_;
        if (to) {
            to_ = *to;
        }
        delta_ = vyltrans::difference(from_, to_);
        progress_.setLengthKeepingFraction(delta_.length());
        updateValue();
    }
    void assign(const VylLinearTrans* other)
    {
        if (!other || other == this) {
            return;
        }
        value_ = other->value_;
        from_ = other->from_;
        to_ = other->to_;
        delta_ = other->delta_;
        progress_.copyFrom(other->progress_);
    }
    void updateValue() { vyltrans::moveAlong(value_, from_, delta_, progress_.fraction()); }

protected:
    VylLinearTrans(const Value* from, const Value* to, uint16_t loopLimit, uint8_t flags)
        : value_(from), from_(from), to_(to), delta_(vyltrans::difference(from_, to_)),
          progress_(loopLimit, flags, delta_.length())
    {
    }

    Value along(float fraction) const
    {
        Value out;
        vyltrans::moveAlong(out, from_, delta_, fraction);
        return out;
    }

    Value value_;
    Value from_;
    Value to_;
    Delta delta_;
    VylTransProgress progress_;

private:
    friend class VylTransMotion<VylLinearTrans>;
};
