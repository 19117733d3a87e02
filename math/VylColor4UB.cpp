/*
 * Works on an RGBA byte colour and handles hex colour text in both directions. The parser drops an
 * optional "#" or "0x" prefix, then reads three or four fields of one or two hex digits each into
 * the components in order, stopping at the first field that has no digit.
 */
#include "math/VylColor4UB.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Reads one field of one or two hex digits; false when there is none.
bool readHexField(const char*& text, uint8_t& out)
{
    // A field may be a single digit: "F" followed by a non-hex character gives 15, not 255.
    int value = hexDigit(*text);
    if (value < 0) {
        return false;
    }
    ++text;
    const int low = hexDigit(*text);
    if (low >= 0) {
        value = value * 16 + low;
        ++text;
    }
    out = static_cast<uint8_t>(value);
    return true;
}

} // namespace

VylColor4UB* VylColor4UB::clone() const
{
    return new (std::nothrow) VylColor4UB(*this);
}

void VylColor4UB::setHexString(const char* text)
{
    // The reset to opaque black comes first, so an early return leaves unread colour fields at 0
    // and alpha at 255.
    setUB(0, 0, 0, 255);
    if (!text || !*text) {
        return;
    }
    if (text[0] == '#') {
        ++text;
    } else if (std::strlen(text) > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text += 2;
    }
    // The field count comes from the length, not the digits. "#F80" has three characters, so it
    // reads red 0xF8, green 0, and blue stays 0 at the end of the text.
    const int fields = std::strlen(text) >= 8 ? 4 : 3;
    for (int i = 0; i < fields; ++i) {
        if (!readHexField(text, c_[i])) {
            return;
        }
    }
}

std::string VylColor4UB::hexString(const char* prefix) const
{
    // 31 bytes hold at most 30 characters and the terminator; snprintf cuts a long prefix together
    // with the digits after it.
    char buffer[31];
    std::snprintf(buffer, sizeof buffer, "%s%02X%02X%02X%02X", prefix ? prefix : "", c_[0], c_[1], c_[2], c_[3]);
    return std::string(buffer);
}

void VylColor4UB::setPacked(uint32_t packed)
{
    set(static_cast<uint8_t>(packed >> 24), static_cast<uint8_t>(packed >> 16), static_cast<uint8_t>(packed >> 8),
        static_cast<uint8_t>(packed));
}

int8_t VylColor4UB::equals(const VylColor4UB* other) const
{
    return other && c_[0] == other->c_[0] && c_[1] == other->c_[1] && c_[2] == other->c_[2]
        && c_[3] == other->c_[3];
}
