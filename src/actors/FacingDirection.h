#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace corvalla::actors {

// The way an actor looks, in eight 45-degree sectors counter-clockwise from Right.
enum class FacingDirection : int {
    Right = 0,
    UpRight = 1,
    Up = 2,
    UpLeft = 3,
    Left = 4,
    DownLeft = 5,
    Down = 6,
    DownRight = 7,
};

namespace FacingDirectionExtensions {

inline constexpr std::array<std::string_view, 8> kNames = {"Right", "UpRight",  "Up",   "UpLeft",
                                                           "Left",  "DownLeft", "Down", "DownRight"};

// The member name, or an empty view for a value outside the enumeration.
constexpr std::string_view ToString(FacingDirection direction) {
    const int value = static_cast<int>(direction);
    return value >= 0 && value < static_cast<int>(kNames.size()) ? kNames[value] : std::string_view{};
}

constexpr std::optional<FacingDirection> TryParse(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<FacingDirection>(i);
        }
    }
    return std::nullopt;
}

}  // namespace FacingDirectionExtensions

}  // namespace corvalla::actors
