#include "ui/text/VylCharEntities.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "ui/text/VylEntityFlags.h"

namespace VylCharEntities {

namespace {

using namespace VylEntityFlags;

// Units looked at after an '&'.
constexpr uint32_t Lookahead = 7;
// Seven units hold the longest references after the '&': "#65535;" with five decimal digits and
// "#xFFFF;" with four hex digits.
constexpr uint32_t DecimalDigits = 5;
constexpr uint32_t HexDigits = 4;
// '\', 'u' and four digits.
constexpr uint32_t EscapeLength = 6;

int32_t digitValue(uint32_t unit, uint32_t base)
{
    // Base 10 accepts only '0' to '9'. Base 16 also accepts letters in either case, and anything
    // else gives -1.
    if (unit >= '0' && unit <= '9') {
        return static_cast<int32_t>(unit - '0');
    }
    if (base == 16 && unit >= 'a' && unit <= 'f') {
        return static_cast<int32_t>(unit - 'a' + 10);
    }
    if (base == 16 && unit >= 'A' && unit <= 'F') {
        return static_cast<int32_t>(unit - 'A' + 10);
    }
    return -1;
}

// The value of the leading digits of `count` units (0 when there are none),
// kept to 16 bits.
template <class Unit>
uint16_t leadingValue(const Unit* units, uint32_t count, uint32_t base)
{
    uint32_t value = 0;
    for (uint32_t i = 0; i < count; ++i) {
        int32_t digit = digitValue(units[i], base);
        if (digit < 0) {
            break;
        }
        // Digits stop at the first non-digit, so "12a" gives 12. The value wraps to 16 bits on
        // return, so 70000 gives 4464.
        value = value * base + static_cast<uint32_t>(digit);
    }
    return static_cast<uint16_t>(value);
}

// One decoding pass. The 8-bit form reads escapes and converts digit texts
// as far as they go; the 16-bit form has no escapes and accepts a numeric
// reference only when every unit of it is a digit.
template <class Unit>
class Decoder {
public:
    Decoder(const Unit* input, uint32_t count, uint32_t flags, bool wide, uint16_t* output)
        : in_(input), count_(count), flags_(flags), wide_(wide), out_(output)
    {
    }

    uint32_t run()
    {
        // Every step consumes at least one unit and puts at most one, so the output never outgrows
        // the work buffer, which is sized to the count.
        uint32_t i = 0;
        while (i < count_) {
            uint32_t unit = in_[i];
            if (unit == 0) {
                ++i;
            } else if (unit == '&' && (flags_ & EntityMode)) {
                // An '&' as the last unit is dropped.
                if (i + 1 >= count_) {
                    break;
                }
                i = entity(i);
            } else if (unit == '\\' && !wide_ && (flags_ & Escapes) && i + 1 < count_
                       && (in_[i + 1] == 'u' || in_[i + 1] == 'U')) {
                if (count_ - i >= EscapeLength) {
                    put(leadingValue(in_ + i + 2, HexDigits, 16));
                    i += EscapeLength;
                } else {
                    ++i;
                }
            } else {
                put(unit);
                ++i;
            }
        }
        return produced_;
    }

private:
    void put(uint32_t unit) { out_[produced_++] = static_cast<uint16_t>(unit); }

    bool candidateIs(const char* word) const
    {
        size_t size = strlen(word);
        // The word must fit inside the candidate, whose length is bound by both the lookahead and
        // the end of the input.
        if (size > candidateLength_) {
            return false;
        }
        for (size_t k = 0; k < size; ++k) {
            if (candidate_[k] != static_cast<unsigned char>(word[k])) {
                return false;
            }
        }
        return true;
    }

