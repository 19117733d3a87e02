/*
 * Gives text views two shared steps. renewGeometry makes, marks dirty or lets go of a view's
 * vertex cache through the pointer reference it is passed. takeString turns a given string into
 * the view's own text, and reuses the held object when its kind already fits.
 */
#include "ui/text/VylTextViewParts.h"

#include <new>
#include <vector>

#include "core/VylHeld.h"
#include "graphics3d/vertexarrays/VylVertexArrayData.h"
#include "ui/text/VylSplitStringU16.h"
#include "ui/text/VylStringU16.h"

namespace VylTextViewParts {

void renewGeometry(VylVertexArrayData*& geometry, bool keep)
{
    if (keep) {
        if (!geometry) {
            geometry = new (std::nothrow) VylVertexArrayData();
        } else {
            geometry->setDirty();
        }
    } else if (geometry) {
        VylHeld::clear(geometry);
    }
}

VylStringU16* takeString(VylStringU16* held, const VylStringU16* string, bool multiLine)
{
    if (multiLine) {
        if (held && held->isSplit()) {
            held->setString(string);
            return held;
        }
        return new (std::nothrow) VylSplitStringU16(string);
    }
    constexpr uint16_t lineFeed = 10;
    constexpr uint16_t carriageReturn = 13;
    constexpr uint16_t space = 32;
    // A single line works on a copy of the units, so CR and LF become spaces without touching the
    // caller's string; for example "a\nb" is stored as "a b".
    std::vector<uint16_t> line(string->units(), string->units() + string->unitCount());
    for (uint16_t& unit : line) {
        if (unit == lineFeed || unit == carriageReturn) {
            unit = space;
        }
    }
    if (held && !held->isSplit()) {
        held->setUnits(line.data(), static_cast<uint32_t>(line.size()));
        return held;
    }
    return new (std::nothrow) VylStringU16(line.data(), static_cast<uint32_t>(line.size()));
}

}  // namespace VylTextViewParts
