#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace corvalla::actors::waypoints {

// Named places of the waypoint graph: where guests enter, where each staff kind arrives and
// where the tutorial's guests are placed.
enum class WorldLocation : int {
    None = -1,
    WorldEntry = 0,
    StaffEntryLobby = 1,
    StaffEntryDining = 2,
    StaffEntryKitchen = 3,
    StaffEntryCleaning = 4,
    TutorialActorEntry = 5,
};

namespace WorldLocationExtensions {

inline constexpr std::array<std::pair<WorldLocation, std::string_view>, 7> kNames = {{
    {WorldLocation::None, "None"},
    {WorldLocation::WorldEntry, "WorldEntry"},
    {WorldLocation::StaffEntryLobby, "StaffEntryLobby"},
    {WorldLocation::StaffEntryDining, "StaffEntryDining"},
    {WorldLocation::StaffEntryKitchen, "StaffEntryKitchen"},
    {WorldLocation::StaffEntryCleaning, "StaffEntryCleaning"},
    {WorldLocation::TutorialActorEntry, "TutorialActorEntry"},
}};

// The member name, or an empty view for a value outside the enumeration.
constexpr std::string_view ToString(WorldLocation location) {
    for (const auto& [value, name] : kNames) {
        if (value == location) {
            return name;
        }
    }
    return {};
}

constexpr std::optional<WorldLocation> TryParse(std::string_view text) {
    for (const auto& [value, name] : kNames) {
        if (name == text) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace WorldLocationExtensions

}  // namespace corvalla::actors::waypoints
