#pragma once

#include <cstdint>

#include "core/VylObject.h"
#include "core/VylPointerArray.h"

class VylObject3D;

// Render lists filled by the update pass (each visible object goes to the
// list its layer names), then sorted and drawn list by list instead of in
// tree order. Every listed object holds one reference.
class VylObjectRenderingManager : public VylObject {
public:
    enum : uint32_t { Sort = 1, SortOnce = 2, DepthFromCamera = 4, DepthFromNearPlane = 16 };
    using Compare = bool (*)(const VylObject3D* a, const VylObject3D* b);

    struct List {
        VylPointerArray<VylObject3D> objects;
        uint32_t flags = 0;
        Compare compare = nullptr;
    };

    VylObjectRenderingManager() : VylObjectRenderingManager(1) {}
    explicit VylObjectRenderingManager(uint8_t count);
    ~VylObjectRenderingManager() override;

    uint8_t listCount() const { return count_; }
    // Null for an index past the lists.
    List* list(uint8_t index) const { return index < count_ ? &lists_[index] : nullptr; }

    // Objects whose layer names no list are ignored.
    void add(VylObject3D* object);
    void addToList(List* list, VylObject3D* object);
    // Sorts the lists marked for sorting; lists without a comparison stay as they are.
    void sortAll();
    // Draws every listed object that someone else still holds, then empties
    // the lists: each update pass lists the visible objects afresh, so the
    // lists never grow from frame to frame.
    void drawAll();
    // Releases every listed object.
    void clearAll();

private:
    // Releases and removes the objects only the list still holds.
    static void dropUnheld(List* list);

    List* lists_ = nullptr;
    uint8_t count_ = 0;
};
