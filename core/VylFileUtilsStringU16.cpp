/*
 * Builds a VylStringU16 from the units readUtf16File delivers; the temporary units are freed on
 * every path after the read.
 */
#include <new>

#include "core/VylFileUtils.h"
#include "ui/text/VylStringU16.h"

namespace VylFileUtils {

int32_t loadStringU16(const char* path, VylStringU16** string, int32_t order)
{
    if (!string || *string) {
        return -1;
    }
    uint16_t* units = nullptr;
    uint32_t count = 0;
    // Only negative results fail: a result of 1 leaves no units and count 0, which gives an empty
    // string.
    if (readUtf16File(path, &units, &count, order) < 0) {
        return -2;
    }
    VylStringU16* made = new (std::nothrow) VylStringU16(units, count);
    bool complete = made && made->unitCount() == count;
    delete[] units;
    if (!complete) {
        VylObject::releaseObject(made);
        return -3;
    }
    *string = made;
    return 0;
}

}  // namespace VylFileUtils
