/*
 * Reads a rectangle of the GL frame buffer into a new three-channel image, or reads the whole
 * screen. The image's layout is set to GL's output: bottom rows first, BGR byte order. The caller
 * owns the returned image.
 */
#include <GL/gl.h>

#include <new>

#include "core/VylDeviceInfo.h"
#include "core/VylUtils.h"
#include "graphics3d/images/VylImage.h"
#include "math/VylValueArith.h"

namespace VylUtils {

VylImage* grab(int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (width < 1 || height < 1) {
        return nullptr;
    }
    // If any step fails after this, the early return lets the reference release the image.
    VylRef<VylImage> image(new (std::nothrow) VylImage(width, height, 3));
    if (!image || !image->pixels()) {
        return nullptr;
    }
    image->setLayout(VylImage::LayoutBottomFirst | VylImage::LayoutBGR);
    // Packing alignment 1 keeps rows tightly packed. Three-byte pixels give rows that are not
    // always a multiple of the default 4, which would pad each row and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_BGR, GL_UNSIGNED_BYTE, image->pixels());
    // take releases the reference's ownership, so the caller receives the only count.
    return image.take();
}

VylImage* grabScreen()
{
    const VylDeviceInfo* info = VylDeviceInfo::instance();
    if (!info) {
        return nullptr;
    }
    return grab(0, 0, vylarith::saturateToInt32(info->screenWidth()), vylarith::saturateToInt32(info->screenHeight()));
}

}  // namespace VylUtils
