#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Vector.h"

namespace corvalla::world::views {

// Where the art stands in the world (data/art/world/Dressing.json): the static pieces, each
// area's locked look, each area's component sprites, the pieces around each table type and the
// night lights. Positions are world units, each the sprite's pivot.
struct Dressing {
    struct Piece {
        std::string sprite;
        platform::core::Vector3 at;
        int layer = 1;
        int order = 10;
        std::optional<float> sortY;
        bool flipX = false;
    };
    struct Locked {
        std::string area;  // an AreaType member name
        std::string sprite;
        platform::core::Vector3 at;
    };
    // One component's sprites: `sprite` is the base of its looks ("kitchen/oven" -> "kitchen/oven_1").
    struct ComponentPieces {
        std::string area;  // empty for a table's pieces
        int component = 0;
        std::string sprite;
        int looks = 1;
        std::vector<Piece> pieces;  // `at` relative to the table for a table's pieces
        std::optional<float> sortFromTable;
        bool mirrorRightOfAisle = false;
    };
    struct Light {
        std::string sprite;
        platform::core::Vector3 at;
        platform::core::Vector2 scale{1.0f, 1.0f};
        bool additive = true;
    };

    std::vector<Piece> staticPieces;
    std::vector<Locked> locked;
    std::vector<ComponentPieces> components;
    std::map<std::string, std::vector<ComponentPieces>> tables;  // by TableType member name
    std::vector<Light> nightLights;

    // The entrance door's piece among the static ones ("entrance/door_..."), if any.
    const Piece* Door() const;

    // InvalidOperationError naming the file and what is wrong; the dressing ships with the game.
    static Dressing LoadFile(const std::filesystem::path& file);
    static Dressing FromText(const std::string& text, const std::string& source);
};

}  // namespace corvalla::world::views
