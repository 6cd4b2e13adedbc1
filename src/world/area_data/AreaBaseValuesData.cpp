/*
 * Serves an area's base income and duration from design rows keyed by area, once the constructor
 * has checked the durations of the timed areas.
 */
#include "world/area_data/AreaBaseValuesData.h"

#include <fmt/format.h>

#include <array>

#include "shell/design/DesignTableErrors.h"

namespace corvalla::world::area_data {

namespace {

constexpr std::array TimedAreas = {AreaType::Dining, AreaType::Cleaning, AreaType::Kitchen, AreaType::Lobby,
                                   AreaType::Bathroom};

}  // namespace

AreaBaseValuesData::AreaBaseValuesData(const std::shared_ptr<shell::design::AreaBaseValuesEntity>& table)
    : rows_(*table) {
    for (AreaType area : TimedAreas) {
        // The negated comparison also refuses a duration that is not a number, which a test for 0
        // or less would let through. A timed area without a row passes this check.
        if (rows_.Contains(area) && !(rows_.Get(area).DurationSeconds > 0.0)) {
            throw shell::design::DesignTableError(
                fmt::format("AreaBaseValuesEntity: area {} has a duration of {} s; it must be above 0.",
                            static_cast<int>(area), rows_.Get(area).DurationSeconds));
        }
    }
}

double AreaBaseValuesData::GetBaseIncomeAmount(AreaType areaType) const {
    return rows_.Get(areaType).IncomeAmount;
}

double AreaBaseValuesData::GetBaseDurationSeconds(AreaType areaType) const {
    return rows_.Get(areaType).DurationSeconds;
}

}  // namespace corvalla::world::area_data
