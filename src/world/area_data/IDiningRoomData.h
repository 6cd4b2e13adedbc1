#pragma once

#include <memory>

#include "world/area_data/IUpgradeableComponentsData.h"
#include "world/dining_room/TableType.h"

namespace corvalla::world::area_data {

// The component data of the dining tables by table type.
class IDiningRoomData {
public:
    virtual ~IDiningRoomData() = default;
    // The small-table data for Small, the big-table data for Big; another value throws
    // ArgumentOutOfRangeError naming "type".
    virtual std::shared_ptr<IUpgradeableComponentsData> GetDataForTable(
        dining_room::TableType type) const = 0;
};

}  // namespace corvalla::world::area_data
