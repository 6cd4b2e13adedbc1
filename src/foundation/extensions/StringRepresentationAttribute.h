#pragma once

#include <cstddef>
#include <string_view>

namespace corvalla::foundation::extensions {

// The event text an enumeration member stands for (a tutorial milestone, an ad placement), given
// as the third field of the member's EnumMember entry:
//
//     Member{AdLocation::IdleCash, "IdleCash", "IdleCash"}
struct StringRepresentationAttribute {
    template <std::size_t N>
    constexpr StringRepresentationAttribute(const char (&text)[N])  // NOLINT: implicit on purpose
        : Value(text, N - 1) {}
    constexpr explicit StringRepresentationAttribute(std::string_view value) : Value(value) {}

    std::string_view Value;
};

}  // namespace corvalla::foundation::extensions
