#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/di/Dependencies.h"
#include "shell/design/KeyedRows.h"
#include "shell/design/TableUnlockCostsEntity.h"
#include "shell/design/TablesEntity.h"
#include "world/area_data/ITableData.h"

namespace corvalla::world::area_data {

// ITableData from the TablesEntity rows (one per table type; a second row for a type throws
// DuplicateKeyError) and the TableUnlockCostsEntity rows (in row order per type).
class TableImporter final : public ITableData {
public:
    using Interfaces = platform::di::Interfaces<ITableData>;
    using Dependencies =
        platform::di::Deps<shell::design::TablesEntity, shell::design::TableUnlockCostsEntity>;
    TableImporter(const std::shared_ptr<shell::design::TablesEntity>& tables,
                  const std::shared_ptr<shell::design::TableUnlockCostsEntity>& unlockCosts);

    int GetActorSlotAmount(dining_room::TableType tableType) const override;
    int GetMaxSlots(dining_room::TableType tableType) const override;
    double GetUnlockCost(dining_room::TableType tableType, int slot) const override;

private:
    const std::vector<shell::design::TableUnlockCostsEntity::Param>& UnlockRows(
        dining_room::TableType tableType) const;

    shell::design::KeyedRows<shell::design::TablesEntity> tables_;
    std::map<int, std::vector<shell::design::TableUnlockCostsEntity::Param>> unlockCostsByType_;
};

}  // namespace corvalla::world::area_data
