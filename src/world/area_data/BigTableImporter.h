#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "shell/design/BigTableEntity.h"
#include "world/area_data/AbstractRoomImporter.h"
#include "world/area_data/ITableData.h"

namespace corvalla::world::area_data {

// The components of a big table: values are cash per group. Every big table has them, so the
// experience they can give counts once per big table the restaurant has room for.
class BigTableImporter final : public AbstractRoomImporter<shell::design::BigTableEntity> {
public:
    using Interfaces = platform::di::Interfaces<IExperienceGainData>;
    using Dependencies = platform::di::Deps<shell::design::BigTableEntity, ITableData>;
    BigTableImporter(const std::shared_ptr<shell::design::BigTableEntity>& table,
                     std::shared_ptr<ITableData> tableData)
        : AbstractRoomImporter("BigTableImporter", *table, &ConvertParam), tableData_(std::move(tableData)) {}

    static ComponentData ConvertParam(const Param& param) {
        return {param.AreaId,        param.ComponentId,      param.Level,         param.CostType, param.Cost,
                param.ValueIncrease, param.PowerConsumption, param.ExperienceGain};
    }

    int TotalExperienceGain() const override {
        return AbstractRoomImporter::TotalExperienceGain() *
               tableData_->GetMaxSlots(dining_room::TableType::Big);
    }

private:
    std::shared_ptr<ITableData> tableData_;
};

}  // namespace corvalla::world::area_data
