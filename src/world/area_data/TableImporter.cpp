/*
 * Answers seat, table count and price questions from two design tables. Seats come from rows keyed
 * by table type; counts and prices come from unlock rows that the constructor groups by type, and
 * both go through UnlockRows.
 */
#include "world/area_data/TableImporter.h"

#include <fmt/format.h>

#include "platform/core/Errors.h"
#include "shell/design/DesignTableErrors.h"

namespace corvalla::world::area_data {

using dining_room::TableType;

TableImporter::TableImporter(const std::shared_ptr<shell::design::TablesEntity>& tables,
                             const std::shared_ptr<shell::design::TableUnlockCostsEntity>& unlockCosts)
    : tables_(*tables) {
    for (const auto& row : unlockCosts->Params) {
        unlockCostsByType_[row.TableType].push_back(row);
    }
}

int TableImporter::GetActorSlotAmount(TableType tableType) const {
    return tables_.Get(tableType).ActorSlots;
}

int TableImporter::GetMaxSlots(TableType tableType) const {
    // Counts rows, so it equals the last ordinal only while a type's slots run 1, 2, 3 without
    // gaps or repeats.
    return static_cast<int>(UnlockRows(tableType).size());
}

double TableImporter::GetUnlockCost(TableType tableType, int slot) const {
    // The first row with the slot wins.
    for (const auto& row : UnlockRows(tableType)) {
        if (row.Slot == slot) {
            return row.UnlockCost;
        }
    }
    throw platform::core::InvalidOperationError(
        fmt::format("TableUnlockCostsEntity has no row for table type {} and slot {}.",
                    static_cast<int>(tableType), slot));
}

const std::vector<shell::design::TableUnlockCostsEntity::Param>& TableImporter::UnlockRows(
    TableType tableType) const {
    // Uses find because operator[] would insert an empty list and cannot be called on a const map.
    // A list found here has at least one row.
    auto found = unlockCostsByType_.find(static_cast<int>(tableType));
    if (found == unlockCostsByType_.end()) {
        throw shell::design::KeyNotFoundError(
            fmt::format("TableUnlockCostsEntity has no row for table type {}.", static_cast<int>(tableType)));
    }
    return found->second;
}

}  // namespace corvalla::world::area_data
