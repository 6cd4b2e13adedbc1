#pragma once

#include <algorithm>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/extensions/EnumMember.h"

namespace corvalla::foundation::extensions {

// An enumeration that declares its members with EnumMembersOf (see EnumMember.h).
template <typename E>
concept DescribedEnum = std::is_enum_v<E> && requires(E value) {
    { EnumMembersOf(value).size() } -> std::convertible_to<std::size_t>;
};

// Lists the members of an enumeration.
template <DescribedEnum T>
class EnumHelper {
public:
    // Every member, in ascending order of its value read as an unsigned number (so members with
    // negative values come last); computed once per enumeration.
    static const std::vector<T>& Iterator() {
        static const std::vector<T> members = SortedMembers();
        return members;
    }

    // The members of Iterator() in the same order, without the ones listed.
    template <std::same_as<T>... Excluded>
    static std::vector<T> IteratorExcept(Excluded... valuesToExclude) {
        std::vector<T> result;
        for (T member : Iterator()) {
            if (!((member == valuesToExclude) || ...)) {
                result.push_back(member);
            }
        }
        return result;
    }

    // The number of member names.
    static std::size_t Length() { return EnumMembersOf(T{}).size(); }

    // The member of the given name; nothing for a name no member has.
    static std::optional<T> TryParse(std::string_view name) {
        for (const auto& member : EnumMembersOf(T{})) {
            if (member.name == name) {
                return member.value;
            }
        }
        return std::nullopt;
    }

    // The member's name; a value without a name gives its number.
    static std::string Name(T value) {
        for (const auto& member : EnumMembersOf(value)) {
            if (member.value == value) {
                return std::string(member.name);
            }
        }
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    }

private:
    static std::vector<T> SortedMembers() {
        std::vector<T> members;
        for (const auto& member : EnumMembersOf(T{})) {
            members.push_back(member.value);
        }
        std::stable_sort(members.begin(), members.end(), [](T a, T b) { return Unsigned(a) < Unsigned(b); });
        return members;
    }

    static auto Unsigned(T value) {
        using Underlying = std::underlying_type_t<T>;
        return static_cast<std::make_unsigned_t<Underlying>>(static_cast<Underlying>(value));
    }
};

}  // namespace corvalla::foundation::extensions
