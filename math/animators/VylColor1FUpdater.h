#pragma once

#include <cstdint>

#include "math/animators/VylColor1FTrans.h"
#include "math/animators/VylTransUpdater.h"

// Moves a grey over a duration and delivers a pointer to it (property id 9
// unless given; the tag is the colour index).
class VylColor1FUpdater : public VylTransUpdater<VylColor1FTrans> {
public:
    VylColor1FUpdater();
    VylColor1FUpdater(uint16_t propertyId, uint32_t tag, float duration, float from, float to);
    VylColor1FUpdater(uint16_t propertyId, uint32_t tag, uint16_t loopLimit, uint8_t flags, float duration, float from,
                      float to);

    // The grey float, not the colour object.
    void* value() override;
    // Replaces the transition, then sets the duration.
    void setup(uint16_t loopLimit, uint8_t flags, float duration, float from, float to);

    // Make an updater for the target, queue it in the current manager and
    // answer it while the manager holds it (null otherwise).
    static VylColor1FUpdater* animate(uint16_t propertyId, uint32_t tag, VylObject* target, uint16_t loopLimit,
                                      uint8_t flags, VylObject* callbackObject, VylUpdaterCallback callback,
                                      float duration, float from, float to);
    static VylColor1FUpdater* animate(uint16_t propertyId, uint32_t tag, VylObject* target, float duration, float from,
                                      float to);
    static VylColor1FUpdater* animate(uint16_t propertyId, uint32_t tag, VylObject* target, VylObject* callbackObject,
                                      VylUpdaterCallback callback, float duration, float from, float to);
    static VylColor1FUpdater* animate(uint16_t propertyId, uint32_t tag, VylObject* target, uint16_t loopLimit,
                                      uint8_t flags, float duration, float from, float to);
};
