#pragma once

#include <cstdint>

#include "core/keyframes/VylFrameAnimUpdater.h"

// The flip-book side shared by the mesh and texture frame updaters: keys
// carry frame ids, a new key selects the frame of its id from the
// subclass's list and delivers it, and time passing inside a key delivers
// nothing. Without a controller or a list nothing happens at all.
class VylFrameIdAnimUpdater : public VylFrameAnimUpdater {
public:
    int8_t advance(float dt) override;
    // The controller back to its start; with a list the first key's frame
    // is delivered at once.
    void rewind() override;

protected:
    using VylFrameAnimUpdater::VylFrameAnimUpdater;

    virtual bool hasFrameList() const = 0;
    // Makes the frame of the id the current value.
    virtual void selectFrame(uint32_t frameId) = 0;
};
