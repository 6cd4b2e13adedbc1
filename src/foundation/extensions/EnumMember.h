#pragma once

#include <optional>
#include <string_view>

#include "foundation/extensions/StringRepresentationAttribute.h"

namespace corvalla::foundation::extensions {

// One named member of an enumeration, with the optional event text it stands for
// (its StringRepresentationAttribute).
//
// C++ cannot list an enumeration's members, so every enumeration that EnumHelper or
// GetStringRepresentation serves declares them once, next to the enumeration, in a
// function found by argument-dependent lookup:
//
//     constexpr auto EnumMembersOf(StaffType) {
//         using enum StaffType;
//         using Member = extensions::EnumMember<StaffType>;
//         return std::array{Member{Waiter, "Waiter"}, Member{Cleaner, "Cleaner"}};
//     }
template <typename E>
struct EnumMember {
    E value;
    std::string_view name;
    std::optional<StringRepresentationAttribute> stringRepresentation = std::nullopt;
};

}  // namespace corvalla::foundation::extensions
