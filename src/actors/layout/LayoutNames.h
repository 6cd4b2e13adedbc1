/*
 * Translates between the names written in the layout file and the numbers stored for them, at
 * compile time if needed. Both directions search the same small tables, so a name and its number
 * are paired in one place.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace corvalla::actors::layout {

// The world's enumerations that the layout file names, with their stored values. The world
// subsystem owns the enumerations themselves; the layout only needs to read their names.
namespace LayoutNames {

// The size is part of the type: a tenth entry does not compile until the 9 is raised.
inline constexpr std::array<std::pair<std::string_view, int>, 9> kAreaTypes = {{
    {"Dining", 1},
    {"Cleaning", 2},
    {"Kitchen", 3},
    {"Parking", 4},
    {"Lobby", 5},
    {"Power", 6},
    {"Office", 7},
    {"Bathroom", 8},
    {"MilkshakeBar", 9},
}};

inline constexpr std::array<std::pair<std::string_view, int>, 2> kTableTypes = {{
    {"Small", 0},
    {"Big", 1},
}};

// Matches exactly, case included: "Dining" gives 1, "dining" gives nullopt. A missing name cannot
// be reported as 0, because 0 is the value of Small.
template <std::size_t N>
constexpr std::optional<int> Find(const std::array<std::pair<std::string_view, int>, N>& table,
                                  std::string_view name) {
    for (const auto& [entry, value] : table) {
        if (entry == name) {
            return value;
        }
    }
    return std::nullopt;
}

// An unknown value gives an empty view. Other results point to string literals and stay valid.
template <std::size_t N>
constexpr std::string_view NameOf(const std::array<std::pair<std::string_view, int>, N>& table, int value) {
    for (const auto& [entry, stored] : table) {
        if (stored == value) {
            return entry;
        }
    }
    return {};
}

constexpr std::optional<int> AreaType(std::string_view name) {
    return Find(kAreaTypes, name);
}
constexpr std::optional<int> TableType(std::string_view name) {
    return Find(kTableTypes, name);
}
constexpr std::string_view AreaTypeName(int value) {
    return NameOf(kAreaTypes, value);
}
constexpr std::string_view TableTypeName(int value) {
    return NameOf(kTableTypes, value);
}

// These repeat numbers from the tables above, so a changed value must be changed in both places.
inline constexpr int kDining = 1;
inline constexpr int kCleaning = 2;
inline constexpr int kKitchen = 3;
inline constexpr int kLobby = 5;
inline constexpr int kPower = 6;
inline constexpr int kOffice = 7;
inline constexpr int kBathroom = 8;
inline constexpr int kSmallTable = 0;
inline constexpr int kBigTable = 1;

}  // namespace LayoutNames

}  // namespace corvalla::actors::layout
