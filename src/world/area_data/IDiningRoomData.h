#pragma once

#include <memory>

#include "economy/upgradeable_components/IUpgradeableComponentsData.h"
#include "world/dining_room/TableType.h"

namespace corvalla::world::area_data {

// The component rows of each table type.
class IDiningRoomData {
public:
    virtual ~IDiningRoomData() = default;

    // Throws ArgumentOutOfRangeError ("type") for a value that is no table type.
    virtual std::shared_ptr<economy::upgradeable_components::IUpgradeableComponentsData> GetDataForTable(
        dining_room::TableType type) const = 0;
};

}  // namespace corvalla::world::area_data
