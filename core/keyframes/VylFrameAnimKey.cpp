#include "core/keyframes/VylFrameAnimKey.h"

#include <cstdlib>
#include <cstring>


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
    // In single precision, so that whole milliseconds read from a file are
    // written back unchanged.
    float milliseconds = duration_ * 1000.0f;
    if (!(milliseconds > 0.0f)) {
        return 0;
    }
    if (milliseconds >= 4294967295.0f) {
        return UINT32_MAX;
    }
    return static_cast<uint32_t>(milliseconds);
}

void VylFrameAnimKey::setDurationMilliseconds(uint32_t milliseconds)
{
    duration_ = static_cast<float>(milliseconds) * 0.001f;
}

uint8_t VylFrameAnimKeyId::typeCode() const { return VylFrameAnimKeyType::FrameId; }
uint32_t VylFrameAnimKeyId::frameId() const { return frameId_; }
void VylFrameAnimKeyId::setFrameId(uint32_t frameId) { frameId_ = frameId; }

template <class T>
VylFrameAnimKeyValues<T>::~VylFrameAnimKeyValues()
{
    std::free(values_);
}

template <class T>
bool VylFrameAnimKeyValues<T>::resize(uint16_t count)
{
    if (count == count_ && values_) {
        return true;
    }
    std::free(values_);
    values_ = nullptr;
    count_ = 0;
    if (count == 0) {
        return true;
    }
    values_ = static_cast<T*>(std::calloc(count, sizeof(T)));
    if (!values_) {
        return false;
    }
    count_ = count;
    return true;
}

template <class T>
bool VylFrameAnimKeyValues<T>::assign(const T* values, uint16_t count)
{
    std::free(values_);
    values_ = nullptr;
    count_ = 0;
    if (!resize(count)) {
        return false;
    }
    if (values && count > 0) {
        std::memcpy(values_, values, count * sizeof(T));
    }
    return true;
}

template class VylFrameAnimKeyValues<float>;
template class VylFrameAnimKeyValues<uint8_t>;
template class VylFrameAnimKeyValues<int32_t>;

namespace {

// A third of the values for Bezier keys, all of them for step and linear ones.
uint16_t componentsOf(uint8_t interpolation, uint16_t count)
{
    switch (interpolation) {
    case VylInterpolation::Step:
    case VylInterpolation::Linear:
        return count;
    case VylInterpolation::Bezier:
        return static_cast<uint16_t>(count / 3);
    default:
        return 0;
    }
}

}  // namespace

// The three value keys differ only in their element type and the names of
// their element operations.
#define VYL_FRAME_ANIM_VALUE_KEY(Class, Type, TypeCode, Array, Pointer, First, SetFirst, At, SetAt) \
    Class::Class(uint16_t count) { values_.resize(count); }                                         \
    Class::Class(uint16_t count, float duration) : VylFrameAnimKey(duration) { values_.resize(count); } \
    Class::Class(const Type* values, uint16_t count, float duration) : VylFrameAnimKey(duration)    \
    {                                                                                               \
        values_.assign(values, count);                                                              \
    }                                                                                               \
    uint8_t Class::typeCode() const { return TypeCode; }                                            \
    bool Class::setCount(uint16_t count) { return values_.resize(count); }                          \
    uint16_t Class::count() const { return values_.count(); }                                       \
    uint16_t Class::componentCount() const { return componentsOf(interpolation(), values_.count()); } \
    const Type* Class::Array() const { return values_.array(); }                                    \
    Type* Class::Pointer(uint16_t index) { return values_.pointer(index); }                         \
    Type Class::First() const { return values_.at(0); }                                             \
    void Class::SetFirst(Type value) { values_.set(0, value); }                                     \
    Type Class::At(uint16_t index) const { return values_.at(index); }                              \
    void Class::SetAt(uint16_t index, Type value) { values_.set(index, value); }

VYL_FRAME_ANIM_VALUE_KEY(VylFrameAnimKeyFloat, float, VylFrameAnimKeyType::Float, floatArray, floatPointer,
                         firstFloat, setFirstFloat, floatAt, setFloatAt)
VYL_FRAME_ANIM_VALUE_KEY(VylFrameAnimKeyUint8, uint8_t, VylFrameAnimKeyType::Uint8, byteArray, bytePointer,
                         firstByte, setFirstByte, byteAt, setByteAt)
VYL_FRAME_ANIM_VALUE_KEY(VylFrameAnimKeyInt32, int32_t, VylFrameAnimKeyType::Int32, intArray, intPointer,
                         firstInt, setFirstInt, intAt, setIntAt)

#undef VYL_FRAME_ANIM_VALUE_KEY
