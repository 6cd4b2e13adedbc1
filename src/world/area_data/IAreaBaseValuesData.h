#pragma once

#include "world/AreaType.h"

namespace corvalla::world::area_data {

// Each area's base income per group and base duration in real seconds; the area models derive
// their incomes and durations from them. An area without a row throws KeyNotFoundError.
class IAreaBaseValuesData {
public:
    virtual ~IAreaBaseValuesData() = default;
    virtual double GetBaseIncomeAmount(AreaType areaType) const = 0;
    virtual double GetBaseDurationSeconds(AreaType areaType) const = 0;
};

}  // namespace corvalla::world::area_data
