#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace corvalla::actors::waypoints {

// The kind of an interaction spot: what an actor does there.
enum class Interaction : int {
    None = 0,
    Table = 1,
    Toilet = 2,
    WashBasin = 3,
    FoodPickUp = 4,
    Cook = 5,
    WaitForShiftEnd = 6,
    Host = 7,
    LobbyQueue = 8,
    Manage = 9,
    ToiletQueue = 10,
    InstantCash = 11,
};

namespace InteractionExtensions {

inline constexpr std::array<std::string_view, 12> kNames = {
    "None", "Table",      "Toilet", "WashBasin",   "FoodPickUp", "Cook", "WaitForShiftEnd",
    "Host", "LobbyQueue", "Manage", "ToiletQueue", "InstantCash"};

// The member name, or an empty view for a value outside the enumeration.
constexpr std::string_view ToString(Interaction interaction) {
    const int value = static_cast<int>(interaction);
    return value >= 0 && value < static_cast<int>(kNames.size()) ? kNames[value] : std::string_view{};
}

constexpr std::optional<Interaction> TryParse(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<Interaction>(i);
        }
    }
    return std::nullopt;
}

}  // namespace InteractionExtensions

}  // namespace corvalla::actors::waypoints
