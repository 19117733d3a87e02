#pragma once

#include <cstdint>

#include "core/VylObject.h"

// Decides which characters a text entry takes. The base filter takes every
// character; the others take the ASCII characters named after them and
// nothing of 128 or above. They check single characters, not whole numbers.
class VylCharFilter : public VylObject {
public:
    VylCharFilter() = default;
    ~VylCharFilter() override;

    virtual bool accept(uint16_t character) const;
};

// Letters, digits, '@', '_', '-' and '.'.
class VylCharFilterEMailAddress : public VylCharFilter {
public:
    bool accept(uint16_t character) const override;
};

// Digits, '-' and '.'.
class VylCharFilterFloatNumbers : public VylCharFilter {
public:
    bool accept(uint16_t character) const override;
};

// Digits and '-'.
class VylCharFilterNumbers : public VylCharFilter {
public:
    bool accept(uint16_t character) const override;
};

// Digits and '.'.
class VylCharFilterUnsignedFloatNumbers : public VylCharFilter {
public:
    bool accept(uint16_t character) const override;
};

// Digits only.
class VylCharFilterUnsignedNumbers : public VylCharFilter {
public:
    bool accept(uint16_t character) const override;
};
