#pragma once

#include <cstdint>
#include <string>

// A typed value kept under a name in a property dictionary, with views of
// it as every other type. Not a VylObject: the dictionary owns its values.
class VylPropertyValue {
public:
    enum : int32_t { TypeNone = -1, TypeBool = 0, TypeInt = 1, TypeFloat = 2, TypeString = 3 };

    VylPropertyValue() = default;
    VylPropertyValue(const VylPropertyValue&) = delete;
    VylPropertyValue& operator=(const VylPropertyValue&) = delete;
    virtual ~VylPropertyValue() = default;

    virtual int32_t type() const { return TypeNone; }
    virtual bool boolValue() const { return false; }
    virtual int32_t intValue() const { return 0; }
    virtual float floatValue() const { return 0.0f; }
    virtual std::string toString() const { return std::string(); }
};

// Stores 1 for any non-zero input.
class VylPropertyValueBool : public VylPropertyValue {
public:
    explicit VylPropertyValueBool(bool value) : value_(value ? 1 : 0) {}
    int32_t type() const override { return TypeBool; }
    bool boolValue() const override { return value_ != 0; }
    int32_t intValue() const override { return value_; }
    float floatValue() const override { return value_ ? 1.0f : 0.0f; }
    std::string toString() const override { return value_ ? "1" : "0"; }

private:
    uint8_t value_;
};

class VylPropertyValueInt : public VylPropertyValue {
public:
    explicit VylPropertyValueInt(int32_t value) : value_(value) {}
    int32_t type() const override { return TypeInt; }
    bool boolValue() const override { return value_ != 0; }
    int32_t intValue() const override { return value_; }
    float floatValue() const override { return static_cast<float>(value_); }
    std::string toString() const override { return std::to_string(value_); }

private:
    int32_t value_;
};

// Its integer view truncates toward zero and saturates at the 32-bit
// limits; NaN gives the most negative value.
class VylPropertyValueFloat : public VylPropertyValue {
public:
    explicit VylPropertyValueFloat(float value) : value_(value) {}
    int32_t type() const override { return TypeFloat; }
    bool boolValue() const override { return value_ != 0.0f; }
    int32_t intValue() const override;
    float floatValue() const override { return value_; }
    std::string toString() const override;

private:
    float value_;
};

// The text is not parsed: its number views are its length.
class VylPropertyValueString : public VylPropertyValue {
public:
    explicit VylPropertyValueString(const char* value) : value_(value ? value : "") {}
    int32_t type() const override { return TypeString; }
    bool boolValue() const override { return !value_.empty(); }
    int32_t intValue() const override;
    float floatValue() const override { return static_cast<float>(value_.size()); }
    std::string toString() const override { return value_; }
    const std::string& text() const { return value_; }

private:
    std::string value_;
};
