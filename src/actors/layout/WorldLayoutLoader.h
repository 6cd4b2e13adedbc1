#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "actors/layout/LayoutRequirements.h"
#include "actors/layout/WorldLayout.h"

namespace corvalla::actors::layout {

// Reads the restaurant's layout and checks it against what the game needs. A layout that cannot
// be read, parsed or used throws LayoutError naming every problem found: the layout ships with
// the game, so a broken one is a broken build, not something to play around.
class WorldLayoutLoader {
public:
    static constexpr const char* kDefaultPath = "data/world/layout.json";

    static WorldLayout LoadFile(const std::filesystem::path& path,
                                const LayoutRequirements& requirements = {});
    static WorldLayout FromText(const std::string& text, const LayoutRequirements& requirements = {},
                                const std::string& source = "<text>");
    static WorldLayout FromJson(const nlohmann::json& document, const LayoutRequirements& requirements = {},
                                const std::string& source = "<json>");
};

}  // namespace corvalla::actors::layout
