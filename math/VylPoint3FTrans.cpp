#include "math/VylPoint3FTrans.h"

// Recomputes delta_ and the length from the new ends, then restarts at loop 0, position 0.
void VylPoint3FTrans::restart(const VylPoint3F* from, const VylPoint3F* to)
{
    from_ = from ? *from : value_;
    if (to) {
        to_ = *to;
    }
    delta_ = to_ - from_;
    progress_.setLength(delta_.length());
    progress_.setLoopCount(0);
    progress_.setPosition(0.0f);
    value_ = from_;
}

void VylPoint3FTrans::hold(const VylPoint3F* point)
{
    const VylPoint3F at = point ? *point : value_;
    // Both ends are equal, so the length becomes 0.
    restart(&at, &at);
}
