#pragma once

#include <string>
#include <string_view>

namespace corvalla::platform::render::text {

// UTF-8 conversions. Malformed input (stray continuation bytes, overlong forms, surrogates,
// truncated sequences) decodes to U+FFFD, one per bad byte, and never stops the decoding.
namespace Utf8 {
inline constexpr char32_t ReplacementCharacter = U'\uFFFD';
std::u32string Decode(std::string_view text);
void Append(std::string& out, char32_t codepoint);
std::string Encode(std::u32string_view text);
}  // namespace Utf8

}  // namespace corvalla::platform::render::text
