/*
 * Copies the idle-cash settings out of three design tables and checks them once, during
 * construction. A bad value throws, so no importer exists with settings that failed a check, and
 * the getters return the stored values without testing them again. The two single-row tables are
 * read first, in the initializer list; the factor rows are then checked and gathered into a map
 * keyed by star rating, which GetFactorByStarLevel searches.
 */
#include "economy/idle_cash/IdleImporter.h"

#include <fmt/format.h>

#include <cmath>

#include "economy/stars/StarsModel.h"
#include "shell/design/DesignTableErrors.h"
#include "shell/design/DesignTableRows.h"

namespace corvalla::economy::idle_cash {

using shell::design::DesignTableError;

namespace {

// Both tests are needed: infinity is above 0 and would pass the second alone, while 0 and negative
// numbers are finite.
void RequirePositive(std::string_view table, std::string_view column, double value) {
    if (!std::isfinite(value) || !(value > 0.0)) {
        throw DesignTableError(
            fmt::format("{}: {} is {}; it must be a finite number above 0.", table, column, value));
    }
}

}  // namespace

IdleImporter::IdleImporter(const std::shared_ptr<shell::design::IdleTimeEntity>& idleTime,
                           const std::shared_ptr<shell::design::CustomerThroughputEntity>& customerThroughput,
                           const std::shared_ptr<shell::design::IdleEarningFactorsEntity>& idleEarningFactors)
    : idleTimeEntityParam_(shell::design::FirstRow(*idleTime)),
      customerThroughputEntityParam_(shell::design::FirstRow(*customerThroughput)) {
    constexpr std::string_view idleTable = shell::design::IdleTimeEntity::Name;
    RequirePositive(idleTable, "MaxIdleSeconds", idleTimeEntityParam_.MaxIdleSeconds);
    // The limit itself is accepted: 365 x 24 x 3600 = 31536000 seconds passes, anything above it
    // is refused.
    if (idleTimeEntityParam_.MaxIdleSeconds > MaxSupportedIdleSeconds) {
        throw DesignTableError(fmt::format("{}: MaxIdleSeconds is {}; it must not exceed {}.", idleTable,
                                           idleTimeEntityParam_.MaxIdleSeconds, MaxSupportedIdleSeconds));
    }
    const double minIdle = idleTimeEntityParam_.MinIdleSeconds;
    // NaN makes both comparisons false, so only isfinite catches it. With a maximum of 7200, a
    // minimum of 0 or 7199 passes and 7200 is refused.
    if (!std::isfinite(minIdle) || minIdle < 0.0 || minIdle >= idleTimeEntityParam_.MaxIdleSeconds) {
        throw DesignTableError(
            fmt::format("{}: MinIdleSeconds is {}; it must be 0 or more and below "
                        "MaxIdleSeconds ({}).",
                        idleTable, minIdle, idleTimeEntityParam_.MaxIdleSeconds));
    }
    constexpr std::string_view throughputTable = shell::design::CustomerThroughputEntity::Name;
    RequirePositive(throughputTable, "WaiterWalkTimeSeconds",
                    customerThroughputEntityParam_.WaiterWalkTimeSeconds);
    RequirePositive(throughputTable, "CustomerWalkTimeSeconds",
                    customerThroughputEntityParam_.CustomerWalkTimeSeconds);

    constexpr std::string_view factorTable = shell::design::IdleEarningFactorsEntity::Name;
    for (const auto& row : idleEarningFactors->Params) {
        if (!std::isfinite(row.IdleCashFactor) || row.IdleCashFactor < 0.0) {
            throw DesignTableError(
                fmt::format("{}: IdleCashFactor of StarLevel {} is {}; it must be a finite "
                            "number of 0 or more.",
                            factorTable, row.StarLevel, row.IdleCashFactor));
        }
        // emplace leaves an existing entry alone and reports false, so a repeated rating is
        // refused instead of one row silently winning.
        if (!idleEarningFactors_.emplace(row.StarLevel, row.IdleCashFactor).second) {
            throw shell::design::DuplicateKeyError(
                fmt::format("{}: StarLevel {} is listed twice.", factorTable, row.StarLevel));
        }
    }
    // The upper bound is included. Rows for ratings outside this range are not refused and stay in
    // the map.
    for (int stars = 0; stars <= stars::StarsModel::MaxAmountOfStars; ++stars) {
        if (!idleEarningFactors_.contains(stars)) {
            throw DesignTableError(fmt::format("{}: StarLevel {} has no row.", factorTable, stars));
        }
    }
}

// Throws for a rating without a row rather than returning a default that would pass for a real
// factor.
double IdleImporter::GetFactorByStarLevel(int stars) const {
    const auto found = idleEarningFactors_.find(stars);
    if (found == idleEarningFactors_.end()) {
        throw shell::design::KeyNotFoundError(
            fmt::format("IdleEarningFactorsEntity: no IdleCashFactor for StarLevel {}.", stars));
    }
    return found->second;
}

}  // namespace corvalla::economy::idle_cash
