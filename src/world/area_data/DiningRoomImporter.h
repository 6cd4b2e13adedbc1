/*
 * Hands out one of two injected table readers by table type, as shared component data. It reads no
 * rows itself, so lookups by component id and level, and their errors, come from the returned
 * reader.
 */
#pragma once

#include <memory>

#include "platform/core/Errors.h"
#include "platform/di/Dependencies.h"
#include "world/area_data/BigTableImporter.h"
#include "world/area_data/IDiningRoomData.h"
#include "world/area_data/SmallTableImporter.h"

namespace corvalla::world::area_data {

class DiningRoomImporter final : public IDiningRoomData {
public:
    using Interfaces = platform::di::Interfaces<IDiningRoomData>;
    using Dependencies = platform::di::Deps<SmallTableImporter, BigTableImporter>;
    DiningRoomImporter(std::shared_ptr<SmallTableImporter> small, std::shared_ptr<BigTableImporter> big)
        : small_(std::move(small)), big_(std::move(big)) {}

    std::shared_ptr<IUpgradeableComponentsData> GetDataForTable(dining_room::TableType type) const override {
        switch (type) {
            case dining_room::TableType::Small:
                return small_;
            case dining_room::TableType::Big:
                return big_;
        }
        // Reached by a value matching neither case, such as a stray integer cast to the type.
        throw platform::core::ArgumentOutOfRangeError("type");
    }

private:
    // Shared with callers of GetDataForTable, so a returned reader can outlive this object.
    std::shared_ptr<SmallTableImporter> small_;
    std::shared_ptr<BigTableImporter> big_;
};

}  // namespace corvalla::world::area_data
