#pragma once

#include <cstdint>

#include "math/animators/VylLinearUpdater.h"

// The RGB and RGBA animators: a colour moving in a straight line between two
// given colours (null: white) over a duration, delivered (the transition is
// the colour) with the tag as colour index.
template <class Self, class Trans, class Color, uint16_t DefaultId>
class VylColorRGBUpdater : public VylLinearUpdater<Self, Trans, Color, DefaultId> {
    using Base = VylLinearUpdater<Self, Trans, Color, DefaultId>;

public:
    VylColorRGBUpdater() = default;
    VylColorRGBUpdater(uint32_t tag, const Color* from, const Color* to, float duration)
        : Base(tag, from, to, 1, 0, duration)
    {
    }
    VylColorRGBUpdater(uint32_t tag, const Color* from, const Color* to, uint16_t loopLimit, uint8_t flags,
                       float duration)
        : Base(tag, from, to, loopLimit, flags, duration)
    {
    }

    // Make an updater for the target from copies of the colours, queue it in
    // the current manager and answer it while the manager holds it (null otherwise).
    static Self* animate(uint32_t tag, const Color& from, const Color& to, VylObject* target, uint16_t loopLimit,
                         uint8_t flags, VylObject* callbackObject, VylUpdaterCallback callback, float duration)
    {
        return Base::make(nullptr, DefaultId, tag, &from, &to, target, loopLimit, flags, callbackObject, callback,
                          duration);
    }
    static Self* animate(uint32_t tag, const Color& from, const Color& to, VylObject* target, float duration)
    {
        return animate(tag, from, to, target, 1, 0, nullptr, nullptr, duration);
    }
    static Self* animate(uint32_t tag, const Color& from, const Color& to, VylObject* target, VylObject* callbackObject,
                         VylUpdaterCallback callback, float duration)
    {
        return animate(tag, from, to, target, 1, 0, callbackObject, callback, duration);
    }
    static Self* animate(uint32_t tag, const Color& from, const Color& to, VylObject* target, uint16_t loopLimit,
                         uint8_t flags, float duration)
    {
        return animate(tag, from, to, target, loopLimit, flags, nullptr, nullptr, duration);
    }
};
