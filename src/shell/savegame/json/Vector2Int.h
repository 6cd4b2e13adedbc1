#pragma once

namespace corvalla::shell::savegame::json {

// A 2D integer vector (grid cells, anchored pixel positions) as savegame records hold it.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const Vector2Int&) const = default;
};

}  // namespace corvalla::shell::savegame::json
