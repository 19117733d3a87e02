/*
 * Saves and restores the GL projection and modelview matrices in growable arrays of 16 doubles per
 * entry, and keeps one program-wide current stack. push reads the GL matrices into the slot at
 * depth_ and pop loads the top slot back, so calls must pair up in last-in, first-out order. grow
 * reallocates both arrays together, so they share capacity_ and depth_. The current stack lives in
 * gCurrent: setCurrent retains the new one and releases the old one through VylObject, and
 * pushCurrent and popCurrent do nothing while none is set.
 */
#include "math/VylMatrixStack.h"

#include <GL/gl.h>

#include <cstring>
#include <new>

namespace {

// The current stack. It is changed only by setCurrent, createCurrent and releaseCurrent, and each
// of them clears it before releasing the old one.
VylMatrixStack* gCurrent = nullptr;

// Entries made room for by init.
constexpr uint32_t kInitialCapacity = 4;
// Entries added when push finds the arrays full, so the fifth push grows the capacity from 4 to 8.
constexpr uint32_t kGrowStep = 4;
// Doubles per 4x4 matrix, the count glGetDoublev writes for a matrix query.
constexpr uint32_t kMatrixSize = 16;

}  // namespace

VylMatrixStack::VylMatrixStack()
{
    // Holds both kinds of matrix.
    init(Projection | Modelview);
}

VylMatrixStack::VylMatrixStack(uint8_t flags)
{
    init(flags);
}

VylMatrixStack::~VylMatrixStack()
{
    delete[] modelviewStack_;
    delete[] projectionStack_;
}

void VylMatrixStack::init(uint8_t flags)
{
    // Acts only on a stack without arrays; calling it again after allocation keeps the old flags
    // and contents.
    if (modelviewStack_ || projectionStack_) {
        return;
    }
    // Other bits are dropped; flags of 0 give a stack that holds no arrays.
    flags_ = flags & (Projection | Modelview);
    depth_ = 0;
    capacity_ = 0;
    grow(kInitialCapacity);
}

bool VylMatrixStack::grow(uint32_t n)
{
    if (n == 0) {
        return true;
    }
    // Keeps (capacity_ + n) * 16 within uint32_t: with capacity_ 4, n may be at most 268435451.
    if (n > UINT32_MAX / kMatrixSize - capacity_) {
        return false;
    }
    const uint32_t capacity = capacity_ + n;
    double* modelview = nullptr;
    double* projection = nullptr;
    // Both arrays are allocated before the old ones are touched, so a failed allocation leaves the
    // stack as it was.
    if (holdsModelview()) {
        modelview = new (std::nothrow) double[size_t{capacity} * kMatrixSize];
    }
    if (holdsProjection()) {
        projection = new (std::nothrow) double[size_t{capacity} * kMatrixSize];
    }
    if ((holdsModelview() && !modelview) || (holdsProjection() && !projection)) {
        delete[] modelview;
        delete[] projection;
        return false;
    }
    // Only the depth_ saved entries are copied; the slots above them start uninitialised.
    const size_t used = size_t{depth_} * kMatrixSize * sizeof(double);
    if (modelview) {
        if (used) {
            std::memcpy(modelview, modelviewStack_, used);
        }
        delete[] modelviewStack_;
        modelviewStack_ = modelview;
    }
    if (projection) {
        if (used) {
            std::memcpy(projection, projectionStack_, used);
        }
        delete[] projectionStack_;
        projectionStack_ = projection;
    }
    // Updated even when no arrays are held.
    capacity_ = capacity;
    return true;
}

int32_t VylMatrixStack::push()
{
    // Grows only when every slot is in use; on failure nothing is read and depth_ stays.
    if (depth_ >= capacity_ && !grow(kGrowStep)) {
        return -1;
    }
    const size_t at = size_t{depth_} * kMatrixSize;
    // glGetDoublev reads the matrix without changing the GL matrix mode.
    if (projectionStack_) {
        glGetDoublev(GL_PROJECTION_MATRIX, projectionStack_ + at);
    }
    if (modelviewStack_) {
        glGetDoublev(GL_MODELVIEW_MATRIX, modelviewStack_ + at);
    }
    ++depth_;
    return 0;
}

int32_t VylMatrixStack::pop()
{
    if (depth_ == 0) {
        return -1;
    }
    // The top entry, at index depth_ - 1.
    const size_t at = size_t{depth_ - 1} * kMatrixSize;
    if (projectionStack_) {
        // Projection is loaded first, so the matrix mode is left at GL_MODELVIEW when modelview is
        // held, else at GL_PROJECTION.
        glMatrixMode(GL_PROJECTION);
        glLoadMatrixd(projectionStack_ + at);
    }
    if (modelviewStack_) {
        glMatrixMode(GL_MODELVIEW);
        glLoadMatrixd(modelviewStack_ + at);
    }
    --depth_;
    return 0;
}

VylMatrixStack* VylMatrixStack::current()
{
    return gCurrent;
}

void VylMatrixStack::setCurrent(VylMatrixStack* stack)
{
    // Returning here keeps the current stack from being released before it is retained again.
    if (stack == gCurrent) {
        return;
    }
    VylMatrixStack* old = gCurrent;
    gCurrent = nullptr;
    VylObject::releaseObject(old);
    if (stack) {
        stack->retain();
        gCurrent = stack;
    }
}

void VylMatrixStack::createCurrent(uint8_t flags)
{
    VylMatrixStack* old = gCurrent;
    gCurrent = nullptr;
    VylObject::releaseObject(old);
    if (flags != 0) {
        // A failed allocation, like flags of 0, leaves no current stack.
        gCurrent = new (std::nothrow) VylMatrixStack(flags);
    }
}

void VylMatrixStack::releaseCurrent()
{
    VylMatrixStack* old = gCurrent;
    gCurrent = nullptr;
    VylObject::releaseObject(old);
}

void VylMatrixStack::pushCurrent()
{
    if (gCurrent) {
        // The -1 failure result is discarded.
        gCurrent->push();
    }
}

void VylMatrixStack::popCurrent()
{
    if (gCurrent) {
        gCurrent->pop();
    }
}
