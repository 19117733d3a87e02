#pragma once

#include <cstdint>

#include "core/VylObject.h"

// What `VylString::kind` answers.
namespace VylStringKind {
constexpr uint8_t Abstract = 255;
constexpr uint8_t Units16 = 1;
}

// The abstract text object: the engine's strings derive from it.
class VylString : public VylObject {
public:
    ~VylString() override;

    virtual uint8_t kind() const;
    // 1 for a string that keeps a line table of its own.
    virtual uint8_t isSplit() const;

protected:
    VylString() = default;
};
