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

// The owned value array of the float, byte and integer keys.
template <class T>
class VylFrameAnimKeyValues {
public:
    VylFrameAnimKeyValues() = default;
    VylFrameAnimKeyValues(const VylFrameAnimKeyValues&) = delete;
    VylFrameAnimKeyValues& operator=(const VylFrameAnimKeyValues&) = delete;
    ~VylFrameAnimKeyValues();

    bool resize(uint16_t count);
    // Copies `count` values (zeros for a null source).
    bool assign(const T* values, uint16_t count);
    uint16_t count() const { return count_; }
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
    T* values_ = nullptr;
    uint16_t count_ = 0;
};

extern template class VylFrameAnimKeyValues<float>;
extern template class VylFrameAnimKeyValues<uint8_t>;
extern template class VylFrameAnimKeyValues<int32_t>;

class VylFrameAnimKeyFloat final : public VylFrameAnimKey {
public:
    explicit VylFrameAnimKeyFloat(uint16_t count = 0);
    VylFrameAnimKeyFloat(uint16_t count, float duration);
    // Copies the values; a null array gives zeros.
    VylFrameAnimKeyFloat(const float* values, uint16_t count, float duration);

    uint8_t typeCode() const override;
    bool setCount(uint16_t count) override;
    uint16_t count() const override;
    uint16_t componentCount() const override;
    const float* floatArray() const override;
    float* floatPointer(uint16_t index) override;
    float firstFloat() const override;
    void setFirstFloat(float value) override;
    float floatAt(uint16_t index) const override;
    void setFloatAt(uint16_t index, float value) override;

private:
    VylFrameAnimKeyValues<float> values_;
};

class VylFrameAnimKeyUint8 final : public VylFrameAnimKey {
public:
    explicit VylFrameAnimKeyUint8(uint16_t count = 0);
    VylFrameAnimKeyUint8(uint16_t count, float duration);
    VylFrameAnimKeyUint8(const uint8_t* values, uint16_t count, float duration);

    uint8_t typeCode() const override;
    bool setCount(uint16_t count) override;
    uint16_t count() const override;
    uint16_t componentCount() const override;
    const uint8_t* byteArray() const override;
    uint8_t* bytePointer(uint16_t index) override;
    uint8_t firstByte() const override;
    void setFirstByte(uint8_t value) override;
    uint8_t byteAt(uint16_t index) const override;
    void setByteAt(uint16_t index, uint8_t value) override;

private:
    VylFrameAnimKeyValues<uint8_t> values_;
};

class VylFrameAnimKeyInt32 final : public VylFrameAnimKey {
public:
    explicit VylFrameAnimKeyInt32(uint16_t count = 0);
    VylFrameAnimKeyInt32(uint16_t count, float duration);
    VylFrameAnimKeyInt32(const int32_t* values, uint16_t count, float duration);

    uint8_t typeCode() const override;
    bool setCount(uint16_t count) override;
    uint16_t count() const override;
    uint16_t componentCount() const override;
    const int32_t* intArray() const override;
    int32_t* intPointer(uint16_t index) override;
    int32_t firstInt() const override;
    void setFirstInt(int32_t value) override;
    int32_t intAt(uint16_t index) const override;
    void setIntAt(uint16_t index, int32_t value) override;

private:
    VylFrameAnimKeyValues<int32_t> values_;
};
