/*
 * Copies the table's first row and checks its numbers in the constructor, so a bad value throws
 * before a getter can return it.
 */
#include "economy/collectible_cash/CollectibleCashImporter.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "shell/design/DesignTableErrors.h"
#include "shell/design/DesignTableRows.h"

namespace corvalla::economy::collectible_cash {

using shell::design::DesignTableError;

CollectibleCashImporter::CollectibleCashImporter(
    const std::shared_ptr<shell::design::CollectibleCashEntity>& table)
    : collectibleCashEntityParam_(shell::design::FirstRow(*table)) {
    constexpr std::string_view name = shell::design::CollectibleCashEntity::Name;
    const auto& row = collectibleCashEntityParam_;
    // Infinity is above 0, so the comparison alone would let it through; the isfinite check
    // refuses it.
    if (!std::isfinite(row.TapJarIntervalSeconds) || !(row.TapJarIntervalSeconds > 0.0)) {
        throw DesignTableError(
            fmt::format("{}: TapJarIntervalSeconds is {}; it must be a finite number above 0.", name,
                        row.TapJarIntervalSeconds));
    }
    // These columns may be 0: a zero factor adds no tips, and a zero cap keeps the jar empty. They
    // are checked in this order, and the first bad one is reported.
    for (const auto& [column, value] : {std::pair{"TapJarCashFactor", row.TapJarCashFactor},
                                        std::pair{"MaxCashAmount", row.MaxCashAmount}}) {
        if (!std::isfinite(value) || value < 0.0) {
            throw DesignTableError(
                fmt::format("{}: {} is {}; it must be a finite number of 0 or more.", name, column, value));
        }
    }
}

}  // namespace corvalla::economy::collectible_cash
