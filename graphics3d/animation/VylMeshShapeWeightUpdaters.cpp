/*
 * Builds the two shape-weight animators. The key-frame one is a one-float key updater whose tag
 * carries the shape key, with every constructor funnelled into the (property, tag) one. The
 * transition one owns a one-float transition from `from` to `to`, which it replaces whenever it is
 * initialised. Its static `create` overloads differ only in the defaults they fill in (one loop,
 * no flags, no callback) before one overload builds the updater and passes it to `handOverTo` with
 * the target and callback.
 */
#include "graphics3d/animation/VylMeshShapeWeightUpdaters.h"

#include <new>

#include "core/VylMessageIds.h"

// Delegates to the (property, tag) constructor with the shape-weight id and tag 0.
VylMeshShapeWeightFrameAnimUpdater::VylMeshShapeWeightFrameAnimUpdater()
    : VylMeshShapeWeightFrameAnimUpdater(VylMessageId::ShapeWeight, 0)
{
}

// The shape key becomes the tag, which `shapeKey()` reads back.
VylMeshShapeWeightFrameAnimUpdater::VylMeshShapeWeightFrameAnimUpdater(uint32_t shapeKey)
    : VylMeshShapeWeightFrameAnimUpdater(VylMessageId::ShapeWeight, shapeKey)
{
}

// The tag type picks this overload, so a 16-bit value here is always a property id and never a
// shape key.
VylMeshShapeWeightFrameAnimUpdater::VylMeshShapeWeightFrameAnimUpdater(PropertyIdOnly, uint16_t propertyId)
    : VylMeshShapeWeightFrameAnimUpdater(propertyId, 0)
{
}

// Every constructor ends here: the tag carries the shape key, with a starting value of 0.
VylMeshShapeWeightFrameAnimUpdater::VylMeshShapeWeightFrameAnimUpdater(uint16_t propertyId, uint32_t tag)
    : VylFloatKeyUpdater(propertyId, tag, 0.0f, true, VylStep::None)
{
}

VylMeshShapeWeightUpdater::VylMeshShapeWeightUpdater() : VylTransUpdater(VylMessageId::ShapeWeight)
{
    // The default transition is given to `replace` with a duration of 0.
    replace(new (std::nothrow) VylPoint1FTrans(), 0.0f);
}

// One loop and no flags.
VylMeshShapeWeightUpdater::VylMeshShapeWeightUpdater(uint32_t shapeKey, float duration, float from, float to)
    : VylMeshShapeWeightUpdater(shapeKey, 1, 0, duration, from, to)
{
}

VylMeshShapeWeightUpdater::VylMeshShapeWeightUpdater(uint32_t shapeKey, uint16_t loopLimit, uint8_t flags,
                                                     float duration, float from, float to)
    : VylTransUpdater(VylMessageId::ShapeWeight, shapeKey)
{
    // The transition is built in the constructor body, after the base has taken the shape key as
    // its tag.
    initialise(loopLimit, flags, duration, from, to);
}

void VylMeshShapeWeightUpdater::initialise(uint16_t loopLimit, uint8_t flags, float duration, float from, float to)
{
    // The old transition is replaced, and the duration is passed with it to set the speed.
    replace(new (std::nothrow) VylPoint1FTrans(loopLimit, flags, from, to), duration);
}

VylMeshShapeWeightUpdater* VylMeshShapeWeightUpdater::create(uint32_t shapeKey, VylObject* target,
                                                             uint16_t loopLimit, uint8_t flags,
                                                             VylObject* callbackObject, VylUpdaterCallback callback,
                                                             float duration, float from, float to)
{
    // The new updater may be null without memory. `handOverTo` receives it with the target and
    // callback and answers what the header describes.
    return handOverTo(new (std::nothrow) VylMeshShapeWeightUpdater(shapeKey, loopLimit, flags, duration, from, to),
                      nullptr, target, callbackObject, callback);
}

VylMeshShapeWeightUpdater* VylMeshShapeWeightUpdater::create(uint32_t shapeKey, VylObject* target,
                                                             VylObject* callbackObject, VylUpdaterCallback callback,
                                                             float duration, float from, float to)
{
    // With a callback: one loop, flags 0.
    return create(shapeKey, target, 1, 0, callbackObject, callback, duration, from, to);
}

VylMeshShapeWeightUpdater* VylMeshShapeWeightUpdater::create(uint32_t shapeKey, VylObject* target,
                                                             uint16_t loopLimit, uint8_t flags, float duration,
                                                             float from, float to)
{
    // Without a callback: the given loop limit and flags, with a null callback object and
    // callback.
    return create(shapeKey, target, loopLimit, flags, nullptr, nullptr, duration, from, to);
}

VylMeshShapeWeightUpdater* VylMeshShapeWeightUpdater::create(uint32_t shapeKey, VylObject* target, float duration,
                                                             float from, float to)
{
    // The plainest form: one loop, flags 0 and no callback.
    return create(shapeKey, target, 1, 0, nullptr, nullptr, duration, from, to);
}
