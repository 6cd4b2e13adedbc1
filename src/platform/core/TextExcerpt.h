#pragma once

#include <cstddef>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

namespace corvalla::platform::core {

// How an error message quotes outside data (a file, a reply): its first bytes only, and safe to
// print on a terminal. Control characters other than line feed and tab, DEL, C1 controls and bytes
// that are not UTF-8 are written as escapes (\x1b, \u009b), so a hostile file can neither flood
// the log nor drive the terminal.
struct TextExcerpt {
    static constexpr std::size_t DefaultMaxBytes = 512;

    // At most maxBytes bytes of text (never splitting a UTF-8 sequence), escaped, followed by
    // "[... N more bytes]" when something was left out.
    static std::string Of(std::string_view text, std::size_t maxBytes = DefaultMaxBytes) {
        std::size_t cut = text.size();
        if (cut > maxBytes) {
            cut = maxBytes;
            // Back off to the first byte of a UTF-8 sequence (continuation bytes are 10xxxxxx).
            while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0U) == 0x80U) {
                --cut;
            }
        }
        std::string excerpt = Escaped(text.substr(0, cut));
        if (cut < text.size()) {
            excerpt += "[... " + std::to_string(text.size() - cut) + " more bytes]";
        }
        return excerpt;
    }

    // The excerpt of an error's message; `fallback` when there is none or it is no std::exception.
    static std::string OfError(const std::exception_ptr& error, std::string_view fallback) {
        try {
            if (error) {
                std::rethrow_exception(error);
            }
        } catch (const std::exception& e) {
            return Of(e.what());
        } catch (...) {
        }
        return std::string(fallback);
    }

    // The whole text with the escapes of Of.
    static std::string Escaped(std::string_view text) {
        std::string out;
        out.reserve(text.size());
        std::size_t i = 0;
        while (i < text.size()) {
            const auto byte = static_cast<unsigned char>(text[i]);
            if (byte < 0x80U) {
                if ((byte < 0x20U && byte != '\n' && byte != '\t') || byte == 0x7FU) {
                    out += Hex("\\x", byte, 2);
                } else {
                    out += static_cast<char>(byte);
                }
                ++i;
                continue;
            }
            const std::size_t length = SequenceLength(text, i);
            if (length == 0) {
                out += Hex("\\x", byte, 2);
                ++i;
                continue;
            }
            if (length == 2 && byte == 0xC2U && static_cast<unsigned char>(text[i + 1]) < 0xA0U) {
                out +=
                    Hex("\\u", 0x80U + (static_cast<unsigned char>(text[i + 1]) & 0x1FU), 4);  // C1 control
            } else {
                out.append(text.substr(i, length));
            }
            i += length;
        }
        return out;
    }

private:
    static std::string Hex(const char* prefix, unsigned value, int digits) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%s%0*x", prefix, digits, value);
        return buffer;
    }

    // The length of the well-formed UTF-8 sequence starting at i, or 0.
    static std::size_t SequenceLength(std::string_view text, std::size_t i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        unsigned low = 0x80U;
        unsigned high = 0xBFU;
        if (lead >= 0xC2U && lead <= 0xDFU) {
            length = 2;
        } else if (lead >= 0xE0U && lead <= 0xEFU) {
            length = 3;
            low = lead == 0xE0U ? 0xA0U : 0x80U;
            high = lead == 0xEDU ? 0x9FU : 0xBFU;
        } else if (lead >= 0xF0U && lead <= 0xF4U) {
            length = 4;
            low = lead == 0xF0U ? 0x90U : 0x80U;
            high = lead == 0xF4U ? 0x8FU : 0xBFU;
        } else {
            return 0;
        }
        if (i + length > text.size()) {
            return 0;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next < (k == 1 ? low : 0x80U) || next > (k == 1 ? high : 0xBFU)) {
                return 0;
            }
        }
        return length;
    }
};

}  // namespace corvalla::platform::core
