#pragma once

#include <optional>
#include <string>

#include "foundation/extensions/EnumHelper.h"

namespace corvalla::foundation::extensions {

// Event texts of enumeration members (tutorial milestones, ad placements), declared with the
// StringRepresentationAttribute of the enumeration's EnumMember list.
struct StringValueEnumExtensions {
    // The member's event text, or nothing when the member declares none (or the value is no member).
    template <DescribedEnum E>
    static std::optional<std::string> GetStringRepresentation(E value) {
        for (const auto& member : EnumMembersOf(value)) {
            if (member.value == value) {
                if (member.stringRepresentation) {
                    return std::string(member.stringRepresentation->Value);
                }
                return std::nullopt;
            }
        }
        return std::nullopt;
    }
};

}  // namespace corvalla::foundation::extensions
