// The character-entity decoder over any bytes, the first byte choosing the
// flags. Decoding never produces more units than it was given, whatever the
// decoder writes out the decoder reads back, and the lines that splitting
// and word wrap make of the result lie inside the text.
#include <new>
#include <vector>

#include "tests/fuzz/FuzzSupport.h"
#include "ui/text/VylCharEntities.h"
#include "ui/text/VylCharMeasurer.h"
#include "ui/text/VylEntityFlags.h"
#include "ui/text/VylSplitStringU16.h"

namespace {

// Takes the decoder's new[] buffer, copies it into a vector and deletes it. The check requires a
// null buffer exactly when the count is 0, so every non-empty result has storage.
std::vector<uint16_t> adopt(uint16_t* units, uint32_t count)
{
    FUZZ_REQUIRE((units == nullptr) == (count == 0));
    std::vector<uint16_t> result(units, units + count);
    delete[] units;
    return result;
}

// The round trips drop zero units, so the expected result is the input without them: {65, 0, 66}
// becomes {65, 66}.
std::vector<uint16_t> withoutZeros(const std::vector<uint16_t>& units)
{
    std::vector<uint16_t> result;
    for (uint16_t unit : units) {
        if (unit != 0) {
            result.push_back(unit);
        }
    }
    return result;
}

void checkRoundTrips(const std::vector<uint16_t>& units)
{
    if (units.empty()) {
        return;
    }
    const uint32_t count = static_cast<uint32_t>(units.size());
    const uint32_t flags = VylEntityFlags::EntityMode;
    uint16_t* encoded = nullptr;
    uint32_t encodedCount = 0;
    int8_t answer = VylCharEntities::encode16(units.data(), count, &encoded, &encodedCount, flags);
    FUZZ_REQUIRE(answer >= 0);
    std::vector<uint16_t> wide = adopt(encoded, encodedCount);
    std::vector<uint16_t> back;
    // Decoding runs only on a non-empty encoding. An empty encoding can only match an input made
    // entirely of zeros.
    if (!wide.empty()) {
        uint16_t* decoded = nullptr;
        uint32_t decodedCount = 0;
        FUZZ_REQUIRE(VylCharEntities::decode16(wide.data(), encodedCount, &decoded, &decodedCount, flags) == 0);
        back = adopt(decoded, decodedCount);
    }
    FUZZ_REQUIRE(back == withoutZeros(units));

    std::string text;
    // The same round trip again, through 8-bit text.
    FUZZ_REQUIRE(VylCharEntities::encode8(units.data(), count, &text, flags) == 0);
    back.clear();
    if (!text.empty()) {
        uint16_t* decoded = nullptr;
        uint32_t decodedCount = 0;
        FUZZ_REQUIRE(VylCharEntities::decode8(text.data(), static_cast<uint32_t>(text.size()), &decoded,
                                              &decodedCount, flags) == 0);
        back = adopt(decoded, decodedCount);
    }
    FUZZ_REQUIRE(back == withoutZeros(units));
}

// Widths from 0 to 3 pixels by the character's value.
class FuzzMeasurer : public VylCharMeasurer {
public:
    // Code 65 gives 65 % 7 = 2, so a width of 1.0; widths range from 0 to 3.0.
    float charWidth(uint16_t code, const VylDrawTextStyle*, bool) const override { return (code % 7) * 0.5f; }
};

void checkLines(VylSplitStringU16& string)
{
    uint32_t lines = string.lineCount();
    // There is at least one line even for empty text, and at most one more line than there are
    // units.
    FUZZ_REQUIRE(lines >= 1 && lines <= string.unitCount() + 1);
    uint32_t total = 0;
    for (uint32_t i = 0; i < lines; ++i) {
        const VylSplitStringU16::Line& line = string.lines()[i];
        // Written as a subtraction so that start + length cannot overflow.
        FUZZ_REQUIRE(line.start <= string.unitCount() && line.length <= string.unitCount() - line.start);
        total += line.length;
        uint32_t column = 0;
        uint32_t row = 0;
        FUZZ_REQUIRE(string.positionOfIndex(line.start, &column, &row) <= string.unitCount());
        FUZZ_REQUIRE(string.indexForPosition(line.length, i) <= string.unitCount());
    }
    // The line lengths must add up to the string's length.
    FUZZ_REQUIRE(total == string.length() && total <= string.unitCount());
}

void checkSplitAndWrap(const std::vector<uint16_t>& units, uint8_t choice)
{
    VylRef<VylSplitStringU16> string(
        new (std::nothrow) VylSplitStringU16(units.data(), static_cast<uint32_t>(units.size())));
    if (!string) {
        return;
    }
    // The first unit serves as the separator, or 0 for empty text. Bit 0 of the choice byte is
    // passed as the flag.
    FUZZ_REQUIRE(string->split(units.empty() ? 0 : units[0], choice & 1) >= 0);
    checkLines(*string.get());
    FuzzMeasurer measurer;
    // The bits above bit 0, taken mod 9, give 0 to 8: for a choice of 0x13, 0x13 >> 1 = 9, and 9 %
    // 9 = 0.
    FUZZ_REQUIRE(string->wrapWords(&measurer, nullptr, choice & 1, (choice >> 1) % 9) >= 0);
    checkLines(*string.get());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    // The low five bits of the first byte select the flags; the remaining bytes are the text.
    const uint32_t flags = data[0] & 0x1F;
    const char* text = reinterpret_cast<const char*>(data + 1);
    const uint32_t count = static_cast<uint32_t>(size - 1);

    uint16_t* units = nullptr;
    // The non-zero seed makes adopt's null-versus-count check fail if the decoder returns no
    // buffer without resetting the count.
    uint32_t unitCount = 12345;
    // Empty text is passed as null, which must answer BadArguments.
    int8_t answer = VylCharEntities::decode8(count > 0 ? text : nullptr, count, &units, &unitCount, flags);
    FUZZ_REQUIRE(answer == (count > 0 ? VylCharEntities::Done : VylCharEntities::BadArguments));
    FUZZ_REQUIRE(unitCount <= count);
    std::vector<uint16_t> decoded = adopt(units, unitCount);

    if (count > 0) {
        // Each byte is widened to one 16-bit unit, so the count stays the same.
        std::vector<uint16_t> wide(data + 1, data + size);
        units = nullptr;
        // With Escapes added, decoding must still produce no more units than it was given.
        answer = VylCharEntities::decode16(wide.data(), count, &units, &unitCount, flags | VylEntityFlags::Escapes);
        FUZZ_REQUIRE(answer == VylCharEntities::Done && unitCount <= count);
        delete[] units;
    }

    checkRoundTrips(decoded);
    checkSplitAndWrap(decoded, data[0]);
    return 0;
}
