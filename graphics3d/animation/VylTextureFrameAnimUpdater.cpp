/*
 * Turns the key-frame controller's frame ids into frames of a held VylTextureAnimFramer. applyKey
 * resolves a key's id into the current frame, and value delivers that frame. Replacing or
 * releasing the list always clears the current frame first, because the frame points into the
 * list.
 */
#include "graphics3d/animation/VylTextureFrameAnimUpdater.h"

#include <new>

#include "core/VylMessageIds.h"
#include "graphics3d/animation/VylTextureAnimFramer.h"

VylTextureFrameAnimUpdater::VylTextureFrameAnimUpdater() : VylFrameIdAnimUpdater(VylMessageId::TextureFrame) {}

VylTextureFrameAnimUpdater::VylTextureFrameAnimUpdater(uint16_t propertyId) : VylFrameIdAnimUpdater(propertyId) {}

VylTextureFrameAnimUpdater::~VylTextureFrameAnimUpdater()
{
    reset();
}

void* VylTextureFrameAnimUpdater::value()
{
    return currentFrame();
}

void VylTextureFrameAnimUpdater::applyKey(uint32_t keyIndex)
{
    // Without a controller or a list the current frame stays as it is.
    if (controller() && list_) {
        selectFrame(controller()->frameIdAt(keyIndex));
    }
}

int32_t VylTextureFrameAnimUpdater::setFrameList(VylTextureAnimFramer* list)
{
    // Returns before retaining or clearing, so setting the same list keeps the current frame.
    if (list == list_) {
        return 1;
    }
    // The new list is retained before the old one is released.
    if (list) {
        list->retain();
    }
    // The current frame belongs to the old list.
    clearCurrentFrame();
    VylObject::releaseObject(list_);
    list_ = list;
    return 0;
}

int32_t VylTextureFrameAnimUpdater::createFrameList()
{
    VylRef<VylTextureAnimFramer> list(new (std::nothrow) VylTextureAnimFramer());
    setFrameList(list.get());
    // setFrameList runs even when the allocation failed, so the old list is dropped either way.
    return list ? 0 : -1;
}

void VylTextureFrameAnimUpdater::releaseFrameList()
{
    setFrameList(nullptr);
}

void VylTextureFrameAnimUpdater::reset()
{
    clearCurrentFrame();
    releaseFrameList();
}

void VylTextureFrameAnimUpdater::selectFrame(uint32_t frameId)
{
    // frame() answers null for an empty slot or an id beyond the list.
    current_ = list_ ? list_->frame(frameId) : nullptr;
}
