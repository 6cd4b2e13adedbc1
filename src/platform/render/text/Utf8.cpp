/*
 * Converts between UTF-8 bytes and UTF-32 code points. Decode walks the bytes, lets the lead byte
 * fix the sequence length, gathers the payload bits and then range-checks the result. Encode
 * passes each code point to Append, which picks the byte count from its size. Nothing here throws
 * on bad data: both directions substitute ReplacementCharacter.
 */
#include "platform/render/text/Utf8.h"

namespace corvalla::platform::render::text {

namespace {

// Length of the sequence introduced by a lead byte, 0 for a byte that cannot start one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    // C0 and C1 are left out because they could only begin overlong forms of ASCII; F5 and above
    // would exceed U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    // Each byte yields at most one code point, so this capacity is enough.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        int length = SequenceLength(lead);
        if (length == 1) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // The length test must precede the continuation loop, which reads ahead without a bounds
        // check. Only one byte is skipped, so E2 41 at the end of the text gives U+FFFD and then
        // 'A'.
        if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
            out.push_back(ReplacementCharacter);
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E2 82
        // AC goes 0x2, 0x82, 0x20AC.
        char32_t codepoint = lead & (0xFF >> (length + 1));
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            auto byte = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if (!IsContinuation(byte)) {
                valid = false;
                break;
            }
            codepoint = (codepoint << 6) | (byte & 0x3F);
        }
        // Indexed by length: the smallest code point that needs that many bytes. E0 80 80 decodes
        // to 0, below 0x800, and is rejected as overlong.
        static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!valid || codepoint < smallest[length] || codepoint > 0x10FFFF ||
            (codepoint >= 0xD800 && codepoint <= 0xDFFF)) {
            out.push_back(ReplacementCharacter);
            ++i;
            continue;
        }
        out.push_back(codepoint);
        i += static_cast<size_t>(length);
    }
    return out;
}

void Utf8::Append(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        c = ReplacementCharacter;
    }
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Utf8::Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        Append(out, c);
    }
    return out;
}

}  // namespace corvalla::platform::render::text
