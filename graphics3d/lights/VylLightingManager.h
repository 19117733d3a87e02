#pragma once

#include <cstdint>

#include "core/VylObject.h"
#include "core/VylPointerArray.h"

class VylLight;

// The lights of a lit scene, each held with one reference; its owner
// updates it once per frame, which clears every light's changed bit.
class VylLightingManager : public VylObject {
public:
    VylLightingManager() = default;
    ~VylLightingManager() override;

    // Each light's update in order; answers 1.
    int32_t update(VylObject* owner, double dt) override;

    // Retains and appends the light; null does nothing.
    void addLight(VylLight* light);
    // Null for an index at or beyond the count.
    VylLight* lightAt(uint32_t index) const { return lights_.at(index); }
    uint32_t lightCount() const { return lights_.count(); }

private:
    VylPointerArray<VylLight> lights_;
};
