#pragma once

#include <cstdint>

// The process-wide table of display names of key codes. An application makes
// it in its start and destroys it in its stop.
class VylKeyNames {
public:
    static constexpr uint32_t TableSize = 324;
    static constexpr uint32_t LastNamedCode = 322;

    VylKeyNames() = default;
    VylKeyNames(const VylKeyNames&) = delete;
    VylKeyNames& operator=(const VylKeyNames&) = delete;
    ~VylKeyNames();

    // A new filled table, stored as the global (replacing and freeing an
    // earlier one); null when it cannot be allocated.
    static VylKeyNames* create();
    // Frees the global table and clears it.
    static void destroy();
    static VylKeyNames* instance();

    // Rebuilds the table; false when it cannot be allocated (no names then).
    bool fill();
    // The name of a key code, null for codes above 322 or without a name.
    const char* name(uint32_t code) const;

private:
    const char** table_ = nullptr;
};
