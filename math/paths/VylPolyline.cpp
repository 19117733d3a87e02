/*
 * Manages a polyline's two parallel tables, distances and segment angles, both sized to the shared
 * capacity. allocate and grow pair the base table steps with the angle array and call clear on any
 * failure, so a failed call leaves no tables behind. init builds only the tables its flags ask
 * for.
 */
#include "math/paths/VylPolyline.h"

#include <cstring>
#include <new>

VylPolyline::VylPolyline()
{
    capacity_ = DefaultGrowBy;
    growBy_ = DefaultGrowBy;
}

VylPolyline::VylPolyline(uint32_t n, uint8_t flags)
{
    init(n, flags);
}

VylPolyline::~VylPolyline()
{
    freeAngles();
}

int32_t VylPolyline::numDimensions() const
{
    return 0;
}

int32_t VylPolyline::pathType() const
{
    return TypePolyline;
}

int32_t VylPolyline::init(uint32_t n, uint8_t flags)
{
    clearTableFields();
    freeAngles();
    // This check comes after the clearing, so an n below 2 still leaves the path with no tables
    // and zero capacity.
    if (n < 2) {
        return -1;
    }
    if (flags & LengthsTable) {
        lengths_ = new (std::nothrow) float[n]();
        if (!lengths_) {
            clearTables();
            return -3;
        }
    }
    if (flags & AnglesTable) {
        angles_ = new (std::nothrow) float[n]();
        if (!angles_) {
            clearTables();
            return -4;
        }
    }
    capacity_ = n;
    growBy_ = n;
    return 0;
}

void VylPolyline::clearTables()
{
    freeTable();
    freeAngles();
    capacity_ = 0;
    growBy_ = 0;
}

int32_t VylPolyline::allocate(uint32_t n)
{
    if (VylPath::allocate(n) < 0) {
        clear();
        return -1;
    }
    freeAngles();
    if (allocateTable(n) < 0) {
        clear();
        return -2;
    }
    if (n > 0) {
        angles_ = new (std::nothrow) float[n]();
        if (!angles_) {
            clear();
            return -2;
        }
    }
    return 0;
}

int32_t VylPolyline::grow()
{
    if (VylPath::grow() < 0) {
        clear();
        return -1;
    }
    const uint32_t grown = grownCapacity();
    // A grownCapacity of 0 makes no array and is handled the same as running out of memory.
    float* angles = grown > 0 ? new (std::nothrow) float[grown]() : nullptr;
    if (!angles) {
        clear();
        return -2;
    }
    if (angles_) {
        // The angle copy happens before growTable replaces capacity_, so it copies the old
        // capacity's entries.
        std::memcpy(angles, angles_, sizeof(float) * capacity_);
    }
    if (growTable(grown) < 0) {
        delete[] angles;
        clear();
        return -2;
    }
    delete[] angles_;
    angles_ = angles;
    return 0;
}

void VylPolyline::clear()
{
    VylPath::clear();
    freeTable();
    freeAngles();
    capacity_ = 0;
}

int32_t VylPolyline::segmentVector(uint32_t, VylPoint2F*) const
{
    return -1;
}

float VylPolyline::angleAt(uint32_t i) const
{
    return angles_ && i < segmentCount() ? angles_[i] : 0.0f;
}

void VylPolyline::freeAngles()
{
    delete[] angles_;
    angles_ = nullptr;
}
