#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "shell/design/CleaningEntity.h"
#include "world/area_data/AbstractRoomImporter.h"
#include "world/area_data/ICleaningRoomData.h"

namespace corvalla::world::area_data {

// The cleaning room's components: values are the share of cleaning time saved. A table whose
// shares could add up to 1 or more is refused (DesignTableError).
class CleaningRoomImporter final : public AbstractRoomImporter<shell::design::CleaningEntity>,
                                   public ICleaningRoomData {
public:
    using Interfaces = platform::di::Interfaces<ICleaningRoomData, IExperienceGainData>;
    using Dependencies = platform::di::Deps<shell::design::CleaningEntity>;
    explicit CleaningRoomImporter(const std::shared_ptr<shell::design::CleaningEntity>& table)
        : AbstractRoomImporter("CleaningRoomImporter", *table, &ConvertParam) {
        RefuseSharesReachingOne(Levels(), "cleaning time");
    }

    static ComponentData ConvertParam(const Param& param) {
        return {param.AreaId,        param.ComponentId,      param.Level,         param.CostType, param.Cost,
                param.ValueIncrease, param.PowerConsumption, param.ExperienceGain};
    }
};

}  // namespace corvalla::world::area_data
