#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "shell/design/AreaBaseValuesEntity.h"
#include "shell/design/KeyedRows.h"
#include "world/area_data/IAreaBaseValuesData.h"

namespace corvalla::world::area_data {

// IAreaBaseValuesData from the AreaBaseValuesEntity rows, keyed by AreaId (a second row for an
// area throws DuplicateKeyError). The areas whose work takes time (dining, cleaning, kitchen,
// lobby, restroom) need a duration above 0: the game divides by it, so a table giving one of them
// 0 or less is refused with DesignTableError.
class AreaBaseValuesData final : public IAreaBaseValuesData {
public:
    using Interfaces = platform::di::Interfaces<IAreaBaseValuesData>;
    using Dependencies = platform::di::Deps<shell::design::AreaBaseValuesEntity>;
    explicit AreaBaseValuesData(const std::shared_ptr<shell::design::AreaBaseValuesEntity>& table);

    double GetBaseIncomeAmount(AreaType areaType) const override;
    double GetBaseDurationSeconds(AreaType areaType) const override;

private:
    shell::design::KeyedRows<shell::design::AreaBaseValuesEntity> rows_;
};

}  // namespace corvalla::world::area_data