    // Decodes what follows the '&' at `amp`; answers where the scan goes on.
    uint32_t entity(uint32_t amp)
    {
        candidate_ = in_ + amp + 1;
        // The caller guarantees at least one unit after the '&'.
        candidateLength_ = std::min(Lookahead, count_ - amp - 1);
        struct Named {
            uint32_t flag;
            const char* word;
            char character;
        };
        static const Named named[] = {
            {LessGreater, "lt;", '<'},
            {LessGreater, "gt;", '>'},
            {Ampersand, "amp;", '&'},
            {Quote, "quot;", '"'},
        };
        for (const Named& entry : named) {
            // The entries are tried in order, each only when its flag is set. "&lt;" at index 0
            // puts '<' and resumes at index 4.
            if ((flags_ & entry.flag) && candidateIs(entry.word)) {
                put(static_cast<unsigned char>(entry.character));
                return amp + 1 + static_cast<uint32_t>(strlen(entry.word));
            }
        }
        if ((flags_ & Numeric) && candidate_[0] == '#') {
            uint32_t next = numeric(amp);
            if (next > 0) {
                return next;
            }
        }
        // Not an entity: the '&' goes, the character after it stays.
        if (candidate_[0] != 0) {
            put(candidate_[0]);
        }
        // So "&x" becomes "x", and "&#;" becomes "#;".
        return amp + 2;
    }

    // A numeric reference after "&#": its unit and where the scan goes on,
    // or 0 when it is none.
    uint32_t numeric(uint32_t amp)
    {
        if (candidateLength_ < 2) {
            return 0;
        }
        bool hex = candidate_[1] == 'x' || candidate_[1] == 'X';
        if (!hex && digitValue(candidate_[1], 10) < 0) {
            return 0;
        }
        uint32_t first = hex ? 2 : 1;
        // The search for ';' stops one place past the digit limit and stays inside the candidate.
        // For "#65;" at the end of the input, first is 1 and last is 3.
        uint32_t last = std::min(first + (hex ? HexDigits : DecimalDigits), candidateLength_ - 1);
        uint32_t semicolon = 0;
        for (uint32_t k = first; k <= last; ++k) {
            if (candidate_[k] == ';') {
                semicolon = k;
                break;
            }
        }
        // This also rejects a reference with no digits, such as "&#x;", and one whose ';' lies
        // beyond the limit.
        if (semicolon <= first) {
            return 0;
        }
        uint32_t base = hex ? 16 : 10;
        // Only the 16-bit form checks every unit; the 8-bit form keeps the leading digits of
        // "&#12a;" as 12.
        if (wide_) {
            for (uint32_t k = first; k < semicolon; ++k) {
                if (digitValue(candidate_[k], base) < 0) {
                    return 0;
                }
            }
        }
        put(leadingValue(candidate_ + first, semicolon - first, base));
        // "&#65;" at index 0 puts 65 and resumes at index 5, just past the ';'.
        return amp + 1 + semicolon + 1;
    }

