#include <GL/gl.h>

#include "core/VylDeviceInfo.h"
#include "core/VylUtils.h"
#include "graphics3d/images/VylImage.h"

namespace VylUtils {

VylImage* grab(int32_t, int32_t, int32_t, int32_t)
{
    return nullptr;
}

VylImage* grabScreen()
{
    return nullptr;
}

}  // namespace VylUtils
