#pragma once

#include <cstdint>

#include "core/VylObject.h"

// A software stack of the GL's projection and/or modelview matrices: a push
// reads the current GL matrices, a pop loads them back. One stack is current
// for the whole program; the scene passes save and restore through it.
class VylMatrixStack : public VylObject {
public:
    static constexpr uint8_t Projection = 1;
    static constexpr uint8_t Modelview = 2;

    // Both kinds of matrix.
    VylMatrixStack();
    explicit VylMatrixStack(uint8_t flags);
    ~VylMatrixStack() override;

    // Sets up the arrays on a stack that has none yet.
    void init(uint8_t flags);
    // 0 when saved; -1 when no room could be made (nothing saved).
    int32_t push();
    // 0 when restored, -1 when nothing is saved.
    int32_t pop();
    // Room for n more entries; false (nothing changed) when out of memory.
    bool grow(uint32_t n);

    uint32_t depth() const { return depth_; }
    uint32_t capacity() const { return capacity_; }
    bool holdsProjection() const { return flags_ & Projection; }
    bool holdsModelview() const { return flags_ & Modelview; }

    static VylMatrixStack* current();
    static void setCurrent(VylMatrixStack* stack);
    // Replaces the current stack by a new one with these flags (0: none).
    static void createCurrent(uint8_t flags);
    static void releaseCurrent();
    static void pushCurrent();
    static void popCurrent();

private:
    double* modelviewStack_ = nullptr;
    double* projectionStack_ = nullptr;
    uint32_t depth_ = 0;
    uint32_t capacity_ = 0;
    uint8_t flags_ = 0;
};
