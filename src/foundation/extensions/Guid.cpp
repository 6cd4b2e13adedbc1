/*
 * Creates, reads and prints 128-bit identifiers. Parse fills the bytes in the order the hex digits
 * appear and ToString writes them back in that order, so the two mirror each other without byte
 * swapping.
 */
#include "foundation/extensions/Guid.h"

#include <random>

#include "platform/core/HexDigit.h"

namespace corvalla::foundation::extensions {

namespace {

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    auto begin = text.find_first_not_of(blanks);
    if (begin == std::string_view::npos) {
        return {};
    }
    auto end = text.find_last_not_of(blanks);
    return text.substr(begin, end - begin + 1);
}

// Length 38 is the 36-character hyphenated form plus a matching pair. A mixed pair such as {...)
// comes back unchanged, still 38 long, which is how Parse recognises and rejects it.
std::string_view Unwrap(std::string_view text) {
    if (text.size() == 38 &&
        ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
        return text.substr(1, 36);
    }
    return text;
}

bool IsHyphenPosition(std::size_t index) {
    return index == 8 || index == 13 || index == 18 || index == 23;
}

}  // namespace

Guid Guid::NewGuid() {
    std::random_device device;
    Bytes bytes{};
    // One call supplies four bytes, lowest first, so four calls fill all 16.
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        auto word = device();
        for (std::size_t j = 0; j < 4; ++j) {
            bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
        }
    }
    // The low four bits stay random: 0xAB becomes 0x4B, so the third text group starts with 4.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Guid(bytes);
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    text = TrimBlanks(text);
    if (text.size() == 38) {
        text = Unwrap(text);
        if (text.size() != 36) {
            return std::nullopt;
        }
    }
    bool hyphenated = text.size() == 36;
    if (!hyphenated && text.size() != 32) {
        return std::nullopt;
    }
    Bytes bytes{};
    std::size_t digit = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (hyphenated && IsHyphenPosition(i)) {
            if (text[i] != '-') {
                return std::nullopt;
            }
            continue;
        }
        int value = platform::core::HexDigit(text[i]);
        if (value < 0) {
            return std::nullopt;
        }
        // Even digits fill the high half of a byte, odd ones the low half: "a7" gives 0xA0, then
        // 0xA7. Both accepted lengths leave at most 32 digits, so the index stays below 16.
        bytes[digit / 2] =
            static_cast<std::uint8_t>(bytes[digit / 2] | (digit % 2 == 0 ? value << 4 : value));
        ++digit;
    }
    return Guid(bytes);
}

std::string Guid::ToString() const {
    constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        // Hyphens go in before these bytes, that is after 8, 12, 16 and 20 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += digits[bytes_[i] >> 4];
        text += digits[bytes_[i] & 0x0F];
    }
    return text;
}

}  // namespace corvalla::foundation::extensions
