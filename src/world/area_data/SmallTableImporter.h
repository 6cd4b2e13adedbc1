#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "shell/design/SmallTableEntity.h"
#include "world/area_data/AbstractRoomImporter.h"
#include "world/area_data/ITableData.h"

namespace corvalla::world::area_data {

// The components of a small table: values are cash per group. Every small table has them, so the
// experience they can give counts once per small table the restaurant has room for.
class SmallTableImporter final : public AbstractRoomImporter<shell::design::SmallTableEntity> {
public:
    using Interfaces = platform::di::Interfaces<IExperienceGainData>;
    using Dependencies = platform::di::Deps<shell::design::SmallTableEntity, ITableData>;
    SmallTableImporter(const std::shared_ptr<shell::design::SmallTableEntity>& table,
                       std::shared_ptr<ITableData> tableData)
        : AbstractRoomImporter("SmallTableImporter", *table, &ConvertParam),
          tableData_(std::move(tableData)) {}

    static ComponentData ConvertParam(const Param& param) {
        return {param.AreaId,        param.ComponentId,      param.Level,         param.CostType, param.Cost,
                param.ValueIncrease, param.PowerConsumption, param.ExperienceGain};
    }

    int TotalExperienceGain() const override {
        return AbstractRoomImporter::TotalExperienceGain() *
               tableData_->GetMaxSlots(dining_room::TableType::Small);
    }

private:
    std::shared_ptr<ITableData> tableData_;
};

}  // namespace corvalla::world::area_data
