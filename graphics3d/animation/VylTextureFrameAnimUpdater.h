#pragma once

#include <cstdint>

#include "graphics3d/animation/VylFrameIdAnimUpdater.h"

class VylTextureAnimFrame;
class VylTextureAnimFramer;

// Plays a sprite-sheet flip-book: the keys of its key-frame animation carry
// frame ids, and whenever the controller reaches a new key the frame of
// that id is delivered to the targets (property 39, texture frame; the data
// is the VylTextureAnimFrame, null for an empty slot or an id beyond the
// list). Inside a key nothing is delivered; without a list, never. The
// current frame is the list's, not held: a new list clears it.
class VylTextureFrameAnimUpdater : public VylFrameIdAnimUpdater {
public:
    VylTextureFrameAnimUpdater();
    explicit VylTextureFrameAnimUpdater(uint16_t propertyId);
    ~VylTextureFrameAnimUpdater() override;

    void* value() override;
    // The frame of key `keyIndex`'s id becomes the current one (nothing
    // without a list).
    void applyKey(uint32_t keyIndex) override;
    virtual VylTextureAnimFrame* currentFrame() const { return current_; }
    virtual void clearCurrentFrame() { current_ = nullptr; }

    // 1 when it is the list already; else the old list is released and the
    // new one (null allowed) retained: 0.
    int32_t setFrameList(VylTextureAnimFramer* list);
    VylTextureAnimFramer* frameList() const { return list_; }
    // A new empty list replaces the current one: 0, or -1 (no list) without memory.
    int32_t createFrameList();
    void releaseFrameList();
    // Clears the current frame and releases the list.
    void reset();

    VylTextureFrameAnimUpdater* retain()
    {
        VylObject::retain();
        return this;
    }

protected:
    bool hasFrameList() const override { return list_ != nullptr; }
    void selectFrame(uint32_t frameId) override;

private:

    VylTextureAnimFramer* list_ = nullptr;
    VylTextureAnimFrame* current_ = nullptr;
};
