/*
 * Implements setGapsBetween for the side records and instantiates it for margins and insets only.
 */
#include "math/VylSides4F.h"

#include "math/VylInsets4F.h"
#include "math/VylMargins4F.h"
#include "math/VylRect2F.h"

template <class Self>
void VylSides4F<Self>::setGapsBetween(const VylRect2F* inner, const VylRect2F* outer)
{
    if (!inner || !outer) {
        setSides(0.0f, 0.0f, 0.0f, 0.0f);
        return;
    }
    // Each gap is the inner edge minus the outer edge on that side; for example inner x 12 in
    // outer x 10 gives left 2, and an inner rectangle sticking out gives a negative gap.
    setSides(inner->x() - outer->x(), outer->maxX() - inner->maxX(), inner->y() - outer->y(),
             outer->maxY() - inner->maxY());
}

template void VylSides4F<VylMargins4F>::setGapsBetween(const VylRect2F*, const VylRect2F*);
template void VylSides4F<VylInsets4F>::setGapsBetween(const VylRect2F*, const VylRect2F*);
