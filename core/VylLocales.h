#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/VylObject.h"

// The languages a program offers, read from "data/locale/locales.vlo" under
// the data directory: pairs of the name shown to the user and the code that
// selects the language's string table.
class VylLocales : public VylObject {
public:
    // What load answers.
    static constexpr int32_t Loaded = 0;
    static constexpr int32_t NotRead = -2;
    static constexpr int32_t NoText = -3;
    static constexpr int32_t NotParsed = -4;

    struct Entry {
        std::string name;
        std::string code;
    };

    // Loads the list at once; `load` tells how that went.
    VylLocales();
    ~VylLocales() override;

    // On success the list is replaced by the file's entries: those of the
    // "locales" array up to its first element that is not an object, where
    // both "language_name" and "language_code" are text. On failure the list
    // stays as it was.
    int32_t load();
    uint32_t count() const { return static_cast<uint32_t>(entries_.size()); }
    // Null when the index is out of range.
    const Entry* entryAt(uint32_t index) const;
    void clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
};
