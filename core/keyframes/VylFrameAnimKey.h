#pragma once

#include <cstdint>

// How a key moves towards the next one.
namespace VylInterpolation {
constexpr uint8_t Step = 0;
constexpr uint8_t Linear = 1;
constexpr uint8_t Bezier = 2;
}

// What `VylFrameAnimKey::typeCode` answers.
namespace VylFrameAnimKeyType {
constexpr uint8_t Plain = 0;
constexpr uint8_t FrameId = 1;
constexpr uint8_t Float = 2;
constexpr uint8_t Uint8 = 3;
constexpr uint8_t Int32 = 4;
}

// One key of a key-frame animation: a duration, an interpolation mode and,
// in the subclasses, a frame id or a small array of values. Each key answers
// only for its own element type; the readers of other types answer 0 or
// null. Element reads and writes are checked against the count: a read past
// it answers 0 (null for a pointer), a write past it does nothing, so a short
// key from a file can never be read beyond its values.
class VylFrameAnimKey {
public:
    VylFrameAnimKey() = default;
    explicit VylFrameAnimKey(float duration) : duration_(duration) {}
    VylFrameAnimKey(const VylFrameAnimKey&) = delete;
    VylFrameAnimKey& operator=(const VylFrameAnimKey&) = delete;
    virtual ~VylFrameAnimKey() = default;

    virtual uint8_t typeCode() const;
    virtual uint32_t frameId() const;
    virtual void setFrameId(uint32_t frameId);
    // Reallocates the values to n zeroed elements (nothing when the count is
    // already n and values exist): false when that fails, the key then empty.
    virtual bool setCount(uint16_t count);
    virtual uint16_t count() const;
    // The count for step and linear keys, a third of it for Bezier keys
    // (value, incoming control, outgoing control), 0 for another mode.
    virtual uint16_t componentCount() const;

    virtual const float* floatArray() const;
    virtual float* floatPointer(uint16_t index);
    virtual float firstFloat() const;
    virtual void setFirstFloat(float value);
    virtual float floatAt(uint16_t index) const;
    virtual void setFloatAt(uint16_t index, float value);

    virtual const uint8_t* byteArray() const;
    virtual uint8_t* bytePointer(uint16_t index);
    virtual uint8_t firstByte() const;
    virtual void setFirstByte(uint8_t value);
    virtual uint8_t byteAt(uint16_t index) const;
    virtual void setByteAt(uint16_t index, uint8_t value);

    virtual const int32_t* intArray() const;
    virtual int32_t* intPointer(uint16_t index);
    virtual int32_t firstInt() const;
    virtual void setFirstInt(int32_t value);
    virtual int32_t intAt(uint16_t index) const;
    virtual void setIntAt(uint16_t index, int32_t value);

    // Seconds.
    float duration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    // Seconds x 1000, truncated and held to 0 .. 4294967295.
    uint32_t durationMilliseconds() const;
    void setDurationMilliseconds(uint32_t milliseconds);
    uint8_t interpolation() const { return interpolation_; }
    void setInterpolation(uint8_t mode) { interpolation_ = mode; }

private:
    float duration_ = 0.0f;
    uint8_t interpolation_ = VylInterpolation::Step;
};

// A key that shows one frame of a frame list (meshes, texture frames).
class VylFrameAnimKeyId final : public VylFrameAnimKey {
public:
    VylFrameAnimKeyId() = default;
    VylFrameAnimKeyId(uint32_t frameId, float duration) : VylFrameAnimKey(duration), frameId_(frameId) {}

    uint8_t typeCode() const override;
    uint32_t frameId() const override;
    void setFrameId(uint32_t frameId) override;

private:
    uint32_t frameId_ = 0;
};

// The float, byte and integer keys: an owned array of values of type T.
template <class T, uint8_t TypeCode>
class VylFrameAnimValueKey : public VylFrameAnimKey {
public:
    explicit VylFrameAnimValueKey(uint16_t count = 0) { resize(count); }
    VylFrameAnimValueKey(uint16_t count, float duration) : VylFrameAnimKey(duration) { resize(count); }
    // Copies the values; a null array gives zeros.
    VylFrameAnimValueKey(const T* values, uint16_t count, float duration);
    ~VylFrameAnimValueKey() override;

    uint8_t typeCode() const override { return TypeCode; }
    bool setCount(uint16_t count) override { return resize(count); }
    uint16_t count() const override { return count_; }
    uint16_t componentCount() const override;

protected:
    const T* array() const { return values_; }
    T* pointer(uint16_t index) { return index < count_ ? values_ + index : nullptr; }
    T at(uint16_t index) const { return index < count_ ? values_[index] : T(0); }
    void set(uint16_t index, T value)
    {
        if (index < count_) {
            values_[index] = value;
        }
    }

private:
    bool resize(uint16_t count);

    T* values_ = nullptr;
    uint16_t count_ = 0;
};

extern template class VylFrameAnimValueKey<float, VylFrameAnimKeyType::Float>;
extern template class VylFrameAnimValueKey<uint8_t, VylFrameAnimKeyType::Uint8>;
extern template class VylFrameAnimValueKey<int32_t, VylFrameAnimKeyType::Int32>;

class VylFrameAnimKeyFloat final : public VylFrameAnimValueKey<float, VylFrameAnimKeyType::Float> {
public:
    using VylFrameAnimValueKey::VylFrameAnimValueKey;

    const float* floatArray() const override { return array(); }
    float* floatPointer(uint16_t index) override { return pointer(index); }
    float firstFloat() const override { return at(0); }
    void setFirstFloat(float value) override { set(0, value); }
    float floatAt(uint16_t index) const override { return at(index); }
    void setFloatAt(uint16_t index, float value) override { set(index, value); }
};

class VylFrameAnimKeyUint8 final : public VylFrameAnimValueKey<uint8_t, VylFrameAnimKeyType::Uint8> {
public:
    using VylFrameAnimValueKey::VylFrameAnimValueKey;

    const uint8_t* byteArray() const override { return array(); }
    uint8_t* bytePointer(uint16_t index) override { return pointer(index); }
    uint8_t firstByte() const override { return at(0); }
    void setFirstByte(uint8_t value) override { set(0, value); }
    uint8_t byteAt(uint16_t index) const override { return at(index); }
    void setByteAt(uint16_t index, uint8_t value) override { set(index, value); }
};

class VylFrameAnimKeyInt32 final : public VylFrameAnimValueKey<int32_t, VylFrameAnimKeyType::Int32> {
public:
    using VylFrameAnimValueKey::VylFrameAnimValueKey;

    const int32_t* intArray() const override { return array(); }
    int32_t* intPointer(uint16_t index) override { return pointer(index); }
    int32_t firstInt() const override { return at(0); }
    void setFirstInt(int32_t value) override { set(0, value); }
    int32_t intAt(uint16_t index) const override { return at(index); }
    void setIntAt(uint16_t index, int32_t value) override { set(index, value); }
};
