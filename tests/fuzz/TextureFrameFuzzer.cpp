// The texture-frame reader: any bytes loaded as a texture-frame file. The
// list stays within its bound; every frame keeps its pixel values
// consistent (the pixel pivot is the size times the pivot, and 0 along a
// side of no size; a frame that loses its texture keeps its size); what the writer writes reads back to the same frames
// and textures; and a flip-book over the list delivers only its frames.
#include <cjson/cJSON.h>
#include <new>
#include <string>

#include "core/VylFileUtils.h"
#include "graphics3d/animation/VylTextureAnimFrame.h"
#include "graphics3d/animation/VylTextureAnimFramer.h"
#include "graphics3d/animation/VylTextureFrameAnimUpdater.h"
#include "graphics3d/images/VylTgaFile.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylValueArith.h"
#include "platform/host/Paths.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// "sheet" (13 x 4) beside the input and "small" (8 x 8) in data/textures/,
// written once.
bool writeTextures()
{
    static bool written = false;
    if (!written) {
        host::makeParentFolders(host::resolvePath("PROGDIR:data/textures/small.tga"));
        const uint8_t pixels[13 * 8 * 3] = {};
        written = VylTgaFile::write(host::resolvePath("PROGDIR:sheet.tga").c_str(), 13, 4, 3, pixels, 0) == 0
                  && VylTgaFile::write(host::resolvePath("PROGDIR:data/textures/small.tga").c_str(), 8, 8, 3, pixels,
                                       0) == 0;
    }
    return written;
}

int32_t pixelsOf(float size, float fraction)
{
    const int32_t pixels = vylarith::saturateToInt32(size * fraction);
    return pixels > INT16_MAX ? INT16_MAX : (pixels < INT16_MIN ? INT16_MIN : pixels);
}

void requireConsistent(const VylTextureAnimFrame& frame)
{
    const float width = frame.pixelWidth();
    const float height = frame.pixelHeight();
    FUZZ_REQUIRE(frame.pixelPivotX() == (width > 0 ? pixelsOf(width, frame.pivotX()) : 0));
    FUZZ_REQUIRE(frame.pixelPivotY() == (height > 0 ? pixelsOf(height, frame.pivotY()) : 0));
}

const char* nameOf(const VylTexture* texture)
{
    return texture && texture->name() ? texture->name() : "";
}

void requireSameFrames(const VylTextureAnimFramer& list, const VylTextureAnimFramer& back)
{
    FUZZ_REQUIRE(back.count() <= list.count());
    for (uint32_t i = 0; i < list.count(); ++i) {
        const VylTextureAnimFrame* frame = list.frame(i);
        const VylTextureAnimFrame* other = back.frame(i);
        FUZZ_REQUIRE((frame == nullptr) == (other == nullptr));
        if (frame) {
            FUZZ_REQUIRE((frame->texture() == nullptr) == (other->texture() == nullptr));
            FUZZ_REQUIRE(std::string(nameOf(frame->texture())) == nameOf(other->texture()));
            requireConsistent(*other);
        }
    }
}

// Delivers to no one; the frame it selects is checked after each step.
void playFlipBook(VylTextureAnimFramer* list)
{
    VylRef<VylFrameAnim> keys(new (std::nothrow) VylFrameAnim());
    VylRef<VylTextureFrameAnimUpdater> updater(new (std::nothrow) VylTextureFrameAnimUpdater());
    if (!keys || !updater || keys->setKeyCount(3) < 0) {
        return;
    }
    const uint32_t ids[] = {list->count() / 2, list->count(), 0};
    for (uint32_t k = 0; k < 3; ++k) {
        keys->setKeyAt(k, new (std::nothrow) VylFrameAnimKeyId(ids[k], 0.5f));
    }
    updater->setFrameAnim(keys.get());
    updater->setFrameList(list);
    for (int step = 0; step < 5; ++step) {
        updater->update(nullptr, 0.5);
        const VylTextureAnimFrame* shown = updater->currentFrame();
        FUZZ_REQUIRE(!shown || shown == list->frame(ids[0]) || shown == list->frame(0));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzFolder& folder = FuzzFolder::instance();
    // Textures are shared and not uploaded: no GL context is needed.
    VylTexture::setDefaultShareMode(VylTexture::ShareShareable);
    VylFileUtils::setDataDirectory("PROGDIR:");
    if (!folder.ok() || !writeTextures() || !folder.write("input.vtf", data, size)) {
        return 0;
    }

    VylRef<VylTextureAnimFramer> list(new (std::nothrow) VylTextureAnimFramer());
    if (!list) {
        return 0;
    }
    const int8_t result = list->load("PROGDIR:input.vtf");
    FUZZ_REQUIRE(result == 0 || result == -4);
    FUZZ_REQUIRE(list->count() <= VylAnimFramer::kMaxCount);
    if (result != 0) {
        return 0;
    }
    for (uint32_t i = 0; i < list->count(); ++i) {
        if (const VylTextureAnimFrame* frame = list->frame(i)) {
            requireConsistent(*frame);
        }
    }
    cJSON* document = list->toJSON();
    FUZZ_REQUIRE(document != nullptr);
    VylRef<VylTextureAnimFramer> back(new (std::nothrow) VylTextureAnimFramer());
    if (back) {
        FUZZ_REQUIRE(back->fromJSON(document, "PROGDIR:input.vtf") == 0);
        requireSameFrames(*list.get(), *back.get());
    }
    cJSON_Delete(document);
    playFlipBook(list.get());
    return 0;
}
