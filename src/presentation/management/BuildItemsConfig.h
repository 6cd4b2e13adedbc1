#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "world/AreaType.h"
#include "world/dining_room/TableType.h"

namespace corvalla::presentation::management {

// The build panel's icons (sprite names in the UI atlas) and the order of its room items.
class BuildItemsConfig {
public:
    BuildItemsConfig(std::map<world::dining_room::TableType, std::string> tableIcons,
                     std::map<world::AreaType, std::string> areaIcons, std::vector<world::AreaType> areaTypeSortOrder);

    // Reads {"TableItemSettings": [{"TableType": 0, "Icon": "..."}], "AreaItemSettings":
    // [{"AreaType": 5, "Icon": "..."}], "AreaTypeSortOrder": [5, 8, ...]}. Throws
    // InvalidOperationError for an unknown type, an empty icon, a type listed twice or a sort
    // order that names an area twice.
    static BuildItemsConfig FromJson(const nlohmann::json& document);

    // The area's place in the sort order; -1 when it is not listed.
    int GetSortOrderForAreaType(world::AreaType areaType) const;
    // Throw ArgumentNullError ("No item setting found for ... type: N") without a setting.
    const std::string& GetAreaIconSprite(world::AreaType areaType) const;
    const std::string& GetTableIconSprite(world::dining_room::TableType tableType) const;

private:
    std::map<world::dining_room::TableType, std::string> tableIcons_;
    std::map<world::AreaType, std::string> areaIcons_;
    std::vector<world::AreaType> areaTypeSortOrder_;
};

}  // namespace corvalla::presentation::management