    const Unit* in_;
    uint32_t count_;
    uint32_t flags_;
    bool wide_;
    uint16_t* out_;
    uint32_t produced_ = 0;
    const Unit* candidate_ = nullptr;
    uint32_t candidateLength_ = 0;
};

template <class Unit>
int8_t decode(const Unit* input, uint32_t count, uint16_t** units, uint32_t* unitCount, uint32_t flags, bool wide)
{
    // There is at most one output unit per input unit, so count units are enough.
    uint16_t* work = new (std::nothrow) uint16_t[count];
    if (!work) {
        *unitCount = 0;
        return NoWorkMemory;
    }
    uint32_t produced = Decoder<Unit>(input, count, flags, wide, work).run();
    *unitCount = 0;
    // When nothing is produced, the call still answers Done, with a count of 0 and *units
    // untouched.
    if (produced > 0) {
        uint16_t* result = new (std::nothrow) uint16_t[produced];
        if (!result) {
            delete[] work;
            return NoResultMemory;
        }
        // The result is sized exactly, and the work buffer is freed on every path after it is
        // allocated.
        std::copy(work, work + produced, result);
        *units = result;
        *unitCount = produced;
    }
    delete[] work;
    return Done;
}

// Hands the 8-bit form of one unit to `emit` (a text and its length).
template <class Emit>
void encodeUnit(uint16_t unit, uint32_t flags, bool escapes, Emit&& emit)
{
    if (unit == 0) {
        return;
    }
    char buffer[16];
    if (flags & EntityMode) {
        if (unit == '<' && (flags & LessGreater)) {
            emit("&lt;", 4);
        } else if (unit == '>' && (flags & LessGreater)) {
            emit("&gt;", 4);
        } else if (unit == '&' && (flags & Ampersand)) {
            emit("&amp;", 5);
        } else if (unit == '"' && (flags & Quote)) {
            emit("&quot;", 6);
        } else if (unit < 128) {
            buffer[0] = static_cast<char>(unit);
            emit(buffer, 1);
        } else if (flags & Numeric) {
            emit(buffer, static_cast<size_t>(snprintf(buffer, sizeof buffer, "&#%u;", unit)));
        }
        return;
    }
    if (unit < 128) {
        buffer[0] = static_cast<char>(unit);
        emit(buffer, 1);
    } else if (escapes && (flags & Escapes)) {
        emit(buffer, static_cast<size_t>(snprintf(buffer, sizeof buffer, "\\u%04x", unit)));
    }
}

}  // namespace

int8_t decode8(const char* text, uint32_t count, uint16_t** units, uint32_t* unitCount, uint32_t flags)
{
    if (unitCount) {
        *unitCount = 0;
    }
    // A non-null *units is refused, and the count is reset first even when the call fails. Flags
    // of None are allowed here and just copy the text without its zeros.
    if (!text || count == 0 || !units || !unitCount || *units) {
        return BadArguments;
    }
    return decode(reinterpret_cast<const unsigned char*>(text), count, units, unitCount, flags, false);
}

int8_t decode16(const uint16_t* input, uint32_t count, uint16_t** units, uint32_t* unitCount, uint32_t flags)
{
    // Unlike decode8, empty flags are refused, and the count is left as it was on failure.
    if (!input || count == 0 || !units || !unitCount || *units || flags == None) {
        return BadArguments;
    }
    return decode(input, count, units, unitCount, flags, true);
}

int8_t encode16(const uint16_t* input, uint32_t count, uint16_t** units, uint32_t* unitCount, uint32_t flags)
{
    if (!input || count == 0 || !units || !unitCount || *units || flags == None) {
        return BadArguments;
    }
    *unitCount = 0;
    // The first of two passes only measures, so the array can be allocated exactly once.
    uint64_t total = 0;
    for (uint32_t i = 0; i < count; ++i) {
        encodeUnit(input[i], flags, false, [&](const char*, size_t size) { total += size; });
    }
    if (total == 0) {
        // This is returned when every unit encodes to nothing, as with input made only of zeros.
        return NothingProduced;
    }
    // A total beyond 32 bits is treated like a failed allocation.
    uint16_t* result = total <= UINT32_MAX ? new (std::nothrow) uint16_t[total] : nullptr;
    if (!result) {
        return NoWorkMemory;
    }
    uint32_t produced = 0;
    for (uint32_t i = 0; i < count; ++i) {
        encodeUnit(input[i], flags, false, [&](const char* bytes, size_t size) {
            for (size_t k = 0; k < size; ++k) {
                // Each output unit holds one byte of the 8-bit form.
                result[produced++] = static_cast<unsigned char>(bytes[k]);
            }
        });
    }
    *units = result;
    *unitCount = produced;
    return Done;
}

int8_t encode8(const uint16_t* input, uint32_t count, std::string* text, uint32_t flags)
{
    if (!input || count == 0 || !text) {
        return BadArguments;
    }
    for (uint32_t i = 0; i < count; ++i) {
        // Text is appended to what the string already holds, and only this function writes
        // escapes. Done is returned even when nothing is appended.
        encodeUnit(input[i], flags, true, [&](const char* bytes, size_t size) { text->append(bytes, size); });
    }
    return Done;
}

}  // namespace VylCharEntities
