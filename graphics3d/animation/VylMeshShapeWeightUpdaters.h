#pragma once

#include <cstdint>

#include "math/VylPoint1FTrans.h"
#include "math/animators/VylFloatKeyUpdater.h"
#include "math/animators/VylTransUpdater.h"

// The two animators of a blend-shape weight. Both deliver (37, shape key,
// pointer to the weight); a 3D object turns its mesh into a shaped mesh on
// the first such message and sets the weight of the shape whose name hashes
// to the key. The updater's tag is the shape key.

// The weight played from a key-frame animation of one-float keys (step,
// linear or Bezier). The first tick and the end deliver the key's own value.
class VylMeshShapeWeightFrameAnimUpdater : public VylFloatKeyUpdater<float, 1> {
public:
    // Selects the constructor that takes only a property id. A plain
    // (uint16_t) one beside (uint32_t shapeKey) would make a literal argument
    // ambiguous and let a 16-bit shape key pass silently as a property id.
    struct PropertyIdOnly {};
    static constexpr PropertyIdOnly ByPropertyId{};

    // Property 37, tag 0.
    VylMeshShapeWeightFrameAnimUpdater();
    // Property 37.
    explicit VylMeshShapeWeightFrameAnimUpdater(uint32_t shapeKey);
    // Tag 0.
    VylMeshShapeWeightFrameAnimUpdater(PropertyIdOnly, uint16_t propertyId);
    VylMeshShapeWeightFrameAnimUpdater(uint16_t propertyId, uint32_t tag);

    void resetWeight() { clearValue(); }
    uint32_t shapeKey() const { return tag(); }
};

// The weight moved from one value to another over a duration along a
// one-float transition.
class VylMeshShapeWeightUpdater : public VylTransUpdater<VylPoint1FTrans> {
public:
    // From 0 to 0, one loop, speed 1.
    VylMeshShapeWeightUpdater();
    VylMeshShapeWeightUpdater(uint32_t shapeKey, float duration, float from, float to);
    VylMeshShapeWeightUpdater(uint32_t shapeKey, uint16_t loopLimit, uint8_t flags, float duration, float from,
                              float to);

    // A new transition replaces the old one; the speed follows the duration.
    void initialise(uint16_t loopLimit, uint8_t flags, float duration, float from, float to);
    uint32_t shapeKey() const { return tag(); }

    // Each makes an updater for the target, sets the callback and queues it
    // in the current activity's update manager: the updater while the
    // manager holds it, else null.
    static VylMeshShapeWeightUpdater* create(uint32_t shapeKey, VylObject* target, uint16_t loopLimit, uint8_t flags,
                                             VylObject* callbackObject, VylUpdaterCallback callback, float duration,
                                             float from, float to);
    static VylMeshShapeWeightUpdater* create(uint32_t shapeKey, VylObject* target, VylObject* callbackObject,
                                             VylUpdaterCallback callback, float duration, float from, float to);
    static VylMeshShapeWeightUpdater* create(uint32_t shapeKey, VylObject* target, uint16_t loopLimit, uint8_t flags,
                                             float duration, float from, float to);
    static VylMeshShapeWeightUpdater* create(uint32_t shapeKey, VylObject* target, float duration, float from,
                                             float to);
};
