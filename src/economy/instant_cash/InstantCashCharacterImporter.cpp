/*
 * Copies the first row of the design table and checks it in the constructor, which throws at the
 * first bad value. An importer that exists therefore holds values within their ranges, and its
 * readers, such as the hour test and the visit timer, need no checks of their own.
 */
#include "economy/instant_cash/InstantCashCharacterImporter.h"

#include <fmt/format.h>

#include <cmath>

#include "shell/design/DesignTableErrors.h"
#include "shell/design/DesignTableRows.h"

namespace corvalla::economy::instant_cash {

using shell::design::DesignTableError;

InstantCashCharacterImporter::InstantCashCharacterImporter(
    const std::shared_ptr<shell::design::InstantCashCharacterEntity>& table)
    : instantCashCharacterEntityParam_(shell::design::FirstRow(*table)) {
    constexpr std::string_view name = shell::design::InstantCashCharacterEntity::Name;
    const auto& row = instantCashCharacterEntityParam_;
    if (row.SpawnIntervalHours < 1) {
        throw DesignTableError(
            fmt::format("{}: SpawnIntervalHours is {}; it must be 1 or more.", name, row.SpawnIntervalHours));
    }
    // Infinity is above 0, so only the finiteness test refuses it.
    if (!std::isfinite(row.AvailableForSeconds) || !(row.AvailableForSeconds > 0.0)) {
        throw DesignTableError(
            fmt::format("{}: AvailableForSeconds is {}; it must be a finite number above 0.", name,
                        row.AvailableForSeconds));
    }
    // A factor of 0 is accepted and stands for an offer of nothing.
    for (const auto& [column, value] : {std::pair{"MinDailyIncomeFactor", row.MinDailyIncomeFactor},
                                        std::pair{"MaxDailyIncomeFactor", row.MaxDailyIncomeFactor}}) {
        if (!std::isfinite(value) || value < 0.0) {
            throw DesignTableError(
                fmt::format("{}: {} is {}; it must be a finite number of 0 or more.", name, column, value));
        }
    }
    // Runs last, when both factors are known to be finite; with NaN this comparison would be false
    // and let the row through. Equal factors pass.
    if (row.MinDailyIncomeFactor > row.MaxDailyIncomeFactor) {
        throw DesignTableError(
            fmt::format("{}: MinDailyIncomeFactor ({}) is above MaxDailyIncomeFactor ({}).", name,
                        row.MinDailyIncomeFactor, row.MaxDailyIncomeFactor));
    }
}

}  // namespace corvalla::economy::instant_cash
