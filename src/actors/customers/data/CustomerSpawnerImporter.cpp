/*
 * Takes over the spawn settings from four design tables and checks them in the constructor, so the
 * getters in the header answer from values that passed. The first two tables supply only their
 * first row, the other two are read by table type. A check that fails here throws
 * DesignTableError, and no object comes into being.
 */
#include "actors/customers/data/CustomerSpawnerImporter.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "shell/design/DesignTableErrors.h"

namespace corvalla::actors::customers::data {

namespace {

// Returns a reference into the table; the constructor copies the row into a member, so it does not
// depend on the table staying alive.
template <class TTable>
const typename TTable::Param& RowZero(const TTable& table) {
    if (table.Params.empty()) {
        throw shell::design::DesignTableError(fmt::format("Design table {} has no row.", TTable::Name));
    }
    return table.Params.front();
}

// Always throws, so the first broken rule ends the constructor. The views may point at a caller's
// temporary string, which lives until this call ends.
void Refuse(std::string_view table, std::string_view column, std::string_view rule) {
    throw shell::design::DesignTableError(fmt::format("Design table {}: {} {}.", table, column, rule));
}

}  // namespace

CustomerSpawnerImporter::CustomerSpawnerImporter(
    const std::shared_ptr<shell::design::CustomerSpawnGlobalParamEntity>& global,
    const std::shared_ptr<shell::design::DynamicCustomerSpawnEntity>& dynamic,
    const std::shared_ptr<shell::design::CustomerSpawnSizesEntity>& sizes,
    const std::shared_ptr<shell::design::StaticCustomerSpawnEntity>& weights)
    : global_(RowZero(*global)), dynamic_(RowZero(*dynamic)), sizes_(*sizes), weights_(*weights) {
    // The isfinite test is needed beside the comparison: NaN <= 0.0 is false, so NaN would
    // otherwise pass.
    if (!std::isfinite(global_.SpawnIntervalSeconds) || global_.SpawnIntervalSeconds <= 0.0) {
        Refuse(shell::design::CustomerSpawnGlobalParamEntity::Name, "SpawnIntervalSeconds",
               "must be a number above 0");
    }
    if (!std::isfinite(dynamic_.MinWeight) || dynamic_.MinWeight < 0.0) {
        Refuse(shell::design::DynamicCustomerSpawnEntity::Name, "MinWeight", "must be a number of 0 or more");
    }
    for (const auto& [type, row] : weights_.ByKey()) {
        if (!std::isfinite(row.Weight) || row.Weight < 0.0) {
            Refuse(shell::design::StaticCustomerSpawnEntity::Name, "Weight",
                   fmt::format("of table type {} must be a number of 0 or more", type));
        }
    }
    for (const auto& [type, row] : sizes_.ByKey()) {
        if (row.EntityCount < 1) {
            Refuse(shell::design::CustomerSpawnSizesEntity::Name, "EntityCount",
                   fmt::format("of table type {} must be 1 or more", type));
        }
    }
}

}  // namespace corvalla::actors::customers::data
