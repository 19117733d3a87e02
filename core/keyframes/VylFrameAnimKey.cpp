/*
 * Implements the key types. The base class answers every typed reader with 0 or null and ignores
 * every typed writer, and the frame-id key stores one id. The value-key template owns a calloc'd
 * array that resize replaces. Its float, byte and integer instantiations are compiled here once,
 * to match the extern declarations in the header.
 */
#include "core/keyframes/VylFrameAnimKey.h"

#include <cstdlib>
#include <cstring>

#include "core/VylUtils.h"

// These base defaults are what a key of another element type answers, so any key can be asked for
// any type without checking typeCode first.
uint8_t VylFrameAnimKey::typeCode() const { return VylFrameAnimKeyType::Plain; }
uint32_t VylFrameAnimKey::frameId() const { return 0; }
void VylFrameAnimKey::setFrameId(uint32_t) {}
bool VylFrameAnimKey::setCount(uint16_t) { return true; }
uint16_t VylFrameAnimKey::count() const { return 0; }
uint16_t VylFrameAnimKey::componentCount() const { return 0; }

const float* VylFrameAnimKey::floatArray() const { return nullptr; }
float* VylFrameAnimKey::floatPointer(uint16_t) { return nullptr; }
float VylFrameAnimKey::firstFloat() const { return 0.0f; }
void VylFrameAnimKey::setFirstFloat(float) {}
float VylFrameAnimKey::floatAt(uint16_t) const { return 0.0f; }
void VylFrameAnimKey::setFloatAt(uint16_t, float) {}

const uint8_t* VylFrameAnimKey::byteArray() const { return nullptr; }
uint8_t* VylFrameAnimKey::bytePointer(uint16_t) { return nullptr; }
uint8_t VylFrameAnimKey::firstByte() const { return 0; }
void VylFrameAnimKey::setFirstByte(uint8_t) {}
uint8_t VylFrameAnimKey::byteAt(uint16_t) const { return 0; }
void VylFrameAnimKey::setByteAt(uint16_t, uint8_t) {}

const int32_t* VylFrameAnimKey::intArray() const { return nullptr; }
int32_t* VylFrameAnimKey::intPointer(uint16_t) { return nullptr; }
int32_t VylFrameAnimKey::firstInt() const { return 0; }
void VylFrameAnimKey::setFirstInt(int32_t) {}
int32_t VylFrameAnimKey::intAt(uint16_t) const { return 0; }
void VylFrameAnimKey::setIntAt(uint16_t, int32_t) {}

uint32_t VylFrameAnimKey::durationMilliseconds() const
{
    // Rounded, not truncated: a duration read from whole milliseconds writes
    // back the same number, and one read from a number too large for a float
    // to hold exactly settles after the first save.
    return VylUtils::roundedMilliseconds(static_cast<double>(duration_));
}

void VylFrameAnimKey::setDurationMilliseconds(uint32_t milliseconds)
{
    // The division runs in double before narrowing to float: 1500 ms becomes 1.5 s exactly, and 0
    // gives 0.
    duration_ = static_cast<float>(milliseconds / 1000.0);
}

uint8_t VylFrameAnimKeyId::typeCode() const { return VylFrameAnimKeyType::FrameId; }
uint32_t VylFrameAnimKeyId::frameId() const { return frameId_; }
void VylFrameAnimKeyId::setFrameId(uint32_t frameId) { frameId_ = frameId; }

template <class T, uint8_t TypeCode>
VylFrameAnimValueKey<T, TypeCode>::VylFrameAnimValueKey(const T* values, uint16_t count, float duration)
    : VylFrameAnimKey(duration)
{
    // The copy runs only when the allocation succeeded; a failed resize leaves the key empty with
    // nothing copied.
    if (resize(count) && values && count > 0) {
        std::memcpy(values_, values, count * sizeof(T));
    }
}

template <class T, uint8_t TypeCode>
VylFrameAnimValueKey<T, TypeCode>::~VylFrameAnimValueKey()
{
    std::free(values_);
}

template <class T, uint8_t TypeCode>
bool VylFrameAnimValueKey<T, TypeCode>::resize(uint16_t count)
{
    // Keeping the array when the count already matches means setCount does not clear existing
    // values in that case.
    if (count == count_ && values_) {
        return true;
    }
    std::free(values_);
    values_ = nullptr;
    count_ = 0;
    // A count of 0 ends with a null array and count 0, which the checked readers treat as a key
    // holding no values.
    if (count == 0) {
        return true;
    }
    // calloc zeroes the new elements, so a resized key reads 0 until written. On failure count_
    // stays 0, so the checked accessors never index the null array.
    values_ = static_cast<T*>(std::calloc(count, sizeof(T)));
    if (!values_) {
        return false;
    }
    count_ = count;
    return true;
}

template <class T, uint8_t TypeCode>
uint16_t VylFrameAnimValueKey<T, TypeCode>::componentCount() const
{
    // A Bezier key holds a value, an incoming and an outgoing control per component.
    switch (interpolation()) {
    case VylInterpolation::Step:
    case VylInterpolation::Linear:
        return count_;
    case VylInterpolation::Bezier:
        // Integer division drops a remainder: a Bezier key holding 7 floats reports 2 components.
        return static_cast<uint16_t>(count_ / 3);
    default:
        return 0;
    }
}

template class VylFrameAnimValueKey<float, VylFrameAnimKeyType::Float>;
template class VylFrameAnimValueKey<uint8_t, VylFrameAnimKeyType::Uint8>;
template class VylFrameAnimValueKey<int32_t, VylFrameAnimKeyType::Int32>;
